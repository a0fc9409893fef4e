#include "tests/support/TestSupport.h"

#include "tests/support/DiagnosticCapture.h"

#include <QApplication>
#include <QMutex>
#include <QThread>

#include <memory>
#include <vector>

namespace tavikp::test {
std::vector<std::pair<QByteArray, TestFactory>>& registry();
}

namespace {

// A connection that names a missing signal or slot, or that has no sender, fails only
// at run time with a "QObject::connect" warning; such a warning fails the test that was
// running. Qt Test puts its own message handler in place while a class runs, so this
// one is put in front of it once Qt Test has started, and hands every message on.
QtMessageHandler qtTestHandler = nullptr;
QMutex lateMutex;
int lateConnectionWarnings = 0;  // from other threads, counted when the class ends

bool isConnectionWarning(QtMsgType type, const QString& message)
{
  return type == QtWarningMsg && message.startsWith(QLatin1String("QObject::connect"));
}

void failOnConnectionWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
  if (qtTestHandler) qtTestHandler(type, context, message);
  if (!isConnectionWarning(type, message)) return;
  if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
    QTest::qFail(qPrintable(QStringLiteral("a connection failed: ") + message), __FILE__, __LINE__);
    return;
  }
  const QMutexLocker lock(&lateMutex);
  ++lateConnectionWarnings;
}

// Runs one test class as QTest::qExec does, with the connection check in place.
int runClass(QObject* test, const QStringList& arguments)
{
  std::vector<QByteArray> texts;
  std::vector<char*> argv;
  texts.reserve(std::size_t(arguments.size()));
  for (const QString& argument : arguments) texts.push_back(argument.toLocal8Bit());
  for (QByteArray& text : texts) argv.push_back(text.data());
  {
    const QMutexLocker lock(&lateMutex);
    lateConnectionWarnings = 0;
  }
  QTest::qInit(test, int(argv.size()), argv.data());
  qtTestHandler = qInstallMessageHandler(failOnConnectionWarning);
  int failed = QTest::qRun();
  qInstallMessageHandler(qtTestHandler);
  qtTestHandler = nullptr;
  QTest::qCleanup();
  const QMutexLocker lock(&lateMutex);
  if (lateConnectionWarnings > 0) {
    qWarning("FAIL!  : %s: %d connection warning(s) on other threads", test->metaObject()->className(),
             lateConnectionWarnings);
    failed += lateConnectionWarnings;
  }
  return failed;
}

}  // namespace

int main(int argc, char** argv)
{
  tavikp::test::isolateUserFolders();
  // Run by hand without a display, the widgets still work off screen.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QLoggingCategory::setFilterRules(QString::fromLatin1(tavikp::test::everyLibraryOn));

  QByteArray only;
  QStringList args = app.arguments();
  if (args.size() > 1 && !args.at(1).startsWith('-')) {
    only = args.at(1).toUtf8();
    args.removeAt(1);
  }
  int failed = 0;
  bool ran = false;
  for (const auto& [name, factory] : tavikp::test::registry()) {
    if (!only.isEmpty() && name != only) continue;
    ran = true;
    std::unique_ptr<QObject> test(factory());
    failed += runClass(test.get(), args);
  }
  if (!ran) {
    qWarning("no registered test class named %s", only.constData());
    return 2;
  }
  tavikp::test::keepUserFoldersUnless(failed == 0);
  return failed == 0 ? 0 : 1;
}
