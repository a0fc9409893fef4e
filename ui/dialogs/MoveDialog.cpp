/*
 * Turns button presses and typed offsets into moves of the viewer's selected models. Centring and
 * resetting go straight from the buttons to the viewer, while typed offsets are first checked and
 * shortened by it in OnApplyTranslation. Each of these paths ends in AfterTransformed, which
 * starts the viewer's collision avoidance. Selection signals from the viewer switch the two
 * single-model buttons on or off.
 */
#include "ui/dialogs/MoveDialog.h"

#include "ui_MoveDialog.h"
#include "view/Viewer.h"

#include <QKeyEvent>

MoveDialog::MoveDialog(QWidget* parent, Viewer* viewer)
    : IconDialog(parent), ui(std::make_unique<Ui::MoveDialog>()), viewer(viewer)
{
  ui->setupUi(this);
  connect(ui->pushButton_apply_trans, &QPushButton::clicked, this, &MoveDialog::OnApplyTranslation);
  if (viewer) {
    connect(ui->pushButton_bedcenter, &QPushButton::clicked, viewer, &Viewer::BedCenter);
    connect(ui->pushButton_resetpos, &QPushButton::clicked, viewer, &Viewer::ResetPosition);
    connect(viewer, &Viewer::VolumeSelected, this, &MoveDialog::checkMultiSelection);
    connect(viewer, &Viewer::NoSelectedVolume, this, &MoveDialog::checkMultiSelection);
  }
  // Connected after the viewer's own slots on the same buttons: Qt calls slots in connection
  // order, so the viewer has already handled the click when collision avoidance runs.
  connect(ui->pushButton_bedcenter, &QPushButton::clicked, this, &MoveDialog::AfterTransformed);
  connect(ui->pushButton_resetpos, &QPushButton::clicked, this, &MoveDialog::AfterTransformed);
  connect(this, &MoveDialog::VolumeTransformed, this, &MoveDialog::AfterTransformed);
  setPanelWindow();
  checkMultiSelection();
}

MoveDialog::~MoveDialog() = default;

void MoveDialog::OnHide() { hide(); }

void MoveDialog::OnShow() { show(); }

void MoveDialog::OnApplyTranslation()
{
  if (!viewer) return;
  const double dx = ui->doubleSpinBox_trans_x->value();
  const double dy = ui->doubleSpinBox_trans_y->value();
  qglviewer::Vec allowed(0, 0, 0);
  if (!viewer->checkAvailableMove(dx, dy, 0, &allowed)) return;
  // The view's answer is the move that stays within the limit on each axis; an axis
  // whose whole offset is refused contributes 0, so that the other axis still moves
  // instead of the view refusing the combined move.
  const double x = dx != 0.0 ? allowed.x : 0.0;
  const double y = dy != 0.0 ? allowed.y : 0.0;
  viewer->SelectedVolumeTranslate(x, y, 0);
  // Cleared so that pressing Return again does not repeat the move.
  ui->doubleSpinBox_trans_x->setValue(0);
  ui->doubleSpinBox_trans_y->setValue(0);
  emit VolumeTransformed();
}

void MoveDialog::AfterTransformed()
{
  if (viewer && viewer->getSelectedVolume()) viewer->modelCollisionAvoidance();
}

void MoveDialog::checkMultiSelection()
{
  const bool single = !viewer || !viewer->isMultiObjectsSelected();
  ui->pushButton_bedcenter->setEnabled(single);
  ui->pushButton_resetpos->setEnabled(single);
}

bool MoveDialog::event(QEvent* event)
{
  hideWhenInactive(event);
  return IconDialog::event(event);
}

void MoveDialog::keyPressEvent(QKeyEvent* event)
{
  // Other keys end here, since the base class handler is not called.
  if (isReturnKey(event)) OnApplyTranslation();
}
