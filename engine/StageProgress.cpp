#include "engine/StageProgress.h"

#include "common/Diagnostics.h"
#include "common/ProgramEnd.h"
#include "engine/EngineHost.h"
#include "engine/JobDocument.h"
#include "engine/FFFProcessor.h"

#include <omp.h>

#include <algorithm>

namespace {

std::atomic<StageProgressFactory> dialogFactory{nullptr};

// The largest multiple of 5 not above layer (layer >= -5).
int fifthLayerAtOrBelow(int layer) { return layer >= 0 ? layer - layer % 5 : -5; }

}  // namespace

StageProgressFactory setStageProgressFactory(StageProgressFactory factory) { return dialogFactory.exchange(factory); }

StageProgress::StageProgress(FFFProcessor& processor, const char* label, int layerCount, int firstLayer)
    : processor(processor), maximum(layerCount), lastReported(fifthLayerAtOrBelow(firstLayer - 1))
{
  if (const StageProgressFactory factory = dialogFactory.load())
    progressDialog = factory(processor.mainWindow, FFFProcessor::tr(label), layerCount);
}

StageProgress::~StageProgress() = default;

bool stageStopAsked(const StageProgressDialog* dialog)
{
  return ProgramEnd::ending() || (dialog && dialog->wasCanceled());
}

void StageProgress::pollCancel()
{
  if (!stageStopAsked(progressDialog.get())) return;
  diagnostic(lcEngine(), ProgramEnd::ending() ? "stopped: the program ends\n" : "canceled while generating polygons!\n");
  cancelSeen.store(true, std::memory_order_release);
}

bool StageProgress::beginLayer(int layer)
{
  if (cancelled()) return false;
  // The program's end is not waited for until thread 0 comes by: the stage stops at once.
  if (ProgramEnd::ending()) {
    cancelSeen.store(true, std::memory_order_release);
    return false;
  }
  int furthest = furthestLayer.load(std::memory_order_relaxed);
  while (furthest < layer && !furthestLayer.compare_exchange_weak(furthest, layer, std::memory_order_relaxed)) {
  }
  if (omp_get_thread_num() != 0) return true;

  pollCancel();
  // Layers are handed out in ascending order, so the furthest layer begun tells how far
  // the stage has come, whichever thread began it. With one thread this reports exactly
  // the layers divisible by 5.
  const int reached = fifthLayerAtOrBelow(std::max(furthest, layer));
  if (reached > lastReported) {
    lastReported = reached;
    emit processor.updateProgressValue(reached);
    if (progressDialog) progressDialog->setValue(reached);
  }
  return true;
}

bool StageProgress::finish()
{
  if (!cancelled()) pollCancel();
  // The other threads may have begun every layer since thread 0's last report (a small
  // model, a busy machine): the stage still tells how far it came.
  const int reached = fifthLayerAtOrBelow(furthestLayer.load(std::memory_order_relaxed));
  if (!cancelled() && reached > lastReported) {
    lastReported = reached;
    emit processor.updateProgressValue(reached);
  }
  if (progressDialog) {
    progressDialog->setValue(maximum);
    // Showing the last value runs the dialog's events: a Cancel pressed then counts too,
    // rather than going with the dialog.
    if (!cancelled()) pollCancel();
  }
  return !cancelled();
}
