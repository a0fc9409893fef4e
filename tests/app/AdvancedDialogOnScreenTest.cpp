#include "app/tavikP.h"
#include "tests/app/ShownTexts.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/TestSupport.h"

#include "common/PathFinder.h"
#include "common/SettingsStore.h"
#include "common/commonDialog.h"
#include "engine/JobDocument.h"
#include "profile/CustomProfileListReader.h"
#include "profile/Profile.h"
#include "ui/dialogs/ColoredLayerDialog.h"
#include "ui/printers/SelectCartridgeDialog.h"
#include "ui/profiles/CustomProfileEditor.h"
#include "ui/profiles/CustomProfileList.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QWindow>

#include <functional>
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

// Opens the list of a choice with a click and clicks the item at index. Each step waits
// for what the last one brings about, not for a time that a loaded machine may miss.
bool chooseWithClicks(QComboBox& choice, int index)
{
  QTest::mouseClick(&choice, Qt::LeftButton);
  QAbstractItemView* list = choice.view();
  if (!QTest::qWaitFor([list] { return list->isVisible(); }, 30000) ||
      !QTest::qWaitForWindowExposed(list->window(), 30000))
    return false;
  const QModelIndex item = choice.model()->index(index, choice.modelColumn(), choice.rootModelIndex());
  list->scrollTo(item);
  // The list ignores a release that comes as soon after it opened as the opening click's
  // own would: the click is given again until the list has taken it.
  return QTest::qWaitFor(
      [&] {
        if (list->isVisible()) QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
        return !list->isVisible() && choice.currentIndex() == index;
      },
      30000);
}

// What keeps a user from the dialog's buttons: the dialog off the screen's free area, or
// a button off it or out of a click's reach.
QStringList problemsOf(QDialog& dialog, const QStringList& names = kButtons)
{
  QStringList problems;
  const QRect free = dialog.screen()->availableGeometry();
  const QRect outer = tavikp::test::framedGeometry(dialog);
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

// The advanced-mode dialog as the window's settings button opens it, at once, before it is
// on the screen; null where none opened.
QDialog* openAdvancedDialog(tavikP& window)
{
  window.ViewProfileSettingMultiDlg();
  QDialog* dialog = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->objectName() == QLatin1String("ProfileSettingMultiDlg"))
      dialog = qobject_cast<QDialog*>(top);
  return dialog;
}

// The advanced-mode dialog opened from the window, and the parts a user clicks.
struct Opened {
  QDialog* dialog = nullptr;
  QWidget* shared = nullptr;            // the support and adhesion panel
  QTabWidget* sharedTabs = nullptr;     // its tabs
  QComboBox* adhesion = nullptr;        // the adhesion choice
  QTabWidget* cartridgeTabs = nullptr;  // the tabs of the cartridge panel

  explicit Opened(tavikP& window)
  {
    dialog = openAdvancedDialog(window);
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

const QStringList kEditorButtons = {"pushButton_ok", "pushButton_cancel", "pushButton_saveProfile"};
const char* const kCustomName = "OnScreen";

// The window's printer model's custom list with one profile, kCustomName, a copy of the
// model's PLA profile.
bool writeCustomProfile()
{
  const QString folder = PathFinder::FilePathInApplictionDataLocationDirectory2(Profile::params[1]);
  const QString file = QLatin1String(kCustomName) + QStringLiteral(".ini");
  QFile::remove(folder + file);
  if (!QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/profile/") + Profile::params[1] +
                       QStringLiteral("/profile_setting_value_PLA.ini"),
                   folder + file))
    return false;
  QDomDocument list;
  list.appendChild(list.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"utf-8\""));
  QDomElement root = list.createElement("profiles");
  list.appendChild(root);
  QDomElement custom = list.createElement("custom");
  root.appendChild(custom);
  QDomElement profile = list.createElement("profile");
  custom.appendChild(profile);
  for (const auto& [tag, text] :
       {qMakePair(QString("name"), QString(kCustomName)), qMakePair(QString("description"), QString("mine")),
        qMakePair(QString("fileLocation"), file)}) {
    QDomElement element = list.createElement(tag);
    element.appendChild(list.createTextNode(text));
    profile.appendChild(element);
  }
  return CustomProfileListReader().writeCustomList(list);
}

// The shown window of the class T that is not `besides`, once one is exposed.
template <class T>
T* shownWindow(const QWidget* besides = nullptr)
{
  T* found = nullptr;
  const bool shown = QTest::qWaitFor(
      [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
          if (auto* window = qobject_cast<T*>(top); window && window != besides && window->isVisible()) found = window;
        return found != nullptr;
      },
      30000);
  return shown && QTest::qWaitForWindowExposed(found, 30000) ? found : nullptr;
}

// The custom profile editor as the custom profile list's Edit opens it, on kCustomName.
CustomProfileEditor* editorFromTheList(tavikP& window)
{
  window.ViewProfileSettingCustomProfileDlg();
  auto* list = shownWindow<CustomProfileList>();
  if (!list) return nullptr;
  auto* table = list->findChild<QTableWidget*>(QStringLiteral("profile_list"));
  const QList<QTableWidgetItem*> rows = table->findItems(QLatin1String(kCustomName), Qt::MatchExactly);
  if (rows.isEmpty()) return nullptr;
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(rows.first()).center());
  if (!QTest::qWaitFor([&] { return table->selectionModel()->isRowSelected(rows.first()->row(), QModelIndex()); },
                       30000))
    return nullptr;
  QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("listBtn_edit")), Qt::LeftButton);
  return shownWindow<CustomProfileEditor>();
}

// The custom profile editor as the advanced dialog's custom-profile button opens it, on
// kCustomName chosen for the first cartridge; the dialog's screen is saved first as `shot`
// when one is named.
CustomProfileEditor* editorFromTheAdvancedDialog(tavikP& window, const QString& shot)
{
  Opened d(window);
  if (!d.isWhole()) return nullptr;
  auto* names = d.dialog->findChild<QComboBox*>(QStringLiteral("comboBox_profileNameList"));
  if (!names || names->findText(QLatin1String(kCustomName)) < 0 ||
      !chooseWithClicks(*names, names->findText(QLatin1String(kCustomName))))
    return nullptr;
  auto* edit = d.dialog->findChild<QPushButton*>(QStringLiteral("pushButton_edit"));
  if (!edit || !QTest::qWaitFor([edit] { return edit->isVisible(); }, 30000)) return nullptr;
  if (!shot.isEmpty()) shootScreen(shot);
  QTest::mouseClick(edit, Qt::LeftButton);
  return shownWindow<CustomProfileEditor>();
}

// Whether a window manager has framed the window and the frame stands whole inside the
// free area of its screen, waiting for the window manager as long as it takes to place it.
bool framedInside(QWidget& window)
{
  return QTest::qWaitFor(
      [&] {
        return tavikp::test::isFramed(window) &&
               window.screen()->availableGeometry().contains(tavikp::test::framedGeometry(window));
      },
      30000);
}

// Where the window stands, framed or not, against the screen's free area, and what is wrong
// with its buttons: what a failed placement shows.
QString placementOf(QDialog& window, const QStringList& buttons)
{
  const auto rect = [](const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  };
  const auto size = [](const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); };
  // The window system's frame beside the widget's own idea of it, and the sizes the
  // settings area was fitted to.
  QString shown =
      QStringLiteral("frame %1 (the widget's: %2), inside %3, free area %4; window minimum %5, hint %6; ")
          .arg(rect(tavikp::test::framedGeometry(window)), rect(window.frameGeometry()), rect(window.geometry()),
               rect(window.screen()->availableGeometry()), size(window.minimumSize()), size(window.sizeHint()));
  for (const QScrollArea* area : window.findChildren<QScrollArea*>())
    if (area->inherits("ScreenFittedArea"))
      shown += QStringLiteral("settings area %1, at most %2, hint %3, content %4; ")
                   .arg(size(area->size()), size(area->maximumSize()), size(area->sizeHint()),
                        size(area->widget()->sizeHint()));
  return shown + problemsOf(window, buttons).join(QStringLiteral("; "));
}

// The layer colour panel of the switch beside the view, on a model loaded for it.
ColoredLayerDialog* openLayerPanel(tavikP& window)
{
  window.loadModelFile(tavikp::test::dataDir() + QStringLiteral("/model/cube_ascii.stl"));
  window.form().btn_coloredLayer->manualMouseRelease();
  return shownWindow<ColoredLayerDialog>();
}

// The custom profile editor by each road the program opens it, under a window manager, on
// a screen of the size given, in a language: from the custom profile list's Edit (grown
// by a raft there) and from the advanced dialog's custom-profile button, the layer colour
// panel open beside both. Its frame stands inside the screen's free area and OK, Cancel
// and Save Profile are whole on the screen and reached by a click.
void editorOpensWholeByEachRoad(const char* testClass, const QString& size)
{
  QFETCH(QString, code);
  if (!tavikp::test::rowOnDisplayOfItsOwn(testClass, true, size)) return;
  auto window = openIn(code);
  QVERIFY(writeCustomProfile());
  ColoredLayerDialog* panel = openLayerPanel(*window);
  QVERIFY(panel);

  CustomProfileEditor* editor = editorFromTheList(*window);
  QVERIFY(editor);
  QVERIFY2(framedInside(*editor), qPrintable(placementOf(*editor, kEditorButtons)));
  QStringList problems = problemsOf(*editor, kEditorButtons);
  QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("from the list: ") + problems.join(QStringLiteral("; "))));
  // Grown by a raft's settings, it stays so.
  auto* shared = editor->findChild<QWidget*>(QStringLiteral("widget_common"));
  auto* tabs = shared->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
  auto* adhesion = shared->findChild<QComboBox*>(QStringLiteral("comboBox_platform_adhesion"));
  clickTab(*tabs, tabs->indexOf(shared->findChild<QWidget*>(QStringLiteral("tab_adhesion"))));
  if (adhesion->currentIndex() == 3) QVERIFY(chooseWithClicks(*adhesion, 0));
  QVERIFY(chooseWithClicks(*adhesion, 3));
  QVERIFY2(framedInside(*editor), qPrintable(placementOf(*editor, kEditorButtons)));
  if (size == QLatin1String("1024x768")) shootScreen(QStringLiteral("editor_from_the_list_raft_") + code);
  problems = problemsOf(*editor, kEditorButtons);
  QVERIFY2(problems.isEmpty(),
           qPrintable(QStringLiteral("from the list, with a raft: ") + problems.join(QStringLiteral("; "))));
  editor->close();
  if (auto* list = shownWindow<CustomProfileList>()) list->close();

  editor = editorFromTheAdvancedDialog(
      *window, size == QLatin1String("1024x768") ? QStringLiteral("advanced_dialog_") + code : QString());
  QVERIFY(editor);
  QVERIFY(panel->isVisible());
  QVERIFY2(framedInside(*editor), qPrintable(placementOf(*editor, kEditorButtons)));
  if (size == QLatin1String("1024x768")) shootScreen(QStringLiteral("editor_from_the_advanced_dialog_") + code);
  problems = problemsOf(*editor, kEditorButtons);
  QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("from the advanced dialog, beside the layer panel: ") +
                                          problems.join(QStringLiteral("; "))));
}

// The value editors of the kinds the settings panels use, by class name.
const QStringList kEditorKinds = {"CustomDoubleSpinBox", "CustomSpinBox", "CustomStringComboBox", "CustomComboBox"};

// The value an editor shows.
QString valueOf(QWidget* editor)
{
  if (auto* choice = qobject_cast<QComboBox*>(editor)) return QString::number(choice->currentIndex());
  return static_cast<QAbstractSpinBox*>(editor)->text();
}

// The wheel turned over `editor`, a value editor inside the scrolling `area` that
// `bringIntoView` scrolls to: with nothing focused the area scrolls and the value stays;
// with the editor focused (Tab) its value changes. The value is set back afterwards.
// Problems found, each named by `name`.
QStringList wheelProblemsOver(QAbstractScrollArea& area, QWidget* editor, const QString& name,
                              const std::function<void()>& bringIntoView)
{
  QStringList problems;
  QScrollBar* bar = area.verticalScrollBar();
  QWidget* window = area.window();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window, 30000)) return {name + QStringLiteral(": its window is not active")};
  bringIntoView();
  // Down where the area goes on below, else up.
  const int scrolledTo = bar->value();
  const int towards = scrolledTo < bar->maximum() ? -1 : 1;
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  const QString before = valueOf(editor);
  tavikp::test::turnWheelOver(editor, towards);
  QCoreApplication::processEvents();
  if (valueOf(editor) != before)
    problems << name + QStringLiteral(": the wheel changed ") + before + QStringLiteral(" to ") + valueOf(editor);
  if (bar->value() == scrolledTo)
    problems << name + QStringLiteral(": the wheel did not scroll (at %1 of %2)").arg(scrolledTo).arg(bar->maximum());
  if (editor->hasFocus()) problems << name + QStringLiteral(": the wheel focused it");

  bringIntoView();
  editor->setFocus(Qt::TabFocusReason);
  if (!QTest::qWaitFor([editor] { return editor->hasFocus(); }, 10000))
    return problems << name + QStringLiteral(": cannot be focused");
  // Towards the end that leaves room to move.
  int notches = -1;
  auto* choice = qobject_cast<QComboBox*>(editor);
  auto* whole = qobject_cast<QSpinBox*>(editor);
  auto* decimal = qobject_cast<QDoubleSpinBox*>(editor);
  const double held = whole ? whole->value() : decimal ? decimal->value() : 0;
  if (choice)
    notches = choice->currentIndex() + 1 < choice->count() ? -1 : 1;
  else if (whole)
    notches = whole->value() < whole->maximum() ? 1 : -1;
  else if (decimal)
    notches = decimal->value() < decimal->maximum() ? 1 : -1;
  tavikp::test::turnWheelOver(editor, notches);
  QCoreApplication::processEvents();
  if (valueOf(editor) == before) problems << name + QStringLiteral(": focused, the wheel did not change it");
  // Back as it was, so that the area keeps its length for what is checked next.
  if (choice) choice->setCurrentIndex(before.toInt());
  if (whole) whole->setValue(int(held));
  if (decimal) decimal->setValue(held);
  editor->clearFocus();
  return problems;
}

// The same over an editor of each kind inside the settings area of `dialog`.
QStringList wheelProblems(QDialog& dialog)
{
  QStringList problems;
  auto* area = dialog.findChild<QScrollArea*>(QStringLiteral("scrollArea_settings"));
  QScrollBar* bar = area->verticalScrollBar();
  for (const QString& kind : kEditorKinds) {
    if (!QTest::qWaitFor([bar] { return bar->maximum() > 0; }, 10000))
      return problems << QStringLiteral("the settings no longer scroll before the %1").arg(kind);
    const auto shownOne = [&]() -> QWidget* {
      for (QWidget* candidate : area->widget()->findChildren<QWidget*>())
        // The adhesion choice stays: it decides how far the settings scroll.
        if (candidate->metaObject()->className() == kind && candidate->isVisible() && candidate->isEnabled() &&
            candidate->objectName() != QLatin1String("comboBox_platform_adhesion"))
          return candidate;
      return nullptr;
    };
    QWidget* editor = shownOne();
    // Else on another tab of the cartridge panel, as a user would find one, where the
    // settings still scroll.
    auto* tabs = area->widget()->findChild<QTabWidget*>(QStringLiteral("tabWidget_commonProfile"));
    for (int tab = 0; !editor && tabs && tab < tabs->count(); ++tab) {
      clickTab(*tabs, tab);
      if (QTest::qWaitFor([bar] { return bar->maximum() > 0; }, 2000)) editor = shownOne();
    }
    if (!editor) {
      problems << QStringLiteral("no %1 shown").arg(kind);
      continue;
    }
    problems << wheelProblemsOver(*area, editor, kind + QLatin1Char(' ') + editor->objectName(),
                                  [area, editor] { area->ensureWidgetVisible(editor); });
  }
  return problems;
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

  // The heading over the cartridge panel names the cartridge the panel shows, the first,
  // in the window's language, as soon as the window's settings button has opened the
  // dialog and once it is on the screen; never the form's placeholder.
  void headingNamesTheFirstCartridge_data() { languages(); }
  void headingNamesTheFirstCartridge()
  {
    QFETCH(QString, code);
    auto window = openIn(code);
    QDialog* dialog = openAdvancedDialog(*window);
    QVERIFY(dialog);
    auto* heading = dialog->findChild<QLabel*>(QStringLiteral("label_cartridge_profile_setting"));
    QVERIFY(heading);
    const auto words = [](const char* text) { return QCoreApplication::translate("ProfileSettingMultiDlg", text); };
    const QString expected = words("Cartridge") + QStringLiteral(" 1 : ") + words("Profile Settings");
    // The language chosen is the one shown: the heading's words are translated.
    if (code != QLatin1String("en"))
      QVERIFY2(words("Profile Settings") != QLatin1String("Profile Settings"), qPrintable(code));
    QCOMPARE(heading->text(), expected);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(heading->text(), expected);
    QCOMPARE(dialog->findChild<QListWidget*>(QStringLiteral("listWidget_cartridge_list"))->currentRow(), 0);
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
};

// The custom profile editor holds both panels too: opened by the program's roads under a
// window manager on a small screen, in every language, it keeps its buttons on the screen.
class CustomProfileEditorOnScreenTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { commonDialog::setNonInteractive(true); }
  void customProfileEditorStaysOnTheScreen_data() { languages(); }
  void customProfileEditorStaysOnTheScreen()
  {
    editorOpensWholeByEachRoad("CustomProfileEditorOnScreenTest", QStringLiteral("1024x768"));
  }
};

// The same on a wide screen of a laptop's height.
class CustomProfileEditorOnWideScreenTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { commonDialog::setNonInteractive(true); }
  void customProfileEditorStaysOnTheScreen_data() { languages(); }
  void customProfileEditorStaysOnTheScreen()
  {
    editorOpensWholeByEachRoad("CustomProfileEditorOnWideScreenTest", QStringLiteral("1366x768"));
  }
};

// The settings area of the advanced dialog and of the custom profile editor, where a user
// scrolls: the dialog keeps its buttons on the screen when it grows before the window
// manager placed it, and the wheel scrolls the settings without changing one.
class SettingsAreaTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { commonDialog::setNonInteractive(true); }

  // The advanced dialog grown by a raft's settings at once after it was shown (before the
  // window manager has placed or framed it), or once it is exposed, again and again, and
  // perhaps placed by the window system afterwards at the place it had before it grew, as
  // a window manager's placement does that arrives late on a loaded machine: its frame
  // ends inside the screen's free area with its buttons on the screen.
  void grownBeforeBeingPlacedKeepsItsButtons_data()
  {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("waitForExposure");
    QTest::addColumn<bool>("placedLate");
    QTest::newRow("German, at once") << "de" << false << false;
    QTest::newRow("German, once exposed, placed late") << "de" << true << true;
    QTest::newRow("Japanese, at once, placed late") << "ja" << false << true;
    QTest::newRow("French, once exposed") << "fr" << true << false;
  }
  void grownBeforeBeingPlacedKeepsItsButtons()
  {
    QFETCH(QString, code);
    QFETCH(bool, waitForExposure);
    QFETCH(bool, placedLate);
    if (!tavikp::test::rowOnDisplayOfItsOwn("SettingsAreaTest", true, QStringLiteral("1024x768"))) return;
    auto window = openIn(code);
    // The window manager is at work once it has framed the window.
    QVERIFY(QTest::qWaitFor([&] { return tavikp::test::isFramed(*window); }, 30000));
    for (int attempt = 1; attempt <= 4; ++attempt) {
      QDialog* dialog = openAdvancedDialog(*window);
      QVERIFY(dialog);
      if (waitForExposure) QVERIFY(QTest::qWaitForWindowExposed(dialog));
      const QPoint before = dialog->pos();
      auto* adhesion = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_platform_adhesion"));
      adhesion->setCurrentIndex(adhesion->currentIndex() == 3 ? 0 : 3);
      if (placedLate) {
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        dialog->move(before);
      }
      QVERIFY2(framedInside(*dialog), qPrintable(QStringLiteral("attempt %1: ").arg(attempt) +
                                                 problemsOf(*dialog).join(QStringLiteral("; "))));
      const QStringList problems = problemsOf(*dialog);
      QVERIFY2(problems.isEmpty(),
               qPrintable(QStringLiteral("attempt %1: ").arg(attempt) + problems.join(QStringLiteral("; "))));
      dialog->close();
      QTRY_VERIFY(!dialog->isVisible());
    }
  }

  // The wheel over each kind of value editor of the settings, which a raft makes scroll on
  // a small screen, in the advanced dialog and in the custom profile editor opened from
  // the list, and over a drop-down of each side panel that scrolls (the cartridge panel
  // with a plate of models, the layer colour panel with many layer changes): with nothing
  // focused the area scrolls and no value changes; focused, the editor takes the wheel.
  void wheelScrollsUnlessAnEditorIsFocused_data()
  {
    QTest::addColumn<QString>("opened");
    QTest::newRow("advanced dialog") << "advanced dialog";
    QTest::newRow("custom profile editor") << "custom profile editor";
    QTest::newRow("cartridge panel") << "cartridge panel";
    QTest::newRow("layer colour panel") << "layer colour panel";
  }
  void wheelScrollsUnlessAnEditorIsFocused()
  {
    QFETCH(QString, opened);
    if (!tavikp::test::rowOnDisplayOfItsOwn("SettingsAreaTest", false, QStringLiteral("1024x768"))) return;
    auto window = openIn(QStringLiteral("en"));
    if (opened == QLatin1String("cartridge panel")) {
      QStringList problems;
      QVERIFY2(cartridgePanelWheelProblems(*window, problems), qPrintable(problems.join(QLatin1Char('\n'))));
      QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
      return;
    }
    if (opened == QLatin1String("layer colour panel")) {
      QStringList problems;
      QVERIFY2(layerPanelWheelProblems(*window, problems), qPrintable(problems.join(QLatin1Char('\n'))));
      QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
      return;
    }
    QDialog* dialog = nullptr;
    if (opened == QLatin1String("custom profile editor")) {
      QVERIFY(writeCustomProfile());
      dialog = editorFromTheList(*window);
    } else {
      Opened d(*window);
      dialog = d.dialog;
    }
    QVERIFY(dialog);
    auto* shared = dialog->findChild<QWidget*>(QStringLiteral("widget_common"));
    auto* tabs = shared->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    auto* adhesion = shared->findChild<QComboBox*>(QStringLiteral("comboBox_platform_adhesion"));
    clickTab(*tabs, tabs->indexOf(shared->findChild<QWidget*>(QStringLiteral("tab_adhesion"))));
    if (adhesion->currentIndex() != 3) QVERIFY(chooseWithClicks(*adhesion, 3));
    auto* area = dialog->findChild<QScrollArea*>(QStringLiteral("scrollArea_settings"));
    QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
    const QStringList problems = wheelProblems(*dialog);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

private:
  // The cartridge panel as its button opens it over a plate of models that it has no
  // room to list whole, the wheel turned over the drop-down of a part in the middle.
  // False, with the reason in `problems`, where the panel could not be brought so far.
  static bool cartridgePanelWheelProblems(tavikP& window, QStringList& problems)
  {
    for (int load = 0; load < 5; ++load)
      window.loadModelFile(tavikp::test::dataDir() + QStringLiteral("/model/three_objects.amf"));
    QTest::mouseClick(window.form().Button_SelectCartridge, Qt::LeftButton);
    auto* panel = shownWindow<SelectCartridgeDialog>();
    if (!panel) return (problems << QStringLiteral("no cartridge panel shown"), false);
    auto* area = panel->findChild<QScrollArea*>(QStringLiteral("scrollArea_main"));
    if (!area || !QTest::qWaitFor([area] { return area->verticalScrollBar()->maximum() > 0; }, 30000))
      return (problems << QStringLiteral("the cartridge panel does not scroll"), false);
    QList<QComboBox*> choices;
    for (QComboBox* choice : area->widget()->findChildren<QComboBox*>())
      if (choice->isEnabled() && choice->count() > 1) choices << choice;
    if (choices.isEmpty()) return (problems << QStringLiteral("no part's drop-down"), false);
    QComboBox* choice = choices.at(choices.size() / 2);
    problems << wheelProblemsOver(*area, choice, choice->objectName(),
                                  [area, choice] { area->ensureWidgetVisible(choice); });
    return true;
  }

  // The layer colour panel as its switch opens it, with more layer changes than its list
  // shows at once, the wheel turned over the drop-down of a change in the middle.
  static bool layerPanelWheelProblems(tavikP& window, QStringList& problems)
  {
    ColoredLayerDialog* panel = openLayerPanel(window);
    if (!panel) return (problems << QStringLiteral("no layer colour panel shown"), false);
    auto* table = panel->findChild<QTableWidget*>(QStringLiteral("tableWidget_layer_view"));
    auto* layer = panel->findChild<QSpinBox*>(QStringLiteral("spinBox_current_layer"));
    auto* add = panel->findChild<QPushButton*>(QStringLiteral("pushButton_add"));
    if (!table || !layer || !add) return (problems << QStringLiteral("the layer colour panel lacks its parts"), false);
    // A change added at each layer, as the Add button adds one, until the list scrolls.
    for (int at = 1; at < layer->maximum() && table->verticalScrollBar()->maximum() == 0; ++at) {
      layer->setValue(at);
      QTest::mouseClick(add, Qt::LeftButton);
      QCoreApplication::processEvents();
    }
    if (table->verticalScrollBar()->maximum() == 0)
      return (problems << QStringLiteral("the layer colour panel does not scroll"), false);
    const int row = table->rowCount() / 2;
    auto* choice = qobject_cast<QComboBox*>(table->cellWidget(row, 1));
    if (!choice || !choice->isEnabled() || choice->count() < 2)
      return (problems << QStringLiteral("no layer change's drop-down in row %1").arg(row), false);
    problems << wheelProblemsOver(*table, choice, QStringLiteral("layer change %1").arg(row),
                                  [table, row] { table->scrollTo(table->model()->index(row, 1)); });
    return true;
  }
};

TAVIKP_REGISTER_TEST(AdvancedDialogOnScreenTest);
TAVIKP_REGISTER_TEST(CustomProfileEditorOnScreenTest);
TAVIKP_REGISTER_TEST(CustomProfileEditorOnWideScreenTest);
TAVIKP_REGISTER_TEST(SettingsAreaTest);
#include "AdvancedDialogOnScreenTest.moc"
