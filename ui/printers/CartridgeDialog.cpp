/*
 * Shows the cartridge table as rows and lets the user choose a custom colour for a cartridge. The
 * constructor prepares the table, may have the chosen printer read, and then calls
 * refreshContents(), which empties the frame and adds a row per list entry. Colour picks and the
 * custom-colour box lead back to refreshContents(), so rows are rebuilt and never edited in place.
 * A row's position in the list is its cartridge index, and the object names of its widgets carry
 * that index back to the click handler.
 */
#include "ui/printers/CartridgeDialog.h"

#include "common/DialogFrame.h"
#include "engine/JobDocument.h"
#include "printer/FindPrinterInfo.h"
#include "printer/PrinterData.h"
#include "printer/PrinterInfo.h"
#include "printer/PrinterStateHost.h"
#include "profile/CartridgeInfo.h"
#include "ui/dialogs/CartridgeLevelBar.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/WindowHost.h"
#include "ui/printers/FrameRebuild.h"
#include "ui_CartridgeDialog.h"

#include <QColorDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Joins deleteFilaInfo(), which gives this name to the new layout, and addFilaInfo(), which looks
// the layout up by it. If the two differed, no row would be added.
const QString kCartridgeLayout = QStringLiteral("vertical_CartridgeInfo");

QFont rowFont()
{
  QFont font(QStringLiteral("Liberation Sans"), 9);
  font.setWeight(QFont::Bold);
  return font;
}

}  // namespace

CartridgeDialog::CartridgeDialog(QWidget* parent, WindowHost* host, PrinterStateHost* printers)
    : QDialog(parent), mainWindow(host), ui(std::make_unique<Ui::CartridgeDialog>())
{
  ui->setupUi(this);
  setDialogFrame(this);
  setWindowIcon(QIcon());
  // Closing deletes the object, so the dialog has to be created with new and must not be used by
  // its creator after close().
  setAttribute(Qt::WA_DeleteOnClose);

  connect(ui->buttonOK, &QPushButton::clicked, this, &CartridgeDialog::clickedOK);
  connect(ui->checkBox_usingCustomColor, &QCheckBox::stateChanged, this,
          &CartridgeDialog::stateChanged_usingCustomColor);
  // The dialog is the context object, so the connection ends with it. The captured host is a plain
  // pointer and has to outlive the dialog.
  if (host) connect(this, &CartridgeDialog::customColorChanged, this, [host] { host->refreshFilaInfo(); });

  CartridgeInfo::cartInit();
  if (host && printers) {
    PrinterData printer = printers->currentPrinterRecord();
    // A printer of another model has other cartridges; its state would not fit the rows.
    if (!printer.modelFolder.isEmpty() && printer.modelFolder == host->document().currentModel) {
      // Stands in when the state host has no reader for the current printer. It lives just for
      // this block, which is enough because the call is made here.
      PrinterInfo ownReader;
      PrinterInfo* reader = printers->currentPrinterInfo();
      (reader ? reader : &ownReader)->setFilamentData(&printer);
      host->refreshFilaInfo();
    }
  }
  refreshContents();
  // Ticking a clear box emits stateChanged at once, which rebuilds the rows, this time with the
  // custom colours. The connection above must therefore already exist.
  if (CartridgeInfo::isUsingCustomColor()) ui->checkBox_usingCustomColor->setChecked(true);
}

CartridgeDialog::~CartridgeDialog() = default;

// Takes the table afresh on each call, so a colour just stored or a changed switch shows up. The
// loop position is passed on as the cartridge index and must match the index that CartridgeInfo
// uses for its colours.
void CartridgeDialog::refreshContents()
{
  deleteFilaInfo();
  const QList<CartData> cartridges = CartridgeInfo::getCartList();
  for (int i = 0; i < cartridges.size(); ++i) {
    const CartData& record = cartridges.at(i);
    addFilaInfo(i, FindPrinterInfo::remainLevel(record.totalLength, record.usedLength), record.material);
  }
}

void CartridgeDialog::deleteFilaInfo()
{
  // The colour button that asks for a rebuild is still inside its click handler.
  emptyFrameForRows(ui->frame_CartridgeInfo, kCartridgeLayout, 6, QMargins(2, 6, 2, 6));
}

// Appends one row to the layout made by deleteFilaInfo() and returns without a trace when that
// layout is not there. The index counts from 0 while the title counts from 1: index 0 gives a
// title ending in 1 and the object names categoryNumber_0 and pushButtonColorSetting_0.
void CartridgeDialog::addFilaInfo(int index, int level, QString material)
{
  auto* column = ui->frame_CartridgeInfo->findChild<QVBoxLayout*>(kCartridgeLayout);
  if (!column) return;
  QFrame* frame = ui->frame_CartridgeInfo;
  const QString id = QString::number(index);

  auto* row = new QHBoxLayout();
  row->setObjectName(QStringLiteral("horizontal_filaRemains"));
  row->setSpacing(6);
  const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
  row->setContentsMargins(margin, style()->pixelMetric(QStyle::PM_LayoutTopMargin),
                          style()->pixelMetric(QStyle::PM_LayoutRightMargin), 0);
  column->addLayout(row);

  // The row's widgets are direct children of the frame, not of the row layout; emptyFrameForRows()
  // searches just the direct children when it clears the frame.
  auto* title = new QLabel(frame);
  title->setObjectName(QStringLiteral("categoryNumber_") + id);
  title->setFont(rowFont());
  title->setFixedWidth(90);
  title->setText(tr("Cartridge") + QString::number(index + 1));
  row->addWidget(title);

  // A cartridge without information gets no bar, yet keeps its title, material text and colour
  // button.
  if (material != QLatin1String(CartData::noInfo)) {
    CartData record;
    CartridgeInfo::getCartData(index, &record);
    // Follows the box as it stands in the dialog, not the stored switch, so the user sees the
    // effect before pressing OK.
    const QString colour =
        ui->checkBox_usingCustomColor->isChecked() ? CartridgeInfo::getCustomColorString(index) : record.color;
    auto* bar = new CartridgeLevelBar(index, level, colour, CartridgeLevelBar::Look::Dialog, frame);
    row->addWidget(bar);
  }

  auto* materialLabel = new QLabel(frame);
  materialLabel->setObjectName(QStringLiteral("filaInfo"));
  materialLabel->setFont(rowFont());
  // A printer's material name is shown as it is, never as markup.
  materialLabel->setTextFormat(Qt::PlainText);
  materialLabel->setText(material);
  materialLabel->setAlignment(Qt::AlignCenter);
  materialLabel->setSizePolicy(QSizePolicy::Expanding, materialLabel->sizePolicy().verticalPolicy());
  row->addWidget(materialLabel);

  auto* colourButton = new QPushButton(frame);
  colourButton->setObjectName(QStringLiteral("pushButtonColorSetting_") + id);
  colourButton->setFixedSize(20, 20);
  colourButton->setText(QStringLiteral("..."));
  colourButton->setStyleSheet(QStringLiteral("background-color: rgb(") +
                              CartridgeLevelBar::colourOrDefault(CartridgeInfo::getCustomColorString(index)) +
                              QStringLiteral("); "));
  connect(colourButton, &QPushButton::clicked, this, &CartridgeDialog::clickedColorSetting);
  row->addWidget(colourButton);
}

// Finds the cartridge from the name of the clicked button: pushButtonColorSetting_2 splits into
// two fields and the second gives index 2. Another underscore in the prefix would shift the fields
// and make the number unreadable. It relies on sender(), so a direct call does nothing.
void CartridgeDialog::clickedColorSetting()
{
  const QObject* button = sender();
  if (!button) return;
  const QStringList fields = button->objectName().split(QLatin1Char('_'));
  bool ok = false;
  const int index = fields.size() > 1 ? fields.at(1).toInt(&ok) : -1;
  if (!ok) return;
  const QColor colour = QColorDialog::getColor(CartridgeInfo::getCustomColor(index), nullptr, QString(),
                                               QColorDialog::DontUseNativeDialog);
  // Cancelling the colour dialog returns an invalid colour, and the stored one then stays.
  if (!colour.isValid()) return;
  CartridgeInfo::setCustomColor(index, colour);
  refreshContents();
}

void CartridgeDialog::clickedOK()
{
  // Stored before the signal, because the main window refreshes its own cartridge display while
  // the signal is being emitted.
  CartridgeInfo::setUsingCustomColor(ui->checkBox_usingCustomColor->isChecked());
  emit customColorChanged();
  close();
}

void CartridgeDialog::stateChanged_usingCustomColor() { refreshContents(); }

void CartridgeDialog::mousePressEvent(QMouseEvent* event) { DialogPlacement::recordPress(event, &pressX, &pressY); }

void CartridgeDialog::mouseMoveEvent(QMouseEvent* event) { DialogPlacement::drag(this, event, pressX, pressY); }

void CartridgeDialog::showEvent(QShowEvent* event)
{
  DialogPlacement::centreOnParent(this);
  QDialog::showEvent(event);
}
