/*
 * Checks where the program keeps its data, how paths below that folder are composed and created,
 * and how an older data folder is moved into the current one. The static PathFinder functions work
 * on a shared instance, so tests put a ScopedInstance with a temporary folder in its place for as
 * long as they need it. The migration tests build an old and a new folder side by side, take a
 * snapshot of what must stay the same, run the copy and compare. A third folder outside both
 * serves to show that links are not followed.
 */
#include "tests/support/TestSupport.h"

#include "common/ConfigParser.h"
#include "common/PathFinder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>
#include <stdexcept>

namespace {

// Makes the parent folders as well, so tests can name deep paths directly. A failed open returns
// from this helper but still marks the test as failed.
void write(const QString& path, const QByteArray& content)
{
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
  file.write(content);
}

// The marker keeps a missing file apart from an empty one in comparisons.
QByteArray read(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every entry below `root`, without following links: files with their content, folders,
// links with their target.
QMap<QString, QByteArray> snapshot(const QString& root)
{
  QMap<QString, QByteArray> entries;
  // Hidden and System are needed for a complete picture: without System, pipes would be left out
  // of the listing.
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    // Keys are relative to the root, so that they name the entry and not the temporary folder.
    const QString key = QDir(root).relativeFilePath(info.filePath());
    // The link test comes first because isDir and isFile look at the target of a link. Only
    // regular files are read, since opening a pipe would wait for a writer.
    if (info.isSymLink())
      entries[key] = "link -> " + info.symLinkTarget().toUtf8();
    else if (info.isDir())
      entries[key] = "<folder>";
    else if (info.isFile())
      entries[key] = read(info.filePath());
    else
      entries[key] = "<special>";
  }
  return entries;
}

// The text of the std::runtime_error that `call` throws; empty when it throws none.
QString thrownBy(const std::function<void()>& call)
{
  // An exception of any other type passes through and is not turned into text, so it cannot be
  // mistaken for success.
  try {
    call();
  } catch (const std::runtime_error& e) {
    return QString::fromUtf8(e.what());
  }
  return QString();
}

// The location goes in as it is, without XML escaping. It may contain @TMP@, which the table test
// replaces once its folder exists.
QByteArray config(const QByteArray& location)
{
  return "<?xml version=\"1.0\"?>\n<Config>\n  <Configuration>\n    <Location>" + location +
         "</Location>\n    <Version>1.3.860</Version>\n  </Configuration>\n</Config>\n";
}

// A temporary root with the two folders of a migration: share/ZEFTA_Desktop (old) and
// share/tavikP (data), and a folder outside both that nothing may change.
struct MigrationFixture {
  // Must stay the first member: the paths below are initialised from it, in the order of
  // declaration.
  QTemporaryDir root;
  QString old = root.filePath("share/ZEFTA_Desktop");
  QString data = root.filePath("share/tavikP");
  QString outside = root.filePath("outside");
  // Only the outside folder is made. Neither the old nor the data folder exists until a test
  // writes into it, and share is missing too.
  MigrationFixture()
  {
    write(outside + "/keep.txt", "outside file");
    write(outside + "/folder/inner.txt", "outside inner");
  }
};

}  // namespace

class PathFinderTest : public QObject {
  Q_OBJECT

private slots:
  // The data-folder rule: "secure" is the per-user data location, "app" the
  // application folder, anything else the expected path (@TMP@ is a temporary folder).
  void configChoosesDataFolder_data()
  {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    // Leaves both elements open, so that each row can close them, nest them or break off.
    const QByteArray conf = "<Configuration><Location>";
    QTest::newRow("no Config.xml") << false << QByteArray() << "secure";
    QTest::newRow("empty file") << true << QByteArray() << "secure";
    QTest::newRow("not XML") << true << QByteArray("Location=unsecure\n<<<") << "secure";
    // The Location is complete before the text breaks off, yet the file as a whole counts as
    // unusable.
    QTest::newRow("truncated XML") << true << QByteArray("<Config>" + conf + "unsecure</Location>") << "secure";
    QTest::newRow("empty Location") << true << config("") << "secure";
    QTest::newRow("no Location element") << true
                                         << QByteArray(
                                                "<Config><Configuration><Version>1</Version></Configuration></Config>")
                                         << "secure";
    QTest::newRow("secure") << true << config("secure") << "secure";
    QTest::newRow("unsecure") << true << config("unsecure") << "app";
    // Only the exact word has a meaning; "Secure" is taken as a folder name and handed back
    // unchanged.
    QTest::newRow("other letter case is a relative path") << true << config("Secure") << "Secure";
    QTest::newRow("blanks are not trimmed") << true << config(" secure") << " secure";
    QTest::newRow("absolute path") << true << config("@TMP@/data") << "@TMP@/data";
    QTest::newRow("trailing slash dropped") << true << config("@TMP@/data/") << "@TMP@/data";
    QTest::newRow("any root element, comment first")
        << true
        << QByteArray("<Whatever><!-- note --><Configuration><Location>@TMP@/c</Location></Configuration></Whatever>")
        << "@TMP@/c";
    QTest::newRow("last Configuration wins") << true
                                             << QByteArray("<C>" + conf + "unsecure</Location></Configuration>" + conf +
                                                           "@TMP@/second</Location></Configuration></C>")
                                             << "@TMP@/second";
    // Each Configuration replaces what the one before said, including with nothing, so the result
    // is the per-user folder and not the first one's "unsecure".
    QTest::newRow("a later Configuration without Location empties it")
        << true << QByteArray("<C>" + conf + "unsecure</Location></Configuration><Configuration/></C>") << "secure";
    // Only a Configuration directly below the root element counts; this one sits a level deeper.
    QTest::newRow("nested Configuration ignored")
        << true << QByteArray("<C><Group>" + conf + "unsecure</Location></Configuration></Group></C>") << "secure";
    QTest::newRow("element name is case-sensitive")
        << true << QByteArray("<C><configuration><Location>unsecure</Location></configuration></C>") << "secure";
  }
  void configChoosesDataFolder()
  {
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("Config.xml");
    if (present) write(path, content.replace("@TMP@", dir.path().toUtf8()));
    // The two words are resolved here because their folders are known only at run time. A path
    // without @TMP@, such as "Secure", passes through the replacement unchanged.
    if (expected == "secure")
      expected = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
    else if (expected == "app")
      expected = QCoreApplication::applicationDirPath();
    else
      expected.replace("@TMP@", dir.path());

    // A separate object reading the given file; the shared instance is not involved.
    const PathFinder finder(path);
    QCOMPARE(finder.ApplicationDataLocation(), expected);
    // Choosing the folder creates nothing.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             present ? QStringList{"Config.xml"} : QStringList{});
  }

  void parserKeepsVersion()
  {
    QTemporaryDir dir;
    write(dir.filePath("Config.xml"), config("secure"));
    const ConfigParser parser(dir.filePath("Config.xml"));
    QCOMPARE(parser.ApplicationDataLocation(), QString("secure"));
    QCOMPARE(parser.Version(), QString("1.3.860"));
  }

  // The Config.xml installed beside the binaries keeps the data in the per-user folder,
  // which the test main has moved into a temporary HOME.
  void installedConfigUsesPerUserFolder()
  {
    // Reads the real file beside the test program, so a change to the installed configuration
    // shows up here.
    const ConfigParser parser(PathFinder::PathInApplicationOwnDirectory("Config.xml"));
    QCOMPARE(parser.ApplicationDataLocation(), QString("secure"));
    const QString data = PathFinder::GetInstace()->ApplicationDataLocation();
    QCOMPARE(data, QStandardPaths::writableLocation(QStandardPaths::DataLocation));
    // homePath() falls back to the root folder when no home is set, and the second condition rules
    // that out.
    QVERIFY2(data.startsWith(QDir::homePath() + "/") && QDir::homePath() != QDir::rootPath(), qPrintable(data));
  }

  void uncreatableDataFolderThrows_data()
  {
    QTest::addColumn<QString>("location");
    // Both obstacles stop root as well, which a folder without write permission would not.
    QTest::newRow("below a regular file") << "@TMP@/file/data";
    QTest::newRow("below /dev/null") << "/dev/null/tavikp";
  }
  void uncreatableDataFolderThrows()
  {
    QFETCH(QString, location);
    QTemporaryDir dir;
    write(dir.filePath("file"), "a file, not a folder");
    location.replace("@TMP@", dir.path());
    write(dir.filePath("Config.xml"), config(location.toUtf8()));
    const PathFinder finder(dir.filePath("Config.xml"));
    // The finder reports the location without trying it; the failure comes only when something has
    // to be created.
    QCOMPARE(finder.ApplicationDataLocation(), location);

    // The static functions below take no finder, so this location is made that of the shared
    // instance.
    PathFinder::ScopedInstance use(finder.ApplicationDataLocation());
    // Composing a path for a file directly in the data folder creates nothing and therefore does
    // not throw.
    QCOMPARE(PathFinder::FilePathInApplictionDataLocationDirectory("Logger.log"), location + "/Logger.log");
    QCOMPARE(thrownBy(&PathFinder::CreateApplicationLocationDirectory),
             "PathFinder::CreateApplicationLocationDirectory() mkpath() fails = " + location);
    // The three calls below must all give this one text, including the function name in it,
    // although each is a different function.
    const QString subMessage =
        "PathFinder::FilePathInApplictionDataLocationDirectory1() mkpath() fails = " + location + "/model";
    QCOMPARE(thrownBy([] { PathFinder::FilePathInApplictionDataLocationDirectory2("model"); }), subMessage);
    QCOMPARE(thrownBy([] { PathFinder::FilePathInApplictionDataLocationDirectory1("model", "a.ini"); }), subMessage);
    QCOMPARE(thrownBy([] { PathFinder::GetReceneSettingFileName("model", "recent"); }), subMessage);
  }

  void composesAndCreatesDataPaths()
  {
    QTemporaryDir dir;
    const QString data = dir.filePath("deep/data");
    PathFinder::ScopedInstance use(data);
    QCOMPARE(PathFinder::FilePathInApplictionDataLocationDirectory("myPrinters.ini"), data + "/myPrinters.ini");
    // Even the parent of the data folder is still missing, so the call above has only joined
    // strings.
    QVERIFY(!QFileInfo::exists(dir.filePath("deep")));

    // With a subfolder the call does create it, together with the data folder above, and the
    // result ends in a slash so that a file name can follow.
    QCOMPARE(PathFinder::FilePathInApplictionDataLocationDirectory2("Model A"), data + "/Model A/");
    QVERIFY(QFileInfo(data + "/Model A").isDir());
    write(data + "/Model A/keep.ini", "kept");
    // The folder exists by now and keeps its content. The file itself is only named, not made.
    QCOMPARE(PathFinder::FilePathInApplictionDataLocationDirectory1("Model A", "x.ini"), data + "/Model A/x.ini");
    QCOMPARE(read(data + "/Model A/keep.ini"), QByteArray("kept"));
    QVERIFY(!QFileInfo::exists(data + "/Model A/x.ini"));
    // Creates the subfolder too and adds the version and .ini to the name.
    QCOMPARE(PathFinder::GetReceneSettingFileName("Model B", "recent_profile_setting_common_value"),
             data + "/Model B/recent_profile_setting_common_value_1.3.860.ini");
    QVERIFY(QFileInfo(data + "/Model B").isDir());
  }

  void createsDataFolderWithParents()
  {
    QTemporaryDir dir;
    const QString data = dir.filePath("a/b/data");
    PathFinder::ScopedInstance use(data);
    QCOMPARE(thrownBy(&PathFinder::CreateApplicationLocationDirectory), QString());
    QVERIFY(QFileInfo(data).isDir());
    write(data + "/Logger.log", "old");
    // Creating a folder that is already there counts as success and leaves its files alone.
    QCOMPARE(thrownBy(&PathFinder::CreateApplicationLocationDirectory), QString());
    QCOMPARE(read(data + "/Logger.log"), QByteArray("old"));
  }

  void scopedInstancesNest()
  {
    const PathFinder* program = PathFinder::GetInstace();
    {
      // These folders need not exist, since the test only asks for the paths.
      PathFinder::ScopedInstance outer("/tmp/outer");
      {
        PathFinder::ScopedInstance inner("/tmp/inner");
        QCOMPARE(PathFinder::GetInstace()->ApplicationDataLocation(), QString("/tmp/inner"));
      }
      QCOMPARE(PathFinder::GetInstace()->ApplicationDataLocation(), QString("/tmp/outer"));
    }
    // Compares the address, so the very instance from before must be back and not an equal one.
    QCOMPARE(PathFinder::GetInstace(), program);
  }

  // A test's own application folder holds the printer models it makes: what the code under
  // test reads from the application folder is that folder's while the guard lives, an inner
  // guard that names no application folder keeps it, and the executable's comes back after.
  void scopedApplicationFolderNests()
  {
    const QString own = QCoreApplication::applicationDirPath();
    QCOMPARE(PathFinder::PathInApplicationOwnDirectory("profile"), own + "/profile");
    {
      // The second argument replaces the application folder. Its trailing slash must not be
      // doubled in composed paths: the result is /tmp/program/profile.
      PathFinder::ScopedInstance outer("/tmp/outer", "/tmp/program/");
      QCOMPARE(PathFinder::PathInApplicationOwnDirectory("profile"), QString("/tmp/program/profile"));
      QCOMPARE(PathFinder::GetInstace()->ApplicationDataLocation(), QString("/tmp/outer"));
      {
        // Sets the data folder only. The application folder still comes from the outer guard, not
        // from the executable.
        PathFinder::ScopedInstance inner("/tmp/inner");
        QCOMPARE(PathFinder::PathInApplicationOwnDirectory("languages"), QString("/tmp/program/languages"));
        QCOMPARE(PathFinder::FilePathInApplictionDataLocationDirectory("x"), QString("/tmp/inner/x"));
      }
      QCOMPARE(PathFinder::PathInApplicationOwnDirectory("Config.xml"), QString("/tmp/program/Config.xml"));
    }
    QCOMPARE(PathFinder::PathInApplicationOwnDirectory("profile"), own + "/profile");
  }

  void appendVersion_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no extension") << "recent_profile"
                                  << "recent_profile_1.3.860.ini";
    // The suffix goes after the whole name without looking for an extension, so .ini appears
    // twice. The seeding test below expects its target file under just this name.
    QTest::newRow("keeps .ini inside") << "recent_profile_setting_value.ini"
                                       << "recent_profile_setting_value.ini_1.3.860.ini";
    QTest::newRow("empty") << ""
                           << "_1.3.860.ini";
  }
  void appendVersion()
  {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(PathFinder::GetInstace()->AppendVersion(name), expected);
  }

  void seedsRecentProfileOnlyWhenMissing()
  {
    QTemporaryDir dir;
    PathFinder::ScopedInstance use(dir.path());
    const QString target = dir.filePath("recent_profile_setting_value.ini_1.3.860.ini");
    // Whether a seed is installed depends on the build, and with one the first call below would
    // copy it instead of failing.
    if (QFileInfo::exists(PathFinder::PathInApplicationOwnDirectory("recent_profile_setting_value.ini")))
      QSKIP("a seed file is installed beside the tests; the missing-seed case cannot be shown");
    // With no seed to copy and no target present, the result is false and nothing is left behind.
    QVERIFY(!PathFinder::GetInstace()->CopySettingFilesInApplicationDataLocation());
    QVERIFY(!QFileInfo::exists(target));
    write(target, "user's values");
    // An existing target is enough for true, and the user's values in it are not overwritten.
    QVERIFY(PathFinder::GetInstace()->CopySettingFilesInApplicationDataLocation());
    QCOMPARE(read(target), QByteArray("user's values"));
  }

  void migrationWithoutOldFolderDoesNothing()
  {
    MigrationFixture f;
    // Covers the whole root, so a data folder made without need would show up as a difference.
    const auto before = snapshot(f.root.path());
    PathFinder::ScopedInstance use(f.data);
    PathFinder::ApplictionDataLocationDirectoryCopy();
    QCOMPARE(snapshot(f.root.path()), before);
  }

  void migrationMovesOldFolder_data()
  {
    QTest::addColumn<bool>("dataExists");
    QTest::newRow("into a data folder not made yet") << false;
    QTest::newRow("into a data folder with files of its own") << true;
  }
  void migrationMovesOldFolder()
  {
    QFETCH(bool, dataExists);
    MigrationFixture f;
    write(f.old + "/myPrinters.ini", "old printers");
    write(f.old + "/Logger.log", "old log");
    write(f.old + "/.hidden", "hidden");
    write(f.old + "/Model/recent.ini", "old recent");
    // The bytes include a NUL and one that is not valid text, so the copy has to be exact; the
    // length 4 is given because the NUL comes first.
    write(f.old + "/Model/deeper/bytes.bin", QByteArray("\0\1\2\xff", 4));
    // An empty folder has no file that would bring it along, so it has to be copied for its own
    // sake.
    QDir().mkpath(f.old + "/empty");
    if (dataExists) {
      // This file exists on both sides with different content, and Model is a folder on both
      // sides, so the two trees must be merged.
      write(f.data + "/myPrinters.ini", "my printers");
      write(f.data + "/Model/own.ini", "own");
    }
    const auto outside = snapshot(f.outside);

    PathFinder::ScopedInstance use(f.data);
    PathFinder::ApplictionDataLocationDirectoryCopy();

    // Once everything has arrived, the old folder goes.
    QVERIFY(!QFileInfo::exists(f.old));
    // In a conflict the file in the data folder wins, and this does not count as a failed copy, as
    // the removed old folder shows.
    QCOMPARE(read(f.data + "/myPrinters.ini"), QByteArray(dataExists ? "my printers" : "old printers"));
    QCOMPARE(read(f.data + "/Logger.log"), QByteArray("old log"));
    QCOMPARE(read(f.data + "/.hidden"), QByteArray("hidden"));
    QCOMPARE(read(f.data + "/Model/recent.ini"), QByteArray("old recent"));
    QCOMPARE(read(f.data + "/Model/deeper/bytes.bin"), QByteArray("\0\1\2\xff", 4));
    QVERIFY(QFileInfo(f.data + "/empty").isDir());
    if (dataExists) QCOMPARE(read(f.data + "/Model/own.ini"), QByteArray("own"));
    QCOMPARE(snapshot(f.outside), outside);
  }

  // Whatever cannot be copied keeps the old folder exactly as it was.
  void incompleteMigrationKeepsOldFolder_data()
  {
    QTest::addColumn<int>("obstacle");
    QTest::newRow("a pipe in the old folder") << 0;
    QTest::newRow("a folder in the data folder where the old one has a file") << 1;
    QTest::newRow("a link in the data folder where the old one has a folder") << 2;
    QTest::newRow("a link in the data folder where the old one has a file") << 3;
  }
  void incompleteMigrationKeepsOldFolder()
  {
    QFETCH(int, obstacle);
    MigrationFixture f;
    // These files could be copied without trouble. They show that one obstacle is enough to keep
    // the whole old folder, whichever entries come before or after it.
    write(f.old + "/a.ini", "a");
    write(f.old + "/Model/b.ini", "b");
    write(f.old + "/z.ini", "z");
    QDir().mkpath(f.data);
    switch (obstacle) {
      case 0:
        // A pipe is neither file, folder nor link, so it cannot be carried over.
        QCOMPARE(mkfifo(QFile::encodeName(f.old + "/pipe").constData(), 0600), 0);
        break;
      case 1:
        // Differs from a file on both sides, where the newer one is simply kept: here a folder
        // blocks the name.
        QDir().mkpath(f.data + "/z.ini");
        break;
      case 2:
        // Copying through this link would put b.ini into the outside folder.
        QVERIFY(QFile::link(f.outside + "/folder", f.data + "/Model"));
        break;
      case 3:
        // Here it is a file that leads outside; writing through the link would replace the content
        // of keep.txt.
        QVERIFY(QFile::link(f.outside + "/keep.txt", f.data + "/z.ini"));
        break;
    }
    // Taken after the obstacle is in place, so that the pipe belongs to what must be kept.
    const auto old = snapshot(f.old);
    const auto outside = snapshot(f.outside);

    PathFinder::ScopedInstance use(f.data);
    PathFinder::ApplictionDataLocationDirectoryCopy();

    QCOMPARE(snapshot(f.old), old);
    QCOMPARE(snapshot(f.outside), outside);
  }

  // Links in the old folder are dropped: they are neither copied nor followed, and unlike a pipe
  // they do not keep the old folder from being removed.
  void migrationFollowsNoLinks()
  {
    MigrationFixture f;
    write(f.old + "/a.ini", "a");
    QVERIFY(QFile::link(f.outside + "/folder", f.old + "/linkedFolder"));
    QVERIFY(QFile::link(f.outside + "/keep.txt", f.old + "/linkedFile"));
    const auto outside = snapshot(f.outside);

    PathFinder::ScopedInstance use(f.data);
    PathFinder::ApplictionDataLocationDirectoryCopy();

    QCOMPARE(read(f.data + "/a.ini"), QByteArray("a"));
    // exists() looks at the target and says false for a link that leads nowhere, so isSymLink() is
    // asked as well.
    QVERIFY(!QFileInfo::exists(f.data + "/linkedFolder") && !QFileInfo(f.data + "/linkedFolder").isSymLink());
    QVERIFY(!QFileInfo::exists(f.data + "/linkedFile") && !QFileInfo(f.data + "/linkedFile").isSymLink());
    QVERIFY(!QFileInfo::exists(f.old));
    // Removing the old folder must delete the links themselves and not what they point to.
    QCOMPARE(snapshot(f.outside), outside);
  }

  void oldFolderThatIsALinkIsLeftAlone()
  {
    MigrationFixture f;
    // The fixture has not made share, and a link cannot be created in a missing folder.
    QDir().mkpath(f.root.filePath("share"));
    QVERIFY(QFile::link(f.outside, f.old));
    const auto before = snapshot(f.root.path());
    PathFinder::ScopedInstance use(f.data);
    PathFinder::ApplictionDataLocationDirectoryCopy();
    QCOMPARE(snapshot(f.root.path()), before);
  }

  void dataFolderNamedLikeOldFolderIsKept_data()
  {
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("same path") << false;
    QTest::newRow("data folder is a link to the old folder") << true;
  }
  void dataFolderNamedLikeOldFolderIsKept()
  {
    QFETCH(bool, throughLink);
    MigrationFixture f;
    write(f.old + "/myPrinters.ini", "printers");
    if (throughLink) QVERIFY(QFile::link(f.old, f.data));
    const auto before = snapshot(f.root.path());
    // Both rows make the data folder and the old folder one and the same, once by path and once
    // through a link. Removing the old one after a copy would then delete the only printer file,
    // so nothing may change.
    PathFinder::ScopedInstance use(throughLink ? f.data : f.old);
    PathFinder::ApplictionDataLocationDirectoryCopy();
    QCOMPARE(snapshot(f.root.path()), before);
  }

  void copyDirRefusesWhatIsNoFolder_data()
  {
    QTest::addColumn<QString>("from");
    QTest::newRow("missing") << "missing";
    QTest::newRow("a file") << "file";
  }
  void copyDirRefusesWhatIsNoFolder()
  {
    QFETCH(QString, from);
    QTemporaryDir dir;
    write(dir.filePath("file"), "x");
    // A source that is no folder gives false before the target is made, so a failed call leaves no
    // empty folder behind.
    QVERIFY(!copyDir(dir.filePath(from), dir.filePath("to")));
    QVERIFY(!QFileInfo::exists(dir.filePath("to")));
  }
};

TAVIKP_REGISTER_TEST(PathFinderTest);
#include "PathFinderTest.moc"
