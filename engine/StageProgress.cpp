#include "engine/StageProgress.h"

#include "engine/EngineHost.h"
#include "engine/FFFProcessor.h"

#include <QApplication>
#include <QIcon>
#include <QProgressDialog>
#include <QPushButton>

#include <omp.h>

#include <cstdio>

StageProgress::StageProgress(FFFProcessor& processor, const char* label, int layerCount)
    : processor(processor), maximum(layerCount)
{
  // Widgets need a widget application; a headless driver runs on a core application.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;

  QWidget* parent = processor.mainWindow ? processor.mainWindow->dialogParent() : nullptr;
  progressDialog = std::make_unique<QProgressDialog>(parent);
  QProgressDialog& dialog = *progressDialog;
  dialog.setMinimum(0);
  dialog.setMaximum(layerCount);
  dialog.setLabelText(FFFProcessor::tr(label));
  dialog.setWindowTitle(FFFProcessor::tr("Slicing.."));
  dialog.setWindowIcon(QIcon());
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setMinimumDuration(1);
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  dialog.setValue(0);

  auto* cancel = new QPushButton(FFFProcessor::tr("Cancel"));
  cancel->setAttribute(Qt::WA_MacShowFocusRect, false);
  cancel->setFocusPolicy(Qt::NoFocus);
  cancel->setAutoDefault(true);
  cancel->setDefault(true);
  dialog.setCancelButton(cancel);

  QObject::connect(&processor, &FFFProcessor::updateProgressValue, &dialog, &QProgressDialog::setValue);
}

StageProgress::~StageProgress() = default;

bool StageProgress::beginLayer(int layer)
{
  if (cancelSeen) return false;
  if (progressDialog && progressDialog->wasCanceled()) {
    if (processor.mainWindow) processor.mainWindow->isSlicing = false;
    std::printf("canceled while generating polygons!\n");
    cancelSeen = true;
  }
  if (omp_get_thread_num() == 0 && layer % 5 == 0) emit processor.updateProgressValue(layer);
  return true;
}

bool StageProgress::finish()
{
  if (progressDialog) progressDialog->setValue(maximum);
  return !cancelSeen;
}
