#include "app/tavikP.h"
#include "tests/app/ModelFiles.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/TestSupport.h"

#include "common/Utilities.h"
#include "common/commonDialog.h"
#include "ui/dialogs/Switch.h"
#include "view/Viewer.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QScopeGuard>
#include <QFileInfo>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

using tavikp::test::writeBoxes;

namespace {

bool writeBytes(const QString& path, int size)
{
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray data(size, 'G');
  for (int i = 0; i < size; ++i) data[i] = static_cast<char>('A' + i % 26);
  return file.write(data) == size;
}

QByteArray readFile(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Records every value of the copy's progress dialog, from the moment its bar is made,
// and, when asked, cancels the copy at the first value above 0.
class ProgressWatcher : public QObject {
public:
  explicit ProgressWatcher(bool cancel) : cancel(cancel) { qApp->installEventFilter(this); }
  ~ProgressWatcher() override { qApp->removeEventFilter(this); }
  QVector<int> values;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    // The dialog's set-up (title, modality, buttons) sends it events before any value
    // is set; the first of them after its construction hooks its bar.
    Q_UNUSED(event);
    auto* dialog = qobject_cast<QProgressDialog*>(watched);
    if (!dialog || hooked.contains(dialog)) return false;
    auto* bar = dialog->findChild<QProgressBar*>();
    if (!bar) return false;
    hooked.insert(dialog);
    connect(bar, &QProgressBar::valueChanged, this, [this, dialog](int value) {
      values.append(value);
      if (cancel && value > 0) dialog->cancel();
    });
    return false;
  }

private:
  bool cancel;
  QSet<QObject*> hooked;
};

}  // namespace

// Saving the sliced job to a file and opening G-code files in the layer view.
class tavikPGCodeTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder;

private slots:
  void initTestCase()
  {
    QVERIFY(folder.isValid());
    commonDialog::setNonInteractive(true);
  }

  void init() { commonDialog::clearShownMessages(); }

  void copyShowsProgressAndCancels_data()
  {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("copied");
    QTest::newRow("two blocks") << 1025 << false << false << true;
    QTest::newRow("empty file") << 0 << false << false << true;
    QTest::newRow("cancelled") << 5000 << true << false << false;
    QTest::newRow("over an existing file") << 3000 << false << true << true;
    QTest::newRow("cancelled over an existing file") << 5000 << true << true << false;
  }

  void copyShowsProgressAndCancels()
  {
    QFETCH(int, size);
    QFETCH(bool, cancel);
    QFETCH(bool, existing);
    QFETCH(bool, copied);
    auto window = tavikp::test::openWindow();
    const QString source = folder.filePath(QStringLiteral("source.gcode"));
    const QString destination = folder.filePath(QStringLiteral("copy.gcode"));
    QFile::remove(destination);
    const QByteArray before("; the user's own job\n");
    if (existing) QVERIFY(Utilities::WriteWholeFile(destination, before.constData(), before.size()));
    QVERIFY(writeBytes(source, size));
    ProgressWatcher watcher(cancel);
    QCOMPARE(window->copyFileWithProgress(source.toUtf8().constData(), destination.toUtf8().constData()), copied);
    if (copied) {
      QCOMPARE(readFile(destination), readFile(source));
    } else if (existing) {
      // A cancelled save leaves the file it was to replace as it was.
      QCOMPARE(readFile(destination), before);
    } else {
      QVERIFY(!QFileInfo::exists(destination));
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).filter(QStringLiteral("copy.gcode")),
             QStringList(copied || existing ? QStringList{QStringLiteral("copy.gcode")} : QStringList{}));
    if (size == 1025) {
      // The first block of 1024 bytes is 99 % of the file, the second the rest.
      QCOMPARE(watcher.values.mid(watcher.values.indexOf(99), 2), (QVector<int>{99, 100}));
    }
  }

  // A disk that fills during the save fails it, says so, and leaves the file it was to
  // replace whole.
  void copyCutOffByAFullDiskKeepsTheFile()
  {
    auto window = tavikp::test::openWindow();
    const QString source = folder.filePath(QStringLiteral("large.gcode"));
    const QString destination = folder.filePath(QStringLiteral("kept.gcode"));
    QVERIFY(writeBytes(source, 300000));
    const QByteArray before("; the user's own job\n");
    QVERIFY(Utilities::WriteWholeFile(destination, before.constData(), before.size()));
    const bool copied = tavikp::test::onFullDisk(100000, [&] {
      return window->copyFileWithProgress(source.toUtf8().constData(), destination.toUtf8().constData());
    });
    QVERIFY(!copied);
    QVERIFY(tavikp::test::shownMessage("MainMsg_SaveGCode_Fail"));
    QCOMPARE(readFile(destination), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).filter(QStringLiteral("kept.gcode")),
             QStringList{QStringLiteral("kept.gcode")});
  }

  // A copy that cannot be made fails and tells the user why: a save must never end in
  // silence with nothing written.
  void copyThatCannotBeMadeSaysSo_data()
  {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("message");
    QTest::newRow("destination not writable") << "small.gcode"
                                              << "no/such/folder/x.gcode"
                                              << "MainMsg_SaveGCode_Fail";
    QTest::newRow("no sliced file") << "gone.gcode"
                                    << "x.gcode"
                                    << "MainMsg_SaveGCode_NoSource";
  }

  void copyThatCannotBeMadeSaysSo()
  {
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, message);
    auto window = tavikp::test::openWindow();
    QVERIFY(writeBytes(folder.filePath(QStringLiteral("small.gcode")), 10));
    const QString target = folder.filePath(destination);
    QFile::remove(target);
    QVERIFY(!window->copyFileWithProgress(folder.filePath(source).toUtf8().constData(), target.toUtf8().constData()));
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    QVERIFY2(tavikp::test::shownMessage(qPrintable(message)), qPrintable(commonDialog::shownMessages().join('|')));
    QVERIFY(!QFileInfo::exists(target));
  }

  // A file written by a slice opens in the layer view with its facts; the window is then
  // view-only until the scene changes.
  void openingGCodeShowsItViewOnly()
  {
    auto window = tavikp::test::openWindow();
    const QString cube = folder.filePath(QStringLiteral("cube.stl"));
    QVERIFY(writeBoxes(cube, {{0, 0, 0, 10, 10, 10}}));
    window->loadModelFile(cube);
    QVERIFY(window->Slice());
    const QString saved = folder.filePath(QStringLiteral("cube.gcode"));
    QFile::remove(saved);
    QVERIFY(QFile::copy(window->slicingPipeline().finalGCodePath, saved));
    const int sliceLayers = window->form().layerSlider->maximum();
    const QString summary = window->form().printString->text();

    window->LoadPathfromGCode(saved);
    QVERIFY(window->document().dataStorage.volumes.empty());
    QVERIFY(window->document().gcodeLoaded());
    QVERIFY(window->form().layerViewer->isChecked());
    QCOMPARE(window->form().layerSlider->maximum(), sliceLayers);
    QCOMPARE(window->form().printString->text(), summary);
    QCOMPARE(window->document().gcodeFile.gcodePrinterModel, QStringLiteral("TP-100"));
    for (QWidget* off : std::initializer_list<QWidget*>{window->form().menuMode, window->form().menuSetting,
                                                        window->form().menuAnalysis, window->form().normalViewer,
                                                        window->form().editViewer, window->form().settingIcon})
      QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
    for (QAction* off : {window->form().actionNormal_Viewer, window->form().actionEdit_Support,
                         window->form().actionSave_GCode, window->form().actionReplication_Print})
      QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
    tavikp::test::saveScreenshot(*window, QStringLiteral("tavikPGCode_opened_alone"));

    // Loading a model ends the view-only state.
    window->loadModelFile(cube);
    QVERIFY(!window->document().gcodeLoaded());
    QVERIFY(window->form().normalViewer->isEnabled());
    QVERIFY(window->form().normalViewer->isChecked());
  }

  // A file that cannot be read, or that holds no G-code moves, is refused with a message
  // before anything changes: the model and the sliced preview on show stay.
  void fileThatIsNoGCodeKeepsTheScene_data()
  {
    QTest::addColumn<QByteArray>("content");  // what the file holds; "<missing>": no file
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << QByteArray("<missing>") << "MainMsg_LoadGCode_Fail";
    QTest::newRow("empty file") << QByteArray() << "MainMsg_LoadGCode_NoMoves";
    QTest::newRow("plain text") << QByteArray("Shopping list\nmilk\nbread\n") << "MainMsg_LoadGCode_NoMoves";
    QTest::newRow("a model file") << QByteArray(
                                         "solid cube\n facet normal 0 0 1\n  outer loop\n   vertex 0 0 0\n"
                                         "   vertex 1 0 0\n   vertex 0 1 0\n  endloop\n endfacet\nendsolid\n")
                                  << "MainMsg_LoadGCode_NoMoves";
    QTest::newRow("settings but no moves")
        << QByteArray(";FLAVOR:Marlin\nM104 S200\nM140 S60\n;LAYER:0\n;TYPE:FILL\n") << "MainMsg_LoadGCode_NoMoves";
  }

  void fileThatIsNoGCodeKeepsTheScene()
  {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    auto window = tavikp::test::openWindow();
    const QString cube = folder.filePath(QStringLiteral("keep.stl"));
    QVERIFY(writeBoxes(cube, {{0, 0, 0, 10, 10, 10}}));
    window->loadModelFile(cube);
    window->form().layerViewer->click();
    QVERIFY(window->form().layerViewer->isChecked());
    const int layers = static_cast<int>(window->form().viewer->vboPath.layers.size());
    QVERIFY(layers > 0);
    const QString summary = window->form().printString->text();
    commonDialog::clearShownMessages();

    const QString path = folder.filePath(QStringLiteral("refused.gcode"));
    QFile::remove(path);
    if (content != "<missing>") {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(content), qint64(content.size()));
    }
    window->LoadPathfromGCode(path);

    QCOMPARE(commonDialog::shownMessages().size(), 1);
    QVERIFY2(tavikp::test::shownMessage(qPrintable(message)), qPrintable(commonDialog::shownMessages().join('|')));
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 1);
    QCOMPARE(int(window->form().viewer->vboPath.layers.size()), layers);
    QCOMPARE(window->form().printString->text(), summary);
    QVERIFY(window->form().layerViewer->isChecked());
    QVERIFY(!window->document().gcodeLoaded());
    QVERIFY(!window->document().isLoadingGCode());
    QVERIFY(window->document().gcodeFilePath.isEmpty());
  }

  // Files from other programs open with whatever facts they carry.
  void foreignFilesOpen_data()
  {
    QTest::addColumn<QString>("file");
    QTest::newRow("arcs, relative extrusion") << "other_arcs_relative.gcode";
    QTest::newRow("comment words") << "other_comment_words.gcode";
  }

  void foreignFilesOpen()
  {
    QFETCH(QString, file);
    auto window = tavikp::test::openWindow();
    window->LoadPathfromGCode(tavikp::test::dataDir() + QStringLiteral("/gcode/") + file);
    QVERIFY(window->document().gcodeLoaded());
    QVERIFY(window->form().layerViewer->isChecked());
    QVERIFY(window->form().layerSlider->maximum() >= 1);
    QVERIFY(commonDialog::shownMessages().isEmpty());
  }

  // Saving from the normal view slices first and ends in the layer view; the file is
  // the final file of that slice.
  void savingFromTheNormalViewSlicesFirst()
  {
    auto window = tavikp::test::openWindow();
    const QString cube = folder.filePath(QStringLiteral("save.stl"));
    QVERIFY(writeBoxes(cube, {{0, 0, 0, 10, 10, 10}}));
    window->loadModelFile(cube);
    const QString target = folder.filePath(QStringLiteral("saved.gcode"));
    QFile::remove(target);
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Yes);
    const auto restore = qScopeGuard([] { commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Default); });
    QTimer::singleShot(50, [target] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      dialog->selectFile(target);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    window->SaveGCode();
    QVERIFY(window->form().layerViewer->isChecked());
    QVERIFY(QFileInfo::exists(target));
    QCOMPARE(readFile(target), readFile(window->slicingPipeline().finalGCodePath));
  }
};

TAVIKP_REGISTER_TEST(tavikPGCodeTest);
#include "tavikPGCodeTest.moc"
