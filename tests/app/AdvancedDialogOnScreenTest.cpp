#include "app/tavikP.h"
#include "tests/app/ShownTexts.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/TestSupport.h"

#include "common/PathFinder.h"
#include "common/SettingsStore.h"
#include "common/commonDialog.h"
#include "engine/JobDocument.h"
#include "profile/Profile.h"
#include "ui/profiles/CustomProfileEditor.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include <memory>

namespace {

const QStringList kButtons = {"pushButton_ok", "pushButton_cancel", "pushButton_apply"};

// The window in a language chosen from its menu, filling the screen's free area as a user
// of a small screen has it.
std::unique_ptr<tavikP> openIn(const QString& code)
{
  auto window = tavikp::test::openWindow(QStringLiteral("TP-200"));
  for (QAction* action : window->form().menuLanguage->actions())
    if (action->property("lang").toString() == code) action->trigger();
  window->setGeometry(window->screen()->availableGeometry());
  QCoreApplication::processEvents();
  return window;
}

// A click on a tab of a tab bar, where the tab is drawn; a tab the bar has scrolled out
// of sight is chosen as its scroll buttons would bring it.
void clickTab(QTabWidget& tabs, int index)
{
  QTabBar* bar = tabs.tabBar();
  if (bar->rect().contains(bar->tabRect(index)))
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  else
    tabs.setCurrentIndex(index);
}

// Opens the list of a choice with a click and clicks the item at index.
bool chooseWithClicks(QComboBox& choice, int index)
{
  QTest::mouseClick(&choice, Qt::LeftButton);
  QAbstractItemView* list = choice.view();
  if (!QTest::qWaitFor([list] { return list->isVisible(); }, 3000)) return false;
  const QModelIndex item = choice.model()->index(index, choice.modelColumn(), choice.rootModelIndex());
  list->scrollTo(item);
  // The list ignores a release this soon after it opened: that is the opening click's.
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
  return QTest::qWaitFor([&] { return !list->isVisible() && choice.currentIndex() == index; }, 3000);
}

// What keeps a user from the dialog's buttons: the dialog off the screen's free area, or
// a button off it or out of a click's reach.
QStringList problemsOf(QDialog& dialog, const QStringList& names = kButtons)
{
  QStringList problems;
  const QRect free = dialog.screen()->availableGeometry();
  const QRect outer = dialog.frameGeometry();
  if (!free.contains(outer))
    problems << QStringLiteral("the dialog (%1,%2 %3x%4) leaves the screen's free area (%5x%6)")
                    .arg(outer.x())
                    .arg(outer.y())
                    .arg(outer.width())
                    .arg(outer.height())
                    .arg(free.width())
                    .arg(free.height());
  QList<QPushButton*> buttons;
  for (const QString& name : names)
    if (auto* button = dialog.findChild<QPushButton*>(name))
      buttons << button;
    else
      problems << QStringLiteral("no button %1").arg(name);
  return problems + tavikp::test::unreachableButtons(buttons);
}

// The advanced-mode dialog opened from the window, and the parts a user clicks.
struct Opened {
  QDialog* dialog = nullptr;
  QWidget* shared = nullptr;                // the support and adhesion panel
  QTabWidget* sharedTabs = nullptr;         // its tabs
  QComboBox* adhesion = nullptr;            // the adhesion choice
  QTabWidget* cartridgeTabs = nullptr;      // the tabs of the cartridge panel

  explicit Opened(tavikP& window)
  {
    window.ViewProfileSettingMultiDlg();
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->objectName() == QLatin1String("ProfileSettingMultiDlg"))
        dialog = qobject_cast<QDialog*>(top);
    if (!dialog || !QTest::qWaitForWindowExposed(dialog)) return;
    shared = dialog->findChild<QWidget*>(QStringLiteral("widget_common"));
    sharedTabs = shared->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    adhesion = shared->findChild<QComboBox*>(QStringLiteral("comboBox_platform_adhesion"));
    cartridgeTabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget_commonProfile"));
  }
  bool isWhole() const { return dialog && sharedTabs && adhesion && cartridgeTabs; }
  // A click on the tab of the shared panel of that name.
  void showShared(const char* tab) { clickTab(*sharedTabs, sharedTabs->indexOf(shared->findChild<QWidget*>(tab))); }
};

QString screenName()
{
  const QSize size = QApplication::primaryScreen()->size();
  return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The screen as the user sees it, the dialog over the window.
void shootScreen(const QString& name)
{
  QCoreApplication::processEvents();
  tavikp::test::saveScreenshot(QApplication::primaryScreen()->grabWindow(0),
                               QStringLiteral("AdvancedDialog_") + screenName() + QLatin1Char('_') + name);
}

void languages()
{
  QTest::addColumn<QString>("code");
  QTest::newRow("English") << "en";
  QTest::newRow("Korean") << "ko";
  QTest::newRow("Chinese") << "zh";
  QTest::newRow("French") << "fr";
  QTest::newRow("Spanish") << "es";
  QTest::newRow("Japanese") << "ja";
  QTest::newRow("German") << "de";
}

}  // namespace

// The advanced-mode dialog on the screen the test runs on (CTest runs it on a screen of
// 1024x768 as well): however tall a tab and the adhesion choice make its settings, in
// every language, the dialog stands whole inside the screen's free area, its settings
// scroll, and OK, Cancel and Apply are reached by a click.
class AdvancedDialogOnScreenTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { commonDialog::setNonInteractive(true); }
  void cleanup()
  {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == QLatin1String("ProfileSettingMultiDlg")) top->close();
    SettingsStore::setValue(QStringLiteral("lang"), QStringLiteral("en"));
  }

  // Raft chosen on the bed adhesion tab with clicks, as a user chooses it: the raft's
  // settings make the dialog's content taller than a small screen, yet the buttons stay
  // on the screen and Apply, clicked, saves the choice.
  void buttonsStayOnTheScreenWithARaft_data()
  {
    QTest::addColumn<QString>("code");
    QTest::newRow("Japanese") << "ja";
    QTest::newRow("German") << "de";
    QTest::newRow("English") << "en";
  }
  void buttonsStayOnTheScreenWithARaft()
  {
    QFETCH(QString, code);
    auto window = openIn(code);
    Opened d(*window);
    QVERIFY(d.isWhole());
    d.showShared("tab_adhesion");
    QTRY_COMPARE(d.sharedTabs->currentWidget()->objectName(), QStringLiteral("tab_adhesion"));
    const int raft = 3;
    if (d.adhesion->currentIndex() == raft) QVERIFY(chooseWithClicks(*d.adhesion, 0));
    QVERIFY(chooseWithClicks(*d.adhesion, raft));
    // The raft's settings are laid out whole, the window around them.
    QTRY_VERIFY2(tavikp::test::clippedTexts(*d.dialog).isEmpty(),
                 qPrintable(tavikp::test::clippedTexts(*d.dialog).join(QLatin1Char('\n'))));
    shootScreen(QStringLiteral("raft_") + code);
    const QStringList problems = problemsOf(*d.dialog);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    // What the screen has no room for scrolls, down to the raft's last setting.
    auto* area = d.dialog->findChild<QScrollArea*>(QStringLiteral("scrollArea_settings"));
    QVERIFY(area);
    const int needed = area->widget()->sizeHint().height();
    if (needed > area->viewport()->height()) {
      QVERIFY(area->verticalScrollBar()->isVisible());
      QCOMPARE(area->verticalScrollBar()->maximum(), needed - area->viewport()->height());
    }
    QPushButton* apply = d.dialog->findChild<QPushButton*>(QStringLiteral("pushButton_apply"));
    QVERIFY(apply->isEnabled());
    QTest::mouseClick(apply, Qt::LeftButton);
    QTRY_VERIFY(!apply->isEnabled());
    QCOMPARE(window->document().commonProfile.platform_adhesion.value, raft);
  }

  // Every tab of the cartridge panel, with a raft chosen and with the support tab, in
  // every language: the dialog stays on the screen with its buttons. The screen is saved
  // for each, to be looked at.
  void everyTabStaysOnTheScreen_data() { languages(); }
  void everyTabStaysOnTheScreen()
  {
    QFETCH(QString, code);
    auto window = openIn(code);
    Opened d(*window);
    QVERIFY(d.isWhole());
    QStringList problems;
    const auto look = [&](const QString& shot) {
      QStringList found = problemsOf(*d.dialog) + tavikp::test::clippedTexts(*d.dialog);
      for (const QString& problem : found) problems << shot + QStringLiteral(": ") + problem;
      shootScreen(code + QLatin1Char('_') + shot);
    };
    d.showShared("tab_adhesion");
    QVERIFY(chooseWithClicks(*d.adhesion, 3));
    QTRY_VERIFY2(tavikp::test::clippedTexts(*d.dialog).isEmpty(),
                 qPrintable(tavikp::test::clippedTexts(*d.dialog).join(QLatin1Char('\n'))));
    for (int tab = 0; tab < d.cartridgeTabs->count(); ++tab) {
      if (!d.cartridgeTabs->isTabEnabled(tab) || !d.cartridgeTabs->isTabVisible(tab)) continue;
      clickTab(*d.cartridgeTabs, tab);
      QTRY_COMPARE(d.cartridgeTabs->currentIndex(), tab);
      look(d.cartridgeTabs->widget(tab)->objectName() + QStringLiteral("_raft"));
    }
    d.showShared("tab_support");
    QTRY_COMPARE(d.sharedTabs->currentWidget()->objectName(), QStringLiteral("tab_support"));
    look(QStringLiteral("support"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  // The custom profile editor holds both panels too: with a raft it keeps its buttons on
  // the screen in the longest language.
  void customProfileEditorStaysOnTheScreen()
  {
    auto window = openIn(QStringLiteral("de"));
    const QString folder = PathFinder::FilePathInApplictionDataLocationDirectory2(Profile::params[1]);
    QFile::remove(folder + QStringLiteral("OnScreen.ini"));
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/profile/TP-200/profile_setting_value_PLA.ini"),
                        folder + QStringLiteral("OnScreen.ini")));
    auto* editor = new CustomProfileEditor(window.get());
    const auto closed = qScopeGuard([editor] { delete editor; });
    QVERIFY(editor->loadProfile(QStringLiteral("OnScreen.ini"), QStringLiteral("OnScreen")));
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    auto* shared = editor->findChild<QWidget*>(QStringLiteral("widget_common"));
    auto* tabs = shared->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    auto* adhesion = shared->findChild<QComboBox*>(QStringLiteral("comboBox_platform_adhesion"));
    QVERIFY(tabs && adhesion);
    clickTab(*tabs, tabs->indexOf(shared->findChild<QWidget*>(QStringLiteral("tab_adhesion"))));
    if (adhesion->currentIndex() == 3) QVERIFY(chooseWithClicks(*adhesion, 0));
    QVERIFY(chooseWithClicks(*adhesion, 3));
    QTRY_VERIFY2(tavikp::test::clippedTexts(*editor).isEmpty(),
                 qPrintable(tavikp::test::clippedTexts(*editor).join(QLatin1Char('\n'))));
    shootScreen(QStringLiteral("custom_profile_editor_raft_de"));
    const QStringList problems =
        problemsOf(*editor, {"pushButton_ok", "pushButton_cancel", "pushButton_saveProfile"});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
  }
};

TAVIKP_REGISTER_TEST(AdvancedDialogOnScreenTest);
#include "AdvancedDialogOnScreenTest.moc"
