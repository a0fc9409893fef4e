#include "tests/support/TestSupport.h"

#include "common/FileReplacement.h"
#include "common/PathFinder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readFile(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content)
{
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The owner of the files "another user" made: not the unprivileged user of the tests.
constexpr uid_t kOtherUser = 1;

// A folder under /tmp (which the unprivileged user can reach; the test's home it cannot)
// with the given mode, removed at the end.
class ReachableFolder {
public:
  explicit ReachableFolder(mode_t mode) : dir(QStringLiteral("/tmp/tavikp-user-XXXXXX"))
  {
    valid = dir.isValid() && ::chmod(dir.path().toUtf8().constData(), mode) == 0;
  }
  bool isValid() const { return valid; }
  QString path() const { return dir.path(); }
  QString filePath(const QString& name) const { return dir.filePath(name); }

private:
  QTemporaryDir dir;
  bool valid = false;
};

// A sticky folder that all share, as /tmp, and while one lives a data folder of the
// unprivileged user's, which takes the copies of old content.
struct SharedPlace {
  ReachableFolder shared{01777};
  ReachableFolder data{0777};
  PathFinder::ScopedInstance dataFolder{data.path()};
  bool isValid() const { return shared.isValid() && data.isValid(); }
};

// Another user's file that anyone may write, as a shared folder holds them.
bool writeOthersFile(const QString& path, const QByteArray& content)
{
  const QByteArray name = path.toUtf8();
  return writeFile(path, content) && ::chown(name.constData(), kOtherUser, kOtherUser) == 0 &&
         ::chmod(name.constData(), 0666) == 0;
}

// The copies of `name`'s old content left in `folder`.
QStringList copiesOf(const QString& folder, const QString& name)
{
  return QDir(folder).entryList({name + QStringLiteral(".old.*")}, QDir::Files | QDir::Hidden);
}

}  // namespace

// A file replaced through FileReplacement keeps what an edit in place kept, and is
// replaced only when its new content is whole.
class FileReplacementTest : public QObject {
  Q_OBJECT

private slots:
  void replacesWholeAndKeepsModeAndLink_data()
  {
    // "none", "file" (mode 0640), "link" to such a file, or "chain": a link in a folder
    // below that names, relative to itself, a link that names the file.
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("new file") << "none" << false << true;
    QTest::newRow("existing file keeps its mode") << "file" << false << true;
    QTest::newRow("symbolic link stays a link") << "link" << false << true;
    QTest::newRow("chain of two links: both stay links") << "chain" << false << true;
    QTest::newRow("disk full: the file stays whole") << "file" << true << false;
    QTest::newRow("disk full: the link's file stays whole") << "link" << true << false;
    QTest::newRow("disk full: the chain's file stays whole") << "chain" << true << false;
  }
  void replacesWholeAndKeepsModeAndLink()
  {
    QFETCH(QString, before);
    QFETCH(bool, fullDisk);
    QFETCH(bool, replaced);
    const QTemporaryDir folder;
    const QString real = folder.filePath(QStringLiteral("real.gcode"));
    const QString link = folder.filePath(QStringLiteral("link.gcode"));
    const QString chained = folder.filePath(QStringLiteral("below/chained.gcode"));
    const bool linked = before == QLatin1String("link") || before == QLatin1String("chain");
    const QString chosen = before == QLatin1String("chain") ? chained : linked ? link : real;
    const QByteArray old("the user's earlier file\n");
    if (before != QLatin1String("none")) {
      QVERIFY(writeFile(real, old));
      QCOMPARE(::chmod(real.toUtf8().constData(), 0640), 0);
    }
    // Relative targets, as ln -s makes them: each is taken from its own link's folder.
    if (linked) QCOMPARE(::symlink("real.gcode", link.toUtf8().constData()), 0);
    if (before == QLatin1String("chain")) {
      QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("below")));
      QCOMPARE(::symlink("../link.gcode", chained.toUtf8().constData()), 0);
    }
    const QByteArray content(200000, 'G');

    FileFailure failure;
    const auto save = [&] {
      FileReplacement file(chosen);
      const bool done = file.open() && file.write(content.constData(), content.size()) && file.commit();
      failure = {file.target(), file.errorCode()};
      return done;
    };
    QCOMPARE(fullDisk ? tavikp::test::onFullDisk(100000, save) : save(), replaced);

    QCOMPARE(readFile(real), replaced ? content : old);
    if (before != QLatin1String("none")) {
      struct stat now {};
      QCOMPARE(::stat(real.toUtf8().constData(), &now), 0);
      QCOMPARE(now.st_mode & 07777, 0640u);
    }
    if (linked) QCOMPARE(QFileInfo(link).symLinkTarget(), real);
    if (before == QLatin1String("chain")) {
      QCOMPARE(QFileInfo(chained).symLinkTarget(), link);
      QCOMPARE(QDir(folder.filePath(QStringLiteral("below"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
               QStringList{QStringLiteral("chained.gcode")});
    }
    const QStringList expected = linked ? QStringList{QStringLiteral("link.gcode"), QStringLiteral("real.gcode")}
                                        : QStringList{QStringLiteral("real.gcode")};
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);
    if (!replaced) {
      QCOMPARE(failure.file, chosen);
      // The file-size limit that stands in for the full disk answers "file too large".
      QCOMPARE(failure.code, EFBIG);
    }
  }

  // While the new content is written, nobody may read it whom the target keeps out: the
  // temporary file is the user's own until it takes the target's mode at the end.
  void temporaryFileShowsNoMoreThanTheTarget_data()
  {
    QTest::addColumn<unsigned>("mode");
    QTest::newRow("private file") << 0600u;
    QTest::newRow("group may read") << 0640u;
    QTest::newRow("anyone may read") << 0644u;
  }
  void temporaryFileShowsNoMoreThanTheTarget()
  {
    QFETCH(unsigned, mode);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("secret.gcode"));
    QVERIFY(writeFile(path, "old\n"));
    QCOMPARE(::chmod(path.toUtf8().constData(), mode), 0);
    const QByteArray content(300000, 'S');
    FileReplacement file(path);
    QVERIFY(file.open());
    QVERIFY(file.write(content.constData(), content.size()));
    const QStringList entries = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QCOMPARE(entries.size(), 2);
    const QString temporary = folder.filePath(entries.filter(QStringLiteral("secret.gcode.")).value(0));
    struct stat writing {};
    QCOMPARE(::stat(temporary.toUtf8().constData(), &writing), 0);
    QCOMPARE(writing.st_mode & 07777, mode & 0600);
    QVERIFY(file.commit());
    struct stat done {};
    QCOMPARE(::stat(path.toUtf8().constData(), &done), 0);
    QCOMPARE(done.st_mode & 07777, mode);
    QCOMPARE(readFile(path), content);
  }

  // A name that no file can be written under fails at once and leaves what is there.
  void unwritableNameIsRefused_data()
  {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("code");
    QTest::newRow("a folder") << "folder" << EISDIR;
    QTest::newRow("a link that leads to itself") << "loop" << ELOOP;
  }
  void unwritableNameIsRefused()
  {
    QFETCH(QString, kind);
    QFETCH(int, code);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("job.gcode"));
    if (kind == QLatin1String("folder"))
      QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("job.gcode")));
    else
      QCOMPARE(::symlink("job.gcode", path.toUtf8().constData()), 0);
    FileReplacement file(path, FileReplacement::Fallback::InPlaceWhenRefused);
    QVERIFY(!file.open());
    QCOMPARE(file.errorCode(), code);
    QCOMPARE(QFileInfo(path).isSymLink(), kind == QLatin1String("loop"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("job.gcode")});
  }

  // In a sticky folder such as /tmp only its owner may replace a file, though anyone may
  // write it: a save that may write in place does so and keeps owner and mode; any other
  // is refused before it writes anything.
  void stickyFolderAsAUser_data()
  {
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("may write in place: written") << true;
    QTest::newRow("may not: refused, nothing written") << false;
  }
  void stickyFolderAsAUser()
  {
    QFETCH(bool, inPlace);
    if (::geteuid() != 0) QSKIP("only root can make another user's file and the unprivileged user");
    const SharedPlace place;
    QVERIFY(place.isValid());
    const ReachableFolder& shared = place.shared;
    const ReachableFolder& data = place.data;
    const QString path = shared.filePath(QStringLiteral("shared.gcode"));
    const QByteArray old("; another user's job\n");
    QVERIFY(writeOthersFile(path, old));
    const QByteArray content(300000, 'N');
    bool saved = false;
    bool wroteInPlace = false;
    int code = 0;
    {
      const tavikp::test::ScopedUnprivilegedUser user;
      QVERIFY(user.switched());
      FileReplacement file(path, inPlace ? FileReplacement::Fallback::InPlaceWhenRefused
                                         : FileReplacement::Fallback::None);
      saved = file.open() && file.write(content.constData(), content.size()) && file.commit();
      wroteInPlace = file.isInPlace();
      code = file.errorCode();
    }
    QCOMPARE(saved, inPlace);
    QCOMPARE(wroteInPlace, inPlace);
    QCOMPARE(code, inPlace ? 0 : EPERM);
    QCOMPARE(readFile(path), inPlace ? content : old);
    struct stat now {};
    QCOMPARE(::stat(path.toUtf8().constData(), &now), 0);
    QCOMPARE(now.st_uid, kOtherUser);
    QCOMPARE(now.st_mode & 07777, 0666u);
    QCOMPARE(QDir(shared.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("shared.gcode")});
    QCOMPARE(copiesOf(data.path(), QStringLiteral("shared.gcode")), QStringList());
  }

  // A write in place that does not end (a full disk, a discard as on Cancel) puts the old
  // content back from its copy; when even that fails, the file is emptied and the copy is
  // kept and named.
  void inPlaceWriteThatDoesNotEndPutsTheOldContentBack_data()
  {
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("code");         // of the write
    QTest::addColumn<int>("restoreCode");  // of putting the old content back
    QTest::newRow("disk full") << "full disk" << EFBIG << 0;
    QTest::newRow("discarded") << "discard" << 0 << 0;
    QTest::newRow("discarded, the disk full before the old content is back") << "discard on a full disk" << 0
                                                                             << EFBIG;
  }
  void inPlaceWriteThatDoesNotEndPutsTheOldContentBack()
  {
    QFETCH(QString, end);
    QFETCH(int, code);
    QFETCH(int, restoreCode);
    if (::geteuid() != 0) QSKIP("only root can make another user's file and the unprivileged user");
    const SharedPlace place;
    QVERIFY(place.isValid());
    const ReachableFolder& shared = place.shared;
    const ReachableFolder& data = place.data;
    const QString path = shared.filePath(QStringLiteral("shared.gcode"));
    QByteArray old(50000, 'o');
    old.prepend("; another user's job\n");
    QVERIFY(writeOthersFile(path, old));
    const QByteArray content(300000, 'N');
    QString kept;
    int failure = 0;
    int restoreFailure = 0;
    {
      const tavikp::test::ScopedUnprivilegedUser user;
      QVERIFY(user.switched());
      FileReplacement file(path, FileReplacement::Fallback::InPlaceWhenRefused);
      QVERIFY(file.open());
      QVERIFY(file.isInPlace());
      if (end == QLatin1String("full disk")) {
        QVERIFY(!tavikp::test::onFullDisk(100000, [&] {
          return file.write(content.constData(), content.size()) && file.commit();
        }));
      } else {
        QVERIFY(file.write(content.constData(), content.size()));
        if (end == QLatin1String("discard"))
          file.discard();
        else
          tavikp::test::onFullDisk(1000, [&] {
            file.discard();
            return true;
          });
      }
      failure = file.errorCode();
      restoreFailure = file.restoreErrorCode();
      kept = file.keptCopy();
    }
    QCOMPARE(failure, code);
    QCOMPARE(restoreFailure, restoreCode);
    const QStringList copies = copiesOf(data.path(), QStringLiteral("shared.gcode"));
    if (restoreCode == 0) {
      QCOMPARE(readFile(path), old);
      QVERIFY(kept.isEmpty());
      QCOMPARE(copies, QStringList());
    } else {
      // Part of the old content would pass for the whole; the copy holds all of it.
      QCOMPARE(readFile(path), QByteArray());
      QCOMPARE(copies.size(), 1);
      QCOMPARE(kept, data.filePath(copies.first()));
      QCOMPARE(readFile(kept), old);
      struct stat copy {};
      QCOMPARE(::stat(kept.toUtf8().constData(), &copy), 0);
      QCOMPARE(copy.st_mode & 07777, 0600u);
    }
    struct stat now {};
    QCOMPARE(::stat(path.toUtf8().constData(), &now), 0);
    QCOMPARE(now.st_uid, kOtherUser);
    QCOMPARE(now.st_mode & 07777, 0666u);
    QCOMPARE(QDir(shared.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("shared.gcode")});
  }

  // Without a copy of the old content nothing is written in place: the file stays whole.
  void noCopyNoWriteInPlace()
  {
    if (::geteuid() != 0) QSKIP("only root can make another user's file and the unprivileged user");
    const ReachableFolder shared(01777);
    const ReachableFolder data(0555);
    QVERIFY(shared.isValid() && data.isValid());
    // Neither the data folder nor the temporary folder takes a file of the user's.
    const PathFinder::ScopedInstance dataFolder(data.path());
    const QByteArray temporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", data.path().toUtf8());
    const auto restore = qScopeGuard([&] { qputenv("TMPDIR", temporary); });
    const QString path = shared.filePath(QStringLiteral("shared.gcode"));
    const QByteArray old("; another user's job\n");
    QVERIFY(writeOthersFile(path, old));
    int code = 0;
    {
      const tavikp::test::ScopedUnprivilegedUser user;
      QVERIFY(user.switched());
      FileReplacement file(path, FileReplacement::Fallback::InPlaceWhenRefused);
      QVERIFY(!file.open());
      code = file.errorCode();
    }
    QCOMPARE(code, EACCES);
    QCOMPARE(readFile(path), old);
  }

  // A file the user may not write is not replaced, though its folder would take a new one.
  void readOnlyFileIsNotReplaced()
  {
    // Under /tmp, which the unprivileged user can reach (the test's home it cannot).
    const QTemporaryDir folder(QStringLiteral("/tmp/tavikp-user-XXXXXX"));
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("kept.stl"));
    QVERIFY(writeFile(path, "solid kept\n"));
    QCOMPARE(::chmod(path.toUtf8().constData(), 0444), 0);
    QCOMPARE(::chmod(folder.path().toUtf8().constData(), 0777), 0);
    // Root would write anything; the user the test makes unprivileged may not.
    int code = 0;
    {
      const tavikp::test::ScopedUnprivilegedUser user;
      if (::geteuid() == 0) QSKIP("root cannot become an unprivileged user here");
      FileReplacement file(path);
      QVERIFY(!file.open());
      code = file.errorCode();
    }
    QCOMPARE(code, EACCES);
    QCOMPARE(readFile(path), QByteArray("solid kept\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.stl")});
  }
};

TAVIKP_REGISTER_TEST(FileReplacementTest);
#include "FileReplacementTest.moc"
