/*
 * Runs the file and text helpers of Utilities on real files and checks both the result they return
 * and what is left on disk. The file tests build their inputs in a QTemporaryDir of their own,
 * call one helper and read the folder back. Failure is brought about by a missing path, a folder
 * in place of a file, or a file-size limit around the call. Where a slot has a partner ending in
 * _data, Qt Test runs it once for each row of that table.
 */
#include "tests/support/TestSupport.h"

#include "common/Utilities.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {
// Runs `fn` with a 4 KiB file-size limit, which stands in for a full disk.
template <typename Fn>
bool onFullDisk(Fn fn)
{
  // The limit has to lie between the test sizes: 100 bytes must fit under it, while 10000 and
  // 100000 must not.
  return tavikp::test::onFullDisk(4096, fn);
}
}  // namespace

class UtilitiesTest : public QObject {
  Q_OBJECT

private slots:
  void applicationFolderHoldsTheExecutable()
  {
    QCOMPARE(Utilities::PathInApplicationOwnDirectory(),
             QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
  }

  void fileExists_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::newRow("readable file") << "file" << true;
    QTest::newRow("empty file") << "empty" << true;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("folder") << "folder" << false;
  }
  // Every row gets the same folder contents; the row only picks which name is asked about, and
  // "missing" is the one that is not created.
  void fileExists()
  {
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    QFile file(dir.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
    file.close();
    QFile empty(dir.filePath("empty"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    QCOMPARE(Utilities::IsFileExist(dir.filePath(name)), exists);
  }

  // A failed copy never leaves a half-written or emptied target behind.
  void failedCopyKeepsTarget_data()
  {
    QTest::addColumn<QString>("from");
    QTest::newRow("missing source") << "missing";
    QTest::newRow("source is a folder") << "folder";
  }
  void failedCopyKeepsTarget()
  {
    QFETCH(QString, from);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    QFile target(dir.filePath("target"));
    QVERIFY(target.open(QIODevice::WriteOnly) && target.write("precious") == 8);
    // Closing writes out QFile's buffer, so the old eight bytes are on disk before the copy is
    // tried.
    target.close();
    QVERIFY(!Utilities::CopyTofile(dir.filePath(from), dir.filePath("target")));
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("precious"));
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // also fail this; QDir::Files leaves out the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"target"});
  }

  // A copy cut short by a full disk is reported and never renamed over the target.
  void copyOntoFullDiskKeepsTarget()
  {
    QTemporaryDir dir;
    QFile source(dir.filePath("source"));
    QVERIFY(source.open(QIODevice::WriteOnly) && source.write(QByteArray(100000, 'x')) == 100000);
    source.close();
    QFile target(dir.filePath("target"));
    QVERIFY(target.open(QIODevice::WriteOnly) && target.write("precious") == 8);
    target.close();
    // Only the copy runs under the limit, since the 100000-byte source could not have been created
    // there.
    QVERIFY(!onFullDisk([&] { return Utilities::CopyTofile(dir.filePath("source"), dir.filePath("target")); }));
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("precious"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"source", "target"}));
  }

  void commitWholeChecksTheSize_data()
  {
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<bool>("committed");
    QTest::newRow("small file") << 100 << false << true;
    QTest::newRow("large file") << 100000 << false << true;
    QTest::newRow("small file, full disk") << 100 << true << true;
    QTest::newRow("large file, full disk") << 100000 << true << false;
    // 10000 bytes exceed the limit but may still sit in the write buffer when write() reports
    // success, so this failure can come to light as late as the commit.
    QTest::newRow("buffered file, full disk") << 10000 << true << false;
  }
  void commitWholeChecksTheSize()
  {
    QFETCH(int, bytes);
    QFETCH(bool, fullDisk);
    QFETCH(bool, committed);
    QTemporaryDir dir;
    const QByteArray content(bytes, 'y');
    auto save = [&] {
      QSaveFile file(dir.filePath("out"));
      // Leaving without a commit discards what was written, because QSaveFile moves its temporary
      // file into place only on commit.
      if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) return false;
      return Utilities::CommitWhole(file, content.size());
    };
    QCOMPARE(fullDisk ? onFullDisk(save) : save(), committed);
    QCOMPARE(QFileInfo::exists(dir.filePath("out")), committed);
    if (committed) QCOMPARE(QFileInfo(dir.filePath("out")).size(), qint64(bytes));
  }

  // Line breaks inside a name written into a line-based file become blanks; nothing else
  // changes, multi-byte UTF-8 included.
  void oneLine_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("plain") << "PLA 1.75" << QByteArray("PLA 1.75");
    QTest::newRow("line feed") << "TP-200\nG28" << QByteArray("TP-200 G28");
    // Each break character gives one blank, so the pair here becomes two and the three characters
    // of the next row become three.
    QTest::newRow("carriage return and line feed") << "a\r\nb" << QByteArray("a  b");
    QTest::newRow("only breaks") << "\n\r\n" << QByteArray("   ");
    QTest::newRow("tab and form feed stay") << "a\tb\fc" << QByteArray("a\tb\fc");
    // The expected literal is split after \xbc because a hex escape takes in every hex digit that
    // follows, and the f and d of "fdruck" are such digits.
    QTest::newRow("UTF-8") << QString::fromUtf8("Prüfdruck\n€")
                           << QByteArray(
                                  "Pr\xc3\xbc"
                                  "fdruck \xe2\x82\xac");
    QTest::newRow("empty") << "" << QByteArray();
  }
  void oneLine()
  {
    QFETCH(QString, text);
    QFETCH(QByteArray, line);
    QCOMPARE(QByteArray::fromStdString(Utilities::OneLine(text)), line);
    QCOMPARE(QByteArray::fromStdString(Utilities::OneLine(text.toStdString())), line);
  }

  // A whole-file write replaces the file only when every byte reached the disk; a failed
  // one leaves the old file and no temporary file behind.
  void writeWholeFile_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<bool>("written");
    QTest::newRow("replaces the file") << "target" << 100 << false << true;
    QTest::newRow("empty content") << "target" << 0 << false << true;
    QTest::newRow("new file") << "new" << 100 << false << true;
    QTest::newRow("full disk") << "target" << 100000 << true << false;
    QTest::newRow("missing folder") << "missing/target" << 100 << false << false;
  }
  void writeWholeFile()
  {
    QFETCH(QString, name);
    QFETCH(int, bytes);
    QFETCH(bool, fullDisk);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QFile old(dir.filePath("target"));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("precious") == 8);
    old.close();
    const QByteArray content(bytes, 'z');
    auto write = [&] { return Utilities::WriteWholeFile(dir.filePath(name), content.constData(), content.size()); };
    QCOMPARE(fullDisk ? onFullDisk(write) : write(), written);
    // After a failure the old target is read instead, since in the missing-folder row the given
    // name cannot exist.
    QFile file(dir.filePath(written ? name : QStringLiteral("target")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), written ? content : QByteArray("precious"));
    QStringList files{"target"};
    // The old target stays beside a file of another name, so the new-file row expects "new" and
    // "target", sorted as entryList returns them.
    if (written && name != "target") files << name;
    files.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
  }

  void copiesLargeBinaryFile()
  {
    QTemporaryDir dir;
    QByteArray content;
    // 7 and 256 have no common factor, so each run of 256 bytes holds every byte value once, zero
    // and line breaks included; a copy that treated the data as text would differ.
    for (int i = 0; i < 300000; ++i) content.append(char(i * 7 % 256));
    QFile source(dir.filePath("source"));
    QVERIFY(source.open(QIODevice::WriteOnly) && source.write(content) == content.size());
    source.close();
    QVERIFY(Utilities::CopyTofile(dir.filePath("source"), dir.filePath("target")));
    QFile target(dir.filePath("target"));
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), content);
  }
};

TAVIKP_REGISTER_TEST(UtilitiesTest);
#include "UtilitiesTest.moc"
