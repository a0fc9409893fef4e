#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class VolumAnalysisDialogClass;
}

class Viewer;
class VolumeAnalysis;
class WindowHost;

// The small modeless panel that chooses what the thickness and overhang analysis shows:
// the minimum wall thickness (box in millimetres, slider in hundredths) against which
// walls are coloured, or, with Display Overhang checked, the overhang angle against
// which faces are coloured. It keeps no analysis state: it recolours the window's
// analysis and repaints the 3D view. However it is closed, it asks the window to delete it.
class VolumeAnalysisDialog : public QDialog {
  Q_OBJECT

public:
  // analysis is the window's analysis of the selected model and viewer its 3D view; a
  // null viewer is looked up among the parent's children. host is the window (the
  // parent) the panel asks to delete it and tells when it is gone; null: none is told.
  explicit VolumeAnalysisDialog(QWidget* parent, VolumeAnalysis* analysis = nullptr, Viewer* viewer = nullptr,
                                WindowHost* host = nullptr);
  // Tells the window the panel is gone.
  ~VolumeAnalysisDialog() override;

  // Display Overhang is checked: the view colours overhangs, else thin walls.
  bool overhangChecked() const;

public slots:
  void SpinboxValueChanged_thickness(double value);
  void SliderValueChanged_thickness(int value);
  void SliderValueChanged_overhang(int value);
  void ToggleCheckbox(bool state);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  // The analysis has a model to recolour.
  bool analysed() const;
  void repaintView();

  std::unique_ptr<Ui::VolumAnalysisDialogClass> ui;
  WindowHost* mainWindow = nullptr;    // the window; null without one or once it is destroyed
  VolumeAnalysis* analysis = nullptr;  // not owned
  QPointer<Viewer> viewer;
  int pressX = 0;  // where the last press grabbed the panel, its own pixels
  int pressY = 0;
};
