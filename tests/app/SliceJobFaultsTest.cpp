#include "tests/app/ModelFiles.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <memory>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Run {
  int exitCode = -1;  // -1 when the run did not end normally
  QByteArray out;
  QByteArray err;
};

Run finished(QProcess& process)
{
  Run run;
  if (!tavikp::test::endsWithin(process, 120000)) return run;
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  if (process.exitStatus() == QProcess::NormalExit) run.exitCode = process.exitCode();
  return run;
}

QString slicejob() { return tavikp::test::buildDir() + "/bin/slicejob"; }

}  // namespace

// A killed run's files are found again by the next run with the same setting, however the
// data folder is spelled: with a trailing slash, through a link, or below a relative home.
// The next run knows the folder itself, not the text of its path.
class SliceJobRunRecordTest : public QObject {
  Q_OBJECT

  QTemporaryDir files;
  QString plate;
  QString box;

private slots:
  void initTestCase()
  {
    QVERIFY(files.isValid());
    // A few thousand islands: the temporary G-code is written for a while.
    plate = files.filePath("pillars.stl");
    QVERIFY(tavikp::test::writePillarPlate(plate, 40, 20));
    box = tavikp::test::dataDir() + "/model/box_20x10x4.stl";
  }

  void killedRunIsCleanedUpWhateverTheSpelling_data()
  {
    // How the killed run and the next one name the data folder (XDG_DATA_HOME; empty: a
    // relative HOME, "home" in the working folder, and no XDG_DATA_HOME), and the folder
    // itself; %1 is the test's folder, where both run.
    QTest::addColumn<QString>("killedData");
    QTest::addColumn<QString>("nextData");
    QTest::addColumn<QString>("folder");
    QTest::newRow("trailing slash") << "%1/xdg/" << "%1/xdg/" << "%1/xdg/slicejob";
    QTest::newRow("trailing slash, then without") << "%1/xdg/" << "%1/xdg" << "%1/xdg/slicejob";
    QTest::newRow("through a link, then the real folder") << "%1/link/xdg" << "%1/real/xdg" << "%1/real/xdg/slicejob";
    QTest::newRow("the real folder, then through a link") << "%1/real/xdg" << "%1/link/xdg" << "%1/real/xdg/slicejob";
    QTest::newRow("relative home") << QString() << QString() << "%1/home/.local/share/slicejob";
  }
  void killedRunIsCleanedUpWhateverTheSpelling()
  {
    QFETCH(QString, killedData);
    QFETCH(QString, nextData);
    QFETCH(QString, folder);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir().mkpath(root.filePath("real/xdg")));
    QVERIFY(QFile::link("real", root.filePath("link")));
    QVERIFY(QDir().mkpath(root.filePath("home")));
    const bool relativeHome = killedData.isEmpty();
    const QString dataFolder = folder.arg(root.path());
    const auto environment = [&](const QString& data) {
      QProcessEnvironment environment = tavikp::test::environmentWithHome(root.filePath("home"));
      if (relativeHome) {
        environment.insert("HOME", "home");
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) environment.remove(name);
      } else {
        environment.insert("XDG_DATA_HOME", data.arg(root.path()));
      }
      return environment;
    };
    const auto temporaries = [&] { return tavikp::test::filesUnder(root.path(), {"*.tempGcode*"}); };
    const auto records = [&] { return QDir(dataFolder).entryList({"slicejob-run-*"}, QDir::Files | QDir::Hidden); };

    QProcess killed;
    killed.setWorkingDirectory(root.path());
    killed.setProcessEnvironment(environment(killedData));
    killed.start(slicejob(), {"slice", plate, "--printer", "TP-100", "-o", root.filePath("out.gcode")});
    QVERIFY(killed.waitForStarted());
    QVERIFY2(QTest::qWaitFor([&] { return !temporaries().isEmpty() || killed.state() != QProcess::Running; }, 600000),
             killed.readAllStandardError().constData());
    QCOMPARE(::kill(static_cast<pid_t>(killed.processId()), SIGKILL), 0);
    QVERIFY(tavikp::test::endsWithin(killed, 60000));
    QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
    const QStringList left = temporaries();
    QVERIFY2(!left.isEmpty(), "SIGKILL left nothing to remove");
    for (const QString& path : left)
      QVERIFY2(QFileInfo(path).canonicalPath() == QFileInfo(dataFolder).canonicalFilePath(), qPrintable(path));
    QCOMPARE(records().size(), 1);

    QProcess next;
    next.setWorkingDirectory(root.path());
    next.setProcessEnvironment(environment(nextData));
    next.start(slicejob(), {"info", box});
    const Run run = finished(next);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY2(temporaries().isEmpty(), qPrintable(temporaries().join(' ')));
    QVERIFY2(records().isEmpty(), qPrintable(records().join(' ')));
  }

  // The record is rewritten each time the run names a file or lets one go; a run killed in
  // the middle of a rewrite still leaves a record that names what it had, and the next run
  // takes it away. The record is the only file the driver writes with pwrite: strace kills
  // the run as it enters the record's third or fourth write, the second and third after the
  // record is made, with the slice's finished G-code in the data folder: as the run names
  // the temporary file beside the output, and as it lets that file go.
  void killedAsTheRecordIsRewritten_data()
  {
    QTest::addColumn<int>("write");  // the record write that SIGKILL comes at
    QTest::newRow("the output's temporary file named") << 3;
    QTest::newRow("the output's temporary file let go") << 4;
  }
  void killedAsTheRecordIsRewritten()
  {
    QFETCH(int, write);
    const QString strace = QStandardPaths::findExecutable("strace");
    if (strace.isEmpty()) QSKIP("strace is not installed");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString data = home.filePath(".local/share/slicejob");
    QProcess killed;
    killed.setProcessEnvironment(tavikp::test::environmentWithHome(home.path()));
    killed.start(strace, {"-f", "-qq", "-o", "/dev/null", "-e", "trace=pwrite64", "-e",
                          QString("inject=pwrite64:signal=SIGKILL:when=%1").arg(write), slicejob(), "slice", box,
                          "--printer", "TP-100", "-o", home.filePath("out.gcode")});
    const Run stopped = finished(killed);
    QVERIFY2(stopped.exitCode != 0, stopped.err.constData());
    QVERIFY(!QDir(data).entryList({"slicejob-run-*"}, QDir::Files).isEmpty());
    QVERIFY(!tavikp::test::filesUnder(home.path(), {"*.tempGcodeF"}).isEmpty());

    QProcess next;
    next.setProcessEnvironment(tavikp::test::environmentWithHome(home.path()));
    next.start(slicejob(), {"info", box});
    const Run run = finished(next);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY2(tavikp::test::filesUnder(home.path(), {"*.tempGcode*"}).isEmpty(),
             qPrintable(tavikp::test::filesUnder(home.path(), {"*"}).join(' ')));
    QVERIFY2(QDir(data).entryList({"slicejob-run-*"}, QDir::Files).isEmpty(),
             qPrintable(QDir(data).entryList(QDir::Files).join(' ')));
  }
};

// Each fault is said once, on one line in the driver's name, with its cause and, where the
// user can do something about it, what to do; the status is 1 and nothing is written.
class SliceJobFaultTest : public QObject {
  Q_OBJECT

  QTemporaryDir files{QStringLiteral("/tmp/tavikp-faults-XXXXXX")};
  QString box;

private slots:
  void initTestCase()
  {
    QVERIFY(files.isValid());
    // Readable by the unprivileged user some rows run the driver as.
    QCOMPARE(::chmod(QFile::encodeName(files.path()).constData(), 0755), 0);
    box = files.filePath("box.stl");
    QVERIFY(QFile::copy(tavikp::test::dataDir() + "/model/box_20x10x4.stl", box));
    QCOMPARE(::chmod(QFile::encodeName(box).constData(), 0644), 0);
  }

  // A printer-model folder whose machine file is missing, garbled or no file, a model or
  // G-code file that cannot be opened: one line, with the cause.
  void faultIsToldOnceWithItsCause_data()
  {
    QTest::addColumn<QString>("damage");  // of the printer model TP-BROKEN: "missing", "garbled", "folder"
    QTest::addColumn<QStringList>("args");  // %1: the box, %2: a missing file, %3: a folder, %4: an output
    QTest::addColumn<QString>("said");      // the one line, without its line end
    const QString damaged = "slicejob: the printer model TP-BROKEN could not be loaded: its folder %5 is damaged "
                            "(machine_setting_value.ini %6); installing the program again puts its printer models "
                            "back whole";
    const QStringList slice{"slice", "%1", "--printer", "TP-BROKEN", "-o", "%4"};
    QTest::newRow("machine file missing") << "missing" << slice << damaged.arg("%5", "is missing");
    QTest::newRow("machine file garbled")
        << "garbled" << slice << damaged.arg("%5", "gives no usable number of cartridges");
    QTest::newRow("machine file a folder") << "folder" << slice << damaged.arg("%5", "is not a file");
    QTest::newRow("missing model, slice")
        << QString() << QStringList{"slice", "%2", "--printer", "TP-100", "-o", "%4"}
        << "slicejob: cannot load %2: cannot open %2: No such file or directory";
    QTest::newRow("missing model, info")
        << QString() << QStringList{"info", "%2"} << "slicejob: cannot load %2: cannot open %2: No such file or directory";
    QTest::newRow("missing G-code file")
        << QString() << QStringList{"gcode-info", "%2.gcode"}
        << "slicejob: cannot read the G-code file %2.gcode: No such file or directory";
    QTest::newRow("G-code file that is a folder")
        << QString() << QStringList{"gcode-info", "%3"} << "slicejob: cannot read the G-code file %3: it is a folder";
  }
  void faultIsToldOnceWithItsCause()
  {
    QFETCH(QString, damage);
    QFETCH(QStringList, args);
    QFETCH(QString, said);
    QTemporaryDir installation;
    QVERIFY(installation.isValid());
    const QString program =
        tavikp::test::installCopy(installation.path(), "slicejob", {"TP-100"}, "TP-BROKEN", "machine_setting_value.ini");
    QVERIFY(!program.isEmpty());
    const QString brokenFolder = installation.filePath("profile/TP-BROKEN");
    const QString machine = brokenFolder + "/machine_setting_value.ini";
    if (damage == "garbled") {
      QFile file(machine);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QVERIFY(file.write("\x7f\x01 garbage\nno: key: here\n") > 0);
    } else if (damage == "folder") {
      QVERIFY(QDir().mkdir(machine));
    } else if (damage.isEmpty()) {
      QVERIFY(QFile::copy(tavikp::test::buildDir() + "/bin/profile/TP-100/machine_setting_value.ini", machine));
    }
    const QString missing = installation.filePath("missing.stl");
    const QString folder = installation.filePath("folder.gcode");
    QVERIFY(QDir().mkdir(folder));
    const QString output = installation.filePath("out.gcode");
    const auto filled = [&](QString text) {
      return text.replace("%1", box).replace("%2", missing).replace("%3", folder).replace("%4", output).replace(
          "%5", brokenFolder);
    };
    for (QString& arg : args) arg = filled(arg);
    QProcess process;
    process.setProcessEnvironment(tavikp::test::environmentWithHome(installation.filePath("home")));
    process.start(program, args);
    const Run run = finished(process);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromUtf8(run.err), filled(said) + '\n');
    QVERIFY(!run.out.contains("wrote "));
    QVERIFY(!QFileInfo::exists(output));
  }

  // A data folder that takes no file is refused before the slice, on one line that names the
  // folder, the cause and what to do, never after the work at the slice's G-code step.
  void dataFolderThatTakesNoFileIsRefusedFirst_data()
  {
    QTest::addColumn<QString>("kind");  // "full", "read-only file system", "not the user's to write"
    QTest::addColumn<QString>("cause");
    QTest::newRow("full disk") << "full" << "no space left on the disk";
    QTest::newRow("read-only file system") << "read-only file system" << "read-only file system";
    QTest::newRow("a folder the user may not write") << "not the user's to write" << "permission denied";
  }
  void dataFolderThatTakesNoFileIsRefusedFirst()
  {
    QFETCH(QString, kind);
    QFETCH(QString, cause);
    if (::geteuid() != 0) QSKIP("only root can mount a small or read-only disk, or run as another user");
    QTemporaryDir home(files.filePath("home-XXXXXX"));
    QVERIFY(home.isValid());
    QCOMPARE(::chmod(QFile::encodeName(home.path()).constData(), 0755), 0);
    const QString data = home.filePath("data/slicejob");
    QVERIFY(QDir().mkpath(data));
    std::unique_ptr<tavikp::test::ScopedSmallDisk> disk;
    if (kind != "not the user's to write") {
      disk = std::make_unique<tavikp::test::ScopedSmallDisk>(data, 64 * 1024);
      if (!disk->mounted()) QSKIP("no small file system can be mounted here");
      if (kind == "full") {
        QFile filler(data + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
      } else {
        QCOMPARE(::mount("tavikp-test", QFile::encodeName(data).constData(), nullptr,
                         MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr),
                 0);
      }
    }
    const QString output = home.filePath("out.gcode");
    QProcess process;
    QProcessEnvironment environment = tavikp::test::environmentWithHome(home.path());
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    process.setProcessEnvironment(environment);
    const QStringList args{"slice", box, "--printer", "TP-100", "-o", output};
    if (kind == "not the user's to write") {
      // The home the user's own, the data folder root's.
      const uid_t user = tavikp::test::ScopedUnprivilegedUser::userId();
      const gid_t group = tavikp::test::ScopedUnprivilegedUser::groupId();
      QCOMPARE(::chown(QFile::encodeName(home.path()).constData(), user, group), 0);
      process.start("setpriv", QStringList{"--reuid", QString::number(user), "--regid", QString::number(group),
                                           "--clear-groups", slicejob()} +
                                   args);
    } else {
      process.start(slicejob(), args);
    }
    const Run run = finished(process);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromUtf8(run.err),
             QString("slicejob: the data folder %1 cannot be written (%2), and a slice writes its G-code there "
                     "first; make it writable or free space on its disk, then run again\n")
                 .arg(data, cause));
    QVERIFY(run.out.isEmpty());
    QVERIFY(!QFileInfo::exists(output));
    QVERIFY(tavikp::test::filesUnder(home.path(), {"*.tempGcode*"}).isEmpty());
  }
};

TAVIKP_REGISTER_TEST(SliceJobRunRecordTest);
TAVIKP_REGISTER_TEST(SliceJobFaultTest);
#include "SliceJobFaultsTest.moc"
