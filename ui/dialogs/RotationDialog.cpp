/*
 * Passes typed angles, quarter turns and resets to the viewer, which rotates the selected models.
 * Typed and quarter turns emit VolumeTransformed, whose connection to AfterTransformed puts the
 * models back on the platform and redraws; the reset button calls AfterTransformed directly. Lay
 * Flat involves the viewer alone. Without a viewer the buttons leave the scene untouched.
 */
#include "ui/dialogs/RotationDialog.h"

#include "common/LogCategories.h"
#include "ui_RotationDialog.h"
#include "view/Viewer.h"

#include <QDebug>
#include <QKeyEvent>

RotationDialog::RotationDialog(QWidget* parent, Viewer* viewer)
    : IconDialog(parent), ui(std::make_unique<Ui::RotationDialog>()), viewer(viewer)
{
  ui->setupUi(this);
  connect(ui->pushButton_apply_rot, &QPushButton::clicked, this, &RotationDialog::OnApplyRotation);
  if (viewer) connect(ui->pushButton_resetori, &QPushButton::clicked, viewer, &Viewer::ResetOrientation);
  // Connected after the viewer's reset because Qt calls slots in connection order: the models must
  // be turned back before they are dropped.
  connect(ui->pushButton_resetori, &QPushButton::clicked, this, &RotationDialog::AfterTransformed);
  // Lay Flat drops and redraws by itself.
  if (viewer) connect(ui->pushButton_layFlat, &QPushButton::clicked, viewer, &Viewer::LayFlat);
  connect(ui->pushButton_axisXplus90, &QPushButton::clicked, this, &RotationDialog::RotateAxisX_plus90);
  connect(ui->pushButton_axisXminus90, &QPushButton::clicked, this, &RotationDialog::RotateAxisX_minus90);
  connect(ui->pushButton_axisYplus90, &QPushButton::clicked, this, &RotationDialog::RotateAxisY_plus90);
  connect(ui->pushButton_axisYminus90, &QPushButton::clicked, this, &RotationDialog::RotateAxisY_minus90);
  connect(ui->pushButton_axisZplus90, &QPushButton::clicked, this, &RotationDialog::RotateAxisZ_plus90);
  connect(ui->pushButton_axisZminus90, &QPushButton::clicked, this, &RotationDialog::RotateAxisZ_minus90);
  connect(this, &RotationDialog::VolumeTransformed, this, &RotationDialog::AfterTransformed);
  setPanelWindow();
}

RotationDialog::~RotationDialog() = default;

void RotationDialog::OnHide() { hide(); }

void RotationDialog::OnShow() { show(); }

void RotationDialog::reUI() { ui->retranslateUi(this); }

void RotationDialog::OnApplyRotation()
{
  qCDebug(lcUi) << "OnApplyRotation";
  if (viewer) {
    viewer->SelectedVolumeRotate(ui->doubleSpinBox_rot_x->value(), 1, 0, 0);
    viewer->SelectedVolumeRotate(ui->doubleSpinBox_rot_y->value(), 0, 1, 0);
    viewer->SelectedVolumeRotate(ui->doubleSpinBox_rot_z->value(), 0, 0, 1);
  }
  // Cleared so that another Return or Apply does not add the same turn again.
  ui->doubleSpinBox_rot_x->setValue(0);
  ui->doubleSpinBox_rot_y->setValue(0);
  ui->doubleSpinBox_rot_z->setValue(0);
  // Emitted once after the third turn, so the models are dropped in their final orientation and
  // not in between.
  emit VolumeTransformed();
}

void RotationDialog::AfterTransformed()
{
  if (!viewer) return;
  viewer->OnPlatform();
  viewer->update();
}

// Common path of the six buttons: the vector picks the world axis and the sign of degree the
// direction. The signal makes AfterTransformed run before this returns, as both ends are the same
// object.
void RotationDialog::quarterTurn(double degree, double x, double y, double z)
{
  if (viewer) viewer->SelectedVolumeRotate(degree, x, y, z);
  emit VolumeTransformed();
}

void RotationDialog::RotateAxisX_plus90() { quarterTurn(90, 1, 0, 0); }
void RotationDialog::RotateAxisX_minus90() { quarterTurn(-90, 1, 0, 0); }
void RotationDialog::RotateAxisY_plus90() { quarterTurn(90, 0, 1, 0); }
void RotationDialog::RotateAxisY_minus90() { quarterTurn(-90, 0, 1, 0); }
void RotationDialog::RotateAxisZ_plus90() { quarterTurn(90, 0, 0, 1); }
void RotationDialog::RotateAxisZ_minus90() { quarterTurn(-90, 0, 0, 1); }

bool RotationDialog::event(QEvent* event)
{
  hideWhenInactive(event);
  return IconDialog::event(event);
}

void RotationDialog::keyPressEvent(QKeyEvent* event)
{
  // Return applies the angles; other keys stop here because the base class handler is not called.
  if (isReturnKey(event)) OnApplyRotation();
}
