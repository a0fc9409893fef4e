#include "ui/dialogs/VolumeAnalysisDialog.h"

#include "common/DialogFrame.h"
#include "model/VolumeAnalysis.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/HostLifetime.h"
#include "ui/dialogs/WindowHost.h"
#include "ui_VolumeAnalysisDialog.h"
#include "view/Viewer.h"

#include <QIcon>
#include <QMouseEvent>

#include <cmath>

VolumeAnalysisDialog::VolumeAnalysisDialog(QWidget* parent, VolumeAnalysis* analysis, Viewer* viewer, WindowHost* host)
    : QDialog(parent),
      ui(std::make_unique<Ui::VolumAnalysisDialogClass>()),
      mainWindow(host),
      analysis(analysis),
      viewer(viewer || !parent ? viewer : parent->findChild<Viewer*>())
{
  ui->setupUi(this);
  connect(ui->doubleSpinBox_minthick, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
          &VolumeAnalysisDialog::SpinboxValueChanged_thickness);
  connect(ui->horizontalSlider_minthick, &QSlider::valueChanged, this,
          &VolumeAnalysisDialog::SliderValueChanged_thickness);
  connect(ui->horizontalSlider_overhang, &QSlider::valueChanged, this,
          &VolumeAnalysisDialog::SliderValueChanged_overhang);
  connect(ui->checkBox_overhang, &QCheckBox::toggled, this, &VolumeAnalysisDialog::ToggleCheckbox);
  // While the window itself is being destroyed its host side is already gone.
  forgetHostWithWindow(this, parent, mainWindow);
  if (host) {
    // The window deletes the panel later, from the event loop, so both requests that a
    // click on Done makes (its own and the rejection's) find either the panel or nothing.
    connect(ui->pushButton_done, &QPushButton::clicked, this, [host] { host->DeleteAnalysisDialog(); });
    connect(this, &QDialog::rejected, this, [host] { host->DeleteAnalysisDialog(); });
  }

  // The form starts at 0, so these run the slots and both colourings are ready before
  // the panel shows.
  ui->horizontalSlider_minthick->setValue(40);
  ui->horizontalSlider_overhang->setValue(60);
  ui->checkBox_overhang->setChecked(false);
  ui->horizontalSlider_minthick->setEnabled(true);
  ui->doubleSpinBox_minthick->setEnabled(true);
  ui->horizontalSlider_overhang->setEnabled(false);
  ui->spinBox_overhang->setEnabled(false);
  repaintView();

  setDialogFrame(this, DialogFrame::ClosableOnTop);
  setWindowIcon(QIcon());
}

VolumeAnalysisDialog::~VolumeAnalysisDialog()
{
  if (mainWindow) mainWindow->setAnalysisDialogShown(false);
}

bool VolumeAnalysisDialog::overhangChecked() const { return ui->checkBox_overhang->isChecked(); }

bool VolumeAnalysisDialog::analysed() const { return analysis && analysis->volumeIndex != -1 && analysis->volume; }

void VolumeAnalysisDialog::repaintView()
{
  if (viewer) viewer->update();
}

void VolumeAnalysisDialog::SpinboxValueChanged_thickness(double value)
{
  ui->horizontalSlider_minthick->setValue(static_cast<int>(std::lround(value * 100)));
}

void VolumeAnalysisDialog::SliderValueChanged_thickness(int value)
{
  const double thickness = value * 0.01;
  if (std::lround(ui->doubleSpinBox_minthick->value() * 100) != value) ui->doubleSpinBox_minthick->setValue(thickness);
  if (!analysed()) return;
  analysis->assignPolygonColor(thickness);
  repaintView();
}

void VolumeAnalysisDialog::SliderValueChanged_overhang(int value)
{
  if (!analysed()) return;
  analysis->calcOverhangeRegion(value);
  repaintView();
}

void VolumeAnalysisDialog::ToggleCheckbox(bool state)
{
  ui->horizontalSlider_minthick->setEnabled(!state);
  ui->doubleSpinBox_minthick->setEnabled(!state);
  ui->horizontalSlider_overhang->setEnabled(state);
  ui->spinBox_overhang->setEnabled(state);
  repaintView();
}

void VolumeAnalysisDialog::mousePressEvent(QMouseEvent* event)
{
  DialogPlacement::recordPress(event, &pressX, &pressY);
}

void VolumeAnalysisDialog::mouseMoveEvent(QMouseEvent* event)
{
  // Unlike the other dialogs, no move is ignored however far it is from the press.
  move(event->globalPos() - QPoint(pressX, pressY));
}

void VolumeAnalysisDialog::showEvent(QShowEvent*)
{
  QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
  if (!window) return;
  const int x = window->x() + window->width() / 2 - width() / 2 + 20;
  // Just below the window's print-mode strip, when it has one.
  const QWidget* strip = window->findChild<QWidget*>("printingMode");
  const int y = strip ? strip->mapToGlobal(QPoint(0, 0)).y() + 50 : window->y() + window->height() / 2 - height() / 2;
  move(x, y);
}
