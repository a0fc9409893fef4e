#include "tests/support/TestSupport.h"

#include <QApplication>

#include <memory>

namespace tavikp::test {
std::vector<std::pair<QByteArray, TestFactory>>& registry();
}

int main(int argc, char** argv) {
  tavikp::test::isolateUserFolders();
  // Run by hand without a display, the widgets still work off screen.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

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
    failed += QTest::qExec(test.get(), args);
  }
  if (!ran) {
    qWarning("no registered test class named %s", only.constData());
    return 2;
  }
  return failed == 0 ? 0 : 1;
}
