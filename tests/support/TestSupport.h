#pragma once

#include <QApplication>
#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

namespace tavikp::test {

// Points HOME and the XDG folders at a fresh temporary folder so that a test never
// reads or writes the user's own data folder or settings store. Call before the
// application object is built; the folder lives until the process ends.
void isolateUserFolders();

// Root of the checked-in test data (tests/data).
QString dataDir();

// Folder of the shared benchmark models; empty when it is not on this machine.
QString benchDir();

// Sets the C library's locale and Qt's default locale (e.g. "de_DE.UTF-8") for its
// lifetime, so that file round trips can be checked under a comma-decimal locale.
// available() is false when the locale is not installed on this machine.
class ScopedLocale {
public:
  explicit ScopedLocale(const char* name);
  ~ScopedLocale();
  bool available() const { return available_; }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
  QByteArray previous_;
  QLocale previousQt_;
  bool available_ = false;
};

}  // namespace tavikp::test

// Like QTEST_MAIN / QTEST_GUILESS_MAIN, with the user's folders isolated first.
#define TAVIKP_TEST_MAIN(TestObject)                          \
  int main(int argc, char** argv) {                          \
    tavikp::test::isolateUserFolders();                      \
    QApplication app(argc, argv);                            \
    app.setAttribute(Qt::AA_Use96Dpi, true);                 \
    TestObject tc;                                           \
    QTEST_SET_MAIN_SOURCE_PATH                               \
    return QTest::qExec(&tc, argc, argv);                    \
  }

#define TAVIKP_CORE_TEST_MAIN(TestObject)                     \
  int main(int argc, char** argv) {                          \
    tavikp::test::isolateUserFolders();                      \
    QCoreApplication app(argc, argv);                        \
    TestObject tc;                                           \
    QTEST_SET_MAIN_SOURCE_PATH                               \
    return QTest::qExec(&tc, argc, argv);                    \
  }
