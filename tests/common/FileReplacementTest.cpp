#include "tests/support/TestSupport.h"

#include "common/FileReplacement.h"
#include "common/PathFinder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// A private file of the unprivileged user's, in a folder of its own that only it may
// enter, as a home folder holds one.
class UsersPrivateFile {
public:
  explicit UsersPrivateFile(const QByteArray& content) : folder(0700)
  {
    path = folder.filePath(QStringLiteral("private.gcode"));
    const unsigned user = tavikp::test::ScopedUnprivilegedUser::userId();
    const unsigned group = tavikp::test::ScopedUnprivilegedUser::groupId();
    valid = folder.isValid() && ::chown(folder.path().toUtf8().constData(), user, group) == 0 &&
            writeFile(path, content) && ::chown(path.toUtf8().constData(), user, group) == 0 &&
            ::chmod(path.toUtf8().constData(), 0600) == 0;
  }
  bool isValid() const { return valid; }
  ReachableFolder folder;
  QString path;

private:
  bool valid = false;
};

// A symbolic link at `link` to `target`, owned by `owner`.
bool makeLink(const QString& target, const QString& link, uid_t owner)
{
  const QByteArray name = link.toUtf8();
  return ::symlink(target.toUtf8().constData(), name.constData()) == 0 && ::lchown(name.constData(), owner, owner) == 0;
}

// The copies of `name`'s old content left in `folder`.
QStringList copiesOf(const QString& folder, const QString& name)
{
  return QDir(folder).entryList({name + QStringLiteral(".old.*")}, QDir::Files | QDir::Hidden);
}

// How a save of `content` over `path` ended.
struct Saved {
  bool saved = false;
  bool inPlace = false;
  int code = 0;
};

// Saves `content` over `path` as a save that may write in place does; with `asUser`, as
// the unprivileged user.
Saved saveAs(const QString& path, const QByteArray& content, bool asUser)
{
  std::optional<tavikp::test::ScopedUnprivilegedUser> user;
  if (asUser) user.emplace();
  Saved result;
  if (asUser && !user->switched()) return result;
  FileReplacement file(path, FileReplacement::Fallback::InPlaceWhenRefused);
  result.saved = file.open() && file.write(content.constData(), content.size()) && file.commit();
  result.inPlace = file.isInPlace();
  result.code = file.errorCode();
  return result;
}

// Where a save meets another user's file that anyone may write, `name`, in a sticky folder
// that all share, as /tmp: on a file system of the kind given (-1: the test folder's own),
// and, while one lives, a data folder of the unprivileged user's for the copies of old
// content. On overlayfs the folder and the file are in its lower layer.
class SharedFileOn {
public:
  SharedFileOn(int kind, const QString& name, const QByteArray& content)
  {
    using tavikp::test::ScopedFileSystem;
    QString root = own.path();
    if (kind >= 0) {
      system.emplace(static_cast<ScopedFileSystem::Kind>(kind));
      // overlayfs shows the lower layer as it was when mounted.
      if (kind == int(ScopedFileSystem::Kind::Overlay)) root = system->lower();
      else if (!system->mount()) return;
      else root = system->path();
    }
    const QString folder = root + QStringLiteral("/shared");
    if (!QDir().mkpath(folder) || ::chmod(folder.toUtf8().constData(), 01777) != 0 ||
        !writeOthersFile(folder + QLatin1Char('/') + name, content))
      return;
    if (kind == int(ScopedFileSystem::Kind::Overlay)) {
      if (!system->mount()) return;
      root = system->path();
    }
    path = root + QStringLiteral("/shared/") + name;
    valid = own.isValid() && data.isValid();
  }
  bool isValid() const { return valid; }
  // Why the file system could not be had.
  QString whyNot() const { return system ? system->whyNot() : QString(); }

  std::optional<tavikp::test::ScopedFileSystem> system;
  ReachableFolder own{0755};
  ReachableFolder data{0777};
  PathFinder::ScopedInstance dataFolder{data.path()};
  QString path;

private:
  bool valid = false;
};

// Waits until the clock has gone on to its next second: a file system that keeps times to
// the second only shows a change after that.
void waitForTheNextSecond()
{
  const std::time_t now = std::time(nullptr);
  while (std::time(nullptr) == now) QThread::msleep(20);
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
      failure = {file.target(), file.errorCode(), {}};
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
  // temporary file is the user's own until it takes the target's mode at the end, or, for a
  // new file, the mode the umask gives.
  void temporaryFileShowsNoMoreThanTheTarget_data()
  {
    QTest::addColumn<unsigned>("mode");  // 0: no older file; the new one is made under a umask of 022
    QTest::newRow("private file") << 0600u;
    QTest::newRow("group may read") << 0640u;
    QTest::newRow("anyone may read") << 0644u;
    QTest::newRow("no older file") << 0u;
  }
  void temporaryFileShowsNoMoreThanTheTarget()
  {
    QFETCH(unsigned, mode);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("secret.gcode"));
    const mode_t umaskBefore = ::umask(022);
    const auto restoreUmask = qScopeGuard([&] { ::umask(umaskBefore); });
    const bool older = mode != 0;
    if (older) {
      QVERIFY(writeFile(path, "old\n"));
      QCOMPARE(::chmod(path.toUtf8().constData(), mode), 0);
    } else {
      mode = 0644;  // what a new file gets under that umask
    }
    const QByteArray content(300000, 'S');
    FileReplacement file(path);
    QVERIFY(file.open());
    QVERIFY(file.write(content.constData(), content.size()));
    const QStringList entries = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QCOMPARE(entries.size(), older ? 2 : 1);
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

  // In a sticky folder that others may write, a link is followed only when it is the
  // saver's own or the folder owner's: another user's link could lead the save to any of
  // the saver's files. It is refused whatever the system's own protection of such links.
  void linkInASharedFolderIsFollowedOnlyFromTrustedOwners_data()
  {
    QTest::addColumn<QString>("owner");  // of the link in the shared folder
    QTest::addColumn<bool>("chain");     // the name typed is the saver's own link to that link
    QTest::addColumn<bool>("followed");
    QTest::newRow("another user's link: refused") << "another user" << false << false;
    QTest::newRow("the saver's own link to another user's: refused") << "another user" << true << false;
    QTest::newRow("the saver's own link: followed") << "saver" << false << true;
    QTest::newRow("the folder owner's link: followed") << "folder owner" << false << true;
    QTest::newRow("the saver's own link to the folder owner's: followed") << "folder owner" << true << true;
  }
  void linkInASharedFolderIsFollowedOnlyFromTrustedOwners()
  {
    QFETCH(QString, owner);
    QFETCH(bool, chain);
    QFETCH(bool, followed);
    if (::geteuid() != 0) QSKIP("only root can make another user's link and the unprivileged user");
    const SharedPlace place;
    QVERIFY(place.isValid());
    const QByteArray mine("; the saver's own private job\n");
    const UsersPrivateFile saversFile(mine);
    QVERIFY(saversFile.isValid());
    struct stat folder {};
    QCOMPARE(::stat(place.shared.path().toUtf8().constData(), &folder), 0);
    const uid_t saver = tavikp::test::ScopedUnprivilegedUser::userId();
    const uid_t linkOwner = owner == QLatin1String("saver")          ? saver
                            : owner == QLatin1String("folder owner") ? folder.st_uid
                                                                     : kOtherUser;
    const QString planted = place.shared.filePath(QStringLiteral("out.gcode"));
    QVERIFY(makeLink(saversFile.path, planted, linkOwner));
    const QString typed = chain ? saversFile.folder.filePath(QStringLiteral("latest.gcode")) : planted;
    if (chain) QVERIFY(makeLink(planted, typed, saver));
    const QByteArray content(100000, 'J');
    bool saved = false;
    int code = 0;
    QString end;
    int endCause = 0;
    {
      const tavikp::test::ScopedUnprivilegedUser user;
      QVERIFY(user.switched());
      // The question before a save names the file the links lead to, or the refusal.
      end = FileReplacement::endOfLinks(typed, &endCause);
      FileReplacement file(typed, FileReplacement::Fallback::InPlaceWhenRefused);
      saved = file.open() && file.write(content.constData(), content.size()) && file.commit();
      code = file.errorCode();
    }
    QCOMPARE(readFile(saversFile.path), followed ? content : mine);
    QCOMPARE(saved, followed);
    QCOMPARE(code, followed ? 0 : int(FileReplacement::ForeignLink));
    QCOMPARE(endCause, followed ? 0 : int(FileReplacement::ForeignLink));
    if (followed) QCOMPARE(end, saversFile.path);
    struct stat now {};
    QCOMPARE(::stat(saversFile.path.toUtf8().constData(), &now), 0);
    QCOMPARE(now.st_mode & 07777, 0600u);
    QCOMPARE(now.st_uid, saver);
    QVERIFY(QFileInfo(planted).isSymLink());
    if (chain) QVERIFY(QFileInfo(typed).isSymLink());
    QCOMPARE(QDir(place.shared.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("out.gcode")});
    const QStringList own = chain ? QStringList{QStringLiteral("latest.gcode"), QStringLiteral("private.gcode")}
                                  : QStringList{QStringLiteral("private.gcode")};
    QCOMPARE(QDir(saversFile.folder.path())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name),
             own);
  }

  // A write in place that does not end puts the old content back through the descriptor it
  // wrote through. The file's owner may meanwhile put a link to one of the saver's files
  // in its place: that file is never written.
  void oldContentGoesBackOnlyToTheFileTheSaveOpened_data()
  {
    QTest::addColumn<bool>("fullDisk");  // else the save is discarded, as on Cancel
    QTest::newRow("discarded") << false;
    QTest::newRow("disk full") << true;
  }
  void oldContentGoesBackOnlyToTheFileTheSaveOpened()
  {
    QFETCH(bool, fullDisk);
    if (::geteuid() != 0) QSKIP("only root can make another user's file and the unprivileged user");
    const SharedPlace place;
    QVERIFY(place.isValid());
    // The other user's own shared folder, which the system would follow that user's links in.
    QCOMPARE(::chown(place.shared.path().toUtf8().constData(), kOtherUser, kOtherUser), 0);
    const QString path = place.shared.filePath(QStringLiteral("shared.gcode"));
    QByteArray old(50000, 'o');
    old.prepend("; another user's job\n");
    QVERIFY(writeOthersFile(path, old));
    const QByteArray mine("; the saver's own private job\n");
    const UsersPrivateFile saversFile(mine);
    QVERIFY(saversFile.isValid());
    const QByteArray content(300000, 'N');
    std::optional<tavikp::test::ScopedUnprivilegedUser> user;
    user.emplace();
    QVERIFY(user->switched());
    FileReplacement file(path, FileReplacement::Fallback::InPlaceWhenRefused);
    QVERIFY(file.open());
    QVERIFY(file.isInPlace());
    QVERIFY(file.write(content.constData(), content.size()));
    // The owner swaps the file for a link to the saver's file.
    user.reset();
    const QString swap = place.shared.filePath(QStringLiteral("swap"));
    QVERIFY(makeLink(saversFile.path, swap, kOtherUser));
    QCOMPARE(::rename(swap.toUtf8().constData(), path.toUtf8().constData()), 0);
    user.emplace();
    QVERIFY(user->switched());
    if (fullDisk)
      QVERIFY(!tavikp::test::onFullDisk(310000, [&] { return file.write(content.constData(), content.size()); }));
    else
      file.discard();
    const int restoreFailure = file.restoreErrorCode();
    const QString kept = file.keptCopy();
    user.reset();
    QCOMPARE(restoreFailure, 0);
    QVERIFY(kept.isEmpty());
    QCOMPARE(readFile(saversFile.path), mine);
    struct stat now {};
    QCOMPARE(::stat(saversFile.path.toUtf8().constData(), &now), 0);
    QCOMPARE(now.st_size, static_cast<off_t>(mine.size()));
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(copiesOf(place.data.path(), QStringLiteral("shared.gcode")), QStringList());
  }

  // Two saves that write one file in place at the same time: the second is refused as in
  // use while the first writes, whether it would write in place too or replace the file
  // (its owner may), and the file holds what the save that was told it succeeded wrote.
  void twoSavesOfOneFileDoNotMix_data()
  {
    QTest::addColumn<bool>("secondByOwner");  // the file's owner replaces it, else another writes in place
    QTest::newRow("two writes in place") << false;
    QTest::newRow("a write in place and the owner's replacement") << true;
  }
  void twoSavesOfOneFileDoNotMix()
  {
    QFETCH(bool, secondByOwner);
    if (::geteuid() != 0) QSKIP("only root can make another user's file and the unprivileged user");
    const SharedPlace place;
    QVERIFY(place.isValid());
    const QString path = place.shared.filePath(QStringLiteral("shared.gcode"));
    QVERIFY(writeOthersFile(path, QByteArray("; another user's job\n") + QByteArray(40000, 'o')));
    const QByteArray first(400000, 'A');
    const QByteArray second(300000, 'B');
    const int half = first.size() / 2;
    std::optional<tavikp::test::ScopedUnprivilegedUser> user;
    user.emplace();
    QVERIFY(user->switched());
    FileReplacement one(path, FileReplacement::Fallback::InPlaceWhenRefused);
    QVERIFY(one.open());
    QVERIFY(one.isInPlace());
    QVERIFY(one.write(first.constData(), half));
    // The second save runs whole while the first is half written.
    if (secondByOwner) user.reset();
    FileReplacement two(path, FileReplacement::Fallback::InPlaceWhenRefused);
    const bool secondSaved = two.open() && two.write(second.constData(), second.size()) && two.commit();
    const int secondCode = two.errorCode();
    if (!user) user.emplace();
    const bool firstSaved = one.write(first.constData() + half, first.size() - half) && one.commit();
    const int firstCode = one.errorCode();
    user.reset();

    const QByteArray now = readFile(path);
    QVERIFY2(firstSaved || secondSaved, "neither save was told it succeeded");
    // A save told it succeeded finds its content there, whole.
    if (firstSaved) QCOMPARE(now, first);
    if (secondSaved) QCOMPARE(now, second);
    // A save told it failed is told the cause that happened.
    if (!firstSaved) QCOMPARE(firstCode, int(FileReplacement::InUse));
    if (!secondSaved) QCOMPARE(secondCode, int(FileReplacement::InUse));
    QCOMPARE(QDir(place.shared.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("shared.gcode")});
    QCOMPARE(copiesOf(place.data.path(), QStringLiteral("shared.gcode")), QStringList());
  }

  // The cause of every failure is in the window's language: none is the system's own
  // English text, which no translation reaches, and none is a bare key.
  void everyCauseIsInTheWindowsLanguage_data()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("code");
    const int codes[] = {EACCES,
                         EPERM,
                         ENOSPC,
                         EDQUOT,
                         EMFILE,
                         ENFILE,
                         EROFS,
                         EISDIR,
                         ENOENT,
                         ENOTDIR,
                         ELOOP,
                         ENAMETOOLONG,
                         EFBIG,
                         EIO,
                         EINVAL,
                         EXDEV,
                         ETXTBSY,
                         0,
                         int(FileReplacement::ForeignLink),
                         int(FileReplacement::InUse),
                         int(FileReplacement::SameFile),
                         int(FileReplacement::NotAFile),
                         int(FileReplacement::HeldElsewhere),
                         int(FileReplacement::OtherFile),
                         int(FileReplacement::Changed),
                         int(FileReplacement::NameTaken)};
    for (const char* language : {"en", "ko", "zh", "fr", "es", "ja", "de"})
      for (int code : codes)
        QTest::newRow(qPrintable(QStringLiteral("%1, code %2").arg(QLatin1String(language)).arg(code)))
            << QString::fromLatin1(language) << code;
  }
  void everyCauseIsInTheWindowsLanguage()
  {
    QFETCH(QString, language);
    QFETCH(int, code);
    QTranslator translator;
    QVERIFY(translator.load(tavikp::test::buildDir() + QStringLiteral("/bin/languages/tavikp_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    const QString cause = fileErrorCause(code);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(!cause.isEmpty());
    QVERIFY2(!cause.contains(QLatin1String("FileCause_")), qPrintable(cause));
    const QString system = QString::fromLocal8Bit(std::strerror(code != 0 ? code : EIO));
    QVERIFY2(!cause.contains(system), qPrintable(cause));
  }

  // What another program did to a file is told apart in every language: it changed the
  // file asked about, put another in its place, or took a name that was free, of which no
  // question was asked.
  void causesOfAnotherProgramAreToldApart_data()
  {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "ko", "zh", "fr", "es", "ja", "de"}) QTest::newRow(language) << language;
  }
  void causesOfAnotherProgramAreToldApart()
  {
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(tavikp::test::buildDir() + QStringLiteral("/bin/languages/tavikp_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    QStringList causes{fileErrorCause(FileReplacement::Changed), fileErrorCause(FileReplacement::OtherFile),
                       fileErrorCause(FileReplacement::NameTaken)};
    QCoreApplication::removeTranslator(&translator);
    for (const QString& cause : causes) QVERIFY2(!cause.contains(QLatin1String("FileCause_")), qPrintable(cause));
    QCOMPARE(causes.removeDuplicates(), 0);
    QVERIFY(FileReplacement::changedElsewhere(FileReplacement::NameTaken));
    QVERIFY(!FileReplacement::changedElsewhere(EACCES));
  }

  // A name as long as the file system takes: the temporary file beside it and the copy of
  // its old content are named to fit, so the save is not refused as too long.
  void longestNameIsSaved_data()
  {
    QTest::addColumn<int>("length");  // bytes of the file name
    QTest::addColumn<bool>("inPlace");  // another user's file in a sticky folder, written in place
    QTest::addColumn<bool>("wide");     // the name ends in characters of three bytes each
    QTest::newRow("249 bytes, replaced") << 249 << false << false;
    QTest::newRow("255 bytes, replaced") << 255 << false << false;
    QTest::newRow("250 bytes of wide characters, replaced") << 250 << false << true;
    QTest::newRow("250 bytes, written in place") << 250 << true << false;
  }
  void longestNameIsSaved()
  {
    QFETCH(int, length);
    QFETCH(bool, inPlace);
    QFETCH(bool, wide);
    if (inPlace && ::geteuid() != 0) QSKIP("only root can make another user's file and the unprivileged user");
    const SharedPlace place;
    QVERIFY(place.isValid());
    QString name = QStringLiteral(".gcode");
    if (wide)
      while (name.toUtf8().size() + 3 <= length) name.prepend(QChar(0xAC00));
    while (name.toUtf8().size() < length) name.prepend(QLatin1Char('j'));
    QCOMPARE(name.toUtf8().size(), length);
    const QString path = place.shared.filePath(name);
    const QByteArray old("; the earlier job\n");
    QVERIFY(inPlace ? writeOthersFile(path, old) : writeFile(path, old));
    const QByteArray content(100000, 'L');
    const Saved result = saveAs(path, content, inPlace);
    QVERIFY2(result.saved, qPrintable(fileErrorCause(result.code)));
    QCOMPARE(result.inPlace, inPlace);
    QCOMPARE(readFile(path), content);
    QCOMPARE(QDir(place.shared.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    QCOMPARE(QDir(place.data.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
  }

  // The copy of the old content of a file written in place keeps its holes: another
  // user's large sparse file costs the saver no more room than its data, and comes back
  // as it was, holes and all.
  void copyOfASparseFileKeepsItsHoles()
  {
    if (::geteuid() != 0) QSKIP("only root can make another user's file and the unprivileged user");
    const SharedPlace place;
    QVERIFY(place.isValid());
    const QString path = place.shared.filePath(QStringLiteral("sparse.gcode"));
    const QByteArray head("; data at the start\n");
    const QByteArray tail("; data at the end\n");
    constexpr off_t kSize = off_t(256) << 20;
    QVERIFY(writeOthersFile(path, head));
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadWrite));
      QVERIFY(file.seek(kSize - tail.size()));
      QCOMPARE(file.write(tail), qint64(tail.size()));
    }
    struct stat before {};
    QCOMPARE(::stat(path.toUtf8().constData(), &before), 0);
    if (before.st_blocks * 512 >= kSize / 2) QSKIP("this file system keeps no holes");
    const QByteArray content(100000, 'S');
    blkcnt_t copyBlocks = -1;
    QString kept;
    {
      const tavikp::test::ScopedUnprivilegedUser user;
      QVERIFY(user.switched());
      FileReplacement file(path, FileReplacement::Fallback::InPlaceWhenRefused);
      QVERIFY(file.open());
      QVERIFY(file.isInPlace());
      const QStringList copies = copiesOf(place.data.path(), QStringLiteral("sparse.gcode"));
      QCOMPARE(copies.size(), 1);
      struct stat copy {};
      QCOMPARE(::stat(place.data.filePath(copies.first()).toUtf8().constData(), &copy), 0);
      QCOMPARE(copy.st_size, kSize);
      copyBlocks = copy.st_blocks;
      QVERIFY(file.write(content.constData(), content.size()));
      file.discard();
      kept = file.keptCopy();
    }
    QVERIFY(kept.isEmpty());
    QVERIFY2(copyBlocks * 512 < kSize / 16, qPrintable(QString::number(copyBlocks)));
    struct stat after {};
    QCOMPARE(::stat(path.toUtf8().constData(), &after), 0);
    QCOMPARE(after.st_size, kSize);
    QVERIFY2(after.st_blocks * 512 < kSize / 16, qPrintable(QString::number(after.st_blocks)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(head.size()), head);
    QVERIFY(file.seek(kSize / 2));
    QCOMPARE(file.read(4096), QByteArray(4096, '\0'));
    QVERIFY(file.seek(kSize - tail.size()));
    QCOMPARE(file.readAll(), tail);
    QCOMPARE(copiesOf(place.data.path(), QStringLiteral("sparse.gcode")), QStringList());
  }

  // A lock that another program holds on the file (a reader's shared lock, say) is told as
  // what it is, not as another save: a write in place is refused with that cause and
  // writes nothing; a replacement goes ahead, since the program keeps the file it holds.
  void lockOfAnotherProgramIsToldAsSuch_data()
  {
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<int>("lock");  // LOCK_SH or LOCK_EX
    // How that program locks: "flock", "lockf" (a POSIX record lock of the whole file),
    // "fcntl" (a POSIX record lock of a few bytes), "ofd" (an open-file-description lock).
    QTest::addColumn<QString>("kind");
    QTest::newRow("a reader's lock, written in place: refused") << true << int(LOCK_SH) << "flock";
    QTest::newRow("another program's exclusive lock, written in place: refused") << true << int(LOCK_EX) << "flock";
    QTest::newRow("a reader's lock, replaced: saved") << false << int(LOCK_SH) << "flock";
    QTest::newRow("lockf, written in place: refused") << true << int(LOCK_EX) << "lockf";
    QTest::newRow("a reader's record lock on a few bytes, written in place: refused")
        << true << int(LOCK_SH) << "fcntl";
    QTest::newRow("an open-file-description lock, written in place: refused") << true << int(LOCK_EX) << "ofd";
    QTest::newRow("lockf, replaced: saved") << false << int(LOCK_EX) << "lockf";
  }
  void lockOfAnotherProgramIsToldAsSuch()
  {
    QFETCH(bool, inPlace);
    QFETCH(int, lock);
    QFETCH(QString, kind);
    if (inPlace && ::geteuid() != 0) QSKIP("only root can make another user's file and the unprivileged user");
    const SharedPlace place;
    QVERIFY(place.isValid());
    const QString path = place.shared.filePath(QStringLiteral("read.gcode"));
    const QByteArray old("; the job another program reads\n");
    QVERIFY(inPlace ? writeOthersFile(path, old) : writeFile(path, old));
    // Another program's lock: a process of its own, as `flock -s file sleep` takes it.
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t holder = ::fork();
    QVERIFY(holder >= 0);
    if (holder == 0) {
      const bool shared = lock == LOCK_SH;
      const int fd = ::open(path.toUtf8().constData(), shared ? O_RDONLY : O_RDWR);
      struct flock record {};
      record.l_type = shared ? F_RDLCK : F_WRLCK;
      record.l_whence = SEEK_SET;
      record.l_start = 10;
      record.l_len = kind == QLatin1String("fcntl") ? 5 : 0;
      bool locked = false;
      if (fd >= 0 && kind == QLatin1String("flock")) locked = ::flock(fd, lock) == 0;
      if (fd >= 0 && kind == QLatin1String("lockf")) locked = ::lockf(fd, F_TLOCK, 0) == 0;
      if (fd >= 0 && kind == QLatin1String("fcntl")) locked = ::fcntl(fd, F_SETLK, &record) == 0;
      if (fd >= 0 && kind == QLatin1String("ofd")) locked = ::fcntl(fd, F_OFD_SETLK, &record) == 0;
      const char done = locked ? 'y' : 'n';
      (void)!::write(ready[1], &done, 1);
      ::pause();
      ::_exit(0);
    }
    const auto release = qScopeGuard([&] {
      ::kill(holder, SIGKILL);
      ::waitpid(holder, nullptr, 0);
      ::close(ready[0]);
      ::close(ready[1]);
    });
    char held = 0;
    QCOMPARE(::read(ready[0], &held, 1), ssize_t(1));
    QCOMPARE(held, 'y');
    const QByteArray content(100000, 'R');
    const Saved result = saveAs(path, content, inPlace);
    QCOMPARE(result.saved, !inPlace);
    QCOMPARE(result.code, inPlace ? int(FileReplacement::HeldElsewhere) : 0);
    QCOMPARE(readFile(path), inPlace ? old : content);
    QCOMPARE(copiesOf(place.data.path(), QStringLiteral("read.gcode")), QStringList());
  }

  // The user answered the question whether to replace a file; before the write, the
  // folder's owner put a link to one of the user's private files in its place, or a file
  // where there was none. The answer holds only for the file it named: nothing is
  // written, and the cause says the name leads elsewhere.
  void answerHoldsOnlyForTheFileItNamed_data()
  {
    QTest::addColumn<bool>("existed");  // a file was there when the user was asked
    QTest::addColumn<bool>("sticky");   // the folder is sticky, as /tmp; else open to the user
    QTest::newRow("replaced by a link") << true << false;
    QTest::newRow("replaced by a link in a sticky folder") << true << true;
    QTest::newRow("a link where no file was") << false << false;
  }
  void answerHoldsOnlyForTheFileItNamed()
  {
    QFETCH(bool, existed);
    QFETCH(bool, sticky);
    if (::geteuid() != 0) QSKIP("only root can make another user's folder and the unprivileged user");
    const SharedPlace place;
    QVERIFY(place.isValid());
    // A folder of another user's, which the system trusts that user's links in.
    QCOMPARE(::chown(place.shared.path().toUtf8().constData(), kOtherUser, kOtherUser), 0);
    QCOMPARE(::chmod(place.shared.path().toUtf8().constData(), sticky ? 01777 : 0777), 0);
    const QString path = place.shared.filePath(QStringLiteral("q.gcode"));
    if (existed) QVERIFY(writeOthersFile(path, "; the job the user was asked about\n"));
    const QByteArray mine("; the saver's thesis\n");
    const UsersPrivateFile saversFile(mine);
    QVERIFY(saversFile.isValid());
    std::optional<tavikp::test::ScopedUnprivilegedUser> user;
    user.emplace();
    QVERIFY(user->switched());
    const FileReplacement::Answer answer = FileReplacement::answerFor(path);
    user.reset();
    QCOMPARE(answer.existed, existed);
    // The folder's owner swaps the file for a link to the saver's file.
    const QString swap = place.shared.filePath(QStringLiteral("swap"));
    QVERIFY(makeLink(saversFile.path, swap, kOtherUser));
    QCOMPARE(::rename(swap.toUtf8().constData(), path.toUtf8().constData()), 0);
    const QByteArray content(100000, 'G');
    bool saved = false;
    int code = 0;
    user.emplace();
    QVERIFY(user->switched());
    {
      FileReplacement file(path, FileReplacement::Fallback::InPlaceWhenRefused, &answer);
      saved = file.open() && file.write(content.constData(), content.size()) && file.commit();
      code = file.errorCode();
    }
    user.reset();
    QVERIFY(!saved);
    QCOMPARE(code, existed ? int(FileReplacement::OtherFile) : int(FileReplacement::NameTaken));
    QCOMPARE(readFile(saversFile.path), mine);
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(QDir(place.shared.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("q.gcode")});
    QCOMPARE(QDir(place.data.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
  }

  // The answer given about the file there still lets the save write it.
  void answerForTheFileThereLetsTheSaveWrite_data()
  {
    QTest::addColumn<bool>("existed");
    QTest::newRow("a file was there") << true;
    QTest::newRow("no file was there") << false;
  }
  void answerForTheFileThereLetsTheSaveWrite()
  {
    QFETCH(bool, existed);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("q.gcode"));
    if (existed) QVERIFY(writeFile(path, "; old\n"));
    const FileReplacement::Answer answer = FileReplacement::answerFor(path);
    FileReplacement file(path, FileReplacement::Fallback::None, &answer);
    QVERIFY(file.open() && file.write("; new\n", 6) && file.commit());
    QCOMPARE(readFile(path), QByteArray("; new\n"));
  }

  // After the answer, the file is removed and another made under its name, which the
  // file system may well give the same inode (ext4 does, nearly every time); or a file is
  // put where there was none. Before the save opens it or while the new content is
  // written: either way the answer does not hold for the new file, which is not replaced.
  void fileMadeAgainUnderTheNameIsNotTheOneAnswered_data()
  {
    QTest::addColumn<bool>("existed");       // a file was there when the user was asked
    QTest::addColumn<bool>("whileWriting");  // made after the save opened, before it commits
    QTest::newRow("made again before the save") << true << false;
    QTest::newRow("made again while the save writes") << true << true;
    QTest::newRow("put where there was none, while the save writes") << false << true;
  }
  void fileMadeAgainUnderTheNameIsNotTheOneAnswered()
  {
    QFETCH(bool, existed);
    QFETCH(bool, whileWriting);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("q.gcode"));
    const QByteArray asked("; the job the user was asked about\n");
    if (existed) QVERIFY(writeFile(path, asked));
    const FileReplacement::Answer answer = FileReplacement::answerFor(path);
    QCOMPARE(answer.existed, existed);
    const QByteArray other("; another job, made under the name since\n");
    const auto makeAgain = [&] { return (!existed || QFile::remove(path)) && writeFile(path, other); };
    if (!whileWriting) QVERIFY(makeAgain());
    const QByteArray content(100000, 'G');
    bool saved = false;
    int code = 0;
    {
      FileReplacement file(path, FileReplacement::Fallback::InPlaceWhenRefused, &answer);
      saved = file.open() && file.write(content.constData(), content.size());
      if (whileWriting) QVERIFY(makeAgain());
      saved = saved && file.commit();
      code = file.errorCode();
    }
    QVERIFY(!saved);
    QCOMPARE(code, existed ? int(FileReplacement::OtherFile) : int(FileReplacement::NameTaken));
    QCOMPARE(readFile(path), other);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("q.gcode")});
  }

  // After the answer, another program changes the file the user was asked about where it
  // is: its content at the same size, or only its mode. It is not replaced, and the cause
  // says it was changed, not that the name leads to another file: also on file systems
  // that keep no birth time (ramfs, ext2) and on overlayfs, where the change copies the
  // file up from the lower layer and gives it a birth time of its own.
  void fileChangedAfterTheQuestionIsToldAsChanged_data()
  {
    using Kind = tavikp::test::ScopedFileSystem::Kind;
    QTest::addColumn<int>("system");    // -1: the test folder's own file system
    QTest::addColumn<bool>("modeOnly");  // else the content is overwritten at the same size
    QTest::addColumn<bool>("asUser");    // the unprivileged user saves, so in place
    QTest::newRow("own file system, content") << -1 << false << false;
    QTest::newRow("own file system, mode") << -1 << true << false;
    QTest::newRow("ramfs, content") << int(Kind::Ramfs) << false << false;
    QTest::newRow("ramfs, mode") << int(Kind::Ramfs) << true << false;
    QTest::newRow("ramfs, mode, written in place") << int(Kind::Ramfs) << true << true;
    QTest::newRow("ext2, content") << int(Kind::Ext2) << false << false;
    QTest::newRow("ext2, mode") << int(Kind::Ext2) << true << false;
    QTest::newRow("overlayfs lower layer, content") << int(Kind::Overlay) << false << false;
    QTest::newRow("overlayfs lower layer, mode") << int(Kind::Overlay) << true << false;
    QTest::newRow("overlayfs lower layer, content, written in place") << int(Kind::Overlay) << false << true;
  }
  void fileChangedAfterTheQuestionIsToldAsChanged()
  {
    QFETCH(int, system);
    QFETCH(bool, modeOnly);
    QFETCH(bool, asUser);
    if (::geteuid() != 0) QSKIP("only root can mount a file system, make another user's file and the unprivileged user");
    const QByteArray asked("; the job the user was asked about\n");
    const SharedFileOn place(system, QStringLiteral("q.gcode"), asked);
    if (!place.isValid()) QSKIP(qPrintable(QStringLiteral("no such file system here: ") + place.whyNot()));
    std::optional<tavikp::test::ScopedUnprivilegedUser> user;
    if (asUser) user.emplace();
    if (asUser) QVERIFY(user->switched());
    const FileReplacement::Answer answer = FileReplacement::answerFor(place.path);
    user.reset();
    QVERIFY(answer.existed);
    // ext2 with small inodes keeps its times to the second, and ramfs takes them from a
    // coarse clock: a change as quick as a test's would not show, as none after a user's
    // reading of the question fails to.
    using Kind = tavikp::test::ScopedFileSystem::Kind;
    if (system == int(Kind::Ext2) || system == int(Kind::Ramfs)) waitForTheNextSecond();
    const QByteArray changed("; another program's job, same size\n");
    QCOMPARE(changed.size(), asked.size());
    if (modeOnly) {
      QCOMPARE(::chmod(place.path.toUtf8().constData(), 0646), 0);
    } else {
      QFile file(place.path);
      QVERIFY(file.open(QIODevice::ReadWrite));
      QCOMPARE(file.write(changed), qint64(changed.size()));
    }
    const QByteArray there = modeOnly ? asked : changed;
    const QByteArray content(100000, 'G');
    bool saved = false;
    bool inPlace = false;
    int code = 0;
    if (asUser) user.emplace();
    {
      FileReplacement file(place.path, FileReplacement::Fallback::InPlaceWhenRefused, &answer);
      saved = file.open() && file.write(content.constData(), content.size()) && file.commit();
      inPlace = file.isInPlace();
      code = file.errorCode();
    }
    user.reset();
    QVERIFY(!saved);
    QVERIFY(!inPlace);
    QCOMPARE(code, int(FileReplacement::Changed));
    QVERIFY(fileErrorCause(code) != fileErrorCause(FileReplacement::OtherFile));
    QCOMPARE(readFile(place.path), there);
    QCOMPARE(QDir(QFileInfo(place.path).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("q.gcode")});
    QCOMPARE(copiesOf(place.data.path(), QStringLiteral("q.gcode")), QStringList());
  }

  // A save the user confirmed over a file still in overlayfs's lower layer succeeds the
  // first time, whether it renames its file over it or writes it in place: the save's own
  // open for writing copies the file up, which gives it a new birth and change time; that
  // is no change by another program.
  void confirmedSaveOverALowerLayerFileSucceeds_data()
  {
    QTest::addColumn<bool>("asUser");  // the unprivileged user saves, so in place
    QTest::newRow("renamed over it") << false;
    QTest::newRow("written in place") << true;
  }
  void confirmedSaveOverALowerLayerFileSucceeds()
  {
    QFETCH(bool, asUser);
    if (::geteuid() != 0) QSKIP("only root can mount overlayfs, make another user's file and the unprivileged user");
    const SharedFileOn place(int(tavikp::test::ScopedFileSystem::Kind::Overlay), QStringLiteral("lower.gcode"),
                             "; the job in the lower layer\n");
    if (!place.isValid()) QSKIP(qPrintable(QStringLiteral("overlayfs cannot be mounted here: ") + place.whyNot()));
    const QByteArray content(100000, 'G');
    bool saved = false;
    bool inPlace = false;
    int code = 0;
    {
      std::optional<tavikp::test::ScopedUnprivilegedUser> user;
      if (asUser) user.emplace();
      if (asUser) QVERIFY(user->switched());
      const FileReplacement::Answer answer = FileReplacement::answerFor(place.path);
      FileReplacement file(place.path, FileReplacement::Fallback::InPlaceWhenRefused, &answer);
      saved = file.open() && file.write(content.constData(), content.size()) && file.commit();
      inPlace = file.isInPlace();
      code = file.errorCode();
    }
    QCOMPARE(code, 0);
    QVERIFY(saved);
    QCOMPARE(inPlace, asUser);
    QCOMPARE(readFile(place.path), content);
    QCOMPARE(copiesOf(place.data.path(), QStringLiteral("lower.gcode")), QStringList());
  }

  // Without a question (slicejob's output), a free name that another user takes in a
  // sticky folder while the save writes makes the rename fail: that is told as the name
  // taken meanwhile, not as a permission the user lacked nor as a file the user was asked
  // about, and the other file stays.
  void nameTakenWhileTheSaveWritesIsToldAsTaken()
  {
    if (::geteuid() != 0) QSKIP("only root can make another user's file and the unprivileged user");
    const SharedPlace place;
    QVERIFY(place.isValid());
    const QString path = place.shared.filePath(QStringLiteral("free.gcode"));
    const QByteArray content(100000, 'G');
    const QByteArray taken("; another user's job, made under the free name\n");
    bool saved = false;
    int code = 0;
    {
      std::optional<tavikp::test::ScopedUnprivilegedUser> user;
      user.emplace();
      QVERIFY(user->switched());
      FileReplacement file(path, FileReplacement::Fallback::InPlaceWhenRefused);
      saved = file.open() && file.write(content.constData(), content.size());
      user.reset();
      QVERIFY(writeOthersFile(path, taken));
      user.emplace();
      QVERIFY(user->switched());
      saved = saved && file.commit();
      code = file.errorCode();
    }
    QVERIFY(!saved);
    QCOMPARE(code, int(FileReplacement::NameTaken));
    QCOMPARE(readFile(path), taken);
    QCOMPARE(QDir(place.shared.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("free.gcode")});
  }

  // Files saved together are all written before any is replaced; when one cannot replace
  // its target after others did (here a file put under its name meanwhile), the failure
  // names it and those replaced before it, and the files after it stay as they were.
  void filesSavedTogetherTellWhichWereReplaced()
  {
    const QTemporaryDir folder;
    const QStringList targets{folder.filePath(QStringLiteral("s.stl")), folder.filePath(QStringLiteral("s_1.stl")),
                              folder.filePath(QStringLiteral("s_2.stl"))};
    const QByteArray old("solid the user's earlier file\n");
    QVERIFY(writeFile(targets[0], old));
    QVERIFY(writeFile(targets[2], old));
    std::vector<FileReplacement::Answer> answers;
    for (const QString& target : targets) answers.push_back(FileReplacement::answerFor(target));
    std::vector<std::unique_ptr<FileReplacement>> files;
    std::vector<FileReplacement*> order;
    const QByteArray content("solid new\n");
    for (int i = 0; i < targets.size(); ++i) {
      files.push_back(std::make_unique<FileReplacement>(targets[i], FileReplacement::Fallback::None,
                                                        &answers[std::size_t(i)]));
      order.push_back(files.back().get());
      QVERIFY(files.back()->open() && files.back()->write(content.constData(), content.size()));
    }
    const QByteArray taken("solid another user's file, made under the free name\n");
    QVERIFY(writeFile(targets[1], taken));
    FileFailure failure;
    QVERIFY(!FileReplacement::commitAll(order, &failure));
    QCOMPARE(failure.file, targets[1]);
    QCOMPARE(failure.code, int(FileReplacement::NameTaken));
    QCOMPARE(failure.replaced, QStringList{targets[0]});
    QCOMPARE(readFile(targets[0]), content);
    QCOMPARE(readFile(targets[1]), taken);
    QCOMPARE(readFile(targets[2]), old);
    files.clear();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("s.stl"), QStringLiteral("s_1.stl"), QStringLiteral("s_2.stl")}));
    // The words that tell it name the file replaced, in the window's language.
    QTranslator translator;
    QVERIFY(translator.load(tavikp::test::buildDir() + QStringLiteral("/bin/languages/tavikp_en.qm")));
    QCoreApplication::installTranslator(&translator);
    const QString told = replacedBeforeFailure(failure);
    const QString cause = fileErrorCause(failure.code);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(told.contains(QLatin1Char('\n') + targets[0] + QLatin1Char('\n')), qPrintable(told));
    // The cause stands beside that list: it does not say that nothing was written.
    QVERIFY2(!cause.contains(QLatin1String("nothing"), Qt::CaseInsensitive), qPrintable(cause));
    QVERIFY2(!told.contains(QLatin1String("FileMsg_")), qPrintable(told));
    QVERIFY(replacedBeforeFailure(FileFailure{targets[1], EIO, {}}).isEmpty());
  }

  // What refuses a save before anything is asked is what its open would meet: a folder
  // that takes no new file from the user (unless the save writes the file there in place),
  // a file the user may not write, another user's file in a sticky folder, a missing
  // folder. Checked against the open itself, as the unprivileged user.
  void refusalBeforeTheQuestionIsWhatTheSaveMeets_data()
  {
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<QString>("file");  // "" none, "mine" the user may write, "read-only", "other's"
    QTest::addColumn<bool>("inPlace");  // the save writes in place where it cannot rename
    QTest::addColumn<int>("refusal");
    QTest::newRow("free name, open folder") << 0777 << "" << false << 0;
    QTest::newRow("free name, closed folder") << 0555 << "" << false << EACCES;
    QTest::newRow("free name, closed folder, in place") << 0555 << "" << true << EACCES;
    QTest::newRow("file there, closed folder") << 0555 << "mine" << false << EACCES;
    QTest::newRow("file there, closed folder, in place") << 0555 << "mine" << true << 0;
    QTest::newRow("read-only file, open folder") << 0777 << "read-only" << true << EACCES;
    QTest::newRow("another user's file, sticky folder") << 01777 << "other's" << false << EPERM;
    QTest::newRow("another user's file, sticky folder, in place") << 01777 << "other's" << true << 0;
    QTest::newRow("missing folder") << -1 << "" << false << ENOENT;
  }
  void refusalBeforeTheQuestionIsWhatTheSaveMeets()
  {
    QFETCH(int, folderMode);
    QFETCH(QString, file);
    QFETCH(bool, inPlace);
    QFETCH(int, refusal);
    if (::geteuid() != 0) QSKIP("only root can make another user's file and the unprivileged user");
    const SharedPlace place;
    QVERIFY(place.isValid());
    const QString folder = place.shared.filePath(QStringLiteral("folder"));
    const QString path = folder + QStringLiteral("/q.stl");
    const QByteArray earlier("solid the file there\n");
    if (folderMode >= 0) {
      QVERIFY(QDir().mkdir(folder));
      if (file == QLatin1String("other's")) QVERIFY(writeOthersFile(path, earlier));
      if (file == QLatin1String("mine") || file == QLatin1String("read-only")) {
        QVERIFY(writeFile(path, earlier));
        QCOMPARE(::chmod(path.toUtf8().constData(), file == QLatin1String("mine") ? 0666 : 0444), 0);
      }
      QCOMPARE(::chmod(folder.toUtf8().constData(), mode_t(folderMode)), 0);
    }
    const auto fallback = inPlace ? FileReplacement::Fallback::InPlaceWhenRefused : FileReplacement::Fallback::None;
    int refused = -1;
    int opened = -1;
    {
      const tavikp::test::ScopedUnprivilegedUser user;
      QVERIFY(user.switched());
      refused = FileReplacement::refusalOf(path, fallback);
      FileReplacement save(path, fallback);
      opened = save.open() ? 0 : save.errorCode();
      save.discard();
    }
    QCOMPARE(refused, refusal);
    QCOMPARE(opened, refusal);
    if (!file.isEmpty()) QCOMPARE(readFile(path), earlier);
    if (folderMode >= 0) QCOMPARE(::chmod(folder.toUtf8().constData(), 0777), 0);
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
