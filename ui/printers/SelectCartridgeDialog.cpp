/*
 * Shows a frameless panel with one block per loaded model and one row per part, in which the user
 * picks the part's cartridge. refreshContents() builds the rows from the document, and their
 * object names, such as "meshFrame_1_0", are the way back: later lookups find a row or its part by
 * those two indexes. Hovering runs both ways: viewer signals colour a row's border, and a row's
 * mouse signals go to the viewer. After construction setContents() has to be called, since it
 * places and fills the panel, connects the viewer and shows it.
 */
#include "ui/printers/SelectCartridgeDialog.h"

#include "common/LogCategories.h"
#include "engine/JobDocument.h"
#include "model/Volume.h"
#include "profile/CartridgeInfo.h"
#include "ui/dialogs/HostLifetime.h"
#include "ui/dialogs/LayerPanelHost.h"
#include "ui/dialogs/WindowHost.h"
#include "ui/dialogs/widgets/WheelGuard.h"
#include "ui/printers/FrameRebuild.h"
#include "ui/printers/frameMouseEvent.h"
#include "ui_SelectCartridgeDialog.h"
#include "view/Viewer.h"

#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <vector>

// The header's icons live in this library's resource file; a static library's resources
// are registered only when asked for, and this must run at global scope.
static void registerCartridgePanelResources()
{
  // The static local makes the registration run once, however many panels are opened.
  static const bool registered = [] {
    Q_INIT_RESOURCE(Cartridges);
    return true;
  }();
  (void)registered;
}

namespace {

// The rebuild and the functions that add rows must agree on this name: they find the layout by it,
// and without a match they add nothing.
const QString kBodyLayout = QStringLiteral("verticalBodyLayout");
constexpr int kWindowHeightMargin = 70;  // the panel is this much shorter than the window

// The underscore keeps the indexes apart: 1 and 11 give "1_11", 11 and 1 give "11_1", where bare
// digits would give "111" for both.
QString rowId(int i, int j) { return QString::number(i) + QLatin1Char('_') + QString::number(j); }

// The rule selects the row by its object name, so the border does not spread to the label, dot and
// combo box inside it.
QString rowBorder(int i, int j, const char* colour)
{
  return QStringLiteral("#meshFrame_") + rowId(i, j) + QStringLiteral("{ border-width: 2px; border-color: ") +
         QLatin1String(colour) + QStringLiteral("; border-style: solid; }");
}

// A size of 0 keeps the default size, as setPointSize() takes only values above 0.
QFont panelFont(int pointSize)
{
  QFont font(QStringLiteral("Liberation Sans"));
  if (pointSize > 0) font.setPointSize(pointSize);
  return font;
}

// The colour a part is drawn in: its own, or its cartridge's when it has none.
QColor partColour(const VolumePart& part, int cartridge)
{
  // Alpha 0 is the mark of a part without a colour of its own.
  return part.color.alpha() == 0 ? CartridgeInfo::getCartColor(cartridge) : part.color;
}

}  // namespace

SelectCartridgeDialog::SelectCartridgeDialog(QWidget* parent, WindowHost* host, LayerPanelHost* panelHost)
    : QDialog(parent), mainWindow(host), panelHost(panelHost), ui(std::make_unique<Ui::SelectCartridgeDialog>())
{
  registerCartridgePanelResources();
  downIcon = QIcon(QStringLiteral(":/tavikP/Resources/FilaDown.png"));
  upIcon = QIcon(QStringLiteral(":/tavikP/Resources/FilaUp.png"));
  ui->setupUi(this);
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  // Closing deletes the panel, so it must be made with new, and the destructor is what gives the
  // button its down icon back.
  setAttribute(Qt::WA_DeleteOnClose);
  // While the window itself is being destroyed its button side is already gone.
  forgetHostWithWindow(this, parent, this->panelHost);
  if (panelHost && panelHost->cartridgeButton()) panelHost->cartridgeButton()->setIcon(upIcon);
  if (host) connect(ui->cartridgeInfo, &QPushButton::clicked, this, [host] { host->showCartridgeInfoDlg(); });
  removeAllWidgets();
}

SelectCartridgeDialog::~SelectCartridgeDialog()
{
  if (panelHost && panelHost->cartridgeButton()) panelHost->cartridgeButton()->setIcon(downIcon);
}

void SelectCartridgeDialog::setContents()
{
  // The panel's right edge lines up with the button's, and its top overlaps the button's last
  // pixel row. With a button at x 500, 80 wide, and a panel 300 wide, the panel starts at 500 + 80
  // - 300 = 280.
  QPushButton* button = panelHost ? panelHost->cartridgeButton() : nullptr;
  if (button) {
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    move(corner.x() + button->width() - width(), corner.y() + button->height() - 1);
  }
  if (const QWidget* window = mainWindow ? parentWidget() : nullptr)
    resize(width(), window->height() - kWindowHeightMargin);
  refreshContents();
  if (button) button->setIcon(upIcon);
  if (Viewer* viewer = panelHost ? panelHost->layerPanelViewer() : nullptr) {
    connect(viewer, &Viewer::VolumeSelected, this, &SelectCartridgeDialog::volumeSelected);
    connect(viewer, &Viewer::VolumeChanged, this, &SelectCartridgeDialog::volumeChanged);
    connect(viewer, &Viewer::MouseIsOnVolume, this, &SelectCartridgeDialog::mouseIsOnVolume);
    connect(viewer, &Viewer::MouseIsOnVolumeMaterial, this, &SelectCartridgeDialog::mouseIsOnVolumeMaterial);
    connect(viewer, &Viewer::MouseIsOutVolumeMaterial, this, &SelectCartridgeDialog::mouseIsOutVolumeMaterial);
    connect(viewer, &Viewer::NoSelectedVolume, this, &SelectCartridgeDialog::noSelectedVolume);
  }
  // Called directly because a selection made before the panel opened sends no signal now. It
  // builds the rows again and then tints the selected blocks.
  volumeSelected();
  show();
}

// Rebuilds everything from the document, so no row outlives a change of the scene. The order
// inside the loop matters: addMeshWidget() looks up the block that addObjectWidget() made, and the
// combo box and dot can be found only once their row exists.
void SelectCartridgeDialog::refreshContents()
{
  removeAllWidgets();
  if (!mainWindow || mainWindow->document().dataStorage.volumes.empty()) {
    addNoModelLabel();
    return;
  }
  int i = 0;
  for (const Volume& model : mainWindow->document().dataStorage.volumes) {
    addObjectWidget(i);
    for (int j = 0; j < static_cast<int>(model.parts.size()); ++j) {
      const VolumePart& part = model.parts[j];
      addMeshWidget(i, j);
      const QColor colour = partColour(part, part.cartridgeIdx);
      if (auto* combo = ui->body->findChild<QComboBox*>(QStringLiteral("selectCart_") + rowId(i, j))) {
        // An index without an item leaves the combo without a current item.
        combo->setCurrentIndex(part.cartridgeIdx < combo->count() ? part.cartridgeIdx : -1);
        // Connected only now, so that building the rows writes no record and repaints nothing.
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &SelectCartridgeDialog::cartridgeChanged);
      }
      setSelectedFrameStyle(i, j, colour, false);
    }
    // The count follows the order of the volumes, and cartridgeChanged() later hands the same
    // number to getVolume().
    ++i;
  }
}

void SelectCartridgeDialog::removeAllWidgets()
{
  // A rebuild may come from a row's own signal.
  emptyFrameForRows(ui->body, kBodyLayout, 0, QMargins());
}

void SelectCartridgeDialog::addNoModelLabel()
{
  auto* layout = ui->body->findChild<QVBoxLayout*>(kBodyLayout);
  if (!layout) return;
  auto* label = new QLabel(ui->body);
  label->setObjectName(QStringLiteral("objectName_0"));
  label->setMinimumHeight(20);
  QFont font = panelFont(11);
  font.setWeight(QFont::Bold);
  label->setFont(font);
  label->setMargin(3);
  label->setText(tr("No loaded model."));
  layout->addWidget(label);
}

void SelectCartridgeDialog::addObjectWidget(int i)
{
  auto* layout = ui->body->findChild<QVBoxLayout*>(kBodyLayout);
  if (!layout) return;
  const QString id = QString::number(i);
  // The line goes above each block but the first, so it only ever stands between two models.
  if (i > 0) {
    auto* separator = new QFrame(ui->body);
    separator->setObjectName(QStringLiteral("objectLine_") + id);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Plain);
    separator->setStyleSheet(QStringLiteral("color: rgb(180, 180, 180);"));
    layout->addWidget(separator);
  }
  auto* block = new QFrame(ui->body);
  block->setObjectName(QStringLiteral("objectFrame_") + id);
  block->setFrameShape(QFrame::StyledPanel);
  block->setFrameShadow(QFrame::Raised);
  auto* blockLayout = new QVBoxLayout(block);
  blockLayout->setObjectName(QStringLiteral("verticalObject_") + id);
  blockLayout->setSpacing(0);
  blockLayout->setContentsMargins(0, 0, 0, 0);
  auto* title = new QLabel(block);
  title->setObjectName(QStringLiteral("objectName_") + id);
  title->setMinimumHeight(20);
  QFont font = panelFont(0);
  font.setWeight(QFont::Bold);
  title->setFont(font);
  title->setMargin(3);
  title->setText(tr("Object") + QString::number(i + 1));
  blockLayout->addWidget(title);
  layout->addWidget(block);
}

// Adds the row of part j to the block of model i, and does nothing when that block is not there.
// The combo box is left unconnected here; refreshContents() connects it after setting its choice.
void SelectCartridgeDialog::addMeshWidget(int i, int j)
{
  const QString id = QString::number(i);
  auto* block = ui->body->findChild<QFrame*>(QStringLiteral("objectFrame_") + id);
  auto* blockLayout = block ? block->findChild<QVBoxLayout*>(QStringLiteral("verticalObject_") + id) : nullptr;
  if (!blockLayout) return;
  const QString rid = rowId(i, j);

  auto* row = new frameMouseEvent(block);
  row->setObjectName(QStringLiteral("meshFrame_") + rid);
  row->setFrameShape(QFrame::StyledPanel);
  row->setFrameShadow(QFrame::Raised);
  // The resting border is as wide as the red one but transparent, so hovering changes a colour and
  // does not shift the row's contents.
  row->setStyleSheet(rowBorder(i, j, "rgba(255, 0, 0, 0)"));
  connect(row, &frameMouseEvent::frameMouseEnter, this, &SelectCartridgeDialog::mouseEnter);
  connect(row, &frameMouseEvent::frameMouseLeave, this, &SelectCartridgeDialog::mouseLeave);

  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setObjectName(QStringLiteral("horizontalMesh_") + rid);
  rowLayout->setSpacing(6);
  rowLayout->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin), 0,
                                style()->pixelMetric(QStyle::PM_LayoutRightMargin), 0);
  auto* dot = new QFrame(row);
  dot->setObjectName(QStringLiteral("selectedInfo_") + rid);
  // A side of 12 with the 6px radius set in setSelectedFrameStyle() makes the dot round.
  dot->setFixedSize(12, 12);
  dot->setFrameShape(QFrame::Box);
  dot->setFrameShadow(QFrame::Plain);
  dot->setLineWidth(1);
  rowLayout->addWidget(dot);
  blockLayout->addWidget(row);

  auto* label = new QLabel(row);
  label->setObjectName(QStringLiteral("mesh_") + rid);
  label->setFont(panelFont(11));
  // The expanding label takes the spare width and keeps the combo boxes at the right edge.
  label->setSizePolicy(QSizePolicy::Expanding, label->sizePolicy().verticalPolicy());
  label->setText(tr("Mesh") + QString::number(j + 1));
  rowLayout->addWidget(label);

  auto* combo = new QComboBox(row);
  combo->setObjectName(QStringLiteral("selectCart_") + rid);
  combo->setFont(panelFont(11));
  const int cartridges = CartridgeInfo::getCartCount();
  // The labels count from 1 but the items from 0: "Cartridge (1)" is item 0, and the item index is
  // what cartridgeIdx holds.
  for (int k = 1; k <= cartridges; ++k) combo->addItem(tr("Cartridge") + QStringLiteral(" (%1)").arg(k));
  // A plate of many models scrolls the panel: the wheel passing over a part's choice
  // scrolls on, unless the user chose to edit it.
  WheelGuard::guard(combo);
  rowLayout->addWidget(combo);
}

// Paints the dot of a row, in yellow when the colour is not valid. With mark set, the check image
// follows the lightness: rgb(0, 0, 160) has lightness 80, not above 100, and gets the white one.
void SelectCartridgeDialog::setSelectedFrameStyle(int i, int j, QColor colour, bool mark)
{
  auto* dot = ui->body->findChild<QFrame*>(QStringLiteral("selectedInfo_") + rowId(i, j));
  if (!dot) return;
  int red = 255;
  int green = 255;
  int blue = 0;
  int lightness = 255;
  if (colour.isValid()) {
    red = colour.red();
    green = colour.green();
    blue = colour.blue();
    lightness = colour.lightness();
  }
  QString style = QStringLiteral("border-radius: 6px;\n");
  if (mark)
    style += lightness <= 100 ? QStringLiteral("image: url(:/tavikP/Resources/check_white.png);\n")
                              : QStringLiteral("image: url(:/tavikP/Resources/check.png);\n");
  style += QStringLiteral("background-color: rgb(%1,%2,%3);\n").arg(red).arg(green).arg(blue);
  dot->setStyleSheet(style);
}

// Tints the blocks of the selected models. The rule is set on the body, not on the blocks, so it
// also holds for blocks built later. A selection of 0 and 2 gives "#objectFrame_0, #objectFrame_2{
// ... }"; an empty one falls back to selectedVolume, and without a viewer to -1, which matches no
// block as they count from 0.
void SelectCartridgeDialog::volumeSelected()
{
  qCDebug(lcUi) << "Volume Selected";
  Viewer* viewer = panelHost ? panelHost->layerPanelViewer() : nullptr;
  const std::vector<int> selection = viewer ? viewer->multiSelection : std::vector<int>();
  refreshContents();
  QStringList selectors;
  if (selection.empty()) {
    selectors << QStringLiteral("#objectFrame_") + QString::number(viewer ? viewer->selectedVolume : -1);
  } else {
    for (int index : selection) selectors << QStringLiteral("#objectFrame_") + QString::number(index);
  }
  ui->body->setStyleSheet(selectors.join(QStringLiteral(", ")) +
                          QStringLiteral("{ background-color: rgba(255, 255, 0, 80); }"));
}

// Only logs; the rows are not rebuilt on this signal.
void SelectCartridgeDialog::volumeChanged() { qCDebug(lcUi) << "Volume Changed"; }

// The hover lines come once per mouse event, so they stay behind the category's debug
// switch with the others.
void SelectCartridgeDialog::mouseIsOnVolume(int i) { qCDebug(lcUi) << "mouseIsOnVolume : " << i; }

// The viewer reports a part under the mouse, and its row gets the red border. The row may be
// missing, for instance while the panel shows no model, and then nothing happens.
void SelectCartridgeDialog::mouseIsOnVolumeMaterial(int i, int j)
{
  auto* row = ui->body->findChild<QFrame*>(QStringLiteral("meshFrame_") + rowId(i, j));
  if (!row) return;
  qCDebug(lcUi) << "mouseIsOnVolumeMaterial : " << i << j;
  row->setStyleSheet(rowBorder(i, j, "rgb(255, 0, 0)"));
}

void SelectCartridgeDialog::mouseIsOutVolumeMaterial(int i, int j)
{
  auto* row = ui->body->findChild<QFrame*>(QStringLiteral("meshFrame_") + rowId(i, j));
  if (!row) return;
  qCDebug(lcUi) << "mouseIsOutVolumeMaterial" << i << j;
  row->setStyleSheet(rowBorder(i, j, "rgba(255, 0, 0, 0)"));
}

void SelectCartridgeDialog::noSelectedVolume()
{
  qCDebug(lcUi) << "noSelectedVolume";
  // Clearing the body's sheet removes the tint that volumeSelected() left there; a rebuild alone
  // would keep it.
  ui->body->setStyleSheet(QString());
  refreshContents();
}

void SelectCartridgeDialog::mouseEnter(int i, int j)
{
  qCDebug(lcUi) << "mouseEnter" << i << j;
  if (Viewer* viewer = panelHost ? panelHost->layerPanelViewer() : nullptr) viewer->drawSelectedMesh(i, j);
}

void SelectCartridgeDialog::mouseLeave(int i, int j)
{
  qCDebug(lcUi) << "mouseLeave" << i << j;
  // The indexes of the row just left are only logged; the viewer gets -1 for both, which is no
  // row's pair.
  if (Viewer* viewer = panelHost ? panelHost->layerPanelViewer() : nullptr) viewer->drawSelectedMesh(-1, -1);
}

// Stores the user's choice in the document. One slot serves all combo boxes, so the part is read
// from the sender's name: "selectCart_1_0" is the first part of the second model. That is why it
// works only as a slot, as a direct call has no sender. An index of -1, a combo box without a
// current item, is ignored and leaves the part's cartridge as it was.
void SelectCartridgeDialog::cartridgeChanged(int index)
{
  int i = -1;
  int j = -1;
  if (index < 0 || !mainWindow || !sender() || !frameMouseEvent::indexesOf(sender()->objectName(), &i, &j)) return;
  // The scene may have changed since the rows were built without the view saying so;
  // a row whose model or part is gone writes nothing.
  Volume* model = mainWindow->document().dataStorage.getVolume(i);
  if (!model || j < 0 || j >= static_cast<int>(model->parts.size())) return;
  VolumePart& part = model->parts[j];
  // The new index is passed in because the part still holds the old one here. A part with its own
  // colour keeps its dot; the others take the new cartridge's colour.
  setSelectedFrameStyle(i, j, partColour(part, index), false);
  part.cartridgeIdx = index;
  // The parts may now be drawn in another colour, so the view is asked to repaint.
  if (Viewer* viewer = panelHost ? panelHost->layerPanelViewer() : nullptr) viewer->update();
}
