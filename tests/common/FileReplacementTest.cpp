#include "tests/support/TestSupport.h"

#include "common/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

}  // namespace

// A file replaced through FileReplacement keeps what an edit in place kept, and is
// replaced only when its new content is whole.
class FileReplacementTest : public QObject {
  Q_OBJECT

private slots:
  void replacesWholeAndKeepsModeAndLink_data()
  {
    QTest::addColumn<QString>("before");  // "none", "file" (mode 0640) or "link" to such a file
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("new file") << "none" << false << true;
    QTest::newRow("existing file keeps its mode") << "file" << false << true;
    QTest::newRow("symbolic link stays a link") << "link" << false << true;
    QTest::newRow("disk full: the file stays whole") << "file" << true << false;
    QTest::newRow("disk full: the link's file stays whole") << "link" << true << false;
  }
  void replacesWholeAndKeepsModeAndLink()
  {
    QFETCH(QString, before);
    QFETCH(bool, fullDisk);
    QFETCH(bool, replaced);
    const QTemporaryDir folder;
    const QString real = folder.filePath(QStringLiteral("real.gcode"));
    const QString chosen = before == QLatin1String("link") ? folder.filePath(QStringLiteral("link.gcode")) : real;
    const QByteArray old("the user's earlier file\n");
    if (before != QLatin1String("none")) {
      QVERIFY(writeFile(real, old));
      QCOMPARE(::chmod(real.toUtf8().constData(), 0640), 0);
    }
    if (before == QLatin1String("link")) QVERIFY(QFile::link(QStringLiteral("real.gcode"), chosen));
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
    if (before == QLatin1String("link")) QVERIFY(QFileInfo(chosen).isSymLink());
    const QStringList expected = before == QLatin1String("link")
                                     ? QStringList{QStringLiteral("link.gcode"), QStringLiteral("real.gcode")}
                                     : QStringList{QStringLiteral("real.gcode")};
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);
    if (!replaced) {
      QCOMPARE(failure.file, chosen);
      // The file-size limit that stands in for the full disk answers "file too large".
      QCOMPARE(failure.code, EFBIG);
    }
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
