/*
 * Support for the test executables: a throwaway home folder, child processes started with chosen
 * signals, streams or displays, scoped changes to the process's ids, mounts, locale and file-size
 * limit, and the list of registered test classes. The test main calls isolateUserFolders() first
 * and reports the outcome through keepUserFoldersUnless() last; the two share a path and a flag
 * that an exit handler reads. The scoped classes note whether their change took hold, and the
 * destructors of those that mount or switch users undo only a change that did. The waits in the
 * event loop here stretch their bounds with slowBuildMs().
 */
#include "tests/support/TestSupport.h"

#include "common/Slowdown.h"

#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <ftw.h>
#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <clocale>
#include <vector>
#include <csignal>

namespace tavikp::test {

namespace {

// The folder of isolateUserFolders, and whether it goes at the process's end.
char userFolders[4096] = "";
// Stays false until the test main reports a pass, so a run that returns earlier, as main does with
// status 2 when no class has the given name, keeps its folder.
std::atomic<bool> removeUserFolders{false};

// Goes on past an entry it cannot remove: the rest still goes.
int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
  ::remove(path);
  // nftw() ends the walk at the first non-zero return, so the result of remove() must not be
  // handed on.
  return 0;
}

// Registered before any static of the tests is built, so that it runs after each one's
// destructor: nothing writes into the folder after it.
void removeUserFoldersAtExit()
{
  // An empty path means that isolateUserFolders() stored none. FTW_DEPTH hands over a folder after
  // its contents, so remove() finds it empty; FTW_PHYS takes away symbolic links themselves, such
  // as those of linkProgramFolder(), instead of walking into their targets; FTW_MOUNT keeps the
  // walk off other file systems.
  if (removeUserFolders.load() && userFolders[0] != '\0')
    ::nftw(userFolders, removeEntry, 16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
}

}  // namespace

// Works mainly through environment variables, so programs started with the inherited environment
// are moved to the same folder as the test process.
void isolateUserFolders()
{
  // Deliberately leaked: the folder must outlive the application object and every
  // static that writes into it at exit; removeUserFoldersAtExit takes it away.
  static QTemporaryDir* home = new QTemporaryDir(QDir::tempPath() + "/tavikp-test-XXXXXX");
  home->setAutoRemove(false);
  const QByteArray root = home->path().toUtf8();
  // The path is kept in a plain array, which has no destructor that could run before the exit
  // handler reads it. The strict comparison leaves a byte for the closing null: 4095 bytes still
  // fit in 4096. For a longer path no handler is registered and the folder stays.
  if (root.size() < int(sizeof userFolders)) {
    std::strcpy(userFolders, root.constData());
    std::atexit(removeUserFoldersAtExit);
  }
  qputenv("HOME", root);
  qputenv("XDG_CONFIG_HOME", root + "/.config");
  qputenv("XDG_DATA_HOME", root + "/.local/share");
  qputenv("XDG_CACHE_HOME", root + "/.cache");
  // Set after the folder was made: the folder itself lies in the outer temporary folder, and later
  // temporary files, those of child programs included, lie inside it.
  qputenv("TMPDIR", root);
  // In test mode QStandardPaths uses folders of its own below the home folder, which HOME has just
  // moved. The XDG variables above still steer the programs that tests start.
  QStandardPaths::setTestModeEnabled(true);
}

// Only stores the outcome; the removal waits for the exit handler, and the last call before it
// counts.
void keepUserFoldersUnless(bool passed) { removeUserFolders.store(passed); }

QString dataDir()
{
  const QByteArray env = qgetenv("TAVIKP_TEST_DATA");
  // An empty variable counts as an unset one; both give the folder in the source tree.
  return env.isEmpty() ? QStringLiteral(TAVIKP_SOURCE_DIR "/tests/data") : QString::fromLocal8Bit(env);
}

QString buildDir()
{
  const QByteArray env = qgetenv("TAVIKP_BUILD_DIR");
  return env.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(env);
}

QString onScreenScript() { return QStringLiteral(TAVIKP_SOURCE_DIR "/scripts/on-screen"); }

QStringList filesUnder(const QString& folder, const QStringList& patterns)
{
  QStringList found;
  // Subfolders are walked although the filter names files alone. Symbolic links to folders are not
  // entered, and the result comes in the file system's order, so a caller that compares lists has
  // to sort them.
  QDirIterator files(folder, patterns, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) found << files.next();
  return found;
}

// Starts this same executable again through the on-screen script, limited to one class and one
// row, with a marker in its environment. The second run meets this call too, sees the marker and
// goes on with the row, while the first waits and judges the second by its exit status and output.
bool rowOnDisplayOfItsOwn(const char* testClass, bool windowManager, const QString& size)
{
  static const char* const ownDisplay = "TAVIKP_ROW_OWN_DISPLAY";
  // Without this check the child would start a child of its own, and so on without end.
  if (!qEnvironmentVariableIsEmpty(ownDisplay)) return true;
  const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
  if (windowManager && openbox.isEmpty()) {
    QTest::qSkip("openbox is not installed", __FILE__, __LINE__);
    return false;
  }
  // Qt Test's form for picking one row: function "turns" with data tag "up" gives "turns:up", and
  // a function without data gives just "turns".
  const QString row =
      QString::fromLatin1(QTest::currentTestFunction()) +
      (QTest::currentDataTag() ? QLatin1Char(':') + QString::fromUtf8(QTest::currentDataTag()) : QString());
  // The window manager is up once the root window names its check window ("window id";
  // without one xprop says "no such atom on any window", which must not count). One that
  // ends before (now and then openbox cannot open the display) is started again.
  const QString script = windowManager
                             ? QStringLiteral(
                                   "for try in 1 2 3 4 5; do \"$3\" --sm-disable & wm=$!; up=0; "
                                   "for i in $(seq 100); do if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | "
                                   "grep -q 'window id'; then up=1; break; fi; kill -0 $wm 2>/dev/null || break; "
                                   "sleep 0.1; done; [ $up = 1 ] && break; kill $wm 2>/dev/null; sleep 0.2; done; "
                                   "\"$0\" \"$1\" \"$2\"; rc=$?; kill $wm; exit $rc")
                             : QStringLiteral("\"$0\" \"$1\" \"$2\"");
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(ownDisplay), QStringLiteral("1"));
  // The row's run has Qt Test's limit for one function; the calling process, which waits
  // through every row of the function, may have been given the sum of its rows' limits.
  static const char* const rowLimit = "TAVIKP_ROW_FUNCTION_TIMEOUT";
  // An unset, unreadable or non-positive limit leaves QTEST_FUNCTION_TIMEOUT as inherited.
  bool limited = false;
  const int rowLimitMs = qEnvironmentVariableIntValue(rowLimit, &limited);
  if (limited && rowLimitMs > 0)
    environment.insert(QStringLiteral("QTEST_FUNCTION_TIMEOUT"), QString::number(rowLimitMs));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  // After -c and the script, sh counts the arguments from $0: the test executable, the class, the
  // row and openbox, which the script without a window manager ignores. The child's main() takes
  // the class as its first argument and leaves the row to Qt Test.
  child.start(onScreenScript(),
              {size, QStringLiteral("sh"), QStringLiteral("-c"), script, QCoreApplication::applicationFilePath(),
               QString::fromLatin1(testClass), row, openbox});
  // The wait outlasts the row's own limit by 30 seconds, so that Qt Test in the child can time out
  // first and its report reach the output: a limit of 60000 ms waits 90000 ms. Without a limit the
  // wait is five minutes.
  if (!child.waitForFinished(limited && rowLimitMs > 0 ? rowLimitMs + 30000 : 300000)) {
    QTest::qFail("the row on a display of its own did not end", __FILE__, __LINE__);
    return false;
  }
  const QByteArray output = child.readAll();
  // A skipped row also ends with status 0, so the status alone proves nothing; the child must have
  // printed the row's own line, for example "PASS   : WheelTest::turns(up)". Without a data tag
  // the parentheses stay empty.
  QByteArray passed = "PASS   : " + QByteArray(testClass) + "::" + QTest::currentTestFunction() + '(';
  if (QTest::currentDataTag()) passed += QTest::currentDataTag();
  passed += ')';
  if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || !output.contains(passed))
    QTest::qFail(output.constData(), __FILE__, __LINE__);
  return false;
}

QProcessEnvironment environmentWithHome(const QString& home)
{
  // Everything not replaced below is inherited, TMPDIR included, so temporary files still go to
  // the run's shared folder and not to home.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
  return environment;
}

bool endsWithin(QProcess& process, int ms)
{
  return process.state() == QProcess::NotRunning || process.waitForFinished(ms);
}

int slowBuildMs(int ms) { return ms * buildSlowdown; }

bool reachedWhileRunning(QProcess& process, const std::function<bool()>& reached, int ms)
{
  // The wait also ends when the process does, so reached() is asked once more to tell the two
  // apart. It is called repeatedly and must bear that; a goal reached just before the end still
  // counts.
  return QTest::qWaitFor([&] { return reached() || process.state() == QProcess::NotRunning; }, slowBuildMs(ms)) &&
         reached();
}

namespace {

// The signals pending in a /proc status file's field (ShdPnd for the process, SigPnd for
// a thread); 0 when it cannot be read.
quint64 pendingSignals(const QString& statusFile, const QByteArray& field)
{
  QFile status(statusFile);
  if (!status.open(QIODevice::ReadOnly)) return 0;
  // The value is a hexadecimal mask after the name and colon: for "ShdPnd:" the first 7 characters
  // are cut, and trimming drops the tab.
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field + ':')) return line.mid(field.size() + 1).trimmed().toULongLong(nullptr, 16);
  return 0;
}

}  // namespace

bool signalAfterTaken(QProcess& process, int first, int second)
{
  const QString proc = QStringLiteral("/proc/%1").arg(process.processId());
  // Signal n is bit n - 1 of the mask: SIGTERM, 15, is 0x4000.
  const quint64 bit = quint64(1) << (first - 1);
  const auto pending = [&] {
    // A signal sent to the whole process waits in the shared set, one aimed at a thread in that
    // thread's own, so both are searched. A status file that has vanished with its process or
    // thread reads as nothing pending.
    if (pendingSignals(proc + QStringLiteral("/status"), "ShdPnd") & bit) return true;
    const QDir tasks(proc + QStringLiteral("/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
      if (pendingSignals(tasks.filePath(task) + QStringLiteral("/status"), "SigPnd") & bit) return true;
    return false;
  };
  if (!QTest::qWaitFor([&] { return process.state() != QProcess::Running || !pending(); }, slowBuildMs(60000)))
    return false;
  // The wait also ends when the process does. Then nothing is sent, yet the result is true, so the
  // caller has to check how the process ended.
  if (process.state() == QProcess::Running) ::kill(static_cast<pid_t>(process.processId()), second);
  return true;
}

bool linkProgramFolder(const QString& folder)
{
  const QDir bin(buildDir() + QStringLiteral("/bin"));
  const QDir own(folder);
  // The profile folder is left out because a link to it would put any model a test makes into the
  // build's own folder. A name already present in the target folder makes link() fail, so the
  // target has to exist and be fresh.
  for (const QString& name : bin.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
    if (name != QLatin1String("profile") && !QFile::link(bin.filePath(name), own.filePath(name))) return false;
  const QDir installed(bin.filePath(QStringLiteral("profile")));
  // Fails when the folder already has a profile entry.
  if (!own.mkdir(QStringLiteral("profile"))) return false;
  for (const QString& name : installed.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    if (!QFile::link(installed.filePath(name), own.filePath(QStringLiteral("profile/") + name))) return false;
  return true;
}

QString installCopy(const QString& folder, const QString& program, const QStringList& models, const QString& broken,
                    const QString& missing)
{
  const QString bin = buildDir() + QStringLiteral("/bin");
  const QString copy = folder + QLatin1Char('/') + program;
  // The program is copied because a linked executable resolves to the build's folder through
  // /proc/self/exe. QFile::copy() never overwrites, so a folder that already holds one of these
  // files gives an empty result. The languages folder is only linked: a write there would reach
  // the build's own.
  if (!QFile::copy(bin + QLatin1Char('/') + program, copy) ||
      !QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner) ||
      !QFile::copy(bin + QStringLiteral("/Config.xml"), folder + QStringLiteral("/Config.xml")) ||
      !QFile::link(bin + QStringLiteral("/languages"), folder + QStringLiteral("/languages")))
    return QString();
  QStringList folders = models;
  if (!broken.isEmpty()) folders << broken;
  for (const QString& model : folders) {
    // The broken model takes its files from TP-100 but keeps its own folder name. With `broken`
    // "Bad" and `missing` "a.xml", profile/Bad receives the files of TP-100 except a.xml.
    const QString from = bin + QStringLiteral("/profile/") + (model == broken ? QStringLiteral("TP-100") : model);
    const QString to = folder + QStringLiteral("/profile/") + model;
    if (!QDir().mkpath(to)) return QString();
    for (const QString& file : QDir(from).entryList(QDir::Files))
      if ((model != broken || file != missing) &&
          !QFile::copy(from + QLatin1Char('/') + file, to + QLatin1Char('/') + file))
        return QString();
  }
  return copy;
}

void startIgnoring(QProcess& process, const QString& program, const QStringList& arguments,
                   const QList<int>& ignoredSignals)
{
  // A signal a shell's trap ignores stays ignored through its exec.
  QString trap = QStringLiteral("trap ''");
  // Signals 1 and 15 give "trap '' 1 15".
  for (const int number : ignoredSignals) trap += QLatin1Char(' ') + QString::number(number);
  // The program becomes $0 and its arguments "$@", so blanks in them survive unsplit. Since exec
  // replaces the shell, the process id QProcess knows is the program's own.
  process.start(QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"), trap + QStringLiteral("; exec \"$0\" \"$@\""), program} + arguments);
}

QByteArray fileBytes(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void startRedirected(QProcess& process, const QString& program, const QStringList& arguments, Streams streams)
{
  // A reader gone for good before the program starts: the program waits for the file the
  // reader makes once it has closed its end.
  static const QString readerGone = QStringLiteral(
      "gone=$(mktemp -u); exec 3>&1; { until [ -e \"$gone\" ]; do sleep 0.01; done; rm -f \"$gone\"; "
      "\"$0\" \"$@\" %1; } | { exec 0<&-; : >\"$gone\"; }; exit ${PIPESTATUS[0]}");
  QString script;
  switch (streams) {
    case Streams::OutputFull:
      script = QStringLiteral("exec \"$0\" \"$@\" >/dev/full");
      break;
    case Streams::OutputClosed:
      script = QStringLiteral("exec \"$0\" \"$@\" >&-");
      break;
    case Streams::OutputReaderGone:
      // Nothing is added for %1, so standard output goes to the pipe whose reader has gone and
      // standard error is left alone.
      script = readerGone.arg(QString());
      break;
    case Streams::ErrorReaderGone:
      // The shell applies these from left to right: standard error takes the pipe, standard output
      // goes back to the original one saved as descriptor 3, and that spare copy is closed.
      // Another order would send both streams to the same place.
      script = readerGone.arg(QStringLiteral("2>&1 >&3 3>&-"));
      break;
    case Streams::OutputToHeadOneLine:
      // Once head has its line it ends, and later writes meet a broken pipe. The exit status is
      // taken from the program, the first command of the pipe, and not from head.
      script = QStringLiteral("\"$0\" \"$@\" | head -1; exit ${PIPESTATUS[0]}");
      break;
  }
  // PIPESTATUS belongs to bash, so plain sh would not do here.
  process.start(QStringLiteral("/bin/bash"), QStringList{QStringLiteral("-c"), script, program} + arguments);
}

// grab() renders the widget itself, so windows lying over it do not show.
QString saveScreenshot(QWidget& widget, const QString& name) { return saveScreenshot(widget.grab(), name); }

QString saveScreenshot(const QPixmap& image, const QString& name)
{
  const QString folder = buildDir() + QStringLiteral("/screenshots");
  const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
  // The format follows from the .png suffix, and an earlier picture of the same name is
  // overwritten.
  if (!QDir().mkpath(folder) || !image.save(file)) return QString();
  return file;
}

QRect framedGeometry(const QWidget& window)
{
  const QWindow* handle = window.windowHandle();
  // A widget has no window handle before its native window exists; its own geometry is the best
  // answer then.
  return handle ? handle->frameGeometry() : window.geometry();
}

bool isFramed(const QWidget& window)
{
  const QWindow* handle = window.windowHandle();
  // Margins of zero on all sides count as no frame, so a window manager that draws no border never
  // makes this true.
  if (!handle || handle->frameMargins().isNull()) return false;
  // The widget hears of a move the window system reported a pass of the event loop later:
  // until then what is mapped through it (a button's centre) is not where the screen shows it.
  return window.geometry() == handle->frameGeometry().marginsRemoved(handle->frameMargins());
}

void turnWheelOver(QWidget* widget, int notches)
{
  // childAt() gives the innermost visible child, or null where the centre shows the widget's own
  // surface.
  QWidget* under = widget->childAt(widget->rect().center());
  QWidget* target = under ? under : widget;
  const QPoint local = target->mapFrom(widget, widget->rect().center());
  // Qt counts the turn in eighths of a degree, 120 to a usual notch: -2 notches give -240, a turn
  // down. The empty pixel delta is that of an ordinary wheel.
  QWheelEvent event(QPointF(local), QPointF(target->mapToGlobal(local)), QPoint(), QPoint(0, 120 * notches),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&event);
  // notify() directly, as Qt Test does for its input events: sendEvent() would clear the
  // spontaneous flag and with it the passing on to the parents.
  qApp->notify(target, &event);
}

// The limit holds for every thread and is inherited by programs started meanwhile, so `fn` should
// do nothing but the saving under test, and has to return normally for the restores after it to
// run.
bool onFullDisk(long bytes, const std::function<bool()>& fn)
{
  // By default this signal ends the process at the first write past the limit; ignored, it lets
  // the write fail with an error. It therefore has to be set before the limit and put back after
  // it.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous;
  getrlimit(RLIMIT_FSIZE, &previous);
  rlimit small = previous;
  // Only the soft limit is lowered. The hard one stays, because an unprivileged process could not
  // raise it again.
  small.rlim_cur = static_cast<rlim_t>(bytes);
  setrlimit(RLIMIT_FSIZE, &small);
  const bool result = fn();
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);
  return result;
}

unsigned ScopedUnprivilegedUser::userId()
{
  const passwd* nobody = getpwnam("nobody");
  return nobody ? nobody->pw_uid : 65534;
}

unsigned ScopedUnprivilegedUser::groupId()
{
  const passwd* nobody = getpwnam("nobody");
  return nobody ? nobody->pw_gid : 65534;
}

ScopedUnprivilegedUser::ScopedUnprivilegedUser(const QVector<unsigned>& groups)
{
  if (geteuid() != 0) return;
  // A size of 0 only asks for the number of groups, which then sizes the buffer.
  const int count = getgroups(0, nullptr);
  std::vector<gid_t> previous(static_cast<std::size_t>(std::max(count, 0)));
  if (count > 0 && getgroups(count, previous.data()) != count) return;
  for (gid_t g : previous) previousGroups_ << g;
  const std::vector<gid_t> wanted(groups.begin(), groups.end());
  // The C library applies these to every thread of the process; the saved user id stays
  // root, so the destructor can switch back.
  if (setgroups(wanted.size(), wanted.data()) != 0) return;
  // The group goes first: once the effective user is no longer root, the process may not change
  // its groups. If either call fails the user is still root, so the groups can be put back.
  if (setegid(groupId()) != 0 || seteuid(userId()) != 0) {
    (void)setegid(0);
    (void)setgroups(previous.size(), previous.data());
    return;
  }
  switched_ = true;
}

ScopedUnprivilegedUser::~ScopedUnprivilegedUser()
{
  if (!switched_) return;
  const std::vector<gid_t> previous(previousGroups_.begin(), previousGroups_.end());
  // The reverse order of the constructor: the user comes first, since being root again is what
  // permits the other two. Later tests would run with the wrong rights if this failed, so the
  // process ends.
  if (seteuid(0) != 0 || setegid(0) != 0 || setgroups(previous.size(), previous.data()) != 0)
    qFatal("cannot switch back to root");
}

ScopedSmallDisk::ScopedSmallDisk(const QString& path, long bytes) : path_(path.toUtf8())
{
  if (geteuid() != 0) return;
  // Mode 0777 lets the unprivileged user write there too. The kernel rounds the size up to whole
  // pages, so a test should not count on the exact byte.
  const QByteArray options = "size=" + QByteArray::number(static_cast<qlonglong>(bytes)) + ",mode=0777";
  mounted_ = mount("tavikp-test", path_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
}

ScopedSmallDisk::~ScopedSmallDisk()
{
  // A detached mount leaves the folder at once even while a file in it is open, where a plain
  // unmount would fail as busy. What the folder held before shows again.
  if (mounted_) umount2(path_.constData(), MNT_DETACH);
}

ScopedBindMount::ScopedBindMount(const QString& source, const QString& target) : target_(target.toUtf8())
{
  if (geteuid() != 0) return;
  // Both files must exist beforehand; nothing here creates the target.
  mounted_ = mount(source.toUtf8().constData(), target_.constData(), nullptr, MS_BIND, nullptr) == 0;
}

ScopedBindMount::~ScopedBindMount()
{
  if (mounted_) umount2(target_.constData(), MNT_DETACH);
}

ScopedFileSystem::ScopedFileSystem(Kind kind) : kind_(kind)
{
  // Made in /tmp itself, because TMPDIR points into the run's folder, which QTemporaryDir opens to
  // its owner alone. mkdtemp() fills in the X's in place and gives the same narrow rights, hence
  // the chmod.
  QByteArray base = QByteArrayLiteral("/tmp/tavikp-fs-XXXXXX");
  // Reachable by the unprivileged user of the tests.
  if (!mkdtemp(base.data()) || chmod(base.constData(), 0755) != 0) {
    // base_ stays empty, which makes mount() return false and leaves the destructor nothing to
    // remove.
    why_ = QStringLiteral("no folder under /tmp");
    return;
  }
  base_ = QString::fromUtf8(base);
  QDir(base_).mkpath(QStringLiteral("mounted"));
  // The upper and work folders must share one file system, as overlayfs demands; both lie in
  // base_.
  if (kind_ == Kind::Overlay)
    for (const char* layer : {"lower", "upper", "work"}) QDir(base_).mkpath(QString::fromLatin1(layer));
}

ScopedFileSystem::~ScopedFileSystem()
{
  // Unmounting comes first, so that the removal after it does not run through the mounted file
  // system.
  if (mounted_) umount2(path().toUtf8().constData(), MNT_DETACH);
  if (!base_.isEmpty()) QDir(base_).removeRecursively();
}

QString ScopedFileSystem::lower() const { return base_ + QStringLiteral("/lower"); }

QString ScopedFileSystem::path() const { return base_ + QStringLiteral("/mounted"); }

bool ScopedFileSystem::mount()
{
  // A second call after a success returns true without mounting again. Without a folder it returns
  // false, and the constructor has already set the reason.
  if (mounted_ || base_.isEmpty()) return mounted_;
  if (geteuid() != 0) {
    why_ = QStringLiteral("only root may mount a file system");
    return false;
  }
  const QByteArray target = path().toUtf8();
  switch (kind_) {
    case Kind::Ramfs:
      // The leading colons are needed: inside this class a bare mount names the method.
      mounted_ = ::mount("tavikp-test", target.constData(), "ramfs", MS_NOSUID | MS_NODEV, "mode=0755") == 0;
      break;
    case Kind::Overlay: {
      // Commas and colons separate these options; the path made by the constructor contains
      // neither.
      const QByteArray options = "lowerdir=" + lower().toUtf8() + ",upperdir=" + (base_ + "/upper").toUtf8() +
                                 ",workdir=" + (base_ + "/work").toUtf8();
      mounted_ = ::mount("tavikp-test", target.constData(), "overlay", MS_NOSUID | MS_NODEV, options.constData()) == 0;
      break;
    }
    case Kind::Ext2: {
      const QString image = base_ + QStringLiteral("/ext2.img");
      QFile file(image);
      // 8 << 20 is 8388608 bytes, 8 MiB; mkfs takes the size of the file system from the file's
      // length.
      if (!file.open(QIODevice::WriteOnly) || !file.resize(8 << 20)) {
        why_ = QStringLiteral("no room for the file system's image");
        return false;
      }
      file.close();
      const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.ext2"),
                                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
      if (mkfs.isEmpty()) {
        why_ = QStringLiteral("mkfs.ext2 (e2fsprogs) is not installed");
        return false;
      }
      // Their words (mkfs warns of small inodes) are no test's output.
      const auto succeeds = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        // A program that did not start, is still running after 60 seconds, crashed or returned
        // non-zero counts as failed.
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
      };
      // Inodes of 128 bytes, as ext2 has long made them, have no room for a birth time.
      if (!succeeds(mkfs,
                    {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-I"), QStringLiteral("128"), image})) {
        why_ = QStringLiteral("mkfs.ext2 failed");
        return false;
      }
      // The mount program is used because it sets up the loop device itself, which the system call
      // does not.
      mounted_ =
          succeeds(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop,nosuid,nodev"), image, path()});
      break;
    }
  }
  if (!mounted_) why_ = QStringLiteral("this system does not let a test mount it");
  return mounted_;
}

ScopedLocale::ScopedLocale(const char* name) : previousQt_(QLocale())
{
  // A null name only asks. The answer lies in storage that a later setlocale() may overwrite, so
  // it is copied before the next call.
  const char* current = std::setlocale(LC_ALL, nullptr);
  previous_ = current ? QByteArray(current) : QByteArray("C");
  available_ = std::setlocale(LC_ALL, name) != nullptr;
  // QLocale wants the name without its encoding: "de_DE.UTF-8" becomes "de_DE".
  if (available_)
    QLocale::setDefault(QLocale(QString::fromLatin1(name).section('.', 0, 0)));
  else
    std::setlocale(LC_ALL, previous_.constData());
}

ScopedLocale::~ScopedLocale()
{
  // Both locales are process-wide, so nested instances have to end in the reverse order of their
  // making.
  std::setlocale(LC_ALL, previous_.constData());
  QLocale::setDefault(previousQt_);
}

// The list is built on first use: classes register while the statics of several source files are
// being initialised, in no fixed order between files, and a global vector might not exist yet. The
// test main runs the classes in the order they stand here.
std::vector<std::pair<QByteArray, TestFactory>>& registry()
{
  static std::vector<std::pair<QByteArray, TestFactory>> tests;
  return tests;
}

bool registerTest(const char* name, TestFactory factory)
{
  registry().emplace_back(name, std::move(factory));
  // The constant result gives TAVIKP_REGISTER_TEST a value to initialise its static with, which is
  // what makes the registration run before main().
  return true;
}

}  // namespace tavikp::test
