#pragma once

#include "engine/StageProgress.h"

#include <QElapsedTimer>
#include <QProgressDialog>

// The application-modal progress dialog of a long slicing stage, with its one Cancel
// button. The window makes it the engine's stage dialog at start-up:
//   setStageProgressFactory(&SlicingProgressDialog::create);
class SlicingProgressDialog : public StageProgressDialog {
public:
  SlicingProgressDialog(QWidget* parent, const QString& label, int maximum);

  // Shows the value and runs the event loop; once the dialog is up, at most every 40 ms
  // but always for the last value: a stage reports far more often than the eye or a
  // Cancel click needs, and each report repaints the dialog.
  void setValue(int value) override;
  bool wasCanceled() const override { return canceled || dialog.wasCanceled(); }

  // A StageProgressFactory: the dialog parented to the host's dialog parent, or none
  // without a widget application.
  static std::unique_ptr<StageProgressDialog> create(EngineHost* host, const QString& label, int maximum);

private:
  QProgressDialog dialog;
  QElapsedTimer sinceShown;  // since the value was last shown
  // A click on Cancel, kept: the dialog forgets it when its last value resets it, and the
  // stage may look only after that.
  bool canceled = false;
};
