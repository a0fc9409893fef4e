/*
 * Keeps a table of layer changes and the window's list in step, using a row's number as the index
 * of its list entry. setInitValue runs the pipeline to learn topLayer, sets up the controls and
 * then fills the table from the list, so it has to come before any editing. User edits arrive
 * through the signals joined in setConnection and end in addLayer, removeRow or updateDate, which
 * change table and list together. Each combo box carries its row number as a property, renumbered
 * whenever rows are inserted or removed.
 */
#include "ui/dialogs/ColoredLayerDialog.h"

#include "common/LogCategories.h"
#include "common/Messages.h"
#include "engine/FFFProcessor.h"
#include "engine/JobDocument.h"
#include "engine/SliceSequence.h"
#include "profile/CartridgeInfo.h"
#include "profile/ProfileToConfig.h"
#include "ui/dialogs/HostLifetime.h"
#include "ui/dialogs/LayerPanelHost.h"
#include "ui/dialogs/WindowHost.h"
#include "ui/dialogs/widgets/WheelGuard.h"
#include "ui_ColoredLayerDialog.h"
#include "view/Viewer.h"

#include <QComboBox>
#include <QDebug>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {
// The two sentinels lie outside the real layers, so the ends need no update when the model's
// height changes: with topLayer 250, setLayerFromLayerList shows -10 as 0 and 10000 as 250.
constexpr int kStartLayer = -10;    // sentinel of the first entry
constexpr int kEndLayer = 10000;    // sentinel of the last entry
// Must stay equal to the default argument of addLayer in the header, which writes -999 out.
constexpr int kSliderLayer = -999;  // addLayer's "take the slider's layer"
constexpr int kLayerColumnWidth = 60;
constexpr int kCartridgeColumnWidth = 138;
constexpr int kCartridgeColumnWidthBesideScrollBar = 120;
constexpr int kWindowHeightMargin = 70;  // the panel is this much shorter than the window
const char* const kRowProperty = "row";
}  // namespace

ColoredLayerDialog::ColoredLayerDialog(QWidget* parent, WindowHost* host, LayerPanelHost* panelHost)
    : QDialog(parent), ui(std::make_unique<Ui::ColoredLayerDialog>())
{
  ui->setupUi(this);
  panelFont = QFont(QStringLiteral("Liberation Sans"), 12);
  // Kept above the main window, whose transient it is, not above every window: a dialog
  // opened later (the advanced dialog's custom profile editor) stands above it, and the
  // panel never covers that dialog's buttons.
  setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::FramelessWindowHint);
  // Closing destroys the dialog, so it has to be created with new, and the destructor is where the
  // button gets its closed icon back.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(QIcon(QString()));
  mainWindow = host;
  this->panelHost = panelHost;
  // While the window itself is being destroyed its button side is already gone.
  forgetHostWithWindow(this, parent, this->panelHost);
  // Points at the vector itself, not at its entries, so it stays valid while entries are inserted
  // and erased. Without a host it stays null, which the editing methods check.
  if (mainWindow) list = &mainWindow->document().coloredLayerList;
  downIcon = QIcon(QStringLiteral(":/tavikP/Resources/FilaDown.png"));
  upIcon = QIcon(QStringLiteral(":/tavikP/Resources/FilaUp.png"));
  if (panelHost && panelHost->cartridgeButton()) panelHost->cartridgeButton()->setIcon(upIcon);
  setUI();
  setConnection();
}

ColoredLayerDialog::~ColoredLayerDialog()
{
  // panelHost is null here when the window went first, since forgetHostWithWindow cleared it.
  if (panelHost && panelHost->cartridgeButton()) panelHost->cartridgeButton()->setIcon(downIcon);
}

void ColoredLayerDialog::setConnection()
{
  qCDebug(lcUi) << "setConnection called!!";
  QSlider* slider = ui->verticalSlider_layer_height;
  // Slider and spin box drive each other. The loop ends because updateLayer and updateSlider set a
  // value only when it differs.
  connect(slider, &QSlider::valueChanged, this, &ColoredLayerDialog::updateLayer);
  if (Viewer* viewer = panelHost ? panelHost->layerPanelViewer() : nullptr)
    connect(slider, &QSlider::valueChanged, viewer, &Viewer::SetLayer);
  connect(ui->spinBox_current_layer, QOverload<int>::of(&QSpinBox::valueChanged), this,
          &ColoredLayerDialog::updateSlider);
  // The lambda drops the checked flag of clicked, which would otherwise arrive as pLayerNr and ask
  // for layer 0 instead of the slider's layer.
  connect(ui->pushButton_add, &QPushButton::clicked, this, [this] { addLayer(); });
  connect(ui->pushButton_delete, &QPushButton::clicked, this, &ColoredLayerDialog::deleteLayer);
  connect(ui->pushButton_reset, &QPushButton::clicked, this, &ColoredLayerDialog::resetLayer);
  connect(ui->pushButton_equalize, &QPushButton::clicked, this, &ColoredLayerDialog::equalize);
  connect(ui->tableWidget_layer_view, &QTableWidget::itemClicked, this, &ColoredLayerDialog::layerClicked);
  // itemChanged also fires for changes made by code, so places that write items themselves block
  // the table's signals first.
  connect(ui->tableWidget_layer_view, &QTableWidget::itemChanged, this, &ColoredLayerDialog::layerChanged);
  connect(ui->spinBox_equalize_num, &SpinBoxControl::enterPressed, this, &ColoredLayerDialog::equalize);
}

void ColoredLayerDialog::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  // The first rows are added before the table has its height, when any row looks like
  // one too many for it: the cartridge column gets back the room of the absent scroll bar.
  if (!IsVerticalScrollBarVisible()) setColumnWidths(kCartridgeColumnWidth);
}

void ColoredLayerDialog::setUI() { setColumnWidths(kCartridgeColumnWidth); }

void ColoredLayerDialog::setColumnWidths(int second)
{
  ui->tableWidget_layer_view->setColumnWidth(0, kLayerColumnWidth);
  ui->tableWidget_layer_view->setColumnWidth(1, second);
}

void ColoredLayerDialog::redraw()
{
  if (Viewer* viewer = panelHost ? panelHost->layerPanelViewer() : nullptr) viewer->update();
}

bool ColoredLayerDialog::setInitValue()
{
  if (!mainWindow || !panelHost || mainWindow->document().dataStorage.volumes.empty()) return false;
  panelHost->update_VBO_to_Volume_All();

  JobDocument& job = mainWindow->document();
  // The layer count divides by the layer thickness, and the support grid is built per
  // layer: without a layer height neither means anything. The conversion stands in a
  // thickness of its own for a height of 0, so the profile itself is asked. A height its
  // file wrote as text is named with the other values the slice refuses.
  const SliceProfile first = job.commonProfile.inForce(job.sliceProfiles.empty() ? SliceProfile() : job.sliceProfiles.front());
  if (job.sliceProfiles.empty() || (first.layer_height.value == 0 && first.layer_height.unread[0] == '\0')) {
    tell(dynamic_cast<QWidget*>(mainWindow), MessageKind::Warning, tr("ColoredLayer_zeroLayerHeight"));
    return false;
  }
  // The panel shows the layers and the support grid the slice would build from these
  // settings: one the slice refuses would show others.
  if (!SliceSequence::settingsUsable(*mainWindow, job, ProfileCheck::Stopped::LayerChanges)) return false;
  std::vector<ConfigSettings>& configs = job.configs;
  // One config per slice profile, converted in place. The check above has ruled out an empty
  // profile list, so front() below has an element.
  configs.resize(job.sliceProfiles.size());
  for (std::size_t i = 0; i < configs.size(); ++i)
    ProfileToConfig().ConvertToConfig(&job.sliceProfiles[i], &job.commonProfile, &configs[i]);
  const int thickness = configs.front().layerThickness;

  FFFProcessor& pipeline = mainWindow->slicingPipeline();
  if (!pipeline.setConfig(configs) || !pipeline.processing(true)) return false;
  pipeline.setConfig(configs);
  pipeline.positioning();

  // Whole layers only: a top of 20100 with a thickness of 200 gives 100. A scene that ends below
  // zero counts as height 0.
  topLayer = std::max(mainWindow->document().dataStorage.max().z, 0) / thickness;

  // Ranges come before values, because Qt clamps a value to the range in force. The signals are
  // already connected, so setting the slider also moves the spin box and the view's layer.
  ui->verticalSlider_layer_height->setRange(0, topLayer);
  ui->spinBox_current_layer->setRange(0, topLayer);
  // At most half as many bands as layers, so 100 layers allow 50 bands of two. When topLayer / 2
  // is below 2, Qt raises the maximum to the minimum and the box stays at 2.
  ui->spinBox_equalize_num->setRange(2, topLayer / 2);
  ui->spinBox_equalize_num->setValue(2);
  ui->label_max_layer->setText(QString::number(topLayer));
  ui->verticalSlider_layer_height->setValue(topLayer / 2);
  ui->spinBox_current_layer->setValue(topLayer / 2);

  const int z = topLayer * thickness / 2;
  SupportStorage& grid = mainWindow->document().dataStorage.supportStorage;
  pipeline.supportEditor.setZ(&grid, z);
  if (Viewer* viewer = panelHost->layerPanelViewer()) {
    viewer->editPlane.updateBufferData(grid, pipeline.supportEditor, z * 0.001);
    viewer->calc_PathOffset();
    viewer->update();
  }

  if (QPushButton* button = panelHost->cartridgeButton()) {
    // Lines up the right edges and overlaps the button's bottom pixel row: a button at x 800, 40
    // wide, puts a panel 200 wide at x 640.
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    move(corner + QPoint(button->width() - width(), button->height() - 1));
  }
  // A short window must not make the panel shorter than its controls need.
  const QWidget* window = dynamic_cast<QWidget*>(mainWindow);
  // Without a window the margin is added here and taken off again below, so the panel keeps its
  // own height.
  const int windowHeight = window ? window->height() : height() + kWindowHeightMargin;
  resize(width(), std::max(windowHeight - kWindowHeightMargin, minimumSizeHint().height()));

  // Needs the new topLayer, by which addLayer recognises the End row and to which entries above it
  // are clamped.
  setLayerFromLayerList();
  return true;
}

void ColoredLayerDialog::setLayerFromLayerList()
{
  if (!list) return;
  // A list made for another number of cartridges is adapted here. With several, -1 (a pause)
  // becomes cartridge 0; with one, the rows at layer 0 and topLayer get 0 and those between get
  // -1. The corrected index is written back, while layerNr keeps its stored value, sentinels
  // included.
  const bool severalCartridges = CartridgeInfo::getCartCount() > 1;
  for (std::size_t i = 0; i < list->size(); ++i) {
    ColoredLayer& entry = (*list)[i];
    const int shown = entry.layerNr < 0 ? 0 : std::min(entry.layerNr, topLayer);
    int cartridge;
    if (severalCartridges) {
      cartridge = entry.cartIdx == -1 ? 0 : entry.cartIdx;
    } else {
      cartridge = (shown == 0 || shown == topLayer) ? 0 : -1;
    }
    entry.cartIdx = cartridge;
    // The entry is already in the list, so addLayer must not insert it a second time.
    addLayer(shown, cartridge, false);
  }
}

int ColoredLayerDialog::rowLayer(int row) const
{
  const QTableWidgetItem* item = ui->tableWidget_layer_view->item(row, 0);
  // Text that is no number also reads as 0, because toInt returns 0 on failure.
  return item ? item->text().toInt() : 0;
}

QComboBox* ColoredLayerDialog::rowCombo(int row) const
{
  return qobject_cast<QComboBox*>(ui->tableWidget_layer_view->cellWidget(row, 1));
}

bool ColoredLayerDialog::IsVerticalScrollBarVisible()
{
  const QTableWidget* table = ui->tableWidget_layer_view;
  // Works the answer out from the heights instead of asking the scroll bar. With a header and rows
  // of 30 pixels and a table of 300, nine rows just fit and a tenth counts as too many.
  int rowsHeight = 0;
  for (int row = 0; row < table->rowCount(); ++row) rowsHeight += table->rowHeight(row);
  return rowsHeight + table->horizontalHeader()->height() > table->height();
}

void ColoredLayerDialog::addLayer(int pLayerNr, int pCartIdx, bool pInsertFlag)
{
  QTableWidget* table = ui->tableWidget_layer_view;
  const int layer = pLayerNr == kSliderLayer ? ui->verticalSlider_layer_height->value() : pLayerNr;
  const int cartridgeCount = CartridgeInfo::getCartCount();
  // An index past the last cartridge falls back to the first. A negative one passes through.
  int cartridge = pCartIdx < cartridgeCount ? pCartIdx : 0;

  // The rows are sorted by layer, so the new one goes after the last lower row: layer 60 among 0,
  // 40 and 100 gets row 2.
  int insertAt = 0;
  for (int row = 0; row < table->rowCount(); ++row) {
    const int shown = rowLayer(row);
    if (shown == layer) return;
    if (shown < layer) insertAt = row + 1;
  }
  // Runs before the insertion, while these rows still have their old numbers, hence row + 1.
  for (int row = insertAt; row < table->rowCount(); ++row)
    if (QComboBox* combo = rowCombo(row)) combo->setProperty(kRowProperty, row + 1);

  auto* combo = new QComboBox;
  combo->setFont(panelFont);
  // The wheel over a change's cartridge scrolls the list, unless the user chose to edit it.
  WheelGuard::guard(combo);
  // The top layer is tested first, so it reads End whatever the number of cartridges. The choice
  // is set before currentIndexChanged is connected, so filling the box does not reach updateDate.
  if (layer == topLayer) {
    combo->addItem(tr("End"));
    combo->setEnabled(false);
  } else if (cartridgeCount > 1) {
    for (int k = 1; k <= cartridgeCount; ++k) combo->addItem(tr("Cartridge") + " " + QString::number(k));
    combo->setCurrentIndex(cartridge);
  } else if (layer != 0) {
    combo->addItem(tr("Pause"));
    combo->setEnabled(false);
    // In the list, -1 marks a pause on a one-cartridge printer.
    cartridge = -1;
  } else {
    combo->addItem(tr("Start"));
    combo->setEnabled(false);
    cartridge = 0;
  }
  combo->setProperty(kRowProperty, insertAt);

  {
    // The panel's own items are not user edits.
    const QSignalBlocker blocker(table);
    table->insertRow(insertAt);
    auto* layerItem = new QTableWidgetItem(QString::number(layer));
    // Start and End cannot be typed over, matching layerChanged, which leaves the first and last
    // entries alone.
    if (layer == 0 || layer == topLayer) layerItem->setFlags(layerItem->flags() & ~Qt::ItemIsEditable);
    table->setItem(insertAt, 0, layerItem);
    table->setItem(insertAt, 1, new QTableWidgetItem(QString()));
  }
  // The row must exist by now. The table takes ownership of the combo here, which had no parent
  // before, and deletes it with the row.
  table->setCellWidget(insertAt, 1, combo);
  connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ColoredLayerDialog::updateDate);

  if (pInsertFlag && list) {
    // Clamped to the end, so that a list shorter than the table cannot put the insert position out
    // of bounds.
    const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(insertAt), list->size());
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), ColoredLayer(layer, cartridge));
  }
  if (IsVerticalScrollBarVisible()) {
    setColumnWidths(kCartridgeColumnWidthBesideScrollBar);
    table->repaint();
  }
  redraw();
}

void ColoredLayerDialog::updateDate(int index)
{
  const QObject* combo = sender();
  if (!combo || !list) return;
  // The property gives the row as it is now, since addLayer and removeRow renumber it. It is also
  // the index into the list.
  const int row = combo->property(kRowProperty).toInt();
  if (row < 0 || row >= static_cast<int>(list->size())) return;
  if (QTableWidgetItem* item = ui->tableWidget_layer_view->item(row, 1)) {
    const QSignalBlocker blocker(ui->tableWidget_layer_view);
    item->setText(QString::number(index));
  }
  int value = index;
  // With fewer than two cartridges, a row other than Start stores the pause mark, not the index of
  // its single choice.
  if (row != 0 && CartridgeInfo::getCartCount() < 2) value = -1;
  (*list)[static_cast<std::size_t>(row)].cartIdx = value;
  redraw();
}

void ColoredLayerDialog::removeRow(int row)
{
  QTableWidget* table = ui->tableWidget_layer_view;
  table->removeRow(row);
  if (list && row < static_cast<int>(list->size())) list->erase(list->begin() + row);
  // The rows below have already moved up, so each takes its present number, without the offset
  // addLayer needs.
  for (int below = row; below < table->rowCount(); ++below)
    if (QComboBox* combo = rowCombo(below)) combo->setProperty(kRowProperty, below);
}

void ColoredLayerDialog::deleteLayer()
{
  QTableWidget* table = ui->tableWidget_layer_view;
  const QList<QTableWidgetItem*> selected = table->selectedItems();
  if (selected.isEmpty()) return;
  // Rows go from the bottom up, so that the rows still to go keep their numbers.
  std::vector<int> rows;
  // Only row numbers are collected, because removeRow deletes the items. Column 0 alone counts, so
  // a row selected in both columns is taken once.
  for (const QTableWidgetItem* item : selected) {
    if (item->column() != 0) continue;
    const int layer = item->text().toInt();
    if (layer != 0 && layer != topLayer) rows.push_back(item->row());
  }
  // Sorting through reverse iterators gives descending order. Of rows 2 and 5, 5 goes first;
  // removing 2 first would turn 5 into 4.
  std::sort(rows.rbegin(), rows.rend());
  for (int row : rows) removeRow(row);
  redraw();
  if (!IsVerticalScrollBarVisible()) {
    setColumnWidths(kCartridgeColumnWidth);
    table->repaint();
  }
}

void ColoredLayerDialog::resetLayer()
{
  QTableWidget* table = ui->tableWidget_layer_view;
  table->clearContents();
  table->setRowCount(0);
  addLayer(0, 0, true);
  addLayer(topLayer, 0, true);
  // Comes after both addLayer calls, as it discards what they inserted along with the old entries.
  // The sentinels, not 0 and topLayer, let the ends follow a later change of height.
  if (list) *list = {ColoredLayer(kStartLayer, 0), ColoredLayer(kEndLayer, 0)};
  ui->verticalSlider_layer_height->setValue(topLayer / 2);
  redraw();
}

void ColoredLayerDialog::equalize()
{
  const int bands = ui->spinBox_equalize_num->value();
  if (bands < 2 || !list) return;
  // More than two entries means there are changes besides Start and End. Refusing the question
  // leaves everything as it was.
  if (list->size() > 2) {
    if (!ask(dynamic_cast<QWidget*>(mainWindow), tr("ColoredLayer_resetMessage"))) return;
    resetLayer();
  }
  // At least 1, because the loop takes a remainder by it.
  const int cartridgeCount = std::max(CartridgeInfo::getCartCount(), 1);
  int rest = topLayer;
  int sum = 0;
  int left = bands;
  // With topLayer 100 and 3 bands, the first is 33 (33.3 rounded), then 67 / 2 rounds up to 34, so
  // rows appear at 33 and 67 and End closes the last band of 33. The cartridges take turns from
  // the second one on; with a single cartridge addLayer turns each into a pause.
  for (int i = 1; i < bands; ++i) {
    // Bands as equal as whole layers allow, each remainder rounded half up.
    const int band = static_cast<int>(static_cast<double>(rest) / left + 0.5);
    sum += band;
    addLayer(sum, i % cartridgeCount, true);
    --left;
    rest -= band;
  }
}

void ColoredLayerDialog::updateLayer(int value)
{
  if (ui->spinBox_current_layer->value() != value) ui->spinBox_current_layer->setValue(value);
}

void ColoredLayerDialog::updateSlider(int value)
{
  if (ui->verticalSlider_layer_height->value() != value) ui->verticalSlider_layer_height->setValue(value);
}

void ColoredLayerDialog::layerClicked(QTableWidgetItem* item)
{
  // Moving the slider is enough, as its signal carries the layer on to the spin box and the view.
  if (item && item->column() == 0) ui->verticalSlider_layer_height->setValue(item->text().toInt());
}

void ColoredLayerDialog::layerChanged(QTableWidgetItem* item)
{
  if (!item || item->column() != 0 || !list) return;
  QTableWidget* table = ui->tableWidget_layer_view;
  const int row = item->row();
  const int layer = item->text().toInt();
  const int entries = static_cast<int>(list->size());
  if (row <= 0 || row >= entries - 1) return;
  // The item already holds the typed text, so the former layer has to come from the list.
  const int old = (*list)[static_cast<std::size_t>(row)].layerNr;
  const auto restore = [&] {
    const QSignalBlocker blocker(table);
    item->setText(QString::number(old));
  };
  // Also catches text that is no number, which reads as 0.
  if (layer > topLayer || layer <= 0) {
    restore();
    return;
  }
  // Row numbers can stand for list entries only while both counts agree, so otherwise nothing is
  // moved.
  if (table->rowCount() != entries || layer == old) return;
  for (int other = 0; other < table->rowCount(); ++other) {
    // The edited row is skipped, since it already shows the new layer and would match itself.
    if (other != row && rowLayer(other) == layer) {
      tell(dynamic_cast<QWidget*>(mainWindow), MessageKind::Warning, tr("msg_overlaped_value"));
      restore();
      return;
    }
  }
  qCDebug(lcUi) << "preLayerNr : " << old << " : layerNr : " << layer;
  // Only the edited row moves, whatever else is selected.
  const QComboBox* combo = rowCombo(row);
  // Read before removeRow, which deletes the combo and also the item passed in, so neither may be
  // used afterwards.
  const int cartridge = combo ? combo->currentIndex() : 0;
  removeRow(row);
  // Adding the row anew keeps the order: 40 changed to 80 among 0, 40, 60 and 100 moves from row 1
  // to row 2.
  addLayer(layer, cartridge, true);
}
