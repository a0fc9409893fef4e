#pragma once

#include "ui/dialogs/IconDialog.h"

#include <memory>

class QDoubleSpinBox;
class Viewer;
namespace Ui {
class ScaleDialog;
}

// The floating scale panel: shows the selected model's scale factors and its size in
// millimetres and scales it at every change of a box, per axis or in proportion; Max
// Size fits it to the printer, Reset Scale returns it to factor 1. It follows the view's
// selection. A multi-selection whose factors differ cannot be shown: the panel then
// closes itself, says so and clears the selection.
class ScaleDialog : public IconDialog {
  Q_OBJECT

public:
  ScaleDialog(QWidget* parent, Viewer* viewer);
  ~ScaleDialog() override;

  void OnHide() override;
  void OnShow() override;
  // Sets the limits of the factor boxes and, from the selected model, of the millimetre
  // boxes: the factor limits times the model's unscaled size.
  void setScaleMinMax();
  // Sets the form's texts again in the current language.
  void reUI();
  // The panel closed itself because the selection could not be shown; a window that has
  // just built it must then neither keep nor show it.
  bool closedItself() const { return selfClosed; }

signals:
  // After the panel changed the model.
  void VolumeTransformed();

public slots:
  void OnApplyScale();
  // Writes the selected model's factors and sizes into the boxes without acting on them.
  void updateScaleFromVolume();
  void ChangeScale_X(double val);
  void ChangeScale_Y(double val);
  void ChangeScale_Z(double val);
  void ChangeScale_X_mm(double val);
  void ChangeScale_Y_mm(double val);
  void ChangeScale_Z_mm(double val);
  void AfterTransformed();

protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void changeFactor(double value, int axis);
  void changeSize(double value, int axis);
  // The mixed multi-selection: hides, tells the user, clears the selection and closes.
  void refuseMixedSelection();
  // Sets the box to value unless it already shows it at two decimals.
  static void showValue(QDoubleSpinBox* box, double value);

  std::unique_ptr<Ui::ScaleDialog> ui;
  Viewer* viewer;           // the view it acts on; not owned
  bool isFilling = false;   // the panel is writing the model's values into its boxes
  bool selfClosed = false;  // closed itself over a mixed multi-selection
};
