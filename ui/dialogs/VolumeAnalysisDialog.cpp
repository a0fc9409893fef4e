#include "ui/dialogs/VolumeAnalysisDialog.h"

#include "ui/dialogs/WindowHost.h"
#include "ui_VolumeAnalysisDialog.h"

#include <QIcon>

VolumeAnalysisDialog::VolumeAnalysisDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::VolumAnalysisDialogClass>()) {
  ui->setupUi(this);
  if (auto* host = dynamic_cast<WindowHost*>(parent)) {
    connect(ui->pushButton_done, &QPushButton::clicked, this,
            [host] { host->DeleteAnalysisDialog(); });
    connect(this, &QDialog::rejected, this, [host] { host->DeleteAnalysisDialog(); });
  }
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon());
}

VolumeAnalysisDialog::~VolumeAnalysisDialog() {
  // Cast again rather than keep the pointer: while the window itself is being destroyed
  // the cast finds no host, so a half-destroyed window is never written to.
  if (auto* host = dynamic_cast<WindowHost*>(parentWidget())) host->analysisDialogShown = false;
}

bool VolumeAnalysisDialog::overhangChecked() const { return ui->checkBox_overhang->isChecked(); }
