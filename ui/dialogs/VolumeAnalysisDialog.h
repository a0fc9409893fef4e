#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class VolumAnalysisDialogClass;
}

// The thickness and overhang panel; for now it holds only the Display Overhang box,
// which the view reads to choose its colouring, and the Done button. However it is
// closed, it asks the window to delete it.
class VolumeAnalysisDialog : public QDialog {
  Q_OBJECT

public:
  explicit VolumeAnalysisDialog(QWidget* parent);
  // Tells the window the panel is gone.
  ~VolumeAnalysisDialog() override;

  // Display Overhang is checked: the view colours overhangs, else thin walls.
  bool overhangChecked() const;

private:
  std::unique_ptr<Ui::VolumAnalysisDialogClass> ui;
};
