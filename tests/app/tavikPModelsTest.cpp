#include "app/tavikP.h"
#include "tests/app/ModelFiles.h"
#include "tests/app/ShownTexts.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/TestSupport.h"

#include "common/FileReplacement.h"
#include "common/SettingsStore.h"
#include "common/commonDialog.h"
#include "model/ModelIO.h"
#include "view/Viewer.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMap>
#include <QMimeData>
#include <QOpenGLWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using tavikp::test::readFile;
using tavikp::test::writeBox;
using tavikp::test::writeFile;

QString data(const QString& name) { return tavikp::test::dataDir() + QStringLiteral("/model/") + name; }

bool shown(const QString& key)
{
  const QString text = QCoreApplication::translate("tavikP", qPrintable(key));
  for (const QString& message : commonDialog::shownMessages())
    if (message.startsWith(text.section(QLatin1Char('%'), 0, 0))) return true;
  return false;
}

// Acts on the next Qt file dialog once it is up.
void onFileDialog(const std::function<void(QFileDialog*)>& act)
{
  QTimer::singleShot(20, [act] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      onFileDialog(act);
      return;
    }
    act(dialog);
  });
}

// Answers the next Qt file dialog with `name`, or cancels it when `name` is empty, and
// reports the name the dialog proposed.
void answerFileDialog(const QString& name, QString* proposed)
{
  onFileDialog([name, proposed](QFileDialog* dialog) {
    if (proposed && !dialog->selectedFiles().isEmpty()) *proposed = dialog->selectedFiles().first();
    if (name.isEmpty()) {
      dialog->reject();
    } else {
      tavikp::test::typeFileName(dialog, name);
      QMetaObject::invokeMethod(dialog, "accept");
    }
  });
}

}  // namespace

// Models brought into the window and written out of it.
class tavikPModelsTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder;

  static std::unique_ptr<tavikP> open() { return tavikp::test::openWindow(); }

  // Two models saved as STL under `name` by the window, every question answered Yes; the
  // window, whose language the messages the save showed are in, stays open.
  static std::unique_ptr<tavikP> saveTwoModelsAs(const QString& name)
  {
    auto window = open();
    window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    commonDialog::clearShownMessages();
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Yes);
    answerFileDialog(name, nullptr);
    window->SaveModelFile();
    return window;
  }

  // The window with a cube and a model of four boxes (written into `where`): the cube's
  // text fits below a disk limit of 6000 bytes, the second model's does not.
  static std::unique_ptr<tavikP> openWithCubeAndFourBoxes(const QString& where)
  {
    auto window = open();
    window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    const QString four = where + QStringLiteral("/four_boxes.stl");
    if (tavikp::test::writeBoxes(four,
                                 {{0, 0, 0, 5, 5, 5}, {10, 0, 0, 5, 5, 5}, {0, 10, 0, 5, 5, 5}, {10, 10, 0, 5, 5, 5}}))
      window->loadModelFile(four);
    return window;
  }

  QString box(const QString& name, double x, double y, double z)
  {
    const QString path = folder.path() + QLatin1Char('/') + name;
    if (!writeBox(path, x, y, z)) qWarning("cannot write %s", qPrintable(path));
    return path;
  }

private slots:
  void initTestCase()
  {
    commonDialog::setNonInteractive(true);
    SettingsStore::setValue(QStringLiteral("lang"), QStringLiteral("en"));
  }

  void init()
  {
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Default);
    commonDialog::clearShownMessages();
  }

  void loadsEveryFormat_data()
  {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("models");
    QTest::addColumn<int>("partsOfFirst");
    QTest::newRow("ASCII STL") << "cube_ascii.stl" << 1 << 1;
    QTest::newRow("binary STL") << "cube_binary.stl" << 1 << 1;
    QTest::newRow("ASCII PLY") << "cube_ascii.ply" << 1 << 1;
    QTest::newRow("binary PLY") << "cube_binary.ply" << 1 << 1;
    QTest::newRow("OBJ") << "cube_quads.obj" << 1 << 1;
    QTest::newRow("AMF, three objects, the first of two volumes") << "three_objects.amf" << 3 << 2;
    QTest::newRow("zipped AMF") << "three_objects_zipped.amf" << 3 << 2;
  }
  void loadsEveryFormat()
  {
    QFETCH(QString, file);
    QFETCH(int, models);
    QFETCH(int, partsOfFirst);
    auto window = open();
    window->loadModelFile(data(file));
    QCOMPARE(int(window->document().dataStorage.volumes.size()), models);
    QCOMPARE(int(window->document().dataStorage.volumes.front().parts.size()), partsOfFirst);
    for (const Volume& model : window->document().dataStorage.volumes)
      for (const VolumePart& part : model.parts) QCOMPARE(part.fileName, data(file));
    QCOMPARE(window->form().viewer->selectedVolume, models - 1);
    QVERIFY(!window->thinOverhangWarningHidden());
    QVERIFY(window->form().actionSave_model_file->isEnabled());
    QVERIFY(commonDialog::shownMessages().isEmpty());
  }

  void cancelledLoadLeavesTheSceneAsItWas()
  {
    // A binary STL big enough that the progress dialog shows before the read ends.
    const QString path = folder.path() + QStringLiteral("/big.stl");
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      const quint32 count = 400000;
      QByteArray bytes(80, ' ');
      bytes.append(reinterpret_cast<const char*>(&count), 4);
      QByteArray facet(50, '\0');
      for (quint32 i = 0; i < count; ++i) {
        float v[12] = {0,
                       0,
                       1,
                       float(i % 600) * 0.1f,
                       float(i / 600) * 0.1f,
                       0,
                       float(i % 600) * 0.1f + 0.1f,
                       float(i / 600) * 0.1f,
                       0,
                       float(i % 600) * 0.1f,
                       float(i / 600) * 0.1f + 0.1f,
                       0};
        memcpy(facet.data(), v, sizeof v);
        bytes.append(facet);
      }
      QVERIFY(file.write(bytes) == bytes.size());
    }
    auto window = open();
    window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    commonDialog::clearShownMessages();
    bool cancelled = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&cancelled] {
      auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
      if (auto* button = progress ? progress->findChild<QPushButton*>() : nullptr; button && !cancelled) {
        button->click();
        cancelled = true;
      }
    });
    poll.start(5);
    window->loadModelFile(path);
    poll.stop();
    QVERIFY(cancelled);
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 1);
    QVERIFY(commonDialog::shownMessages().isEmpty());
  }

  void loadingEmptiesTheToolPathPreview()
  {
    auto window = open();
    engine::LayerPathG layer;
    window->form().viewer->vboPath.addLayer(layer, 1);
    window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    QVERIFY(window->form().viewer->vboPath.layers.empty());
    QVERIFY(window->form().normalViewer->isChecked());
  }

  void failedLoadNamesTheFileAndKeepsTheScene_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing file") << "missing.stl" << QByteArray();
    QTest::newRow("unknown extension") << "notes.txt" << QByteArray("solid x\nendsolid x\n");
    QTest::newRow("damaged STL") << "broken.stl"
                                 << QByteArray("solid x\n  facet normal 0 0 0\n    outer loop\n      vertex 1 2\n");
  }
  void failedLoadNamesTheFileAndKeepsTheScene()
  {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = folder.path() + QLatin1Char('/') + name;
    if (!content.isEmpty()) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    auto window = open();
    window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    commonDialog::clearShownMessages();
    window->loadModelFile(path);
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 1);
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    QVERIFY2(commonDialog::shownMessages().first().contains(name), qPrintable(commonDialog::shownMessages().first()));
  }

  void sizeChecksAskAboutHugeAndTinyModels_data()
  {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    QTest::addColumn<QString>("message");
    QTest::newRow("500 mm") << 500.0 << 20.0 << 20.0 << "";
    QTest::newRow("500.1 mm") << 500.1 << 20.0 << 20.0 << "MainMsg_AutoScaling_TooLarge";
    QTest::newRow("4.9 mm") << 4.9 << 4.9 << 4.9 << "MainMsg_AutoScaling_InchToMM";
    QTest::newRow("5 mm on one axis") << 5.0 << 4.0 << 4.0 << "";
  }
  void sizeChecksAskAboutHugeAndTinyModels()
  {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    QFETCH(QString, message);
    auto window = open();
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::No);
    window->loadModelFile(box(QStringLiteral("sized.stl"), x, y, z));
    QCOMPARE(commonDialog::shownMessages().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) QVERIFY(shown(message));
  }

  void inchAnswerYesEnlargesByAnInch()
  {
    auto window = open();
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Yes);
    window->loadModelFile(box(QStringLiteral("inch.stl"), 2, 3, 4));
    const QVector3D size = window->document().dataStorage.volumes.front().vbo.calc_size();
    QVERIFY(qAbs(size.x() - 2 * 25.4) < 1e-3);
    QVERIFY(qAbs(size.z() - 4 * 25.4) < 1e-3);
  }

  void saveStlWritesOneFilePerModel()
  {
    auto window = open();
    for (int i = 0; i < 3; ++i) window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    const QString stem = folder.path() + QStringLiteral("/x");
    QVERIFY(window->saveSTL(stem + QStringLiteral(".stl")));
    for (const QString& name : {QStringLiteral(".stl"), QStringLiteral("_1.stl"), QStringLiteral("_2.stl")})
      QVERIFY2(QFile::exists(stem + name), qPrintable(stem + name));
    QVERIFY(!QFile::exists(stem + QStringLiteral("_3.stl")));
  }

  // The proposal is the model's own folder, and the name typed decides the file and its
  // format: a suffix typed in any case names the format and the file; any other name is
  // saved in the chosen filter's format with its suffix after the whole name.
  void saveDialogProposesTheModelsFolderAndPicksTheFormat_data()
  {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("amfFilter");
    QTest::addColumn<QString>("existing");     // a file on disk before the save, replaced with Yes
    QTest::addColumn<QStringList>("written");  // every file in the folder afterwards
    QTest::addColumn<QByteArray>("starts");
    QTest::newRow("STL") << "out.stl" << false << "" << QStringList{"out.stl"} << QByteArray("solid");
    QTest::newRow("AMF in capitals") << "part.AMF" << false << "" << QStringList{"part.AMF"} << QByteArray("<?xml");
    QTest::newRow("typed without suffix, STL filter")
        << "typed" << false << "" << QStringList{"typed.stl"} << QByteArray("solid");
    QTest::newRow("typed without suffix, AMF filter")
        << "typed" << true << "" << QStringList{"typed.amf"} << QByteArray("<?xml");
    QTest::newRow("bracket.v2, AMF filter")
        << "bracket.v2" << true << "" << QStringList{"bracket.v2.amf"} << QByteArray("<?xml");
    QTest::newRow("bracket.v2, STL filter")
        << "bracket.v2" << false << "" << QStringList{"bracket.v2.stl"} << QByteArray("solid");
    QTest::newRow("UP.STL existing") << "UP.STL" << false << "UP.STL" << QStringList{"UP.STL"} << QByteArray("solid");
  }
  void saveDialogProposesTheModelsFolderAndPicksTheFormat()
  {
    QFETCH(QString, chosen);
    QFETCH(bool, amfFilter);
    QFETCH(QString, existing);
    QFETCH(QStringList, written);
    QFETCH(QByteArray, starts);
    // A folder named like the model: the proposal must still be that folder.
    QDir(folder.path()).mkpath(QStringLiteral("cube"));
    const QString model = folder.path() + QStringLiteral("/cube/cube.stl");
    QFile::remove(model);
    QVERIFY(QFile::copy(data(QStringLiteral("cube_ascii.stl")), model));
    const QTemporaryDir local;
    if (!existing.isEmpty()) {
      QFile file(local.filePath(existing));
      QVERIFY(file.open(QIODevice::WriteOnly));
      QVERIFY(file.write("the user's earlier file") > 0);
    }
    auto window = open();
    window->loadModelFile(model);
    commonDialog::clearShownMessages();
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Yes);
    QString proposed;
    onFileDialog([&](QFileDialog* dialog) {
      proposed = dialog->selectedFiles().value(0);
      if (amfFilter) dialog->selectNameFilter(QStringLiteral("Additive Manufacturing File (*.amf)"));
      tavikp::test::typeFileName(dialog, local.filePath(chosen));
      QMetaObject::invokeMethod(dialog, "accept");
    });
    window->SaveModelFile();
    QCOMPARE(proposed, folder.path() + QStringLiteral("/cube/cube"));
    QCOMPARE(QDir(local.path()).entryList(QDir::Files | QDir::Hidden), written);
    QFile file(local.filePath(written.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith(starts));
    // An existing file is asked about before it is replaced.
    const QString question = QCoreApplication::translate("tavikP", "MainMsg_SaveModel_ReplaceOne").arg(existing);
    QCOMPARE(commonDialog::shownMessages().contains(question), !existing.isEmpty());
    QVERIFY(shown(QStringLiteral("MainMsg_SaveModel")));
  }

  void saveRefusesEmptyOrOutOfRangeScenes_data()
  {
    QTest::addColumn<bool>("withModel");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty scene") << false << "MainMsg_Warning_NoModelForSaving";
    QTest::newRow("model out of range") << true << "MainMsgB";
  }
  void saveRefusesEmptyOrOutOfRangeScenes()
  {
    QFETCH(bool, withModel);
    QFETCH(QString, message);
    auto window = open();
    if (withModel) {
      window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
      window->document().dataStorage.volumes.front().vbo.outOfRange = true;
    }
    commonDialog::clearShownMessages();
    window->SaveModelFile();
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    QVERIFY(shown(message));
  }

  void failedSaveReportsFailureAndKeepsWhatIsOnDisk()
  {
    auto window = open();
    window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    // The second model's file cannot be written: a folder stands where it would go.
    const QString stem = folder.path() + QStringLiteral("/kept");
    QDir().mkpath(stem + QStringLiteral("_1.stl"));
    QVERIFY(!window->saveSTL(stem + QStringLiteral(".stl")));
    QVERIFY(QFileInfo(stem + QStringLiteral("_1.stl")).isDir());
    QVERIFY(!window->saveAMF(stem + QStringLiteral("_1.stl")));
  }

  // Nothing on disk is replaced unasked: the model's own file taken back with the proposed
  // name (no suffix), a numbered file of a later model, and a name typed without a suffix
  // each bring one question naming the files, whose default is No. No writes nothing;
  // Yes replaces them.
  void saveAsksBeforeReplacingFiles_data()
  {
    QTest::addColumn<QString>("scene");         // model files loaded, in order, from the fixtures
    QTest::addColumn<QString>("chosen");        // typed into the dialog; empty: the proposal
    QTest::addColumn<bool>("amfFilter");        // the AMF filter chosen in the dialog
    QTest::addColumn<QStringList>("existing");  // files on disk before the save
    QTest::addColumn<QStringList>("asked");     // names the question shows
    QTest::addColumn<bool>("yes");
    for (const bool yes : {false, true}) {
      const QString tag = yes ? QStringLiteral(", Yes") : QStringLiteral(", Return");
      QTest::newRow(qPrintable("own file, proposed name" + tag))
          << "own/cube.stl"
          << "" << false << QStringList{"own/cube.stl"} << QStringList{"cube.stl"} << yes;
      QTest::newRow(qPrintable("second model's numbered file" + tag))
          << "cube_ascii.stl cube_ascii.stl"
          << "pair.stl" << false << QStringList{"pair_1.stl"} << QStringList{"pair_1.stl"} << yes;
      QTest::newRow(qPrintable("typed without suffix, STL filter" + tag))
          << "cube_ascii.stl cube_ascii.stl"
          << "typed" << false << QStringList{"typed.stl", "typed_1.stl"} << QStringList{"typed.stl", "typed_1.stl"}
          << yes;
      QTest::newRow(qPrintable("typed without suffix, AMF filter" + tag))
          << "cube_ascii.stl"
          << "typed" << true << QStringList{"typed.amf"} << QStringList{"typed.amf"} << yes;
    }
  }
  void saveAsksBeforeReplacingFiles()
  {
    QFETCH(QString, scene);
    QFETCH(QString, chosen);
    QFETCH(bool, amfFilter);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, asked);
    QFETCH(bool, yes);
    const QTemporaryDir local;
    QDir(local.path()).mkpath(QStringLiteral("own"));
    const QByteArray earlier("bytes the user had before the save");
    QVERIFY(QFile::copy(data(QStringLiteral("cube_binary.stl")), local.filePath(QStringLiteral("own/cube.stl"))));
    QMap<QString, QByteArray> before;
    for (const QString& name : existing) {
      if (name == QStringLiteral("own/cube.stl")) {
        QFile own(local.filePath(name));
        QVERIFY(own.open(QIODevice::ReadOnly));
        before[name] = own.readAll();
        continue;
      }
      QFile file(local.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(earlier), qint64(earlier.size()));
      before[name] = earlier;
    }
    auto window = open();
    for (const QString& model : scene.split(QLatin1Char(' ')))
      window->loadModelFile(model.startsWith(QStringLiteral("own/")) ? local.filePath(model) : data(model));
    const QStringList filesBefore = QDir(local.path()).entryList(QDir::Files | QDir::Hidden);
    commonDialog::clearShownMessages();
    commonDialog::setNonInteractiveAnswer(yes ? commonDialog::Answer::Yes : commonDialog::Answer::Default);

    onFileDialog([&](QFileDialog* dialog) {
      if (amfFilter) dialog->selectNameFilter(QStringLiteral("Additive Manufacturing File (*.amf)"));
      if (!chosen.isEmpty()) tavikp::test::typeFileName(dialog, local.filePath(chosen));
      QMetaObject::invokeMethod(dialog, "accept");
    });
    window->SaveModelFile();

    // One question, naming exactly the files that exist.
    const QString one = QCoreApplication::translate("tavikP", "MainMsg_SaveModel_ReplaceOne");
    const QString many = QCoreApplication::translate("tavikP", "MainMsg_SaveModel_ReplaceMany");
    const QStringList shownTexts = commonDialog::shownMessages();
    QVERIFY2(!shownTexts.isEmpty(), "nothing was asked");
    const QString expected = asked.size() == 1 ? one.arg(asked.first()) : many.arg(asked.join(QLatin1Char('\n')));
    QCOMPARE(shownTexts.first(), expected);
    QCOMPARE(shownTexts.size(), yes ? 2 : 1);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
      QFile file(local.filePath(it.key()));
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QByteArray now = file.readAll();
      if (yes) {
        QVERIFY2(now != it.value(), qPrintable(it.key()));
        QVERIFY(now.startsWith(amfFilter ? "<?xml" : "solid"));
      } else {
        QCOMPARE(now, it.value());
      }
    }
    if (yes) {
      QVERIFY(shown(QStringLiteral("MainMsg_SaveModel")));
    } else {
      // No wrote nothing at all, not even the files that did not exist.
      QCOMPARE(QDir(local.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
    }
  }

  // A save that cannot write every file leaves every file it would have replaced as it
  // was and tells the user: here a folder has the second model's file name, which is
  // refused at once, without the question whether to replace the files.
  void failedSaveReplacesNothing()
  {
    const QTemporaryDir local;
    const QString stem = local.filePath(QStringLiteral("kept"));
    const QByteArray earlier("the user's earlier file");
    {
      QFile first(stem + QStringLiteral(".stl"));
      QVERIFY(first.open(QIODevice::WriteOnly));
      QCOMPARE(first.write(earlier), qint64(earlier.size()));
    }
    QDir().mkpath(stem + QStringLiteral("_1.stl"));
    const auto window = saveTwoModelsAs(stem + QStringLiteral(".stl"));
    QCOMPARE(commonDialog::shownMessages(),
             QStringList{QCoreApplication::translate("tavikP", "MainMsg_SaveModel_Fail")
                             .arg(stem + QStringLiteral("_1.stl"),
                                  QCoreApplication::translate("FileReplacement", "FileCause_IsFolder"))});
    QFile first(stem + QStringLiteral(".stl"));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), earlier);
    QCOMPARE(QDir(local.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.stl"});
  }

  // A name that belongs to a special file (a pipe, a device), or a link to one, is refused
  // at once, as a folder is, without the question whether to replace it, and the file
  // stays what it was.
  void specialFileIsRefusedWithoutAQuestion_data()
  {
    QTest::addColumn<QString>("special");  // "pipe", or a device's path
    QTest::addColumn<bool>("link");        // the name is a link to it
    QTest::newRow("a pipe") << "pipe" << false;
    QTest::newRow("a link to a pipe") << "pipe" << true;
    QTest::newRow("a link to /dev/null") << "/dev/null" << true;
  }
  void specialFileIsRefusedWithoutAQuestion()
  {
    QFETCH(QString, special);
    QFETCH(bool, link);
    const QTemporaryDir local;
    const QString name = local.filePath(QStringLiteral("null.stl"));
    QString file = special;
    if (special == QLatin1String("pipe")) {
      file = local.filePath(link ? QStringLiteral("pipe") : QStringLiteral("null.stl"));
      QCOMPARE(::mkfifo(file.toUtf8().constData(), 0644), 0);
    }
    if (link) QVERIFY(QFile::link(file, name));
    const auto window = saveTwoModelsAs(name);
    QCOMPARE(commonDialog::shownMessages(),
             QStringList{QCoreApplication::translate("tavikP", "MainMsg_SaveModel_Fail")
                             .arg(name, QCoreApplication::translate("FileReplacement", "FileCause_NotAFile"))});
    struct stat facts {};
    QCOMPARE(::stat(file.toUtf8().constData(), &facts), 0);
    QVERIFY(!S_ISREG(facts.st_mode));
    QVERIFY(!QFileInfo::exists(local.filePath(QStringLiteral("null_1.stl"))));
  }

  // A numbered save whose second file cannot replace its target once the first has (a
  // file mounted over the name, which no rename may replace) tells the user exactly that
  // the first file was replaced, not that the files on disk are unchanged.
  void failedSaveTellsWhichFilesItReplaced()
  {
    if (::geteuid() != 0) QSKIP("only root can mount a file over a name");
    const QTemporaryDir local;
    const QString stem = local.filePath(QStringLiteral("kept"));
    const QByteArray earlier("the user's earlier file");
    for (const QString& name : {stem + QStringLiteral(".stl"), stem + QStringLiteral("_1.stl"),
                                local.filePath(QStringLiteral("mounted"))}) {
      QFile file(name);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(earlier), qint64(earlier.size()));
    }
    const tavikp::test::ScopedBindMount mounted(local.filePath(QStringLiteral("mounted")),
                                                stem + QStringLiteral("_1.stl"));
    QVERIFY(mounted.mounted());
    const auto window = saveTwoModelsAs(stem + QStringLiteral(".stl"));
    const QStringList messages = commonDialog::shownMessages();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.first(), QCoreApplication::translate("tavikP", "MainMsg_SaveModel_ReplaceMany")
                                   .arg(QStringLiteral("kept.stl\nkept_1.stl")));
    FileFailure told{stem + QStringLiteral("_1.stl"), EBUSY, {stem + QStringLiteral(".stl")}};
    QCOMPARE(messages.last(),
             QCoreApplication::translate("tavikP", "MainMsg_SaveModel_Fail").arg(told.file, fileErrorCause(EBUSY)) +
                 QLatin1Char('\n') + replacedBeforeFailure(told));
    QFile first(stem + QStringLiteral(".stl"));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QVERIFY(first.readAll().startsWith("solid"));
    QFile second(stem + QStringLiteral("_1.stl"));
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), earlier);
    QCOMPARE(QDir(local.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"kept.stl", "kept_1.stl", "mounted"}));
  }

  // A save follows a link to the file it names: the question names that file when it is
  // not the name typed, and a save whose two files are one (the second model's name a link
  // to the first's) is refused before the question, with nothing written.
  void saveSeesWhereLinksLead_data()
  {
    QTest::addColumn<int>("models");
    QTest::addColumn<QString>("link");    // its name, typed or numbered, beside the earlier file "real/kept.stl"
    QTest::addColumn<QString>("target");  // what the link names
    QTest::addColumn<bool>("refused");
    QTest::newRow("typed name a link: the question names its file") << 1 << "latest.stl"
                                                                    << "real/kept.stl" << false;
    QTest::newRow("second model's file a link to the first") << 2 << "real/kept_1.stl" << "kept.stl" << true;
  }
  void saveSeesWhereLinksLead()
  {
    QFETCH(int, models);
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(bool, refused);
    const QTemporaryDir local;
    QVERIFY(QDir(local.path()).mkpath(QStringLiteral("real")));
    const QString real = local.filePath(QStringLiteral("real/kept.stl"));
    const QByteArray earlier("the user's earlier file");
    {
      QFile file(real);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(earlier), qint64(earlier.size()));
    }
    const QString linkPath = local.filePath(link);
    QCOMPARE(::symlink(target.toUtf8().constData(), linkPath.toUtf8().constData()), 0);
    auto window = open();
    for (int i = 0; i < models; ++i) window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    commonDialog::clearShownMessages();
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Yes);
    answerFileDialog(refused ? real : linkPath, nullptr);
    window->SaveModelFile();
    const QStringList shownTexts = commonDialog::shownMessages();
    QVERIFY(!shownTexts.isEmpty());
    if (refused) {
      QCOMPARE(shownTexts, QStringList{QCoreApplication::translate("tavikP", "MainMsg_SaveModel_Fail")
                                           .arg(linkPath, QCoreApplication::translate("FileReplacement",
                                                                                      "FileCause_SameFile"))});
      QFile file(real);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), earlier);
    } else {
      QCOMPARE(shownTexts.first(), QCoreApplication::translate("tavikP", "MainMsg_SaveModel_ReplaceOne")
                                       .arg(link + QStringLiteral(" \u2192 ") + real));
      QFile file(real);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QVERIFY(file.readAll().startsWith("solid"));
    }
    QVERIFY(QFileInfo(linkPath).isSymLink());
    QCOMPARE(QDir(local.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
             refused ? (QStringList{"kept.stl", "kept_1.stl"}) : QStringList{"kept.stl"});
  }

  // The same when the disk fills while a file is written (a file-size limit stands in
  // for a full disk): the files on disk keep their bytes and nothing is left beside them.
  void saveCutOffByAFullDiskKeepsTheFiles_data()
  {
    QTest::addColumn<bool>("amf");
    QTest::newRow("STL") << false;
    QTest::newRow("AMF") << true;
  }
  void saveCutOffByAFullDiskKeepsTheFiles()
  {
    QFETCH(bool, amf);
    const QTemporaryDir local;
    const QString stem = local.filePath(QStringLiteral("full"));
    const QStringList names = amf ? QStringList{stem + QStringLiteral(".amf")}
                                  : QStringList{stem + QStringLiteral(".stl"), stem + QStringLiteral("_1.stl")};
    const QByteArray earlier("the user's earlier file");
    for (const QString& name : names) {
      QFile file(name);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(earlier), qint64(earlier.size()));
    }
    auto window = openWithCubeAndFourBoxes(folder.path());
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 2);
    const bool saved = tavikp::test::onFullDisk(
        6000, [&] { return amf ? window->saveAMF(names.first()) : window->saveSTL(names.first()); });
    QVERIFY(!saved);
    for (const QString& name : names) {
      QFile file(name);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), earlier);
    }
    QCOMPARE(QDir(local.path()).entryList(QDir::Files | QDir::Hidden).size(), names.size());
  }

  // Saving a large scene shows its progress at once and leaves the window drawing while
  // the text is written on a thread of its own.
  void largeSaveShowsProgressAndKeepsDrawing()
  {
    TAVIKP_BENCH_MODEL(model);
    auto window = open();
    window->loadModelFile(model.path);
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 1);
    Viewer& viewer = *window->form().viewer;
    int frames = 0;
    int framesWhileSaving = 0;
    bool progressSeen = false;
    QTimer poll;
    connect(&viewer, &QOpenGLWidget::frameSwapped, &poll, [&] { ++frames; });
    connect(&poll, &QTimer::timeout, [&] {
      auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
      if (!progress || !progress->isVisible()) return;
      if (!progressSeen) tavikp::test::saveScreenshot(*progress, QStringLiteral("tavikPModels_save_progress"));
      progressSeen = true;
      framesWhileSaving = frames;
      viewer.update();
    });
    poll.start(10);
    const QTemporaryDir local;
    const QString path = local.filePath(QStringLiteral("benchy.stl"));
    const bool saved = window->saveSTL(path);
    poll.stop();
    QVERIFY(saved);
    QVERIFY(progressSeen);
    QVERIFY2(framesWhileSaving > 0, "the view drew nothing while the model was saved");
    // The written model is the scene's, whole.
    ModelIO reader;
    std::vector<Volume> back;
    QVERIFY(reader.loadModel(path.toUtf8().constData(), back));
    QCOMPARE(back.front().faces.size(), window->document().dataStorage.volumes.front().faces.size());
  }

  // The question names the files legibly in each language, with No as its default; a
  // name that is a link is shown with the file it leads to, and a save whose two names are
  // one file is refused with its cause in the language.
  // The cause of a failed save says what happened to the file, and the message does not
  // call the files unchanged beside a cause that says another program changed one: the
  // user is asked about kept.stl (kept_1.stl is free), and while the question is up
  // another program changes kept.stl, puts another file in its place, or puts a file
  // under the free name; a disk that fills leaves them unchanged, and says so.
  void saveTellsWhatHappenedToTheFile_data()
  {
    QTest::addColumn<QString>("act");
    QTest::addColumn<QString>("failed");  // the file the message names; empty: any
    QTest::addColumn<int>("cause");       // -1: any
    QTest::addColumn<bool>("unchanged");  // the message calls the files unchanged
    QTest::newRow("asked about, then changed") << "change"
                                               << "kept.stl" << int(FileReplacement::Changed) << false;
    QTest::newRow("asked about, then another file in its place")
        << "replace"
        << "kept.stl" << int(FileReplacement::OtherFile) << false;
    QTest::newRow("free name, then a file put there") << "take"
                                                      << "kept_1.stl" << int(FileReplacement::NameTaken) << false;
    QTest::newRow("a disk that fills") << "fill"
                                       << "" << -1 << true;
  }
  void saveTellsWhatHappenedToTheFile()
  {
    QFETCH(QString, act);
    QFETCH(QString, failed);
    QFETCH(int, cause);
    QFETCH(bool, unchanged);
    const QTemporaryDir local;
    const QString kept = local.filePath(QStringLiteral("kept.stl"));
    const QString free = local.filePath(QStringLiteral("kept_1.stl"));
    const QByteArray earlier("the user's earlier file");
    QVERIFY(writeFile(kept, earlier));
    auto window = openWithCubeAndFourBoxes(local.path());
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 2);
    commonDialog::clearShownMessages();
    commonDialog::setNonInteractive(false);
    const auto headless = qScopeGuard([] { commonDialog::setNonInteractive(true); });
    QString asked;
    tavikp::test::onQuestion([&](QDialog& box) {
      asked = tavikp::test::questionText(box);
      if (act == QLatin1String("change")) {
        // Written in place, as an editor that keeps the file does.
        QFile file(kept);
        if (file.open(QIODevice::Append)) file.write("; another program's line\n");
      }
      // Made beside it and renamed over it: another file than the one asked about,
      // whatever inode the file system gives it.
      if (act == QLatin1String("replace") && writeFile(kept + QStringLiteral(".new"), "another program's file"))
        (void)::rename(QFile::encodeName(kept + QStringLiteral(".new")).constData(),
                       QFile::encodeName(kept).constData());
      if (act == QLatin1String("take")) writeFile(free, "another program's file");
      commonDialog::setNonInteractive(true);
      tavikp::test::pressYes(box);
    });
    answerFileDialog(kept, nullptr);
    if (act == QLatin1String("fill"))
      tavikp::test::onFullDisk(6000, [&] {
        window->SaveModelFile();
        return true;
      });
    else
      window->SaveModelFile();
    QCOMPARE(asked, QCoreApplication::translate("tavikP", "MainMsg_SaveModel_ReplaceOne").arg("kept.stl"));
    const QStringList messages = commonDialog::shownMessages();
    QCOMPARE(messages.size(), 1);
    const QString fail = QCoreApplication::translate("tavikP", "MainMsg_SaveModel_Fail");
    const QString unchangedLine =
        QLatin1Char('\n') + QCoreApplication::translate("tavikP", "MainMsg_SaveModel_Unchanged");
    if (cause >= 0) {
      const QString told = fail.arg(local.filePath(failed), fileErrorCause(cause));
      QCOMPARE(messages.first(), unchanged ? told + unchangedLine : told);
    } else {
      QVERIFY2(messages.first().startsWith(fail.section(QStringLiteral("%"), 0, 0)), qPrintable(messages.first()));
      QCOMPARE(messages.first().endsWith(unchangedLine), unchanged);
    }
    if (act == QLatin1String("fill")) QCOMPARE(readFile(kept), earlier);
    QVERIFY(!readFile(kept).startsWith("solid"));
  }

  // A folder the user may not write takes no save: the save is refused at once with the
  // cause, before the question whether to replace the file there, on every road that asks
  // it; the file stays as it was.
  void unwritableFolderIsRefusedBeforeTheQuestion_data()
  {
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("name");
    QTest::newRow("model, STL") << "model"
                                << "kept.stl";
    QTest::newRow("model, AMF") << "model"
                                << "kept.amf";
    QTest::newRow("profile export") << "export"
                                    << "kept.ini";
    QTest::newRow("profile export, every cartridge") << "export every"
                                                     << "kept.ini";
    // The G-code save writes a file in place where the folder takes no new one: a file
    // the user may not write is refused.
    QTest::newRow("G-code, a file the user may not write") << "G-code"
                                                           << "kept.gcode";
  }
  void unwritableFolderIsRefusedBeforeTheQuestion()
  {
    QFETCH(QString, save);
    QFETCH(QString, name);
    if (::geteuid() != 0) QSKIP("the folder is closed to another user, which only root can become");
    const QTemporaryDir reachable(QStringLiteral("/tmp/tavikp-user-XXXXXX"));
    QVERIFY(reachable.isValid());
    QCOMPARE(::chmod(reachable.path().toUtf8().constData(), 0755), 0);
    const QString closed = reachable.filePath(QStringLiteral("closed"));
    QVERIFY(QDir().mkdir(closed));
    const bool every = save == QLatin1String("export every");
    const QString target = closed + QLatin1Char('/') + name;
    // The file the question would name: the one written, and anyone may write it.
    const QString existing = every ? closed + QStringLiteral("/kept_1.ini") : target;
    const bool gcode = save == QLatin1String("G-code");
    const QByteArray earlier("the user's earlier file");
    QVERIFY(writeFile(existing, earlier));
    QCOMPARE(::chmod(existing.toUtf8().constData(), gcode ? 0444 : 0666), 0);
    QCOMPARE(::chmod(closed.toUtf8().constData(), 0555), 0);
    auto window = every ? tavikp::test::openWindow(QStringLiteral("TP-200")) : open();
    window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    commonDialog::clearShownMessages();
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Yes);
    answerFileDialog(target, nullptr);
    {
      const tavikp::test::ScopedUnprivilegedUser user;
      QVERIFY(user.switched());
      if (save == QLatin1String("model"))
        window->SaveModelFile();
      else if (gcode)
        window->SaveGCode();
      else
        window->ExportProfile(every ? 2 : 0);
    }
    const QString cause = QCoreApplication::translate("FileReplacement", "FileCause_PermissionDenied");
    const char* const key = save == QLatin1String("model") ? "MainMsg_SaveModel_Fail"
                            : gcode                        ? "MainMsg_SaveGCode_Fail"
                                                           : nullptr;
    const QString refusal = (key ? QCoreApplication::translate("tavikP", key)
                                 : QCoreApplication::translate("ProfileControl", "ProfileMsg_ExportFailedCause"))
                                .arg(existing, cause);
    // The G-code save first asks whether to save at all; nothing is sliced or asked after.
    QStringList expected{refusal};
    if (gcode) expected.prepend(QCoreApplication::translate("tavikP", "MainMsgW"));
    QCOMPARE(commonDialog::shownMessages(), expected);
    QCOMPARE(readFile(existing), earlier);
    QCOMPARE(::chmod(closed.toUtf8().constData(), 0755), 0);
  }

  void replaceQuestionInEachLanguage_data()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("links");  // "none", "to a file elsewhere", or "to another name of the save"
    for (const char* language : {"en", "de", "ja", "zh"})
      for (const char* links : {"none", "to a file elsewhere", "to another name of the save"})
        QTest::newRow(qPrintable(QStringLiteral("%1, links %2").arg(QLatin1String(language), QLatin1String(links))))
            << QString::fromLatin1(language) << QString::fromLatin1(links);
  }
  void replaceQuestionInEachLanguage()
  {
    QFETCH(QString, language);
    QFETCH(QString, links);
    SettingsStore::setValue(QStringLiteral("lang"), language);
    const auto english = qScopeGuard([] {
      SettingsStore::setValue(QStringLiteral("lang"), QStringLiteral("en"));
      commonDialog::setNonInteractive(true);
    });
    auto window = open();
    const QTemporaryDir local;
    QStringList targets = tavikP::stlFileNames(local.filePath(QStringLiteral("benchy_copy.stl")), 3);
    for (const QString& name : targets) {
      QFile file(name);
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString elsewhere = local.filePath(QStringLiteral("earlier_prints/2026/benchy_from_the_first_try.stl"));
    if (links != QLatin1String("none")) {
      QVERIFY(QFile::remove(targets[1]));
      const bool toElsewhere = links == QLatin1String("to a file elsewhere");
      if (toElsewhere) {
        QVERIFY(QDir().mkpath(QFileInfo(elsewhere).path()));
        QFile file(elsewhere);
        QVERIFY(file.open(QIODevice::WriteOnly));
      }
      QVERIFY(QFile::link(toElsewhere ? elsewhere : targets[0], targets[1]));
    }
    commonDialog::setNonInteractive(false);
    QString text;
    QString defaultButton;
    QStringList cut;
    QTimer::singleShot(100, [&] {
      auto* box = qobject_cast<commonDialog*>(QApplication::activeModalWidget());
      if (!box) return;
      auto* message = box->findChild<QLabel*>(QStringLiteral("Message"));
      text = message->text();
      cut = tavikp::test::clippedTexts(*box);
      for (auto* button : box->findChildren<QPushButton*>())
        if (button->isVisibleTo(box) && button->isDefault()) defaultButton = button->objectName();
      tavikp::test::saveScreenshot(*box, "tavikPModels_replace_question_" + language +
                                             (links == QLatin1String("none") ? QString()
                                                                              : QStringLiteral("_") + links.section(' ', -1)));
      QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    });
    QVERIFY(!window->mayReplace(targets, QStringLiteral("%1: %2")));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('|'))));
    QVERIFY(!text.contains(QStringLiteral("MainMsg")));
    QVERIFY(!text.contains(QStringLiteral("FileCause")));
    if (links == QLatin1String("to another name of the save")) {
      QCOMPARE(text, targets[1] + QStringLiteral(": ") + QCoreApplication::translate("FileReplacement", "FileCause_SameFile"));
      return;
    }
    QCOMPARE(defaultButton, QStringLiteral("buttonNo"));
    for (const QString& name : {QStringLiteral("benchy_copy.stl"), QStringLiteral("benchy_copy_2.stl")})
      QVERIFY2(text.contains(name), qPrintable(text));
    if (links == QLatin1String("to a file elsewhere"))
      QVERIFY2(text.contains(QStringLiteral("benchy_copy_1.stl \u2192 ") + elsewhere), qPrintable(text));
  }

  void dropLoadsModelsAndSkipsOtherFiles()
  {
    const QString model = folder.path() + QStringLiteral("/a.STL");
    QFile::remove(model);
    QVERIFY(QFile::copy(data(QStringLiteral("cube_ascii.stl")), model));
    auto window = open();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(model), QUrl::fromLocalFile(folder.path() + QStringLiteral("/b.txt")),
                  QUrl::fromLocalFile(folder.path() + QStringLiteral("/c.gcode"))});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Straight to the window's handler: Qt delivers a drop only inside a drag it runs.
    static_cast<QObject*>(window.get())->event(&drop);
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 1);
    QVERIFY(drop.isAccepted());
    // The G-code file does not exist: it is named as unreadable and the model stays.
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    QVERIFY(commonDialog::shownMessages().first().contains(QStringLiteral("c.gcode")));
  }

  void dragIsRefusedWhileSavingOrWithTheMenuBarOff_data()
  {
    QTest::addColumn<bool>("saving");
    QTest::addColumn<bool>("menuBar");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("free") << false << true << true;
    QTest::newRow("saving") << true << true << false;
    QTest::newRow("menu bar off") << false << false << false;
  }
  void dragIsRefusedWhileSavingOrWithTheMenuBarOff()
  {
    QFETCH(bool, saving);
    QFETCH(bool, menuBar);
    QFETCH(bool, accepted);
    auto window = open();
    window->form().menuBar->setEnabled(menuBar);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(data(QStringLiteral("cube_ascii.stl")))});
    const auto dragIsAccepted = [&window, &mime] {
      QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      enter.setAccepted(false);
      QApplication::sendEvent(window.get(), &enter);
      return enter.isAccepted();
    };
    if (!saving) {
      QCOMPARE(dragIsAccepted(), accepted);
      return;
    }
    // The drag arrives while the save dialog is open; once it is cancelled drags are
    // taken again.
    window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    QVERIFY(!window->document().dataStorage.volumes.empty());
    bool acceptedWhileOpen = true;
    bool dialogSeen = false;
    std::function<void()> act = [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) {
        QTimer::singleShot(20, act);
        return;
      }
      dialogSeen = true;
      acceptedWhileOpen = dragIsAccepted();
      dialog->reject();
    };
    QTimer::singleShot(20, act);
    window->SaveModelFile();
    QVERIFY(dialogSeen);
    QCOMPARE(acceptedWhileOpen, accepted);
    QVERIFY(dragIsAccepted());
  }

  // Every change of the scene or the profiles made through the window is told once by
  // the document, so that the view and the panels can follow it; a load that fails
  // changes nothing and tells nothing.
  void windowEditsTellTheDocument_data()
  {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("models");  // after the action, from two cubes
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("profiles");
    QTest::newRow("load") << "load" << 3 << 1 << 0;
    QTest::newRow("load of a missing file") << "load missing" << 2 << 0 << 0;
    QTest::newRow("delete the selected") << "delete" << 1 << 1 << 0;
    QTest::newRow("delete all") << "delete all" << 0 << 1 << 0;
    QTest::newRow("multiply by two") << "multiply" << 4 << 1 << 0;
    QTest::newRow("merge both") << "merge" << 1 << 1 << 0;
    QTest::newRow("reset every size") << "reload all" << 2 << 1 << 0;
    QTest::newRow("profile edited") << "profile" << 2 << 0 << 1;
    QTest::newRow("same printer model again") << "same model" << 2 << 0 << 1;
    QTest::newRow("other printer model") << "other model" << 2 << 0 << 1;
  }

  void windowEditsTellTheDocument()
  {
    QFETCH(QString, action);
    auto window = open();
    const QString cube = data(QStringLiteral("cube_ascii.stl"));
    window->loadModelFile(cube);
    window->loadModelFile(cube);
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 2);
    QSignalSpy scene(&window->document(), &JobDocument::sceneChanged);
    QSignalSpy profiles(&window->document(), &JobDocument::profilesChanged);
    Viewer& viewer = *window->form().viewer;

    if (action == "load") {
      window->loadModelFile(cube);
    } else if (action == "load missing") {
      window->loadModelFile(folder.path() + QStringLiteral("/missing.stl"));
    } else if (action == "delete") {
      viewer.selectVolume(1);
      window->DeleteSelectedVolume();
    } else if (action == "delete all") {
      window->DeleteVolume_All();
    } else if (action == "multiply") {
      viewer.selectVolume(0);
      window->MultiplySelectedObject(2);
    } else if (action == "merge") {
      viewer.multiSelection = {0, 1};
      window->MergingSelectedObjects();
    } else if (action == "reload all") {
      window->ReloadVolume_All();
    } else if (action == "profile") {
      window->afterProfileChanged(false);
    } else if (action == "same model") {
      QVERIFY(window->modelChanged(window->document().currentModel, false));
    } else {
      QVERIFY(window->document().currentModel != QStringLiteral("TP-200"));
      QVERIFY(window->modelChanged(QStringLiteral("TP-200"), true));
      QCOMPARE(window->document().currentModel, QStringLiteral("TP-200"));
    }

    QTEST(int(window->document().dataStorage.volumes.size()), "models");
    QTEST(int(scene.count()), "scene");
    QTEST(int(profiles.count()), "profiles");
  }

  void firstCubeRestsOnTheBedCentre()
  {
    auto window = open();
    window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    const VboVolume& cube = window->document().dataStorage.volumes.front().vbo;
    QVector3D low;
    QVector3D high;
    cube.calc_min_max_real(low, high);
    const Viewer& viewer = *window->form().viewer;
    QVERIFY(qAbs((low.x() + high.x()) / 2 - viewer.bedBoxCenter[0]) < 1e-4);
    QVERIFY(qAbs((low.y() + high.y()) / 2 - viewer.bedBoxCenter[1]) < 1e-4);
    QCOMPARE(low.z(), 0.0f);
    QVERIFY(!cube.outOfRange);
    // A position reset returns it here.
    QCOMPARE(cube.referenceFrame.position(), cube.frame.position());
  }

  void secondCubeLandsBesideTheFirst()
  {
    auto window = open();
    window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    window->loadModelFile(data(QStringLiteral("cube_ascii.stl")));
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 2);
    QVector3D low[2];
    QVector3D high[2];
    int i = 0;
    for (const Volume& model : window->document().dataStorage.volumes) {
      model.vbo.calc_min_max_real(low[i], high[i]);
      QVERIFY(!model.vbo.outOfRange);
      QCOMPARE(low[i].z(), 0.0f);
      ++i;
    }
    // Apart by the clearance the arrangement keeps, about 3 mm, on one side.
    const float gapX = qMax(low[1].x() - high[0].x(), low[0].x() - high[1].x());
    const float gapY = qMax(low[1].y() - high[0].y(), low[0].y() - high[1].y());
    const float gap = qMax(gapX, gapY);
    QVERIFY2(gap >= 3.0f && gap < 4.0f, qPrintable(QString::number(gap)));
    QCOMPARE(window->form().viewer->selectedVolume, 1);
    QVERIFY(!tavikp::test::saveScreenshot(*window, QStringLiteral("tavikPModels_twoCubes")).isEmpty());
  }

  // Every further model goes to the free place nearest the bed centre: its footprint
  // never covers the first model's, whatever their shapes.
  void secondModelNeverLandsOnTheFirst_data()
  {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("atStart");  // the first is loaded as main() does, right after show()
    const QString frustum = QDir(tavikp::test::dataDir() + "/../../resources/samples").absoluteFilePath("frustum.stl");
    QTest::newRow("frustum, then a cube") << frustum << data(QStringLiteral("cube_ascii.stl")) << false;
    QTest::newRow("a cube, then the frustum") << data(QStringLiteral("cube_ascii.stl")) << frustum << false;
    QTest::newRow("frustum at start, then a cube") << frustum << data(QStringLiteral("cube_ascii.stl")) << true;
    const BenchModel bench = benchModel();
    if (bench.kind != BenchModel::None) {
      QTest::newRow("frustum, then the benchmark model") << frustum << bench.path << false;
      QTest::newRow("frustum at start, then the benchmark model") << frustum << bench.path << true;
    }
  }

  void secondModelNeverLandsOnTheFirst()
  {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, atStart);
    std::unique_ptr<tavikP> window;
    if (atStart) {
      SettingsStore::setValue(QStringLiteral("model"), QStringLiteral("TP-100"));
      window = std::make_unique<tavikP>();
      window->show();
      window->loadModelFile(first);
      QVERIFY(QTest::qWaitForWindowExposed(window.get()));
      QTest::qWait(300);
    } else {
      window = open();
      window->loadModelFile(first);
    }
    window->loadModelFile(second);
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 2);
    Viewer& viewer = *window->form().viewer;
    QCOMPARE(viewer.selectedVolume, 1);
    const QImage others = viewer.saveToImageUpperView_all(1);
    const QImage self = viewer.saveToImageUpperView_all(2);
    QCOMPARE(others.size(), self.size());
    int firstPixels = 0;
    int secondPixels = 0;
    int shared = 0;
    for (int y = 0; y < self.height(); ++y) {
      for (int x = 0; x < self.width(); ++x) {
        const bool a = qBlue(others.pixel(x, y)) != 0;
        const bool b = qBlue(self.pixel(x, y)) != 0;
        firstPixels += a ? 1 : 0;
        secondPixels += b ? 1 : 0;
        shared += a && b ? 1 : 0;
      }
    }
    QVERIFY(firstPixels > 0 && secondPixels > 0);
    QCOMPARE(shared, 0);
    for (const Volume& model : window->document().dataStorage.volumes) QVERIFY(!model.vbo.outOfRange);
    // Seen from the front a tall second model can hide a small first one behind it; from
    // above both show.
    const QString name = QStringLiteral("tavikPModels_second_") +
                         QString(QTest::currentDataTag()).replace(QRegularExpression("[^A-Za-z]+"), "_");
    tavikp::test::saveScreenshot(*window, name);
    viewer.TopView();
    viewer.repaint();
    tavikp::test::saveScreenshot(*window, name + QStringLiteral("_from_above"));
  }

  // Merging a list of models gathers the later ones' faces and parts into the first, in
  // list order, and rebuilds it; fewer than two change nothing.
  void mergingVolumesJoinsIntoTheFirst_data()
  {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("faces");
    QTest::addColumn<int>("parts");
    QTest::newRow("none") << 0 << 12 << 1;
    QTest::newRow("one") << 1 << 12 << 1;
    QTest::newRow("three") << 3 << 36 << 3;
  }

  void mergingVolumesJoinsIntoTheFirst()
  {
    QFETCH(int, count);
    QFETCH(int, faces);
    QFETCH(int, parts);
    auto window = open();
    std::vector<Volume> models(3);
    for (int i = 0; i < 3; ++i) {
      ModelIO reader;
      std::vector<Volume> loaded;
      QVERIFY(reader.loadModel(box(QStringLiteral("m%1.stl").arg(i), 10 + i, 10, 10).toUtf8().constData(), loaded));
      QCOMPARE(int(loaded.size()), 1);
      models[static_cast<std::size_t>(i)] = loaded.front();
      models[static_cast<std::size_t>(i)].init();
      models[static_cast<std::size_t>(i)].parts.front().cartridgeIdx = i;
    }
    std::vector<Volume*> list;
    for (int i = 0; i < count; ++i) list.push_back(&models[static_cast<std::size_t>(i)]);
    models[0].changed = false;

    window->mergingVolumes(list);

    const Volume& first = models[0];
    QCOMPARE(int(first.faces.size()), faces);
    QCOMPARE(int(first.parts.size()), parts);
    for (int k = 0; k < parts; ++k) QCOMPARE(first.parts[static_cast<std::size_t>(k)].cartridgeIdx, k);
    QCOMPARE(first.changed, count >= 2);  // rebuilt by init()
    QCOMPARE(int(models[1].faces.size()), 12);
  }

  // The size of an open file, measured without losing the reader's place.
  void fileSizeKeepsTheReadPosition_data()
  {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("position");
    QTest::newRow("empty file") << 0 << 0;
    QTest::newRow("at the start") << 1025 << 0;
    QTest::newRow("in the middle") << 1025 << 700;
    QTest::newRow("at the end") << 3000 << 3000;
  }

  void fileSizeKeepsTheReadPosition()
  {
    QFETCH(int, size);
    QFETCH(int, position);
    const QString path = folder.filePath(QStringLiteral("sized.bin"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(QByteArray(size, 'x')), qint64(size));
    out.close();
    std::FILE* file = std::fopen(path.toUtf8().constData(), "rb");
    QVERIFY(file);
    const auto close = qScopeGuard([file] { std::fclose(file); });
    QCOMPARE(std::fseek(file, position, SEEK_SET), 0);
    QCOMPARE(tavikP::getFileSize(file), size);
    QCOMPARE(std::ftell(file), long(position));
    QCOMPARE(tavikP::getFileSize(nullptr), -1);
  }

  // The load progress leaves its title whole in a title bar with an icon and three
  // buttons, in each language.
  void loadProgressKeepsItsTitleWhole_data()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "en"
                             << "Model Loading..";
    QTest::newRow("French") << "fr"
                            << "Chargement du modèle..";
    QTest::newRow("German") << "de"
                            << "Modell wird geladen..";
  }
  void loadProgressKeepsItsTitleWhole()
  {
    QFETCH(QString, language);
    QFETCH(QString, title);
    TAVIKP_BENCH_MODEL(model);
    // The window starts in the stored language.
    SettingsStore::setValue(QStringLiteral("lang"), language);
    const auto english = qScopeGuard([] { SettingsStore::setValue(QStringLiteral("lang"), QStringLiteral("en")); });
    auto window = tavikp::test::openWindow();
    QString shownTitle;
    int width = 0, needed = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* progress = window->findChild<QProgressDialog*>();
      if (!progress || !progress->isVisible() || !shownTitle.isEmpty()) return;
      shownTitle = progress->windowTitle();
      width = progress->width();
      needed = tavikp::test::wholeTitleWidth(*progress);
      tavikp::test::saveScreenshot(*progress, "tavikPModels_load_progress_" + language);
    });
    poll.start(10);
    window->loadModelFile(model.path);
    poll.stop();
    QCOMPARE(shownTitle, title);
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 px wide, %2 px needed").arg(width).arg(needed)));
  }
};

TAVIKP_REGISTER_TEST(tavikPModelsTest);
#include "tavikPModelsTest.moc"
