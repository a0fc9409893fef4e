#pragma once

#include "engine/StageProgress.h"

#include <QProgressDialog>

// The application-modal progress dialog of a long slicing stage, with its one Cancel
// button. The window makes it the engine's stage dialog at start-up:
//   setStageProgressFactory(&SlicingProgressDialog::create);
class SlicingProgressDialog : public StageProgressDialog {
public:
  SlicingProgressDialog(QWidget* parent, const QString& label, int maximum);

  void setValue(int value) override { dialog.setValue(value); }
  bool wasCanceled() const override { return dialog.wasCanceled(); }

  // A StageProgressFactory: the dialog parented to the host's dialog parent, or none
  // without a widget application.
  static std::unique_ptr<StageProgressDialog> create(EngineHost* host, const QString& label, int maximum);

private:
  QProgressDialog dialog;
};
