#include "tests/support/ShowCounter.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/ModalDriver.h"

#include "common/AppInfo.h"
#include "common/SettingsStore.h"
#include "ui/printers/SelectModelDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QScopeGuard>
#include <QTranslator>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QVector>
#include <QAbstractItemView>
#include <QGuiApplication>
#include <QScreen>

namespace {

const QString previousModel = QStringLiteral("Previous");

// A profile folder holding the given model folders, each with a machine file, and, beside
// them, plain files that must never be taken for models.
QString makeProfileFolder(const QTemporaryDir& root, const QStringList& folders, const QStringList& files = {})
{
  const QString profile = root.path() + QStringLiteral("/profile");
  QDir().mkpath(profile);
  for (const QString& folder : folders) {
    QDir().mkpath(profile + '/' + folder);
    QFile machine(profile + '/' + folder + QStringLiteral("/machine_setting_value.ini"));
    if (machine.open(QIODevice::WriteOnly)) machine.write("extruder_count: 1\n");
    // The printers of the model, without which it is no installed model.
    QFile printers(profile + '/' + folder + QStringLiteral("/list.ini"));
    if (printers.open(QIODevice::WriteOnly)) printers.write(folder.toUtf8() + '\n');
  }
  for (const QString& file : files) {
    QFile f(profile + '/' + file);
    f.open(QIODevice::WriteOnly);
  }
  return profile;
}

// The settings store as it is on disk now, not as this process caches it.
QByteArray storeOnDisk()
{
  QFile file(QSettings(AppInfo::getCompanyName(), AppInfo::getAppName()).fileName());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QComboBox* modelList(QWidget& dialog) { return dialog.findChild<QComboBox*>("comboBox_machineList"); }
QPushButton* okButton(QWidget& dialog) { return dialog.findChild<QPushButton*>("btn_OK"); }
QPushButton* cancelButton(QWidget& dialog) { return dialog.findChild<QPushButton*>("btn_Cancel"); }

QStringList items(QComboBox* list)
{
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
  return texts;
}

// Sends a mouse event to a widget as the window system would, with the pointer at
// `local` in the widget and at `global` on the screen.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint local, QPoint global)
{
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, local, global, button, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

class SelectModelDialogTest : public QObject {
  Q_OBJECT

private slots:
  void init() { SettingsStore::setValue("model", previousModel); }

  void oneModelIsStoredWithoutShowing()
  {
    QTemporaryDir root;
    const QString profile = makeProfileFolder(root, {"TP-200"}, {"notes.txt"});
    tavikp::test::ShowCounter<SelectModelDialog> counter;
    SelectModelDialog chooser(nullptr, profile);
    QCOMPARE(counter.shown, 0);
    QVERIFY(!chooser.cancelled);
    QCOMPARE(SettingsStore::value("model"), QString("TP-200"));
    QVERIFY(storeOnDisk().contains("model=TP-200"));
  }

  void listsModelsAfterAnEmptyLine_data()
  {
    QTest::addColumn<QStringList>("folders");  // empty with profileExists false: no folder at all
    QTest::addColumn<bool>("profileExists");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("screenshot");
    // Folders beside them without a machine file, and with an empty one: no models.
    QTest::addColumn<QStringList>("broken");
    QTest::newRow("two models") << QStringList{"TP-200", "TP-100"} << true << QStringList{"", "TP-100", "TP-200"}
                                << "SelectModelDialog_two_models" << QStringList{};
    QTest::newRow("letter case does not count") << QStringList{"beta", "Alpha", "Gamma"} << true
                                                << QStringList{"", "Alpha", "beta", "Gamma"} << "" << QStringList{};
    QTest::newRow("no model folder") << QStringList{} << true << QStringList{""} << "" << QStringList{};
    QTest::newRow("no profile folder") << QStringList{} << false << QStringList{""} << "" << QStringList{};
    QTest::newRow("folders without a readable machine file")
        << QStringList{"TP-200", "TP-100"} << true << QStringList{"", "TP-100", "TP-200"} << ""
        << QStringList{"TP-300", "TP-050"};
  }
  void listsModelsAfterAnEmptyLine()
  {
    QFETCH(QStringList, folders);
    QFETCH(bool, profileExists);
    QFETCH(QStringList, expected);
    QFETCH(QString, screenshot);
    QFETCH(QStringList, broken);
    QTemporaryDir root;
    const QString profile =
        profileExists ? makeProfileFolder(root, folders, {"readme.txt"}) : root.path() + QStringLiteral("/profile");
    for (int i = 0; i < broken.size(); ++i) {
      QVERIFY(QDir().mkpath(profile + '/' + broken.at(i)));
      QFile emptied(profile + '/' + broken.at(i) + "/machine_setting_value.ini");
      if (i % 2 == 1) QVERIFY(emptied.open(QIODevice::WriteOnly));
    }

    QStringList listed;
    int currentAtStart = 0;
    bool okAtStart = true;
    QVector<bool> okAfterChoosing;  // for each model in order
    bool okAfterEmptyLine = true;
    QString shot = "not taken";
    ModalDriver driver([&](QWidget& dialog) {
      QComboBox* list = modelList(dialog);
      listed = items(list);
      currentAtStart = list->currentIndex();
      okAtStart = okButton(dialog)->isEnabled();
      if (!screenshot.isEmpty()) shot = tavikp::test::saveScreenshot(dialog, screenshot);
      for (int i = 1; i < list->count(); ++i) {
        list->setCurrentIndex(i);
        okAfterChoosing << okButton(dialog)->isEnabled();
      }
      list->setCurrentIndex(0);
      okAfterEmptyLine = okButton(dialog)->isEnabled();
      QTest::mouseClick(cancelButton(dialog), Qt::LeftButton);
    });
    SelectModelDialog chooser(nullptr, profile);

    QVERIFY(driver.acted);
    QVERIFY(!driver.timedOut);
    QCOMPARE(listed, expected);
    QCOMPARE(currentAtStart, -1);
    QVERIFY(!okAtStart);
    QCOMPARE(okAfterChoosing, QVector<bool>(expected.size() - 1, true));
    QVERIFY(!okAfterEmptyLine);
    if (!screenshot.isEmpty()) QVERIFY2(!shot.isEmpty(), "screenshot not written");
    QCOMPARE(SettingsStore::value("model"), previousModel);
  }

  // With no model to choose, the chooser says why instead of showing an empty list: it
  // names each damaged model folder with the file that cannot be read, or the profile
  // folder that holds none. OK stays off; the settings keep their model.
  void saysWhyNoModelCanBeChosen_data()
  {
    QTest::addColumn<QStringList>("damage");  // "FOLDER:FILE" taken away or emptied
    QTest::addColumn<QStringList>("said");    // texts the label holds; %p: the profile folder
    QTest::addColumn<QString>("screenshot");
    QTest::newRow("damaged folders") << QStringList{"TP-200:list.ini", "TP-100:machine_setting_value.ini"}
                                     << QStringList{"%p/TP-100 (machine_setting_value.ini)", "%p/TP-200 (list.ini)"}
                                     << "SelectModelDialog_damaged_models";
    QTest::newRow("no model folder") << QStringList{} << QStringList{"%p holds no printer-model folder"} << "";
  }
  void saysWhyNoModelCanBeChosen()
  {
    QFETCH(QStringList, damage);
    QFETCH(QStringList, said);
    QFETCH(QString, screenshot);
    QTemporaryDir root;
    QStringList folders;
    for (const QString& entry : damage) folders << entry.section(':', 0, 0);
    const QString profile = makeProfileFolder(root, folders);
    for (const QString& entry : damage) {
      const QString file = profile + '/' + entry.section(':', 0, 0) + '/' + entry.section(':', 1);
      if (file.endsWith("list.ini")) {
        QVERIFY(QFile::remove(file));
      } else {
        QFile emptied(file);
        QVERIFY(emptied.open(QIODevice::WriteOnly | QIODevice::Truncate));
      }
    }
    QTranslator english;
    QVERIFY(english.load("tavikp_en", QCoreApplication::applicationDirPath() + "/languages"));
    QCoreApplication::installTranslator(&english);
    const auto removed = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    QString text;
    bool listShown = true;
    bool okEnabled = true;
    QString shot = "not taken";
    ModalDriver driver([&](QWidget& dialog) {
      text = dialog.findChild<QLabel*>("label")->text();
      listShown = modelList(dialog)->isVisible();
      okEnabled = okButton(dialog)->isEnabled();
      if (!screenshot.isEmpty()) shot = tavikp::test::saveScreenshot(dialog, screenshot);
      QTest::mouseClick(cancelButton(dialog), Qt::LeftButton);
    });
    SelectModelDialog chooser(nullptr, profile);

    QVERIFY(driver.acted);
    QVERIFY(!driver.timedOut);
    for (QString part : said) QVERIFY2(text.contains(part.replace("%p", profile)), qPrintable(text));
    QVERIFY(!text.contains("%1"));
    QVERIFY(!listShown);
    QVERIFY(!okEnabled);
    if (!screenshot.isEmpty()) QVERIFY2(!shot.isEmpty(), "screenshot not written");
    QCOMPARE(SettingsStore::value("model"), previousModel);
  }

  // One damaged folder is told of in the singular, more in the plural, in every language.
  void damagedFoldersAreCountedInTheSentence_data()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("damaged");
    QTest::addColumn<QString>("key");
    for (const char* language : {"en", "ko", "zh", "fr", "es", "ja", "de"}) {
      QTest::addRow("%s, one folder", language)
          << QString(language) << QStringList{"TP-200"} << "SelectModelMsg_damagedOne";
      QTest::addRow("%s, two folders", language)
          << QString(language) << QStringList{"TP-100", "TP-200"} << "SelectModelMsg_damaged";
    }
  }
  void damagedFoldersAreCountedInTheSentence()
  {
    QFETCH(QString, language);
    QFETCH(QStringList, damaged);
    QFETCH(QString, key);
    QTemporaryDir root;
    const QString profile = makeProfileFolder(root, damaged);
    for (const QString& folder : damaged) QVERIFY(QFile::remove(profile + '/' + folder + "/list.ini"));
    QTranslator translator;
    QVERIFY(translator.load("tavikp_" + language, QCoreApplication::applicationDirPath() + "/languages"));
    QCoreApplication::installTranslator(&translator);
    const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    const QString one = QCoreApplication::translate("SelectModelDialog", "SelectModelMsg_damagedOne");
    const QString many = QCoreApplication::translate("SelectModelDialog", "SelectModelMsg_damaged");
    QVERIFY2(one != many, qPrintable(one));
    QString text;
    ModalDriver driver([&](QWidget& dialog) {
      text = dialog.findChild<QLabel*>("label")->text();
      QTest::mouseClick(cancelButton(dialog), Qt::LeftButton);
    });
    SelectModelDialog chooser(nullptr, profile);
    QVERIFY(driver.acted);
    const QString sentence = QCoreApplication::translate("SelectModelDialog", key.toLatin1().constData());
    QVERIFY2(text.startsWith(sentence.section(QStringLiteral("%1"), 0, 0)), qPrintable(text));
    for (const QString& folder : damaged)
      QVERIFY2(text.contains(profile + '/' + folder + " (list.ini)"), qPrintable(text));
  }

  void closingStoresOnlyOnOk_data()
  {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("OK") << "ok"
                        << "beta" << false;
    QTest::newRow("Cancel") << "cancel" << previousModel << true;
    QTest::newRow("Escape") << "escape" << previousModel << false;
  }
  void closingStoresOnlyOnOk()
  {
    QFETCH(QString, how);
    QFETCH(QString, stored);
    QFETCH(bool, cancelled);
    QTemporaryDir root;
    const QString profile = makeProfileFolder(root, {"beta", "Alpha"});

    QByteArray onDiskWhenClosed;
    bool visibleAfter = true;
    ModalDriver driver([&](QWidget& dialog) {
      QComboBox* list = modelList(dialog);
      list->setCurrentIndex(list->findText("beta"));
      if (how == "ok")
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
      else if (how == "cancel")
        QTest::mouseClick(cancelButton(dialog), Qt::LeftButton);
      else
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
      visibleAfter = dialog.isVisible();
      onDiskWhenClosed = storeOnDisk();
    });
    SelectModelDialog chooser(nullptr, profile);

    QVERIFY(driver.acted);
    QVERIFY(!driver.timedOut);
    QVERIFY(!visibleAfter);
    QCOMPARE(chooser.cancelled, cancelled);
    QCOMPARE(SettingsStore::value("model"), stored);
    // Stored exactly as listed, and on disk by the time the chooser closed.
    QVERIFY2(onDiskWhenClosed.contains("model=" + stored.toUtf8()), onDiskWhenClosed.constData());
  }

  void dragsByItsBody_data()
  {
    QTest::addColumn<QPoint>("moveBy");  // from the press point, in the dialog
    QTest::addColumn<bool>("moves");
    QTest::newRow("small move") << QPoint(20, 30) << true;
    QTest::newRow("at the limit") << QPoint(500, -500) << true;
    QTest::newRow("too far right") << QPoint(501, 0) << false;
    QTest::newRow("too far up") << QPoint(0, -600) << false;
  }
  void dragsByItsBody()
  {
    QFETCH(QPoint, moveBy);
    QFETCH(bool, moves);
    QTemporaryDir root;
    const QString profile = makeProfileFolder(root, {"TP-100", "TP-200"});

    QPoint before, after, pressInDialog;
    const QPoint screenTarget(700, 650);  // where the pointer is on the screen after the move
    ModalDriver driver([&](QWidget& dialog) {
      dialog.move(300, 200);
      before = dialog.pos();
      QWidget* body = dialog.findChild<QFrame*>("frame");
      const QPoint press(40, 30);  // in the body
      pressInDialog = body->mapTo(&dialog, press);
      sendMouse(body, QEvent::MouseButtonPress, press, dialog.mapToGlobal(pressInDialog));
      sendMouse(body, QEvent::MouseMove, press + moveBy, screenTarget);
      after = dialog.pos();
      QTest::mouseClick(cancelButton(dialog), Qt::LeftButton);
    });
    SelectModelDialog chooser(nullptr, profile);

    QVERIFY(driver.acted);
    QVERIFY(!driver.timedOut);
    QCOMPARE(after, moves ? screenTarget - pressInDialog : before);
  }

  // The model list opens under its box and takes a click, with and without a window
  // manager. What the toolkit believes about the chooser's place is checked against the
  // screen itself: a window manager that placed it elsewhere unseen would send the list
  // to the screen's corner, where the release of the opening click closes it again.
  void listOpensUnderItsBoxAndTakesAClick_data()
  {
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("without a window manager") << false;
    QTest::newRow("under a window manager") << true;
  }
  void listOpensUnderItsBoxAndTakesAClick()
  {
    QFETCH(bool, windowManager);
    // The screen is read back, so the row runs again on a display of its own, where no
    // other test's window covers the chooser; with a window manager when asked.
    if (!tavikp::test::rowOnDisplayOfItsOwn("SelectModelDialogTest", windowManager)) return;
    QTemporaryDir root;
    const QString profile = makeProfileFolder(root, {"TP-100", "TP-200"});
    double boxMatch = 0;
    QRect box, popup;
    bool popupShown = false, popupClosed = false;
    int chosen = -1;
    ModalDriver driver([&](QWidget& dialog) {
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      QTest::qWait(300);  // a window manager may still be framing it
      QComboBox* list = modelList(dialog);
      box = QRect(list->mapToGlobal(QPoint()), list->size());
      const QImage drawn = list->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QImage onScreen = QGuiApplication::primaryScreen()
                                  ->grabWindow(0, box.x(), box.y(), box.width(), box.height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
      int same = 0;
      for (int y = 0; y < box.height() && y < onScreen.height(); ++y)
        for (int x = 0; x < box.width() && x < onScreen.width(); ++x) same += drawn.pixel(x, y) == onScreen.pixel(x, y);
      boxMatch = double(same) / (box.width() * box.height());
      QTest::mouseClick(list, Qt::LeftButton);
      QWidget* container = list->view()->window();
      popupShown = QTest::qWaitForWindowExposed(container);
      popup = container->geometry();
      // The list is a window of its own: the shot takes the screen under both.
      const QRect shown = dialog.frameGeometry().united(popup);
      tavikp::test::saveScreenshot(
          QGuiApplication::primaryScreen()->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height()),
          QStringLiteral("SelectModelDialog_list_open"));
      // The list ignores a release this soon after it opened: that is the opening click's.
      QTest::qWait(QApplication::doubleClickInterval() + 100);
      QAbstractItemView* view = list->view();
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(2, 0)).center());
      popupClosed = QTest::qWaitFor([container] { return !container->isVisible(); }, 2000);
      chosen = list->currentIndex();
      QTest::mouseClick(cancelButton(dialog), Qt::LeftButton);
    });
    SelectModelDialog chooser(nullptr, profile);
    QVERIFY(driver.acted);
    QVERIFY(!driver.timedOut);
    QVERIFY2(boxMatch > 0.9,
             qPrintable(QStringLiteral("the box is not where the toolkit places it: %1 of its pixels").arg(boxMatch)));
    QVERIFY(popupShown);
    // The list lies over or under its box, aligned with it.
    QCOMPARE(popup.left(), box.left());
    QVERIFY2(popup.top() <= box.bottom() + 2 && popup.bottom() >= box.top(),
             qPrintable(QStringLiteral("list %1,%2 box %3,%4")
                            .arg(popup.top())
                            .arg(popup.bottom())
                            .arg(box.top())
                            .arg(box.bottom())));
    QVERIFY(popupClosed);
    QCOMPARE(chosen, 2);
  }
};

TAVIKP_REGISTER_TEST(SelectModelDialogTest);
#include "SelectModelDialogTest.moc"
