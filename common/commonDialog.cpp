#include "common/commonDialog.h"

#include "common/AppInfo.h"
#include "common/Diagnostics.h"
#include "common/DialogFrame.h"
#include "common/Logger.h"
#include "common/ProgramEnd.h"
#include "ui_commonDialog.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <string>

// The icons live in this library's resource file; a static library's resources are
// registered only when asked for, and this must run at global scope.
static void registerCommonResources()
{
  static const bool registered = [] {
    Q_INIT_RESOURCE(common);
    return true;
  }();
  (void)registered;
}

std::atomic<bool> commonDialog::nonInteractive{false};
std::atomic<commonDialog::Answer> commonDialog::nonInteractiveAnswer{commonDialog::Answer::Default};

namespace {
// Messages of non-interactive dialogs; any thread may show one.
QMutex shownMutex;
QStringList shown;
}  // namespace

namespace {

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

const char* kindName(int type)
{
  switch (type) {
    case 1:
      return "information";
    case 2:
      return "alert";
    case 3:
      return "error";
    case 4:
      return "question";
    case 5:
      return "progress";
    default:
      return "notice";
  }
}

// A drag moves the dialog only while the pointer stays within this many pixels of the
// press point on each axis; a larger jump is a stray event, not a drag.
constexpr int kMaxDragJump = 500;

// A zero-width space: a break opportunity that the toolkit's line breaking takes and draws
// as nothing.
constexpr QChar kBreakOpportunity(0x200B);

// Where a file path or a similar long word reads best when it must break.
bool isPreferredBreak(QChar character)
{
  return character == QLatin1Char('/') || character == QLatin1Char('\\') || character == QLatin1Char('-') ||
         character == QLatin1Char('_') || character == QLatin1Char('.');
}

// `source` with break opportunities inside every word wider than `room` pixels in `font`:
// after each of its / \ - _ and . characters, and between the characters of a stretch
// that is still too wide. Where words break otherwise (at blanks, between Chinese and
// Japanese characters, after a slash before a letter) is the toolkit's own line breaking,
// which the label uses as it is; inside a long file name, number or run of letters it
// finds nothing to break at. The mark is a zero-width space, which draws as nothing.
QString withBreaksInOverlongWords(const QString& source, const QFont& font, int room)
{
  const QFontMetricsF metrics(font);
  const auto wider = [&](int from, int to) { return metrics.horizontalAdvance(source.mid(from, to - from)) > room; };
  QVector<int> breaks;  // characters of the shown text before which a break goes in
  QTextBoundaryFinder words(QTextBoundaryFinder::Line, source);
  for (int from = 0, to = words.toNextBoundary(); to > 0; from = to, to = words.toNextBoundary()) {
    int end = to;
    while (end > from && source.at(end - 1).isSpace()) --end;
    if (!wider(from, end)) continue;
    QVector<int> pieces{from};
    for (int at = from; at < end - 1; ++at)
      if (isPreferredBreak(source.at(at))) pieces << at + 1;
    pieces << end;
    for (int piece = 0; piece + 1 < pieces.size(); ++piece) {
      const int start = pieces.at(piece);
      const int stop = pieces.at(piece + 1);
      if (piece > 0) breaks << start;
      if (!wider(start, stop)) continue;
      QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, source.mid(start, stop - start));
      for (int at = characters.toNextBoundary(); at > 0 && at < stop - start; at = characters.toNextBoundary())
        breaks << start + at;
    }
  }
  QString marked = source;
  for (auto at = breaks.crbegin(); at != breaks.crend(); ++at)
    marked.insert(*at, kBreakOpportunity);
  return marked;
}

// Collects the layouts from `layout` down to the one that holds `target`; false when
// `target` is not in it.
bool layoutsDownTo(QLayout& layout, const QWidget& target, QVector<QLayout*>& path)
{
  path << &layout;
  for (int i = 0; i < layout.count(); ++i) {
    QLayoutItem* item = layout.itemAt(i);
    if (item->widget() == &target || (item->layout() && layoutsDownTo(*item->layout(), target, path))) return true;
  }
  path.removeLast();
  return false;
}

// The width that the layouts of the widget's window take beside it on its row: the margins
// and frames around it, and the other items of every horizontal layout it stands in.
int widthBeside(const QWidget& widget)
{
  int beside = 0;
  for (const QWidget* child = &widget; !child->isWindow() && child->parentWidget(); child = child->parentWidget()) {
    QWidget* parent = child->parentWidget();
    beside += parent->width() - parent->contentsRect().width();
    QVector<QLayout*> path;
    if (!parent->layout() || !layoutsDownTo(*parent->layout(), *child, path)) continue;
    for (int level = 0; level < path.size(); ++level) {
      const QLayout* layout = path.at(level);
      const QMargins margins = layout->contentsMargins();
      beside += margins.left() + margins.right();
      const auto* box = qobject_cast<const QBoxLayout*>(layout);
      if (!box || (box->direction() != QBoxLayout::LeftToRight && box->direction() != QBoxLayout::RightToLeft))
        continue;
      const QLayoutItem* onPath = nullptr;
      for (int i = 0; i < box->count() && !onPath; ++i) {
        QLayoutItem* item = box->itemAt(i);
        if (item->widget() == child || (level + 1 < path.size() && item->layout() == path.at(level + 1)))
          onPath = item;
      }
      int shownItems = 0;
      for (int i = 0; i < box->count(); ++i) {
        QLayoutItem* item = box->itemAt(i);
        // A hidden widget takes no room; a spacer takes its own but counts as empty.
        if (item->widget() && item->widget()->isHidden()) continue;
        if (!item->isEmpty()) ++shownItems;
        if (item != onPath) beside += item->minimumSize().width();
      }
      beside += std::max(0, shownItems - 1) * std::max(0, box->spacing());
    }
  }
  return beside;
}

// The message's own area, which the box's layouts take for the label itself: it asks for
// the label's sizes and its height for a width. Only a text taller than the screen has
// room for makes the box cap the area's height; the text then scrolls in it.
class MessageArea : public QScrollArea {
public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override { return widget() ? widget()->sizeHint() + bar() : QScrollArea::sizeHint(); }
  QSize minimumSizeHint() const override
  {
    return widget() ? widget()->minimumSizeHint() + bar() : QScrollArea::minimumSizeHint();
  }
  bool hasHeightForWidth() const override { return widget() && widget()->hasHeightForWidth(); }
  int heightForWidth(int width) const override
  {
    return widget() ? widget()->heightForWidth(width - bar().width()) : QScrollArea::heightForWidth(width);
  }

private:
  // The room the scroll bar takes beside the text while the text scrolls.
  QSize bar() const
  {
    return QSize(verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? verticalScrollBar()->sizeHint().width() : 0, 0);
  }
};

}  // namespace

commonDialog::commonDialog(QWidget* parent) : QDialog(parent), ui(new Ui::commonDialog) { init(); }

commonDialog::commonDialog(QWidget* parent, QString message, int type, bool okVisible, bool cancelVisible,
                           bool yesVisible, bool noVisible, bool delay, bool continueVisible)
    : QDialog(parent), ui(new Ui::commonDialog)
{
  init();
  if (!message.isEmpty())
    setDialogContents(message, type, okVisible, cancelVisible, yesVisible, noVisible, delay, continueVisible);
  exec();
}

commonDialog::~commonDialog() { delete ui; }

void commonDialog::init()
{
  registerCommonResources();
  ui->setupUi(this);

  auto* delayLayout = new QHBoxLayout(ui->delay);
  delayLayout->addWidget(&spinner);
  spinner.setAnimationDelay(100);

  ui->checkBox->hide();

  // Every message is shown as the text it is: the file names, printer names and answers
  // that messages carry would otherwise be read as markup, their tags swallowed and
  // pictures loaded from the disk.
  ui->Message->setTextFormat(Qt::PlainText);
  messageArea = new MessageArea(ui->Message->parentWidget());
  messageArea->setObjectName(QStringLiteral("messageArea"));
  messageArea->setFrameShape(QFrame::NoFrame);
  messageArea->setWidgetResizable(true);
  messageArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  messageArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  messageArea->setSizePolicy(ui->Message->sizePolicy());
  delete ui->verticalLayout_3->replaceWidget(ui->Message, messageArea);
  messageArea->setWidget(ui->Message);

  connect(ui->buttonOK, &QPushButton::clicked, this, &commonDialog::clickOk);
  connect(ui->buttonCancel, &QPushButton::clicked, this, &commonDialog::clickCancel);
  connect(ui->buttonYes, &QPushButton::clicked, this, &commonDialog::clickYes);
  connect(ui->buttonNo, &QPushButton::clicked, this, &commonDialog::clickNo);
  connect(ui->checkBox, &QCheckBox::clicked, this, &commonDialog::clickCheckbox);
  connect(ui->buttonContinue, &QPushButton::clicked, this, &commonDialog::clickContinue);

  setModal(true);
  setDialogFrame(this);
  setWindowTitle(AppInfo::getAppName());
  keepTitleWhole(this);
  setWindowIcon(QIcon());
}

void commonDialog::reUI() { ui->retranslateUi(this); }

void commonDialog::setNonInteractive(bool on) { nonInteractive = on; }

bool commonDialog::isNonInteractive() { return nonInteractive; }

void commonDialog::setNonInteractiveAnswer(Answer answer) { nonInteractiveAnswer = answer; }

QStringList commonDialog::shownMessages()
{
  const QMutexLocker lock(&shownMutex);
  return shown;
}

void commonDialog::clearShownMessages()
{
  const QMutexLocker lock(&shownMutex);
  shown.clear();
}

int commonDialog::exec()
{
  // Unanswered, every flag false: nobody waits for a user while the program ends.
  if (ProgramEnd::ending()) {
    setResult(QDialog::Rejected);
    return QDialog::Rejected;
  }
  if (!nonInteractive) return QDialog::exec();
  const auto press = [](QPushButton* button, void (commonDialog::*click)(), commonDialog* d) {
    if (!button->isHidden()) (d->*click)();
  };
  switch (nonInteractiveAnswer.load()) {
    case Answer::Default:
      if (answerDefault()) diagnosticError("commonDialog: answered %s\n", clickedOk ? "OK" : clickedNo ? "No" : "Yes");
      break;
    case Answer::Ok:
      press(ui->buttonOK, &commonDialog::clickOk, this);
      break;
    case Answer::Cancel:
      press(ui->buttonCancel, &commonDialog::clickCancel, this);
      break;
    case Answer::Yes:
      press(ui->buttonYes, &commonDialog::clickYes, this);
      break;
    case Answer::No:
      press(ui->buttonNo, &commonDialog::clickNo, this);
      break;
    case Answer::Continue:
      press(ui->buttonContinue, &commonDialog::clickContinue, this);
      break;
  }
  setResult(QDialog::Rejected);
  return QDialog::Rejected;
}

bool commonDialog::answerDefault()
{
  if (!ui->buttonOK->isHidden()) {
    clickOk();
    return true;
  }
  if (noIsDefault && !ui->buttonNo->isHidden()) {
    clickNo();
    return true;
  }
  if (!ui->buttonYes->isHidden()) {
    clickYes();
    return true;
  }
  return false;
}

void commonDialog::makeNoTheDefault()
{
  noIsDefault = true;
  ui->buttonYes->setDefault(false);
  ui->buttonNo->setDefault(true);
  // A focused Yes would take the space bar.
  ui->buttonNo->setFocus();
}

void commonDialog::setProgressValue(int value)
{
  ui->progressBar->setValue(value);
  repaint();
}

void commonDialog::setDialogContents(QString p_message, int p_type, bool p_OkVisible, bool p_cancelVisible,
                                     bool p_yesVisible, bool p_noVisible, bool p_delay, bool p_continueVisible)
{
  // A program that ends shows nothing more: the message goes to the log only.
  const bool ending = ProgramEnd::ending();
  Logger::GetInstance() << (ending ? "commonDialog - not shown, the program ends - " : "commonDialog - ") +
                               utf8(p_message)
                        << std::endl;
  const bool headless = nonInteractive;
  const bool shows = !headless && !ending;
  const bool wasShown = isVisible();
  if (headless && !ending) {
    diagnosticError("[%s] %s\n", kindName(p_type), p_message.toUtf8().constData());
    const QMutexLocker lock(&shownMutex);
    shown << p_message;
  }

  ui->progressBar->hide();
  ui->delay->hide();
  ui->img_error->hide();
  ui->img_alert->hide();
  ui->img_confirm->hide();
  ui->img_info->hide();

  clickedCancel = false;
  clickedOk = false;
  clickedYes = false;
  clickedNo = false;
  clickedContinue = false;
  noIsDefault = false;

  if (isHidden() && shows) show();


  ui->buttonOK->setVisible(p_OkVisible);
  if (p_OkVisible) ui->buttonOK->setDefault(true);
  ui->buttonCancel->setVisible(p_cancelVisible);
  cancelOffered = p_cancelVisible;
  ui->buttonYes->setVisible(p_yesVisible);
  if (p_yesVisible) ui->buttonYes->setDefault(true);
  ui->buttonNo->setVisible(p_noVisible);
  ui->buttonContinue->setVisible(p_continueVisible);
  ui->delay->setVisible(p_delay);

  if (p_delay)
    spinner.startAnimation();
  else
    spinner.stopAnimation();

  switch (p_type) {
    case 1:
      ui->img_info->show();
      break;
    case 2:
      ui->img_alert->show();
      break;
    case 3:
      ui->img_error->show();
      break;
    case 4:
      ui->img_confirm->show();
      break;
    case 5:
      ui->progressBar->setValue(0);
      ui->progressBar->show();
      break;
    default:
      break;
  }

  fitTo(p_message);
  // Shown before the contents were set, the box was centred at its old size.
  placeOnScreen(!wasShown);
  if (shows) show();
}

void commonDialog::fitTo(const QString& message)
{
  messageArea->setMaximumHeight(QWIDGETSIZE_MAX);
  messageArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  showWholeMessage(message);
  // The new contents reach the layouts of the frames around them only through posted
  // events, a frame at a time, and each layout keeps its measures until it is activated:
  // they are activated now, from the inside out, so that the box is fitted to the contents.
  // The area that holds the label passes nothing on by itself.
  const auto activate = [this] {
    messageArea->updateGeometry();
    for (QWidget* inner = ui->Message->parentWidget(); inner; inner = inner == this ? nullptr : inner->parentWidget())
      if (inner->layout()) inner->layout()->activate();
  };
  activate();
  adjustSize();
  // adjustSize() takes a wrapped text's height at the width the layout would like, which
  // the box's maximum width may cut, and stops at two thirds of the screen: the text then
  // needs more lines than it was given. The box grows for them, up to the room the screen
  // leaves inside the window frame; a text taller than that scrolls, so that the buttons
  // below it stay on the screen.
  if (!layout() || !layout()->hasHeightForWidth()) return;
  const int needed = layout()->totalHeightForWidth(width());
  const QScreen* shownOn = placingScreen();
  const QMargins frame = expectedFrame(this);
  const int tallest = shownOn ? shownOn->availableGeometry().height() - frame.top() - frame.bottom() : needed;
  if (needed <= tallest) {
    if (needed > height()) resize(width(), needed);
    return;
  }
  // The scroll bar takes its room beside the text, the box growing for it as far as it may.
  messageArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  showWholeMessage(message);
  activate();
  adjustSize();
  const int besideText =
      layout()->totalHeightForWidth(width()) - messageArea->heightForWidth(width() - widthBeside(*messageArea));
  messageArea->setMaximumHeight(std::max(ui->Message->fontMetrics().height(), tallest - besideText));
  activate();
  resize(width(), tallest);
}

const QScreen* commonDialog::placingScreen() const
{
  const QWidget* parent = parentWidget();
  return parent ? parent->window()->screen() : screen();
}

void commonDialog::placeOnScreen(bool centre)
{
  ::placeOnScreen(this, centre ? Placement::Centred : Placement::Kept);
}

void commonDialog::showWholeMessage(const QString& message)
{
  QLabel* label = ui->Message;
  const QScreen* shownOn = screen();
  const int widest = shownOn ? std::min(maximumWidth(), shownOn->availableGeometry().width()) : maximumWidth();
  // A pixel less than the label's room absorbs the rounding of the toolkit's own layout.
  int room = widest - widthBeside(*label) - (label->width() - label->contentsRect().width()) - 1;
  if (messageArea->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
    room -= messageArea->verticalScrollBar()->sizeHint().width();
  label->setText(withBreaksInOverlongWords(message, label->font(), room));
}

void commonDialog::setCheckbox(bool p_checkboxVisible, QString p_message, bool p_check)
{
  if (p_checkboxVisible) checkboxState = p_check;
  ui->checkBox->setVisible(p_checkboxVisible);
  ui->checkBox->setText(p_message);
  ui->checkBox->setChecked(p_check);
}

void commonDialog::answer(const char* button, bool& flag, void (commonDialog::*signal)())
{
  note(button, flag, signal);
  close();
}

void commonDialog::note(const char* button, bool& flag, void (commonDialog::*signal)())
{
  Logger::GetInstance() << std::string("commonDialog - ") + button + " Clicked" << std::endl;
  flag = true;
  emit(this->*signal)();
}

void commonDialog::closeEvent(QCloseEvent* event)
{
  // Closed by its frame (the close button, Alt+F4) rather than by a button: with Cancel
  // shown that is Cancel, so that what the box would cancel never runs on without it.
  const bool answered = clickedOk || clickedCancel || clickedYes || clickedNo || clickedContinue;
  if (!answered && cancelOffered) note("Cancel (window closed)", clickedCancel, &commonDialog::clickCancelSig);
  QDialog::closeEvent(event);
}

void commonDialog::clickCancel() { answer("Cancel", clickedCancel, &commonDialog::clickCancelSig); }

void commonDialog::clickOk() { answer("OK", clickedOk, &commonDialog::clickOkSig); }

void commonDialog::clickYes() { answer("Yes", clickedYes, &commonDialog::clickYesSig); }

void commonDialog::clickNo() { answer("No", clickedNo, &commonDialog::clickNoSig); }

void commonDialog::clickContinue() { answer("Continue", clickedContinue, &commonDialog::clickContinueSig); }

void commonDialog::clickCheckbox()
{
  const bool checked = ui->checkBox->isChecked();
  Logger::GetInstance() << std::string("commonDialog checkboc clicked - ") + (checked ? "1" : "0") << std::endl;
  checkboxState = checked;
}

void commonDialog::mousePressEvent(QMouseEvent* event)
{
  const QPoint p = event->localPos().toPoint();
  pressX = p.x();
  pressY = p.y();
}

void commonDialog::mouseMoveEvent(QMouseEvent* event)
{
  const QPoint local = event->localPos().toPoint();
  const QPoint screen = event->screenPos().toPoint();
  const int dx = local.x() - pressX;
  const int dy = local.y() - pressY;
  if (dx < -kMaxDragJump || dx > kMaxDragJump || dy < -kMaxDragJump || dy > kMaxDragJump) return;
  move(screen.x() - pressX, screen.y() - pressY);
}

void commonDialog::keyPressEvent(QKeyEvent* event)
{
  // Only Return and Enter may close the dialog; Escape and every other key are
  // swallowed here and go no further.
  event->accept();
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) answerDefault();
}

void commonDialog::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  placeOnScreen(true);
}
