#pragma once

#include "tools/bench-model/BenchModel.h"

#include <QByteArray>
#include <QLocale>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <QtTest>

#include <functional>

class QProcess;
class QWidget;

namespace tavikp::test {

// Points HOME and the XDG folders at a fresh temporary folder so that a test never
// reads or writes the user's own data folder or settings store. The test main calls it
// before the application object is built; the folder lives until the process ends, and
// goes with it when the run passed (keepUserFoldersUnless).
void isolateUserFolders();
// Says whether the run passed: when it did, the folder of isolateUserFolders, with all
// that the tests and the programs they ran left in it, is removed as the process ends,
// after every static that writes into it; a failed run keeps it for a look.
void keepUserFoldersUnless(bool passed);

// Root of the checked-in test data (tests/data).
QString dataDir();


// The build folder, where tests leave screenshots and other files to look at.
QString buildDir();

// The script that runs a command on a virtual X display of its own, as the suite runs:
// a test that needs a screen to itself starts one this way, never by another road that
// could share a display with another run.
QString onScreenScript();

// The files under folder, at any depth, hidden ones too, whose names match one of the
// wildcard patterns: what a program run in that folder left behind.
QStringList filesUnder(const QString& folder, const QStringList& patterns);

// Runs the current row of the test class again in a process of its own, on a display of
// its own of the given size (so that what the screen shows is that row's windows alone),
// under the openbox window manager when asked; the row fails when that run does not pass,
// and is skipped when openbox is not installed. False in the calling process, which then
// returns from the row; true in the row's own run, which goes on.
bool rowOnDisplayOfItsOwn(const char* testClass, bool windowManager, const QString& size = QStringLiteral("1280x1024"));

// The environment of a program run whose home, settings, data and cache all lie in home,
// so that it neither reads nor leaves anything in the user's own.
QProcessEnvironment environmentWithHome(const QString& home);

// ms on a normal build, grown by the build's slowdown (TAVIKP_SLOWDOWN: e.g. twelve times
// under the sanitizers): the bound of a wait for what a program of this build does.
int slowBuildMs(int ms);

// Waits up to ms for the started process to end; true once it has ended. Unlike
// QProcess::waitForFinished, a process that ended already (while a test waited in the
// event loop) counts as ended, not as a failure.
bool endsWithin(QProcess& process, int ms);

// Waits, in the event loop, until reached() holds or the process ends, at most
// slowBuildMs(ms): a program that ends early, or never gets there, ends the wait at once.
// True when reached() holds; the caller checks whether the process still runs.
bool reachedWhileRunning(QProcess& process, const std::function<bool()>& reached, int ms);

// Sends second to the process once it has taken first, which the caller sent: first is no
// longer pending, in the process or in any of its threads. Two ending signals pending at
// once are handed over lowest number first, whichever was sent first; a busy machine can
// leave a process unscheduled for longer than any fixed pause. Nothing is sent to a process
// that has ended. False when first was still pending after slowBuildMs(60000).
bool signalAfterTaken(QProcess& process, int first, int second);

// A program folder of its own in folder, for code that runs in the test's process: a
// link to each entry of the build's program folder, but a folder profile/ of its own with
// a link to each installed printer-model folder. Printer models a test makes in it (pointed
// at by PathFinder::ScopedInstance) are seen by no other test or program of the build.
bool linkProgramFolder(const QString& folder);

// A program folder of its own in folder: the program built here (e.g. "slicejob") copied
// in, Config.xml, the translations, and a profile folder with copies of the printer-model
// folders named, and a folder `broken` (when given) that is a copy of TP-100 without its
// file `missing`. The copied program's path, or an empty string on failure.
QString installCopy(const QString& folder, const QString& program, const QStringList& models,
                    const QString& broken = QString(), const QString& missing = QString());

// Starts program with arguments as `nohup` or a shell's background job starts one: with
// the signals named ignored from its first instruction.
void startIgnoring(QProcess& process, const QString& program, const QStringList& arguments,
                   const QList<int>& ignoredSignals);

// The bytes of the file; empty when it cannot be read.
QByteArray fileBytes(const QString& path);

// How startRedirected gives a program its standard streams.
enum class Streams {
  OutputFull,          // > /dev/full: every write fails with "no space left"
  OutputClosed,        // >&-
  OutputReaderGone,    // | true, true having ended before the program starts
  ErrorReaderGone,     // 2>&1 >&3 | true (standard output stays the process's)
  OutputToHeadOneLine  // | head -1
};
// Starts program with arguments from bash, with its standard streams as `streams` says;
// the run's exit code is the program's status as the shell gives it (128 + N for a
// signal N). Standard error stays the process's, unless it is the one redirected.
void startRedirected(QProcess& process, const QString& program, const QStringList& arguments, Streams streams);

// Saves what the widget shows now as build/screenshots/<name>.png, for a person to look
// at; returns the file's path, or an empty string when it could not be written.
QString saveScreenshot(QWidget& widget, const QString& name);
// The same for an image already taken, e.g. a stretch of the screen that shows a popup
// window beside its dialog.
QString saveScreenshot(const QPixmap& image, const QString& name);

// The window's frame on the screen as the window system has it now; the inside alone while
// no window manager has framed it. A widget's own frameGeometry() learns of a frame only
// with the window's next move or resize, which a window framed where it stands never gets.
QRect framedGeometry(const QWidget& window);
// Whether a window manager has framed the window, and the widget knows where the window
// system has it.
bool isFramed(const QWidget& window);

// Turns the mouse wheel by `notches` (up when positive) with the pointer at the centre of
// `widget`, as the window system delivers it: to the innermost widget under the pointer,
// spontaneous, so that what leaves it unaccepted goes on to the parents.
void turnWheelOver(QWidget* widget, int notches);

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

// While one lives, a process that runs as root works with the effective ids of the
// unprivileged user "nobody", with `groups` as its only supplementary groups, so that
// folder and file permissions hold for it as for a user at a desk. switched() is false when
// the process is not root or could not switch; it then runs as it was.
class ScopedUnprivilegedUser {
public:
  explicit ScopedUnprivilegedUser(const QVector<unsigned>& groups = {});
  ~ScopedUnprivilegedUser();
  ScopedUnprivilegedUser(const ScopedUnprivilegedUser&) = delete;
  ScopedUnprivilegedUser& operator=(const ScopedUnprivilegedUser&) = delete;
  bool switched() const { return switched_; }
  // The unprivileged user's ids (those of "nobody", 65534 when it is not listed).
  static unsigned userId();
  static unsigned groupId();

private:
  QVector<unsigned> previousGroups_;
  bool switched_ = false;
};

// A small memory file system of `bytes` mounted on the folder `path` while one lives, for
// a disk that fills. mounted() is false when the process may not mount one (not root).
class ScopedSmallDisk {
public:
  ScopedSmallDisk(const QString& path, long bytes);
  ~ScopedSmallDisk();
  ScopedSmallDisk(const ScopedSmallDisk&) = delete;
  ScopedSmallDisk& operator=(const ScopedSmallDisk&) = delete;
  bool mounted() const { return mounted_; }

private:
  QByteArray path_;
  bool mounted_ = false;
};

// The file `source` mounted over the file `target` while one lives: a name that no rename
// may replace (it fails with EBUSY), for a save whose file cannot be put in place once
// the others were. mounted() is false when the process may not mount (not root).
class ScopedBindMount {
public:
  ScopedBindMount(const QString& source, const QString& target);
  ~ScopedBindMount();
  ScopedBindMount(const ScopedBindMount&) = delete;
  ScopedBindMount& operator=(const ScopedBindMount&) = delete;
  bool mounted() const { return mounted_; }

private:
  QByteArray target_;
  bool mounted_ = false;
};

// A file system of the kind given, mounted on a folder of its own under /tmp while one
// lives, for saves on file systems that keep less than the usual one: ramfs keeps no birth
// time and gives no file handles; ext2 (made in a file, mounted through a loop device,
// with inodes too small for one) keeps no birth time either, and times to the second only;
// overlayfs copies a file of its lower layer up on the first
// open for writing, which gives it a new birth and change time. mount() is false when the
// process may not mount it (not root, no such file system here, no loop device), and
// whyNot() then says why.
class ScopedFileSystem {
public:
  enum class Kind { Ramfs, Ext2, Overlay };
  explicit ScopedFileSystem(Kind kind);
  ~ScopedFileSystem();
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;
  // Overlay: the lower layer; what is put there before mount() shows through.
  QString lower() const;
  bool mount();
  // The mounted folder.
  QString path() const;
  const QString& whyNot() const { return why_; }

private:
  Kind kind_;
  QString base_;
  QString why_;
  bool mounted_ = false;
};

using TestFactory = std::function<QObject*()>;
// Adds a test class to the folder's test executable; used by TAVIKP_REGISTER_TEST.
bool registerTest(const char* name, TestFactory factory);

}  // namespace tavikp::test

// In a test function: the benchmark model (BenchModel.h) as `model`; the function is
// skipped when there is none (a build without Python, with no benchy.stl beside it).
#define TAVIKP_BENCH_MODEL(model) \
  const BenchModel model = benchModel(); \
  if (model.kind == BenchModel::None) QSKIP("no benchmark model: no benchy.stl, and the build made no fluted vase")

// Registers a Qt Test class with its folder's test executable. The executable runs every
// registered class, or only the one named by its first argument (further arguments go to
// Qt Test, e.g. `test_common LoggerTest -v2 someFunction`).
#define TAVIKP_REGISTER_TEST(TestClass) \
  static const bool tavikpRegistered_##TestClass = tavikp::test::registerTest(#TestClass, [] { return new TestClass; })
