#include "tests/support/TestSupport.h"

#include "common/Utilities.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class UtilitiesTest : public QObject {
  Q_OBJECT

private slots:
  void applicationFolderHoldsTheExecutable() {
    QCOMPARE(Utilities::PathInApplicationOwnDirectory(), QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
  }

  void fileExists_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::newRow("readable file") << "file" << true;
    QTest::newRow("empty file") << "empty" << true;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("folder") << "folder" << false;
  }
  void fileExists() {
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
  void failedCopyKeepsTarget_data() {
    QTest::addColumn<QString>("from");
    QTest::newRow("missing source") << "missing";
    QTest::newRow("source is a folder") << "folder";
  }
  void failedCopyKeepsTarget() {
    QFETCH(QString, from);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    QFile target(dir.filePath("target"));
    QVERIFY(target.open(QIODevice::WriteOnly) && target.write("precious") == 8);
    target.close();
    QVERIFY(!Utilities::CopyTofile(dir.filePath(from), dir.filePath("target")));
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("precious"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"target"});
  }

  void copiesLargeBinaryFile() {
    QTemporaryDir dir;
    QByteArray content;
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
