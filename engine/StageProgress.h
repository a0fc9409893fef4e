#pragma once

#include <QString>

#include <atomic>
#include <memory>

class EngineHost;
class FFFProcessor;

// What a long stage needs of a progress dialog. The engine shows no widgets itself: the
// window sets a factory that makes the real dialog, and without one (a headless driver,
// most tests) the stages run without a dialog.
class StageProgressDialog {
public:
  virtual ~StageProgressDialog() = default;
  virtual void setValue(int value) = 0;
  virtual bool wasCanceled() const = 0;
};

// Makes the application-modal dialog for layers 0 to maximum under the translated label,
// parented to the host's dialog parent; may return null to run without one.
using StageProgressFactory = std::unique_ptr<StageProgressDialog> (*)(EngineHost* host, const QString& label,
                                                                      int maximum);
// Sets the factory every later stage uses (null: no dialogs); returns the previous one.
StageProgressFactory setStageProgressFactory(StageProgressFactory factory);

// Whether a stage must stop now: the Cancel of its dialog (null: none) was pressed, or the
// program ends (ProgramEnd), which stops a stage as its Cancel would.
bool stageStopAsked(const StageProgressDialog* dialog);

// The progress dialog and Cancel of one long stage, whose layers may run on several
// OpenMP threads at once. The dialog never waits: the stage keeps working and the dialog
// runs the event loop whenever its value changes, so Cancel is the only thing a user can
// do meanwhile. Only thread 0, the thread that started the stage and owns the dialog,
// touches the dialog; the other threads only read the shared cancel flag.
class StageProgress {
public:
  // Sets up the dialog for layers 0 to layerCount under the label (translated in the
  // engine's context); firstLayer is the first layer the stage works on.
  StageProgress(FFFProcessor& processor, const char* label, int layerCount, int firstLayer = 0);
  ~StageProgress();
  StageProgress(const StageProgress&) = delete;
  StageProgress& operator=(const StageProgress&) = delete;

  // Call before the work of each layer, from any thread. On thread 0 it tests Cancel
  // while none has been seen (a cancel clears the window's slicing flag) and reports
  // each fifth layer that the stage has reached. False once a cancel was seen: the layer
  // on which thread 0 sees it is still done, and every thread skips the layers it
  // begins afterwards. A program that ends (ProgramEnd) stops the stage as a cancel
  // does, at once, on any thread, with or without a dialog.
  bool beginLayer(int layer);
  // On the thread that started the stage, after the loop: tests Cancel a last time (a
  // press during the last report would otherwise go unseen), reports the furthest fifth
  // layer begun if thread 0 has not, and sets the dialog to its end; false when the stage
  // was cancelled.
  bool finish();
  bool cancelled() const { return cancelSeen.load(std::memory_order_acquire); }
  StageProgressDialog* dialog() const { return progressDialog.get(); }

private:
  // Thread 0 only: clears the slicing flag and raises the cancel flag when the dialog's
  // Cancel was pressed.
  void pollCancel();

  FFFProcessor& processor;
  std::unique_ptr<StageProgressDialog> progressDialog;
  int maximum = 0;
  std::atomic<bool> cancelSeen{false};
  std::atomic<int> furthestLayer{-1};  // the highest layer any thread has begun
  int lastReported = 0;                // thread 0 only: the last multiple of 5 reported
};
