#pragma once

#include "ui/dialogs/IconDialog.h"

#include <memory>

class Viewer;
namespace Ui {
class RotationDialog;
}

// The floating rotate panel: turns the selected models by typed angles about the world
// axes, by quarter turns, back to their reference orientation, or onto the face that
// the view's lay-flat chooses. After each turn the models are dropped onto the bed.
class RotationDialog : public IconDialog {
  Q_OBJECT

public:
  RotationDialog(QWidget* parent, Viewer* viewer);
  ~RotationDialog() override;

  void OnHide() override;
  void OnShow() override;
  // Sets the form's texts again in the current language.
  void reUI();

signals:
  // After the panel changed the model.
  void VolumeTransformed();

public slots:
  // Turns about world X, then world Y, then world Z by the three angles (the order
  // matters); the boxes then read 0.
  void OnApplyRotation();
  void AfterTransformed();
  void RotateAxisX_plus90();
  void RotateAxisX_minus90();
  void RotateAxisY_plus90();
  void RotateAxisY_minus90();
  void RotateAxisZ_plus90();
  void RotateAxisZ_minus90();

protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void quarterTurn(double degree, double x, double y, double z);

  std::unique_ptr<Ui::RotationDialog> ui;
  Viewer* viewer;  // the view it acts on; not owned
};
