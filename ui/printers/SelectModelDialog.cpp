#include "ui/printers/SelectModelDialog.h"

#include "ui_SelectModelDialog.h"

#include "common/DialogFrame.h"
#include "common/PathFinder.h"
#include "common/SettingsStore.h"
#include "profile/ProfileControl.h"

#include <QDir>
#include <QMouseEvent>
#include <QStringList>

#include <cstdlib>

namespace {
// A move this far from the last press is not a drag of this dialog (that press may
// have been long ago, or outside it), so it must not fling the dialog away.
constexpr int maxDragJump = 500;
// Wide enough for a folder path on a line of its own.
constexpr int labelWidthForReasons = 480;
}  // namespace

SelectModelDialog::SelectModelDialog(QWidget* parent)
    : SelectModelDialog(parent, ProfileControl::installedProfileFolder())
{
}

SelectModelDialog::SelectModelDialog(QWidget* parent, const QString& profileFolder)
    : QDialog(parent), ui(std::make_unique<Ui::SelectModelDialog>())
{
  ui->setupUi(this);
  setModal(true);
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

  connect(ui->btn_OK, &QPushButton::clicked, this, &SelectModelDialog::clickedOK);
  connect(ui->btn_Cancel, &QPushButton::clicked, this, &SelectModelDialog::clickedCancel);
  connect(ui->comboBox_machineList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &SelectModelDialog::machineChanged);

  const QStringList models = ProfileControl::installedModels(profileFolder);
  if (models.size() == 1) {
    SettingsStore::setValue(QStringLiteral("model"), models.first());
    return;
  }

  if (models.isEmpty()) {
    // Nothing to choose: the chooser says why, rather than an empty list.
    const QStringList damaged = ProfileControl::damagedModels(profileFolder);
    ui->label->setTextFormat(Qt::PlainText);
    ui->label->setWordWrap(true);
    const QString listed = QLatin1Char('\n') + damaged.join(QLatin1Char('\n'));
    ui->label->setText(damaged.isEmpty()     ? tr("SelectModelMsg_noFolder").arg(profileFolder)
                       : damaged.size() == 1 ? tr("SelectModelMsg_damagedOne").arg(listed)
                                             : tr("SelectModelMsg_damaged").arg(listed));
    ui->comboBox_machineList->hide();
    ui->label->setMinimumWidth(labelWidthForReasons);
    adjustSize();
  }
  ui->comboBox_machineList->addItem(QString());
  ui->comboBox_machineList->addItems(models);
  ui->comboBox_machineList->setCurrentIndex(-1);
  ui->btn_OK->setEnabled(false);
  // Placed by the program, not left to a window manager: one that places a frameless
  // window itself may not tell the toolkit where, and the model list would then open at
  // the screen's corner, where the release of the opening click closes it again.
  placeOnScreen(this, Placement::Centred);
  exec();
}

SelectModelDialog::~SelectModelDialog() = default;

void SelectModelDialog::clickedOK()
{
  SettingsStore::setValue(QStringLiteral("model"), ui->comboBox_machineList->currentText());
  close();
}

void SelectModelDialog::clickedCancel()
{
  cancelled = true;
  close();
}

void SelectModelDialog::machineChanged(int index)
{
  ui->btn_OK->setEnabled(!ui->comboBox_machineList->itemText(index).isEmpty());
}

void SelectModelDialog::mousePressEvent(QMouseEvent* event) { pressPos = event->pos(); }

void SelectModelDialog::mouseMoveEvent(QMouseEvent* event)
{
  const QPoint jump = event->pos() - pressPos;
  if (std::abs(jump.x()) > maxDragJump || std::abs(jump.y()) > maxDragJump) return;
  move(event->globalPos() - pressPos);
}
