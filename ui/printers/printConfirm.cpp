#include "ui/printers/printConfirm.h"

#include "common/DialogFrame.h"
#include "ui_printConfirm.h"

#include "common/AppInfo.h"
#include "common/Messages.h"
#include "printer/NetworkConnection.h"
#include "printer/SecurityPrint.h"

#include <QLayout>
#include <QMouseEvent>
#include <QTextCodec>
#include <QWebPage>
#include <QWebSettings>

#include <cstdlib>

// The alert icon lives in the common library's resources, which a static library
// registers only when asked; this must run at global scope.
static void registerIconResources()
{
  static const bool registered = [] {
    Q_INIT_RESOURCE(common);
    return true;
  }();
  (void)registered;
}

printConfirm::printConfirm(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::printConfirm>())
{
  registerIconResources();
  ui->setupUi(this);
  connect(ui->buttonYes, &QPushButton::clicked, this, &printConfirm::clickYes);
  connect(ui->buttonNo, &QPushButton::clicked, this, &printConfirm::clickNo);
  setModal(true);
  ui->frame_securityPrint->hide();
  ui->pw->setEchoMode(QLineEdit::Password);
  setDialogFrame(this);
  setWindowTitle(AppInfo::getAppName());
  setWindowIcon(QIcon());

  // The printer's page is shown, never run: no scripts, no plugins, and a click on a
  // link goes nowhere.
  QWebSettings* web = ui->webView->settings();
  web->setAttribute(QWebSettings::JavascriptEnabled, false);
  web->setAttribute(QWebSettings::PluginsEnabled, false);
  web->setAttribute(QWebSettings::JavaEnabled, false);
  ui->webView->page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
  // A page that cannot be loaded would show the web engine's own error page in place of
  // the camera: the dialog goes back to its width without the page.
  connect(ui->webView, &QWebView::loadFinished, this, [this](bool ok) {
    if (ok || ui->webView->isHidden()) return;
    ui->webView->hide();
    // The layouts between the page and the dialog still count the page until they are
    // recomputed, innermost first.
    for (QWidget* level = ui->webView->parentWidget(); level; level = level->parentWidget()) {
      if (QLayout* levelLayout = level->layout()) {
        levelLayout->invalidate();
        levelLayout->activate();
      }
      if (level == this) break;
    }
    resize(450, height());
  });
}

printConfirm::~printConfirm()
{
  // The form goes before the widgets it names, which Qt deletes only after this. A web
  // view deleted while its page still loads reports the broken-off load as it goes, and
  // that report must not reach the form then.
  ui->webView->disconnect(this);
}

void printConfirm::setWebPage(QString address) { pageAddress = address; }

void printConfirm::setContents(QList<QString> messages, QString connectionType, bool securityPrint,
                               QString expectedHash, bool showWebPage)
{
  this->securityPrint = securityPrint;
  this->expectedHash = expectedHash;
  if (securityPrint) ui->frame_securityPrint->show();

  if (connectionType == QLatin1String("Network") && showWebPage) {
    ui->webView->show();
    resize(528, height());
    if (NetworkConnection::isIPv4Address(pageAddress))
      ui->webView->load(
          QUrl(QStringLiteral("http://") + pageAddress + QStringLiteral("/index_slicer.html"), QUrl::TolerantMode));
  } else {
    ui->webView->hide();
    resize(450, height());
  }

  confirmed = false;
  ui->msgHeader->setText(tr("PrintConfirmMsgA"));
  QString text;
  for (const QString& message : messages)
    text += QStringLiteral("\n") + QChar(0x221A) + QLatin1Char(' ') + message + QLatin1Char('\n');
  ui->Message->setText(text);
}

void printConfirm::clickYes()
{
  if (!securityPrint) {
    confirmed = true;
    close();
    return;
  }
  const QString password = ui->pw->text();
  passwordHash = SecurityPrint::digest(password);
  if (password.isEmpty()) {
    tell(this, MessageKind::Warning, tr("PrintConfirmMsg_enterPassword"));
    return;
  }
  if (SecurityPrint::sameDigest(passwordHash, expectedHash)) {
    confirmed = true;
    close();
    return;
  }
  tell(this, MessageKind::Warning, tr("PrintConfirmMsg_checkAgain"));
  ui->pw->clear();
}

void printConfirm::clickNo() { close(); }

void printConfirm::mousePressEvent(QMouseEvent* event)
{
  pressPos = event->pos();
  QDialog::mousePressEvent(event);
}

void printConfirm::mouseMoveEvent(QMouseEvent* event)
{
  // A jump this large is no drag of the dialog but a press that went elsewhere.
  const QPoint delta = event->pos() - pressPos;
  if (std::abs(delta.x()) <= 500 && std::abs(delta.y()) <= 500) move(event->globalPos() - pressPos);
  QDialog::mouseMoveEvent(event);
}

void printConfirm::showEvent(QShowEvent* event)
{
  if (const QWidget* opener = parentWidget()) {
    const QWidget* window = opener->window();
    move(window->x() + window->width() / 2 - width() / 2, window->y() + window->height() / 2 - height() / 2);
  }
  QDialog::showEvent(event);
}

QString toEucKrString(const char* text)
{
  if (QTextCodec* codec = QTextCodec::codecForName("eucKR")) return codec->toUnicode(text);
  return QString::fromLatin1(text);
}
