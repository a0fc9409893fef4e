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
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QVector>

namespace {

const QString previousModel = QStringLiteral("Previous");

// A profile folder holding the given model folders and, beside them, plain files that
// must never be taken for models.
QString makeProfileFolder(const QTemporaryDir& root, const QStringList& folders, const QStringList& files = {})
{
  const QString profile = root.path() + QStringLiteral("/profile");
  QDir().mkpath(profile);
  for (const QString& folder : folders) QDir().mkpath(profile + '/' + folder);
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
    QTest::newRow("two models") << QStringList{"TP-200", "TP-100"} << true << QStringList{"", "TP-100", "TP-200"}
                                << "SelectModelDialog_two_models";
    QTest::newRow("letter case does not count") << QStringList{"beta", "Alpha", "Gamma"} << true
                                                << QStringList{"", "Alpha", "beta", "Gamma"} << "";
    QTest::newRow("no model folder") << QStringList{} << true << QStringList{""} << "";
    QTest::newRow("no profile folder") << QStringList{} << false << QStringList{""} << "";
  }
  void listsModelsAfterAnEmptyLine()
  {
    QFETCH(QStringList, folders);
    QFETCH(bool, profileExists);
    QFETCH(QStringList, expected);
    QFETCH(QString, screenshot);
    QTemporaryDir root;
    const QString profile = profileExists ? makeProfileFolder(root, folders, {"readme.txt"})
                                          : root.path() + QStringLiteral("/profile");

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

  void closingStoresOnlyOnOk_data()
  {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("OK") << "ok" << "beta" << false;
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
      if (how == "ok") QTest::mouseClick(okButton(dialog), Qt::LeftButton);
      else if (how == "cancel") QTest::mouseClick(cancelButton(dialog), Qt::LeftButton);
      else QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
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
};

TAVIKP_REGISTER_TEST(SelectModelDialogTest);
#include "SelectModelDialogTest.moc"
