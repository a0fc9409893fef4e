/*
 * Keeps six spin boxes, three factors and three sizes in millimetres, in step with the selected
 * model in both directions. An edit goes to the viewer through changeFactor or changeSize, then
 * VolumeTransformed leads to AfterTransformed, which drops the model and refills the boxes from
 * it. The isFilling flag marks such refills so that the boxes' own signals do not scale the model
 * again. A group with differing scales does not fit one set of boxes, so the panel then shows a
 * warning, clears the selection and closes.
 */
#include "ui/dialogs/ScaleDialog.h"

#include "common/Messages.h"
#include "ui_ScaleDialog.h"
#include "view/VboVolume.h"
#include "view/Viewer.h"

#include <QKeyEvent>
#include <QPointer>

namespace {
constexpr double kMinFactor = 0.01;
constexpr double kMaxFactor = 1000;
}  // namespace

ScaleDialog::ScaleDialog(QWidget* parent, Viewer* viewer)
    : IconDialog(parent), ui(std::make_unique<Ui::ScaleDialog>()), viewer(viewer)
{
  ui->setupUi(this);
  if (viewer) connect(ui->pushButton_maxsize, &QPushButton::clicked, viewer, [viewer] { viewer->MaxSize(); });
  connect(ui->pushButton_maxsize, &QPushButton::clicked, this, &ScaleDialog::AfterTransformed);
  if (viewer) connect(ui->pushButton_resetscale, &QPushButton::clicked, viewer, &Viewer::ResetScale);
  // Runs after the viewer's reset, in connection order, so the boxes are filled with the restored
  // factors.
  connect(ui->pushButton_resetscale, &QPushButton::clicked, this, &ScaleDialog::updateScaleFromVolume);
  connect(ui->pushButton_resetscale, &QPushButton::clicked, this, &ScaleDialog::AfterTransformed);
  const auto changed = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
  connect(ui->doubleSpinBox_scale_x, changed, this, &ScaleDialog::ChangeScale_X);
  connect(ui->doubleSpinBox_scale_y, changed, this, &ScaleDialog::ChangeScale_Y);
  connect(ui->doubleSpinBox_scale_z, changed, this, &ScaleDialog::ChangeScale_Z);
  connect(ui->doubleSpinBox_scale_x_mm, changed, this, &ScaleDialog::ChangeScale_X_mm);
  connect(ui->doubleSpinBox_scale_y_mm, changed, this, &ScaleDialog::ChangeScale_Y_mm);
  connect(ui->doubleSpinBox_scale_z_mm, changed, this, &ScaleDialog::ChangeScale_Z_mm);
  if (viewer) {
    connect(viewer, &Viewer::VolumeSelected, this, &ScaleDialog::updateScaleFromVolume);
    connect(viewer, &Viewer::NoSelectedVolume, this, &ScaleDialog::updateScaleFromVolume);
  }
  connect(this, &ScaleDialog::VolumeTransformed, this, &ScaleDialog::AfterTransformed);
  setPanelWindow();
  updateScaleFromVolume();
  // A mixed selection makes the fill above refuse and close the panel, which then needs no limits.
  if (!selfClosed) setScaleMinMax();
}

ScaleDialog::~ScaleDialog() = default;

void ScaleDialog::OnHide() { hide(); }

void ScaleDialog::OnShow() { show(); }

void ScaleDialog::reUI() { ui->retranslateUi(this); }

void ScaleDialog::OnApplyScale()
{
  if (!viewer) return;
  viewer->SelectedVolumeScale(ui->doubleSpinBox_scale_x->value(), ui->doubleSpinBox_scale_y->value(),
                              ui->doubleSpinBox_scale_z->value());
  updateScaleFromVolume();
  emit VolumeTransformed();
}

void ScaleDialog::showValue(QDoubleSpinBox* box, double value)
{
  // Compares in hundredths, so a box that already shows the value is not rewritten while the user
  // edits it: 1.004 leaves a box at 1.00 alone, 1.006 changes it to 1.01.
  if (qRound(box->value() * 100) != qRound(value * 100)) box->setValue(value);
}

void ScaleDialog::updateScaleFromVolume()
{
  if (!viewer) return;
  const bool multi = viewer->isMultiObjectsSelected();
  if (multi && !viewer->isSelectedObjectsSameScale()) {
    refuseMixedSelection();
  } else {
    // Sizes and the fit act on the selected model alone, so they are off for a group.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->pushButton_maxsize, ui->pushButton_resetscale, ui->label_11,
                                                      ui->label_10, ui->label_12, ui->doubleSpinBox_scale_x_mm,
                                                      ui->doubleSpinBox_scale_y_mm, ui->doubleSpinBox_scale_z_mm})
      w->setEnabled(!multi);
  }
  VboVolume* volume = viewer->getSelectedVolume();
  if (!volume) return;

  // Setting a box emits valueChanged. Without the flag that would scale the model, emit
  // VolumeTransformed and come back here.
  isFilling = true;
  // The millimetre limits belong to the model shown now, not to the one selected when
  // the panel opened; they are set first so that a stale limit cannot clamp a size.
  setScaleMinMax();
  const QVector3D factor = volume->scaleFactor;
  showValue(ui->doubleSpinBox_scale_x, factor.x());
  showValue(ui->doubleSpinBox_scale_y, factor.y());
  showValue(ui->doubleSpinBox_scale_z, factor.z());
  const QVector3D size = volume->calc_size();
  showValue(ui->doubleSpinBox_scale_x_mm, size.x());
  showValue(ui->doubleSpinBox_scale_y_mm, size.y());
  showValue(ui->doubleSpinBox_scale_z_mm, size.z());
  isFilling = false;

  // Runs on each refill that finds a selected model, so after a selection change as well as after
  // a scale.
  viewer->modelCollisionAvoidance();
}

void ScaleDialog::refuseMixedSelection()
{
  selfClosed = true;
  // Hidden now and closed only after the message: closing posts the panel's deletion,
  // which the message's own event loop could otherwise carry out while this still runs.
  hide();
  tell(parentWidget(), MessageKind::Warning, tr("MainMsg_MultiSelectionScaleDialog"));
  // Becomes null if the panel is deleted during the two viewer calls, in which case there is
  // nothing left to close.
  QPointer<ScaleDialog> self(this);
  viewer->multiSelection.clear();
  viewer->selectVolume(-1);
  if (self) reject();
}

void ScaleDialog::setScaleMinMax()
{
  QDoubleSpinBox* factors[3] = {ui->doubleSpinBox_scale_x, ui->doubleSpinBox_scale_y, ui->doubleSpinBox_scale_z};
  for (QDoubleSpinBox* box : factors) box->setRange(kMinFactor, kMaxFactor);
  VboVolume* volume = viewer ? viewer->getSelectedVolume() : nullptr;
  if (!volume) return;
  const QVector3D factor = volume->scaleFactor;
  const QVector3D size = volume->calc_size();
  QDoubleSpinBox* sizes[3] = {ui->doubleSpinBox_scale_x_mm, ui->doubleSpinBox_scale_y_mm, ui->doubleSpinBox_scale_z_mm};
  // updateScaleFromVolume calls this in the middle of its fill; restoring the earlier state
  // instead of writing false keeps the flag set for the rest of it.
  const bool wasFilling = isFilling;
  // Narrowing a range may clamp a box; that is not the user's change.
  isFilling = true;
  for (int axis = 0; axis < 3; ++axis) {
    // A zero factor gives no base size to divide out, so that axis keeps its previous limits.
    if (factor[axis] <= 0.0f) continue;
    // The size at factor 1. A model 40 mm wide at factor 2 has a base of 20 mm, so its box accepts
    // 0.2 to 20000 mm, the same limits as the factor box.
    const float base = size[axis] / factor[axis];
    sizes[axis]->setRange(kMinFactor * base, kMaxFactor * base);
  }
  isFilling = wasFilling;
}

void ScaleDialog::changeFactor(double value, int axis)
{
  if (isFilling || !viewer) return;
  viewer->SelectedVolumeScale2(value, axis, ui->checkBox_uniform_scale->isChecked());
  // Leads to a refill, through which the size boxes, and the other axes under uniform scaling,
  // follow the edit.
  emit VolumeTransformed();
}

void ScaleDialog::changeSize(double value, int axis)
{
  if (isFilling || !viewer) return;
  viewer->SelectedVolumeScale2_mm(value, axis, ui->checkBox_uniform_scale->isChecked());
  emit VolumeTransformed();
}

void ScaleDialog::ChangeScale_X(double val) { changeFactor(val, 0); }
void ScaleDialog::ChangeScale_Y(double val) { changeFactor(val, 1); }
void ScaleDialog::ChangeScale_Z(double val) { changeFactor(val, 2); }
void ScaleDialog::ChangeScale_X_mm(double val) { changeSize(val, 0); }
void ScaleDialog::ChangeScale_Y_mm(double val) { changeSize(val, 1); }
void ScaleDialog::ChangeScale_Z_mm(double val) { changeSize(val, 2); }

void ScaleDialog::AfterTransformed()
{
  if (!viewer) return;
  viewer->OnPlatform();
  viewer->update();
  // Ends the round trip of an edit: the refill runs with isFilling set, so it triggers no further
  // scaling.
  updateScaleFromVolume();
}

bool ScaleDialog::event(QEvent* event)
{
  hideWhenInactive(event);
  return IconDialog::event(event);
}

// Drops the keys that reach the panel, Return and Escape included; edits take effect through the
// boxes' valueChanged signals instead.
void ScaleDialog::keyPressEvent(QKeyEvent*) {}
