#include "common/commonDialog.h"

#include "common/AppInfo.h"
#include "common/Diagnostics.h"
#include "common/DialogFrame.h"
#include "common/Logger.h"
#include "common/ProgramEnd.h"
#include "ui_commonDialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMutex>
#include <QMutexLocker>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>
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

  connect(ui->buttonOK, &QPushButton::clicked, this, &commonDialog::clickOk);
  connect(ui->buttonCancel, &QPushButton::clicked, this, &commonDialog::clickCancel);
  connect(ui->buttonYes, &QPushButton::clicked, this, &commonDialog::clickYes);
  connect(ui->buttonNo, &QPushButton::clicked, this, &commonDialog::clickNo);
  connect(ui->checkBox, &QCheckBox::clicked, this, &commonDialog::clickCheckbox);
  connect(ui->buttonContinue, &QPushButton::clicked, this, &commonDialog::clickContinue);

  setModal(true);
  setDialogFrame(this);
  setWindowTitle(AppInfo::getAppName());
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

void commonDialog::setPlainText(bool on) { ui->Message->setTextFormat(on ? Qt::PlainText : Qt::AutoText); }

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

  ui->Message->setText(p_message);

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

  fitUnbreakableWords(p_message);
  adjustSize();
  // adjustSize() takes a wrapped text's height at the width the layout would like, which
  // the box's maximum width may cut: the text then needs more lines than it was given.
  if (layout() && layout()->hasHeightForWidth()) {
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height()) resize(width(), needed);
  }
  if (shows) show();
}

void commonDialog::fitUnbreakableWords(const QString& message)
{
  // The label wraps only between words: a word wider than the box (a file path) would be
  // cut off. The box widens for it, up to the screen, and narrows again for the next text.
  if (usualMaximumWidth < 0) usualMaximumWidth = maximumWidth();
  const QString plain = ui->Message->textFormat() != Qt::PlainText && Qt::mightBeRichText(message)
                            ? QTextDocumentFragment::fromHtml(message).toPlainText()
                            : message;
  // Measured in fractions of a pixel and rounded up: a line a fraction wider than its
  // label still breaks.
  const QFontMetricsF metrics(ui->Message->font());
  int widest = 0;
  for (const QString& line : plain.split(QLatin1Char('\n')))
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      widest = std::max(widest, int(std::ceil(metrics.horizontalAdvance(word))) + 1);
  const QScreen* shownOn = screen();
  const int room = shownOn ? shownOn->availableGeometry().width() * 9 / 10 : usualMaximumWidth;
  const int framing = 2 * (ui->Message->frameWidth() + std::max(0, ui->Message->margin()));
  ui->Message->setMinimumWidth(std::min(widest + framing, room));
  if (!layout()) return;
  // The label sits in nested frames whose layouts learn of its new minimum only at their
  // next pass, and the outer frame's own fixed minimum hides theirs from the box's layout:
  // the passes run now, inside out, and the frame's content is measured itself.
  ui->body->layout()->activate();
  ui->frame->layout()->activate();
  layout()->activate();
  const int needed = std::max(layout()->totalMinimumSize().width(), ui->frame->layout()->totalMinimumSize().width());
  setMaximumWidth(std::max(usualMaximumWidth, std::min(needed, room)));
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
  QWidget* parent = parentWidget();
  if (!parent) {
    // Without a parent the toolkit centres the dialog on the screen.
    QDialog::showEvent(event);
    return;
  }
  // Centred on the parent's window: its outer position and its inner size.
  const QWidget* window = parent->window();
  move(window->x() + window->width() / 2 - width() / 2, window->y() + window->height() / 2 - height() / 2);
}
