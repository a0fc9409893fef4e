#pragma once

#include <QByteArray>
#include <QLocale>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QtTest>

#include <functional>

class QWidget;

namespace tavikp::test {

// Points HOME and the XDG folders at a fresh temporary folder so that a test never
// reads or writes the user's own data folder or settings store. The test main calls it
// before the application object is built; the folder lives until the process ends.
void isolateUserFolders();

// Root of the checked-in test data (tests/data).
QString dataDir();

// Folder of the shared benchmark models; empty when it is not on this machine.
QString benchDir();

// The build folder, where tests leave screenshots and other files to look at.
QString buildDir();

// Saves what the widget shows now as build/screenshots/<name>.png, for a person to look
// at; returns the file's path, or an empty string when it could not be written.
QString saveScreenshot(QWidget& widget, const QString& name);
// The same for an image already taken, e.g. a stretch of the screen that shows a popup
// window beside its dialog.
QString saveScreenshot(const QPixmap& image, const QString& name);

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

// Runs `fn` with the process's file-size limit at `bytes`, which stands in for a full disk:
// writes past it fail as they would with ENOSPC (root ignores folder permissions, not
// this). Returns what `fn` returned.
bool onFullDisk(long bytes, const std::function<bool()>& fn);

using TestFactory = std::function<QObject*()>;
// Adds a test class to the folder's test executable; used by TAVIKP_REGISTER_TEST.
bool registerTest(const char* name, TestFactory factory);

}  // namespace tavikp::test

// Registers a Qt Test class with its folder's test executable. The executable runs every
// registered class, or only the one named by its first argument (further arguments go to
// Qt Test, e.g. `test_common LoggerTest -v2 someFunction`).
#define TAVIKP_REGISTER_TEST(TestClass) \
  static const bool tavikpRegistered_##TestClass = tavikp::test::registerTest(#TestClass, [] { return new TestClass; })
