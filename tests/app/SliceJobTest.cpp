#include "tests/support/TestSupport.h"
#include "tests/app/ModelFiles.h"

#include "common/PathFinder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <memory>

namespace {

QByteArray readFile(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The device a path lies on; -1 when it cannot be read.
qint64 deviceOf(const QString& path)
{
  struct stat facts {};
  return ::stat(QFile::encodeName(path).constData(), &facts) == 0 ? static_cast<qint64>(facts.st_dev) : -1;
}

// The temporary G-code files in the data folder, where the engine writes them.
QStringList temporaryGCodeFiles()
{
  return QDir(PathFinder::FilePathInApplictionDataLocationDirectory(QString()))
      .entryList({QStringLiteral("*.tempGcode*")}, QDir::Files, QDir::Name);
}

struct Run {
  int exitCode = -1;  // -1 when the run did not end normally
  QByteArray out;
  QByteArray err;
};

// A run of the driver; with `home`, in that home folder instead of the test's.
Run slicejob(const QStringList& args, const QString& home = QString())
{
  Run run;
  QProcess process;
  if (!home.isEmpty()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home + "/.config");
    environment.insert("XDG_DATA_HOME", home + "/.local/share");
    process.setProcessEnvironment(environment);
  }
  process.start(tavikp::test::buildDir() + "/bin/slicejob", args);
  if (!process.waitForFinished(120000)) return run;
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  if (process.exitStatus() == QProcess::NormalExit) run.exitCode = process.exitCode();
  return run;
}

// An installation of the driver in `installation` whose Config.xml names `data` (made
// here) as its data folder, as the window's may; the driver's path, or empty on failure.
QString sharingInstallation(const QTemporaryDir& installation, const QString& data)
{
  const QString bin = tavikp::test::buildDir() + "/bin";
  const QString program = installation.filePath("slicejob");
  if (!QFile::copy(bin + "/slicejob", program) ||
      !QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner) ||
      !QFile::link(bin + "/profile", installation.filePath("profile")) ||
      !QFile::link(bin + "/languages", installation.filePath("languages")) || !QDir().mkdir(data))
    return QString();
  QFile config(installation.filePath("Config.xml"));
  if (!config.open(QIODevice::WriteOnly)) return QString();
  const QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config>\n  <Configuration>\n    <Location>" +
                          data.toUtf8() + "</Location>\n  </Configuration>\n</Config>\n";
  return config.write(text) == text.size() ? program : QString();
}

}  // namespace

// The headless driver's result file and its ends: the finished G-code reaches the output
// path whole, by a rename or by a copy across file systems; failures are reported and
// leave neither an output nor temporary files; the lines printed before the driver ends
// all reach a pipe.
class SliceJobTest : public QObject {
  Q_OBJECT

  QTemporaryDir work;
  QString model;         // a copy of a small box, so that no run can touch the checked-in file
  QByteArray reference;  // the box's G-code written to a new file on the data folder's file system
  std::unique_ptr<QTemporaryDir> otherFileSystem;  // null when no second file system is at hand

private slots:
  void initTestCase()
  {
    if (!QFileInfo(tavikp::test::buildDir() + "/bin/slicejob").isExecutable())
      QSKIP("slicejob is not built in this build folder");
    QVERIFY(QDir().mkpath(PathFinder::FilePathInApplictionDataLocationDirectory(QString())));
    model = work.filePath("box.stl");
    QVERIFY(QFile::copy(tavikp::test::dataDir() + "/model/box_20x10x4.stl", model));
    QTemporaryDir folder;
    const QString output = folder.filePath("box.gcode");
    const Run run = slicejob({"slice", model, "--printer", "TP-100", "-o", output});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    reference = readFile(output);
    // Whole: the header the engine puts before the layers, and the printer's end code last.
    QVERIFY(reference.contains(";ESTIMATION_TIME: ["));
    QVERIFY(reference.contains(";LAYER:0\n"));
    const QList<QByteArray> endCode =
        readFile(tavikp::test::buildDir() + "/bin/profile/TP-100/profile_start_end_code.ini").trimmed().split('\n');
    QVERIFY(!endCode.isEmpty());
    QVERIFY2(reference.trimmed().endsWith(endCode.last().trimmed()), reference.right(200).constData());

    otherFileSystem = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/slicejob-test-XXXXXX"));
    const qint64 data = deviceOf(PathFinder::FilePathInApplictionDataLocationDirectory(QString()));
    if (!otherFileSystem->isValid() || deviceOf(otherFileSystem->path()) == data) otherFileSystem.reset();
  }

  void resultReachesTheOutputWhole_data()
  {
    QTest::addColumn<bool>("acrossFileSystems");  // the output on another file system than the data folder
    QTest::addColumn<QByteArray>("before");       // the output file's content before the run; null: none
    QTest::newRow("new file") << false << QByteArray();
    QTest::newRow("replaces a longer file") << false << QByteArray(reference.size() + 4096, 'x');
    QTest::newRow("new file on another file system") << true << QByteArray();
    QTest::newRow("replaces a longer file on another file system") << true << QByteArray(reference.size() + 4096, 'x');
  }

  void resultReachesTheOutputWhole()
  {
    QFETCH(bool, acrossFileSystems);
    QFETCH(QByteArray, before);
    if (acrossFileSystems && !otherFileSystem) QSKIP("no second file system (tmpfs at /dev/shm) on this machine");
    QTemporaryDir sameFileSystem;
    const QString folder = acrossFileSystems ? otherFileSystem->path() : sameFileSystem.path();
    const QString output = folder + "/box.gcode";
    QFile::remove(output);
    if (!before.isNull()) {
      QFile older(output);
      QVERIFY(older.open(QIODevice::WriteOnly));
      QCOMPARE(older.write(before), before.size());
    }
    const QStringList temporaryBefore = temporaryGCodeFiles();

    const Run run = slicejob({"slice", model, "--printer", "TP-100", "-o", output});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(readFile(output), reference);
    QVERIFY2(run.out.endsWith("wrote " + QFile::encodeName(output) + "\n"), run.out.constData());
    QCOMPARE(temporaryGCodeFiles(), temporaryBefore);
  }

  void failedOutputIsReported_data()
  {
    QTest::addColumn<QString>("output");  // %1: a fresh folder
    QTest::newRow("folder missing") << "%1/missing/box.gcode";
    QTest::newRow("output is a folder") << "%1";
  }

  void failedOutputIsReported()
  {
    QFETCH(QString, output);
    QTemporaryDir folder;
    output = output.arg(folder.path());
    const QStringList temporaryBefore = temporaryGCodeFiles();

    const Run run = slicejob({"slice", model, "--printer", "TP-100", "-o", output});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("slicejob: cannot write " + QFile::encodeName(output)), run.err.constData());
    QVERIFY(!run.out.contains("wrote "));
    QVERIFY(!QFileInfo(output).isFile());
    QCOMPARE(temporaryGCodeFiles(), temporaryBefore);
  }

  // The models are read while the printer model and its profiles load: a run that fails in
  // both tells the printer's failure alone, and a bad model file is told as before.
  void failureOfPrinterOrModelIsToldOnce_data()
  {
    QTest::addColumn<QStringList>("models");  // %1: the box model, %2: a missing file, %3: a damaged STL
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QByteArray>("told");
    QTest::addColumn<QByteArray>("untold");
    QTest::newRow("missing printer and missing model")
        << QStringList{"%2"} << "TP-NONE" << QByteArray("slicejob: no printer model TP-NONE")
        << QByteArray("slicejob: cannot load");
    QTest::newRow("missing printer, good model")
        << QStringList{"%1"} << "TP-NONE" << QByteArray("slicejob: no printer model TP-NONE")
        << QByteArray("slicejob: cannot load");
    QTest::newRow("missing model") << QStringList{"%2"} << "TP-100" << QByteArray("slicejob: cannot load %2: ")
                                   << QByteArray("no printer model");
    QTest::newRow("damaged model after a good one")
        << QStringList{"%1", "%3"} << "TP-100" << QByteArray("slicejob: cannot load %3: ")
        << QByteArray("no printer model");
  }

  void failureOfPrinterOrModelIsToldOnce()
  {
    QFETCH(QStringList, models);
    QFETCH(QString, printer);
    QFETCH(QByteArray, told);
    QFETCH(QByteArray, untold);
    QTemporaryDir folder;
    const QString missing = folder.filePath("missing.stl");
    const QString damaged = folder.filePath("damaged.stl");
    {
      QFile file(damaged);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QVERIFY(file.write("solid broken\n  facet normal 0 0 1\n") > 0);  // no triangle in it
    }
    for (QString& model : models) model.replace("%1", this->model).replace("%2", missing).replace("%3", damaged);
    told.replace("%2", QFile::encodeName(missing)).replace("%3", QFile::encodeName(damaged));
    const QString output = folder.filePath("out.gcode");
    const Run run = slicejob(QStringList{"slice"} + models + QStringList{"--printer", printer, "-o", output});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(told), run.err.constData());
    QVERIFY2(!run.err.contains(untold), run.err.constData());
    QVERIFY(!run.out.contains("wrote "));
    QVERIFY(!QFileInfo::exists(output));
  }

  // The driver ends without tearing down what it built; everything it printed still
  // arrives, and the exit status says what happened.
  void everyLineArrivesBeforeTheEnd_data()
  {
    QTest::addColumn<QStringList>("args");  // %1: the box model, %2: a missing file, %3: an output
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("resultLines");  // lines on standard output
    QTest::addColumn<QByteArray>("lastLine");
    QTest::newRow("info of three files") << QStringList{"info", "%1", "%1", "%1"} << 0 << 3 << QByteArray("file=");
    QTest::newRow("info with a missing file") << QStringList{"info", "%1", "%2", "%1"} << 1 << 2 << QByteArray("file=");
    QTest::newRow("info of a missing file") << QStringList{"info", "%2"} << 1 << 0 << QByteArray();
    QTest::newRow("slice of a missing file")
        << QStringList{"slice", "%2", "--printer", "TP-100", "-o", "%3"} << 1 << 0 << QByteArray();
    QTest::newRow("slice without an output")
        << QStringList{"slice", "%1", "--printer", "TP-100"} << 2 << 0 << QByteArray();
  }

  void everyLineArrivesBeforeTheEnd()
  {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(int, resultLines);
    QFETCH(QByteArray, lastLine);
    QTemporaryDir folder;
    for (QString& arg : args) {
      arg.replace("%1", model).replace("%2", folder.filePath("missing.stl"));
      arg.replace("%3", folder.filePath("out.gcode"));
    }

    const Run run = slicejob(args);
    QCOMPARE(run.exitCode, exitCode);
    const QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.size() - 1, resultLines);  // each line ends with its line break
    if (resultLines > 0) QVERIFY2(lines.at(resultLines - 1).startsWith(lastLine), run.out.constData());
    if (exitCode != 0) QVERIFY(!run.err.isEmpty());
    QVERIFY(!QFileInfo::exists(folder.filePath("out.gcode")));
  }

  // A printer-model folder without the list of its printers (list.ini) is no installed
  // model, as the window and printjob decide: it is refused as damaged, and not listed
  // among the installed ones.
  void printerModelWithoutItsPrinterListIsNotInstalled()
  {
    QTemporaryDir installation;
    QVERIFY(installation.isValid());
    const QString program =
        tavikp::test::installCopy(installation.path(), "slicejob", {"TP-100"}, "TP-NOLIST", "list.ini");
    QVERIFY(!program.isEmpty());
    const QString output = installation.filePath("out.gcode");
    QProcess process;
    process.start(program, {"slice", model, "--printer", "TP-NOLIST", "-o", output});
    QVERIFY(process.waitForFinished(120000));
    QByteArray err = process.readAllStandardError();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 1, err.constData());
    QVERIFY2(err.contains("slicejob: the printer model TP-NOLIST could not be loaded: its folder " +
                          QFile::encodeName(installation.filePath("profile/TP-NOLIST")) +
                          " is damaged (list.ini is missing); installing the program again puts its printer "
                          "models back whole\n"),
             err.constData());
    QVERIFY(!QFileInfo::exists(output));
    process.start(program, {"slice", model, "--printer", "TP-NONE", "-o", output});
    QVERIFY(process.waitForFinished(120000));
    err = process.readAllStandardError();
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(err.contains("slicejob: no printer model TP-NONE is installed here; installed: TP-100\n"), err.constData());
  }

  // The end on a signal names the signal by its own name in every locale, never by the C
  // library's translated description ("Beendet").
  void stopNamesTheSignalInEveryLocale()
  {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString plate = home.filePath("pillars.stl");
    QVERIFY(tavikp::test::writePillarPlate(plate, 50, 80));
    QProcess process;
    QProcessEnvironment environment = tavikp::test::environmentWithHome(home.path());
    environment.insert("LC_ALL", "de_DE.UTF-8");
    environment.insert("LANGUAGE", "de");
    process.setProcessEnvironment(environment);
    process.start(tavikp::test::buildDir() + "/bin/slicejob",
                  {"slice", plate, "--printer", "TP-100", "-o", home.filePath("out.gcode")});
    QVERIFY(process.waitForStarted());
    QVERIFY(QTest::qWaitFor(
        [&] {
          return !tavikp::test::filesUnder(home.path(), {"*.tempGcodeI"}).isEmpty() ||
                 process.state() == QProcess::NotRunning;
        },
        600000));
    QCOMPARE(process.state(), QProcess::Running);
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGTERM), 0);
    QVERIFY(tavikp::test::endsWithin(process, 600000));
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(process.exitCode(), int(SIGTERM));
    QVERIFY2(err.contains("slicejob: stopped by signal 15 (SIGTERM)\n"), err.constData());
  }

  // With no usable printer model installed, a refusal says so and names the damaged
  // folders with the file that cannot be read, never an empty list of installed models;
  // one folder is one.
  void noUsableModelNamesTheDamagedFolders_data()
  {
    QTest::addColumn<bool>("second");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("one damaged folder") << false << QByteArray("damaged folder, with the file that cannot be read: ");
    QTest::newRow("two damaged folders") << true << QByteArray("damaged folders, with the file that cannot be read: ");
  }
  void noUsableModelNamesTheDamagedFolders()
  {
    QFETCH(bool, second);
    QFETCH(QByteArray, said);
    QTemporaryDir installation;
    QVERIFY(installation.isValid());
    const QString program = tavikp::test::installCopy(installation.path(), "slicejob", {}, "TP-NOLIST", "list.ini");
    QVERIFY(!program.isEmpty());
    // A second damaged folder: an empty one, which lacks its machine file.
    if (second) QVERIFY(QDir(installation.filePath("profile")).mkdir("TP-NOLIST2"));
    QProcess process;
    process.start(program, {"slice", model, "--printer", "TP-100", "-o", installation.filePath("out.gcode")});
    QVERIFY(process.waitForFinished(120000));
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(err.contains("slicejob: no printer model TP-100 is installed here, nor any other; " + said), err.constData());
    QVERIFY2(err.contains(QFile::encodeName(installation.filePath("profile/TP-NOLIST")) + " (list.ini)"),
             err.constData());
    if (second)
      QVERIFY2(err.contains(QFile::encodeName(installation.filePath("profile/TP-NOLIST2")) + " (machine_setting_value.ini)"),
               err.constData());
    QVERIFY2(!err.contains("installed: "), err.constData());
    QVERIFY(!QFileInfo::exists(installation.filePath("out.gcode")));
  }

  // A command line the driver cannot use ends with status 2 and says what was wrong, then
  // shows the usage; nothing is sliced. One slice is for one printer model.
  void commandLineRefusalSaysWhy_data()
  {
    QTest::addColumn<QStringList>("args");  // %1: the box model, %3: an output
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("--printer twice") << QStringList{"slice", "%1", "--printer", "TP-100", "--printer", "TP-200", "-o", "%3"}
                                     << QByteArray("slicejob: --printer is given more than once\n");
    QTest::newRow("unknown option") << QStringList{"slice", "%1", "--printer", "TP-100", "--fast", "-o", "%3"}
                                    << QByteArray("slicejob: unknown option --fast\n");
    QTest::newRow("no --printer") << QStringList{"slice", "%1", "-o", "%3"}
                                  << QByteArray("slicejob: no printer model is given (--printer FOLDER)\n");
    QTest::newRow("no -o") << QStringList{"slice", "%1", "--printer", "TP-100"}
                           << QByteArray("slicejob: no output file is given (-o OUT.gcode)\n");
    QTest::newRow("-o without its value") << QStringList{"slice", "%1", "--printer", "TP-100", "-o"}
                                          << QByteArray("slicejob: -o needs a value\n");
    QTest::newRow("no model") << QStringList{"slice", "--printer", "TP-100", "-o", "%3"}
                              << QByteArray("slicejob: no model file is given\n");
    QTest::newRow("unknown easy-mode preset")
        << QStringList{"slice", "%1", "--printer", "TP-100", "--easy", "turbo", "-o", "%3"}
        << QByteArray("slicejob: unknown easy-mode preset turbo (normal, fast, silent or fine)\n");
    QTest::newRow("no command") << QStringList{} << QByteArray("slicejob: no command is given\n");
    QTest::newRow("unknown command") << QStringList{"bogus"} << QByteArray("slicejob: unknown command bogus\n");
    QTest::newRow("info without a file") << QStringList{"info"} << QByteArray("slicejob: no model file is given\n");
    QTest::newRow("gcode-info without a file")
        << QStringList{"gcode-info"} << QByteArray("slicejob: no G-code file is given\n");
  }
  void commandLineRefusalSaysWhy()
  {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, reason);
    QTemporaryDir folder;
    for (QString& arg : args) arg.replace("%1", model).replace("%3", folder.filePath("out.gcode"));
    const Run run = slicejob(args);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith(reason), run.err.constData());
    QVERIFY2(run.err.mid(reason.size()).startsWith("usage: slicejob "), run.err.constData());
    QVERIFY(run.out.isEmpty());
    QVERIFY(!QFileInfo::exists(folder.filePath("out.gcode")));
  }

  // The first run in a fresh home makes its data folder before its first log line, so the
  // log holds every line of that run.
  void firstRunInAFreshHomeWritesItsLog()
  {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString output = home.filePath("box.gcode");
    const Run run = slicejob({"slice", model, "--printer", "TP-100", "-o", output}, home.path());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QFile log(home.filePath(".local/share/slicejob/slicejob.log"));
    QVERIFY2(log.open(QIODevice::ReadOnly), qPrintable(log.fileName()));
    const QByteArray lines = log.readAll();
    QVERIFY2(lines.startsWith("Default Machine profile : "), lines.constData());
    QVERIFY2(lines.contains(">>> Start_End file loading complete!!"), lines.constData());
  }

  // -o goes through the writer of the window's saves: a link is followed to the file at
  // its end and stays a link, and an older output keeps its mode and group.
  void outputKeepsLinksModeAndGroup_data()
  {
    // "file": a plain older output; "link", "chain" (two links across folders) and
    // "dangling" (a link to a file not there yet) name it through links.
    QTest::addColumn<QString>("name");
    QTest::addColumn<unsigned>("mode");  // of the older output; 0: none
    QTest::newRow("a private output stays private") << "file" << 0600u;
    QTest::newRow("through a link") << "link" << 0640u;
    QTest::newRow("through a chain of links across folders") << "chain" << 0600u;
    QTest::newRow("through a dangling link") << "dangling" << 0u;
  }

  void outputKeepsLinksModeAndGroup()
  {
    QFETCH(QString, name);
    QFETCH(unsigned, mode);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath("jobs/done"));
    const QString real = folder.filePath("jobs/done/box.gcode");
    if (mode != 0) {
      QFile older(real);
      QVERIFY(older.open(QIODevice::WriteOnly));
      QVERIFY(older.write(QByteArray(5000, 'x')) == 5000);
      older.close();
      QCOMPARE(::chmod(QFile::encodeName(real).constData(), mode), 0);
    }
    // Another group than the run's own, which a new file would get.
    const gid_t group = ::getegid() == 0 ? 1 : ::getegid();
    if (mode != 0) QCOMPARE(::chown(QFile::encodeName(real).constData(), static_cast<uid_t>(-1), group), 0);
    QString output = real;
    if (name == QLatin1String("link") || name == QLatin1String("dangling")) {
      output = folder.filePath("box.gcode");
      QCOMPARE(::symlink("jobs/done/box.gcode", QFile::encodeName(output).constData()), 0);
    } else if (name == QLatin1String("chain")) {
      output = folder.filePath("latest.gcode");
      QCOMPARE(::symlink("done/box.gcode", QFile::encodeName(folder.filePath("jobs/current.gcode")).constData()), 0);
      QCOMPARE(::symlink("jobs/current.gcode", QFile::encodeName(output).constData()), 0);
    }

    const Run run = slicejob({"slice", model, "--printer", "TP-100", "-o", output});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(readFile(real), reference);
    QCOMPARE(QFileInfo(output).isSymLink(), name != QLatin1String("file"));
    QCOMPARE(QDir(folder.filePath("jobs/done")).entryList(QDir::Files | QDir::Hidden), QStringList{"box.gcode"});
    struct stat now {};
    QCOMPARE(::stat(QFile::encodeName(real).constData(), &now), 0);
    if (mode != 0) {
      QCOMPARE(now.st_mode & 07777, mode);
      QCOMPARE(now.st_gid, group);
    }
  }

  // An output name as long as the file system takes is written, new or over an older
  // output: the temporary file beside it is named to fit.
  void longestOutputNameIsWritten_data()
  {
    QTest::addColumn<int>("length");  // bytes of the file name
    QTest::addColumn<bool>("older");  // an older output is there
    QTest::newRow("250 bytes, new") << 250 << false;
    QTest::newRow("255 bytes, over an older output") << 255 << true;
  }
  void longestOutputNameIsWritten()
  {
    QFETCH(int, length);
    QFETCH(bool, older);
    QTemporaryDir folder;
    const QString name = QString(length - 6, QLatin1Char('o')) + QStringLiteral(".gcode");
    const QString output = folder.filePath(name);
    if (older) {
      QFile file(output);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write("; older\n"), qint64(8));
    }
    const Run run = slicejob({"slice", model, "--printer", "TP-100", "-o", output});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(readFile(output), reference);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
  }

  // A disk too small for the new output keeps the older one whole, though the output lies
  // on another file system than the data folder, where the result is made.
  void fullDiskKeepsTheOlderOutput()
  {
    QTemporaryDir folder;
    const QString disk = folder.filePath("disk");
    QVERIFY(QDir().mkdir(disk));
    // Room for the older output and not for a second file beside it as large as the new.
    const QByteArray older(4096, 'o');
    const tavikp::test::ScopedSmallDisk small(disk, 8 * older.size());
    if (!small.mounted()) QSKIP("no small file system can be mounted here");
    QVERIFY(reference.size() > 8 * older.size());
    const QString output = disk + "/box.gcode";
    {
      QFile file(output);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(older), qint64(older.size()));
    }
    const QStringList temporaryBefore = temporaryGCodeFiles();

    const Run run = slicejob({"slice", model, "--printer", "TP-100", "-o", output});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(readFile(output), older);
    QVERIFY2(run.err.contains("slicejob: cannot write " + QFile::encodeName(output) + ": no space left on the disk"),
             run.err.constData());
    QVERIFY(!run.out.contains("wrote "));
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden), QStringList{"box.gcode"});
    QCOMPARE(temporaryGCodeFiles(), temporaryBefore);
  }

  // With a data folder shared with the window, the window's last picture of its own job
  // stays out of the driver's G-code, which carries none.
  void sharedDataFolderGivesNoOtherJobsPicture()
  {
    QTemporaryDir installation;
    QVERIFY(installation.isValid());
    const QString data = installation.filePath("data");
    const QString program = sharingInstallation(installation, data);
    QVERIFY(!program.isEmpty());
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(data + "/Thumbnail.png"));
    const QString output = installation.filePath("box.gcode");

    QProcess process;
    process.start(program, {"slice", model, "--printer", "TP-100", "-o", output});
    QVERIFY(process.waitForFinished(120000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    const QByteArray job = readFile(output);
    QVERIFY(job.contains(";LAYER:0\n"));
    QVERIFY2(!job.contains(";IMAGE["), job.left(2000).constData());
    QCOMPARE(job, reference);
  }

  // With a Location in Config.xml the driver shares the window's data folder: it keeps a
  // log of its own there, and the window's log keeps every line it had.
  void sharedDataFolderKeepsTheWindowsLog()
  {
    QTemporaryDir installation;
    QVERIFY(installation.isValid());
    const QString data = installation.filePath("data");
    const QString program = sharingInstallation(installation, data);
    QVERIFY(!program.isEmpty());
    const QByteArray window(">>> Start Application, the window's first line (2026.01.01 10:00:00.000) \n");
    QFile log(data + "/Logger.log");
    QVERIFY(log.open(QIODevice::WriteOnly));
    QCOMPARE(log.write(window), qint64(window.size()));
    log.close();

    QProcess process;
    process.start(program, {"slice", model, "--printer", "TP-100", "-o", installation.filePath("box.gcode")});
    QVERIFY(process.waitForFinished(120000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    QCOMPARE(readFile(data + "/Logger.log"), window);
    const QByteArray own = readFile(data + "/slicejob.log");
    QVERIFY2(own.startsWith("Default Machine profile : "), own.constData());
  }

  // Reading a zipped AMF in a fresh home makes the data folder its work file needs instead
  // of complaining that the file cannot be written.
  void zippedAmfInAFreshHomeLeavesItsWorkFile()
  {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const Run run = slicejob({"info", tavikp::test::dataDir() + "/model/three_objects_zipped.amf"}, home.path());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY2(!run.err.contains("cannot write"), run.err.constData());
    QFile work(home.filePath(".local/share/slicejob/result.txt"));
    QVERIFY2(work.open(QIODevice::ReadOnly), qPrintable(work.fileName()));
    QVERIFY(work.readAll().contains("<amf"));
  }
};

TAVIKP_REGISTER_TEST(SliceJobTest);
#include "SliceJobTest.moc"
