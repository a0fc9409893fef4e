/*
 * Exercises setMatchList, which adds a pair of listed name and folder name to matchList for each
 * line of a model folder's list.ini, against a temporary tree, an absent folder and the default
 * location.
 */
#include "profile/ModelMatchList.h"
#include "tests/profile/ProfileTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace tavikp::profiletest;

using Pairs = std::vector<std::pair<QString, QString>>;

class ModelMatchListTest : public QObject {
  Q_OBJECT

private slots:
  void appendsOnePairPerLineOfEveryModelFolder()
  {
    QTemporaryDir profile;
    QVERIFY(QDir().mkpath(profile.filePath("F")));
    QVERIFY(QDir().mkpath(profile.filePath("b-model")));
    QVERIFY(QDir().mkpath(profile.filePath("No list")));
    // Here list.ini is itself a directory, so it must yield no pair.
    QVERIFY(QDir().mkpath(profile.filePath("Folder list/list.ini")));
    // A pipe would wait for a writer for ever.
    QVERIFY(QDir().mkpath(profile.filePath("Pipe list")));
    QVERIFY(::mkfifo(QFile::encodeName(profile.filePath("Pipe list/list.ini")).constData(), 0600) == 0);
    QVERIFY(writeFile(profile.filePath("F/list.ini"), "X\nY\n"));
    QVERIFY(writeFile(profile.filePath("b-model/list.ini"), "B One\r\nB \xC3\xA9\r\n"));
    QVERIFY(writeFile(profile.filePath("list.ini"), "not a model folder\n"));

    ModelMatchList list;
    // This entry must survive at the front, since the call appends and does not clear.
    list.matchList.emplace_back("Earlier", "E");
    list.setMatchList(profile.path() + "/");
    // Folders come in case-insensitive order: by byte value F (0x46) would precede b (0x62). Names
    // lose their carriage return, and lines keep their file order.
    const Pairs expected = {
        {"Earlier", "E"}, {"B One", "b-model"}, {QString::fromUtf8("B \xC3\xA9"), "b-model"}, {"X", "F"}, {"Y", "F"}};
    QCOMPARE(list.matchList, expected);
  }

  void missingProfileFolderAddsNothing()
  {
    ModelMatchList list;
    list.setMatchList(QDir::tempPath() + "/no-such-profile-folder-for-tavikp/");
    QVERIFY(list.matchList.empty());
  }

  void installedModelsAreFound()
  {
    ModelMatchList list;
    list.setMatchList();
    // Two names may map to one folder, so the folder name is no unique key.
    const Pairs expected = {
        {"TP-100", "TP-100"}, {"Tarvel TP-100", "TP-100"}, {"TP-200", "TP-200"}, {"Tarvel TP-200", "TP-200"}};
    QCOMPARE(list.matchList, expected);
  }
};

TAVIKP_REGISTER_TEST(ModelMatchListTest);
#include "ModelMatchListTest.moc"
