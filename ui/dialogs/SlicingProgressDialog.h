#pragma once

#include "common/ProgressBox.h"
#include "engine/StageProgress.h"

#include <QElapsedTimer>

// The progress box of a slice, with its one Cancel. The window makes one around each
// slice, and every long stage shows its label and layers in it, one after the other: the
// box stays where it is from the first stage to the end of the slice, and a Cancel or
// Escape pressed at any moment (at a stage's last value, between two stages) stops the
// slice at the next stage's first look, or at the slice's end. The engine reaches it
// through the factory the window sets at start-up:
//   setStageProgressFactory(&SlicingProgressDialog::create);
// While none lives (the engine's own tests), each stage gets a box of its own.
class SlicingProgressDialog {
public:
  explicit SlicingProgressDialog(QWidget* parent);
  ~SlicingProgressDialog();
  SlicingProgressDialog(const SlicingProgressDialog&) = delete;
  SlicingProgressDialog& operator=(const SlicingProgressDialog&) = delete;

  // Shows the stage's label over layers 0 to maximum, from 0.
  void beginStage(const QString& label, int maximum);
  // Shows the value and runs the events that wait; once the box is up, at most every
  // 40 ms but always for the last value: a stage reports far more often than the eye or
  // a Cancel click needs, and each report repaints the box.
  void setValue(int value);
  bool wasCanceled() const { return box.wasCanceled(); }
  // Runs the events that wait now and tells whether the slice was cancelled: the last
  // look, once every stage is done.
  bool look() { return box.look(); }

  // A StageProgressFactory: a stage's view of the slice's box, or of a box of its own
  // parented to the host's dialog parent while no slice has one; none without a widget
  // application.
  static std::unique_ptr<StageProgressDialog> create(EngineHost* host, const QString& label, int maximum);

private:
  ProgressBox box;
  QElapsedTimer sinceShown;  // since the value was last shown
};
