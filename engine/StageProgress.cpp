#include "engine/StageProgress.h"

#include "common/Diagnostics.h"
#include "engine/EngineHost.h"
#include "engine/FFFProcessor.h"

#include <omp.h>

#include <atomic>

namespace {

std::atomic<StageProgressFactory> dialogFactory{nullptr};

}  // namespace

StageProgressFactory setStageProgressFactory(StageProgressFactory factory)
{
  return dialogFactory.exchange(factory);
}

StageProgress::StageProgress(FFFProcessor& processor, const char* label, int layerCount)
    : processor(processor), maximum(layerCount)
{
  if (const StageProgressFactory factory = dialogFactory.load())
    progressDialog = factory(processor.mainWindow, FFFProcessor::tr(label), layerCount);
}

StageProgress::~StageProgress() = default;

bool StageProgress::beginLayer(int layer)
{
  if (cancelSeen) return false;
  if (progressDialog && progressDialog->wasCanceled()) {
    if (processor.mainWindow) processor.mainWindow->isSlicing = false;
    diagnostic("canceled while generating polygons!\n");
    cancelSeen = true;
  }
  if (omp_get_thread_num() == 0 && layer % 5 == 0) {
    emit processor.updateProgressValue(layer);
    if (progressDialog) progressDialog->setValue(layer);
  }
  return true;
}

bool StageProgress::finish()
{
  if (progressDialog) progressDialog->setValue(maximum);
  return !cancelSeen;
}
