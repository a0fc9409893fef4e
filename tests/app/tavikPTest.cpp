/*
 * Opens the main window in the test process, drives it through its menu actions, widgets and
 * public methods, and reads the outcome back from the widgets, the document and the settings
 * store. A slot ending in _data supplies rows that the slot of the same name reads with QFETCH, so
 * one body covers several languages, printers or modes. The window dies with its test, but the
 * stored settings, Profile, CartridgeInfo and the recorded dialog messages live as long as the
 * process. For that reason the tests that change the language, the mode or the custom colours set
 * them back, and the order of steps around such changes matters.
 */
#include "app/tavikP.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/DiagnosticCapture.h"
#include "tests/support/TestSupport.h"

#include "common/PathFinder.h"
#include "common/SettingsStore.h"
#include "common/commonDialog.h"
#include "printer/PrinterData.h"
#include "profile/CartridgeInfo.h"
#include "profile/Profile.h"
#include "ui/dialogs/widgets/ElidedLabel.h"
#include "ui/dialogs/Switch.h"
#include "ui/printers/SelectCartridgeDialog.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QWindow>
#include <QTextBrowser>

#include <memory>

namespace {

// Order, spelling and single blanks must match what menuTitles() builds. A menu that is hidden,
// moved or added twice makes the comparison fail.
const QString kEnglishMenus = QStringLiteral("File Mode Profile Settings View Printer Analysis Help");

// The titles of the menus the menu bar shows, "&" removed, joined by blanks.
QString menuTitles(tavikP& window)
{
  // Titles come in the order of the menu bar. Plain actions without a submenu are skipped, and the
  // mnemonic mark is removed so that a title such as "&File" reads "File".
  QStringList titles;
  for (QAction* action : window.menuBar()->actions())
    if (action->menu() && action->isVisible()) titles << action->text().remove(QLatin1Char('&'));
  return titles.join(QLatin1Char(' '));
}

// Finds the entry by its "lang" property and not by its text, so the lookup works whatever
// language the menu shows at the moment. The result is null for a code without an entry; callers
// that use it unchecked must pass a code the menu offers.
QAction* languageAction(tavikP& window, const QString& code)
{
  for (QAction* action : window.form().menuLanguage->actions())
    if (action->property("lang").toString() == code) return action;
  return nullptr;
}

// The texts of the filament panel's material labels, top to bottom.
QStringList filamentRows(tavikP& window)
{
  // The material labels share the object name "filaInfo", so one search returns them together.
  // text() gives the whole material even where the label paints it shortened, as
  // aLongMaterialShowsItsStart() checks.
  QStringList rows;
  for (QLabel* label : window.form().frame_filaInfo->findChildren<QLabel*>(QStringLiteral("filaInfo")))
    rows << label->text();
  return rows;
}

}  // namespace

// The main window built in the test process, with a printer model already chosen so that
// no chooser appears; message boxes answer themselves.
class tavikPTest : public QObject {
  Q_OBJECT

  static std::unique_ptr<tavikP> open(const QString& model = QStringLiteral("TP-100"))
  {
    // The caller owns the window, and leaving the caller's scope destroys it; some tests use this
    // to play the end of one program run and the start of the next. The default model has one
    // cartridge, so tests that need two filament rows pass "TP-200".
    return tavikp::test::openWindow(model);
  }

private slots:
  // Runs once, before the first window opens. A message box that waited for a user would stall the
  // run, and the tests compare English texts, so both settings must be in place by then.
  void initTestCase()
  {
    commonDialog::setNonInteractive(true);
    SettingsStore::setValue(QStringLiteral("lang"), QStringLiteral("en"));
  }

  // Qt Test calls this before each data row as well, so neither an answer chosen by one row nor
  // the messages it recorded reach the next row.
  void init()
  {
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Default);
    commonDialog::clearShownMessages();
  }

  void showsTheThreeColumnsAndTheMenus()
  {
    auto window = open();
    QCOMPARE(menuTitles(*window), kEnglishMenus);
    QCOMPARE(window->windowTitle(), QStringLiteral("ZEFTA Desktop"));
    // The frames may have different parents, so their own x() values could not be compared.
    // mapTo() turns the three origins into window coordinates first.
    const int left = window->form().menubarFrame->mapTo(window.get(), QPoint()).x();
    const int middle = window->form().mainFrame->mapTo(window.get(), QPoint()).x();
    const int right = window->form().rightMenuFrame->mapTo(window.get(), QPoint()).x();
    QVERIFY(left < middle && middle < right);
    // The right bar's 52 pixels and the left bar's limit of 100 make 152, so the 160 allowed for
    // the 3D view below leaves 8 pixels for whatever lies between the columns.
    QCOMPARE(window->form().rightMenuFrame->width(), 52);
    QVERIFY(window->form().menubarFrame->width() <= 100);
    // The 3D view takes what the bars leave.
    QVERIFY(window->form().viewer->width() > window->width() - 160);
    QCOMPARE(window->form().radiusSize->count(), 5);
    QCOMPARE(window->form().radiusSize->currentText(), QStringLiteral("3"));
    QVERIFY(!window->form().loadIcon->icon().isNull());
    // associatedWidgets() lists the widgets an action was added to, so this also fails if the
    // action sits in the Help menu but is invisible there.
    QVERIFY(!window->form().actionInformation->associatedWidgets().contains(window->form().menuHelp));
    // The window opens in the normal view: no layer slider, no support brush.
    QVERIFY(window->form().normalViewer->isChecked());
    QVERIFY(!window->form().layerFrame->isVisible());
    QVERIFY(!window->form().editFrame->isVisible());
    // The layer-colour switch starts off, and its label says so.
    QVERIFY(!window->form().btn_coloredLayer->state);
    QVERIFY2(window->form().lab_coloredLayer->text().contains(QLatin1String("#ffffff")),
             qPrintable(window->form().lab_coloredLayer->text()));
    tavikp::test::saveScreenshot(*window, QStringLiteral("tavikP_empty_en"));
  }

  void languageSwitchKeepsOneHelpMenu_data()
  {
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<int>("radiusPoints");
    QTest::addColumn<QString>("stored");  // the language stored and checked at the end
    // The last switch decides the expected font size: 7 points after German, 10 after English. In
    // the missing translation row German comes first and sets 7, so finding 10 shows that the
    // fallback really applied English and did not just leave the previous language in place.
    QTest::newRow("German") << QStringList{"de"} << 7 << "de";
    QTest::newRow("German then English") << QStringList{"de", "en"} << 10 << "en";
    QTest::newRow("every language") << QStringList{"fr", "es", "de", "ko", "zh", "ja", "en"} << 10 << "en";
    // A language whose file is missing reads in English, stored and checked as such.
    QTest::newRow("missing translation") << QStringList{"de", "xx"} << 10 << "en";
  }
  void languageSwitchKeepsOneHelpMenu()
  {
    QFETCH(QStringList, switches);
    QFETCH(int, radiusPoints);
    QFETCH(QString, stored);
    auto window = open();
    // Counts hidden entries too. A switch that appended a menu instead of retranslating the
    // present one would raise the number.
    const int menus = window->menuBar()->actions().size();
    for (const QString& code : switches) {
      if (QAction* action = languageAction(*window, code)) {
        action->trigger();
      } else {
        // A code without a menu entry cannot be triggered, so the slot is called directly with an
        // action that carries only the property. That action lives on the stack and is gone after
        // this block.
        QAction unknown;
        unknown.setProperty("lang", code);
        window->langChanged(&unknown);
      }
    }
    QCOMPARE(window->menuBar()->actions().size(), menus);
    QCOMPARE(window->form().radiusSizeTxt->font().pointSize(), radiusPoints);
    QCOMPARE(SettingsStore::value(QStringLiteral("lang")), stored);
    QVERIFY(languageAction(*window, stored)->isChecked());
    // English is a translation like the others, because the source texts are keys. With no English
    // texts loaded, translate() would return "MainMsgR" itself.
    if (stored == QLatin1String("en")) {
      QCOMPARE(menuTitles(*window), kEnglishMenus);
      // Never the key: the close question in English.
      QCOMPARE(QCoreApplication::translate("tavikP", "MainMsgR"), QStringLiteral("Do you want to quit the program?"));
    }
    // The language is kept in the store, which outlives this window, and the following tests
    // expect to open in English.
    languageAction(*window, QStringLiteral("en"))->trigger();
  }

  void languageSwitchTranslatesTheWindow_data()
  {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("screenshot");
    QTest::newRow("French") << "fr"
                            << "Fichier"
                            << "tavikP_empty_fr";
    QTest::newRow("German") << "de"
                            << "Datei"
                            << "tavikP_empty_de";
    // This row picks the language the window already has, so it covers choosing the current
    // language again.
    QTest::newRow("English") << "en"
                             << "File"
                             << "tavikP_empty_en_after_switch";
  }
  void languageSwitchTranslatesTheWindow()
  {
    QFETCH(QString, code);
    QFETCH(QString, fileMenu);
    QFETCH(QString, screenshot);
    auto window = open();
    languageAction(*window, code)->trigger();
    // title() returns a copy, so removing the mnemonic mark here does not change the menu.
    QCOMPARE(window->form().menuFile->title().remove(QLatin1Char('&')), fileMenu);
    // No raw message key may reach the user in a translated language.
    for (QAction* action : window->form().menuHelp->actions())
      QVERIFY2(!action->text().contains(QLatin1Char('_')), qPrintable(action->text()));
    // "Mode (" is part of the English easy-mode label. Finding it after a switch to French or
    // German would mean the label was not translated; the second operand lets the English row
    // pass.
    QVERIFY(!window->form().printingMode->text().contains(QLatin1String("Mode (")) || code == QLatin1String("en"));
    tavikp::test::saveScreenshot(*window, screenshot);
    languageAction(*window, QStringLiteral("en"))->trigger();
  }

  // The layer view's summary is rebuilt in the new language, from the loaded file's
  // figures or from the last slice's.
  void languageSwitchInTheLayerViewKeepsTheSummary_data()
  {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("sliced");
    QTest::addColumn<QString>("summary");  // a pattern of the whole text
    // The figures come from the values the test sets: 4710 s is 78.5 minutes, shown as 1 h 18 min
    // with the 30 s dropped; 4030 mm reads 4.03m, and a mass of 12 reads 12.0g. French and German
    // write "h" where English writes "hr". The anchors make the pattern cover the whole text, so
    // leftover words of another language fail.
    QTest::newRow("loaded file, French") << "fr" << false << "^1h 18min  Cartouche\\(1\\) : 4\\.03m 12\\.0g$";
    QTest::newRow("loaded file, German") << "de" << false << "^1h 18min  Kartusche\\(1\\) : 4\\.03m 12\\.0g$";
    QTest::newRow("loaded file, English") << "en" << false << "^1hr 18min  Cartridge\\(1\\) : 4\\.03m 12\\.0g$";
    // A real slice decides these figures, so the pattern fixes only their form: whole minutes, two
    // decimals for the length and one for the mass.
    QTest::newRow("sliced cube, French") << "fr" << true << "^\\d+min  Cartouche\\(1\\) : \\d+\\.\\d\\dm \\d+\\.\\dg$";
  }
  void languageSwitchInTheLayerViewKeepsTheSummary()
  {
    QFETCH(QString, code);
    QFETCH(bool, sliced);
    QFETCH(QString, summary);
    auto window = open();
    if (sliced) {
      window->loadModelFile(tavikp::test::dataDir() + QStringLiteral("/model/cube_ascii.stl"));
      // click() emits clicked() just as a user's press would, so the window's own reaction to
      // entering the layer view runs and fills the summary.
      window->form().layerViewer->click();
    } else {
      // As an opened file leaves it: 1 h 18 min 30 s, 4030 mm and 12 g on cartridge 1.
      window->document().setGCodeFileState(JobDocument::GCodeFileState::Shown);
      window->document().gcodeFile.gcodePrintTime = 4710;
      window->document().gcodeFile.gcodeCartridgeCount = 1;
      window->document().gcodeFile.gcodeUsedCartridges = {true};
      window->document().gcodeFile.gcodeFilament = {4030};
      window->document().gcodeFile.gcodeMass = {12};
      // setChecked() emits toggled() but not clicked(), so the view is marked as chosen without
      // what a click would start. The summary is therefore filled by hand in the next step.
      window->form().layerViewer->setChecked(true);
      window->setPrintString(window->document().gcodeFile.gcodeFilament, window->document().gcodeFile.gcodeMass);
    }
    QVERIFY(window->form().layerViewer->isChecked());
    QVERIFY(!window->form().printString->text().isEmpty());
    // The window opens in English, so going through French first makes the switch back to English
    // a real change that has to rebuild the summary.
    if (code == QLatin1String("en")) languageAction(*window, QStringLiteral("fr"))->trigger();
    languageAction(*window, code)->trigger();
    // Read before the language goes back to English, because that switch rebuilds the text again.
    const QString text = window->form().printString->text();
    tavikp::test::saveScreenshot(*window, QStringLiteral("tavikP_layer_summary_") + code + (sliced ? "_sliced" : ""));
    languageAction(*window, QStringLiteral("en"))->trigger();
    QVERIFY2(QRegularExpression(summary).match(text).hasMatch(), qPrintable(text));
  }

  // The filament panel's placeholders read as they are in every language, as does a
  // printer's own material name.
  void filamentPlaceholdersStayAsTheyAre_data()
  {
    QTest::addColumn<QString>("code");
    QTest::newRow("French") << "fr";
    QTest::newRow("German") << "de";
    QTest::newRow("Korean") << "ko";
    QTest::newRow("English") << "en";
  }
  void filamentPlaceholdersStayAsTheyAre()
  {
    QFETCH(QString, code);
    auto window = open(QStringLiteral("TP-200"));
    QCOMPARE(filamentRows(*window), (QStringList{QStringLiteral("No Info."), QStringLiteral("No Info.")}));
    // As the window starts in English, the English row goes through German first. For the other
    // rows the same language is chosen twice, and the placeholders must survive that too.
    languageAction(*window, code == QLatin1String("en") ? QStringLiteral("de") : code)->trigger();
    languageAction(*window, code)->trigger();
    const QStringList rows = filamentRows(*window);
    // The material "No Info", without the full stop, is a printer's own text and not the
    // placeholder "No Info.". It is added as a third row below the two present ones, so it has to
    // come out last and unchanged.
    window->addFilaInfo(2, 5, QStringLiteral("10,20,30"), QStringLiteral("No Info"));
    const QStringList withMaterial = filamentRows(*window);
    // Clears the three rows, so that the list read next holds just the "Finding.." row.
    window->deleteFilaInfo();
    window->addFilaInfo(0, 0, QString(), QStringLiteral("Finding.."));
    const QStringList finding = filamentRows(*window);
    // The lists are collected first and the language is restored before they are compared. A
    // failing QCOMPARE returns from the function at once and would leave the next tests in this
    // row's language.
    languageAction(*window, QStringLiteral("en"))->trigger();
    QCOMPARE(rows, (QStringList{QStringLiteral("No Info."), QStringLiteral("No Info.")}));
    QCOMPARE(withMaterial.last(), QStringLiteral("No Info"));
    QCOMPARE(finding, QStringList{QStringLiteral("Finding..")});
  }

  // Qt's own boxes and buttons speak the chosen language too.
  void toolkitTextsFollowTheLanguage_data()
  {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("buttons");  // Yes, No, Cancel without their "&"
    QTest::newRow("French") << "fr" << QStringList{"Oui", "Non", "Annuler"};
    QTest::newRow("German") << "de" << QStringList{"Ja", "Nein", "Abbrechen"};
    QTest::newRow("Spanish") << "es" << QStringList{QString::fromUtf8("S\xc3\xad"), "No", "Cancelar"};
    // Here the mnemonic stands in brackets after the word, as in "(&Y)". Only the "&" is removed
    // before the comparison, so the "(Y)" and "(N)" stay in the expected texts.
    QTest::newRow("Korean") << "ko"
                            << QStringList{QString::fromUtf8("\xec\x98\x88(Y)"),
                                           QString::fromUtf8("\xec\x95\x84\xeb\x8b\x88\xec\x9a\x94(N)"),
                                           QString::fromUtf8("\xec\xb7\xa8\xec\x86\x8c")};
    // The program's "zh" is Qt's zh_CN.
    QTest::newRow("Chinese") << "zh"
                             << QStringList{QString::fromUtf8("\xe6\x98\xaf(Y)"), QString::fromUtf8("\xe5\x90\xa6(N)"),
                                            QString::fromUtf8("\xe5\x8f\x96\xe6\xb6\x88")};
    QTest::newRow("Japanese") << "ja"
                              << QStringList{
                                     QString::fromUtf8("\xe3\x81\xaf\xe3\x81\x84(Y)"),
                                     QString::fromUtf8("\xe3\x81\x84\xe3\x81\x84\xe3\x81\x88(N)"),
                                     QString::fromUtf8("\xe3\x82\xad\xe3\x83\xa3\xe3\x83\xb3\xe3\x82\xbb\xe3\x83\xab")};
    QTest::newRow("English after German") << "en" << QStringList{"Yes", "No", "Cancel"};
  }
  void toolkitTextsFollowTheLanguage()
  {
    QFETCH(QString, code);
    QFETCH(QStringList, buttons);
    auto window = open();
    if (code == QLatin1String("en")) languageAction(*window, QStringLiteral("de"))->trigger();
    languageAction(*window, code)->trigger();
    // Built after the switch, because the standard buttons take their texts when they are created.
    // The box is never executed, so nothing waits for an answer.
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, window.get());
    // The buttons are fetched by their role in a fixed order. Their order on screen depends on the
    // platform and would make the list differ between systems.
    QStringList shown;
    for (QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
      shown << box.button(which)->text().remove(QLatin1Char('&'));
    box.setText(QStringLiteral("?"));
    tavikp::test::saveScreenshot(box, QStringLiteral("tavikP_toolkit_buttons_") + code);
    // English comes back before the comparison, so a failing row does not pass its language on to
    // the next test.
    languageAction(*window, QStringLiteral("en"))->trigger();
    QCOMPARE(shown, buttons);
  }

  // A move to another screen reaches the window once the native window exists, once
  // however often the window was shown.
  void screenChangeReloadsTheLogo_data()
  {
    QTest::addColumn<int>("shows");
    QTest::newRow("shown once") << 1;
    QTest::newRow("hidden and shown again") << 2;
  }
  void screenChangeReloadsTheLogo()
  {
    QFETCH(int, shows);
    auto window = open();
    // The first show happened in open(), so the loop adds only the further ones: none for 1, one
    // for 2. The exposure is awaited each time so that the native window is up before its handle
    // is used.
    for (int i = 1; i < shows; ++i) {
      window->hide();
      window->show();
      QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // The handle is null until the native window exists. The window can only listen to this
    // object's signal after that point.
    QWindow* handle = window->windowHandle();
    QVERIFY(handle);
    // Emptied first, so that the picture found at the end must have been set in answer to the
    // signal.
    window->form().ci->clear();
    // Starts after the window has opened, so messages printed during opening do not add to the
    // count of one.
    tavikp::test::DiagnosticCapture capture;
    // Emitting the signal with the current screen plays the move without needing a second monitor.
    // The text is read right afterwards, so the reaction has to run inside this call.
    emit handle->screenChanged(handle->screen());
    const QByteArray said = capture.text();
    // If each show connected the reaction again, the second row would find two messages here
    // instead of one.
    QCOMPARE(said.count("pixelRatio: "), 1);
    // The ratio is cut to a whole number, so 1.5 is expected as "1". The line break belongs to the
    // match; without it "1" would also be found at the start of "10" or "1.5".
    QVERIFY2(said.contains(QByteArray("pixelRatio: ") + QByteArray::number(int(window->devicePixelRatioF())) + '\n'),
             said.constData());
    QVERIFY(!window->form().ci->pixmap(Qt::ReturnByValue).isNull());
  }

  // The load and settings buttons take the pictures of the language; Korean has its own
  // where the edition ships them, else the plain ones, and disabled buttons stay grey.
  void buttonPicturesFollowTheLanguage_data()
  {
    QTest::addColumn<QString>("code");
    // The icon mode travels as an int and is cast back in the test, so the column needs no type
    // registered with Qt's meta system.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("settings");
    const QString folder = QStringLiteral(":/tavikP/Resources/");
    // QFile::exists() also answers for ":/" resource paths. The expected name is thus settled by
    // what is built in: without menu_load_ko.png the Korean row expects menu_load.png.
    const QString load = QFile::exists(folder + "menu_load_ko.png") ? "menu_load_ko.png" : "menu_load.png";
    const QString adjust = QFile::exists(folder + "menu_adjust_ko.png") ? "menu_adjust_ko.png" : "menu_adjust.png";
    QTest::newRow("Korean") << "ko" << int(QIcon::Normal) << folder + load << folder + adjust;
    QTest::newRow("English") << "en" << int(QIcon::Normal) << folder + "menu_load.png" << folder + "menu_adjust.png";
    QTest::newRow("French, disabled") << "fr" << int(QIcon::Disabled) << folder + "menu_load_grey.png"
                                      << folder + "menu_adjust_grey.png";
  }
  void buttonPicturesFollowTheLanguage()
  {
    QFETCH(QString, code);
    QFETCH(int, mode);
    QFETCH(QString, load);
    QFETCH(QString, settings);
    auto window = open();
    // Both icons are emptied, so the pictures compared below can only come from setIconLang() and
    // not from the opening of the window.
    window->form().loadIcon->setIcon(QIcon());
    window->form().settingIcon->setIcon(QIcon());
    window->setIconLang(code);
    const QSize size(32, 32);
    // Both sides are drawn at the same size and turned into the same pixel format, so the
    // comparison is about pixels and not about how the images are stored.
    const auto picture = [&](const QIcon& icon) {
      return icon.pixmap(size, static_cast<QIcon::Mode>(mode)).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    QVERIFY(!picture(window->form().loadIcon->icon()).isNull());
    // The expected side is the normal picture of the named file. In the disabled row this passes
    // only if the grey file was set for the disabled mode, since Qt would otherwise derive a
    // greyed version of the normal picture itself.
    QCOMPARE(picture(window->form().loadIcon->icon()),
             QIcon(load).pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(picture(window->form().settingIcon->icon()),
             QIcon(settings).pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
  }

  void layerColourLabelFollowsTheSwitch_data()
  {
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("model");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("message");
    QTest::newRow("off") << false << true << "color:#ffffff;"
                         << "";
    QTest::newRow("on") << true << true << "color:#00f0d4;"
                        << "";
    // Layer colours need a model: the switch turns itself off again.
    QTest::newRow("on without a model") << true << false << "color:#ffffff;"
                                        << "MainMsg_noLoaded";
  }
  void layerColourLabelFollowsTheSwitch()
  {
    QFETCH(bool, on);
    QFETCH(bool, model);
    QFETCH(QString, colour);
    QFETCH(QString, message);
    auto window = open();
    if (model) window->loadModelFile(tavikp::test::dataDir() + QStringLiteral("/model/cube_ascii.stl"));
    // Drops whatever loading the model may have recorded, so the list at the end holds only
    // messages caused by the switch.
    commonDialog::clearShownMessages();
    if (on) window->form().btn_coloredLayer->manualMouseRelease();
    // The switch stays on only with a model loaded. In the third row on is true and model is
    // false, so the expected state is off.
    QCOMPARE(window->form().btn_coloredLayer->state, on && model);
    QVERIFY2(window->form().lab_coloredLayer->text().contains(colour),
             qPrintable(window->form().lab_coloredLayer->text()));
    // The colour is part of the label's text, so a retranslation that wrote the text afresh could
    // lose it. Choosing English again runs that path, and the colour is checked a second time.
    languageAction(*window, QStringLiteral("en"))->trigger();
    QVERIFY2(window->form().lab_coloredLayer->text().contains(colour),
             qPrintable(window->form().lab_coloredLayer->text()));
    // No message means an empty list. A list holding one empty string would not compare equal to
    // it.
    const QStringList expected =
        message.isEmpty() ? QStringList() : QStringList{QCoreApplication::translate("tavikP", qPrintable(message))};
    QCOMPARE(commonDialog::shownMessages(), expected);
  }

  void temperatureUnitSurvivesARestart_data()
  {
    QTest::addColumn<QString>("unit");
    QTest::newRow("Fahrenheit") << "F";
    QTest::newRow("Celsius") << "C";
  }
  void temperatureUnitSurvivesARestart()
  {
    // The inner block is the first program run: its window is destroyed at the closing brace, and
    // the second window stands for the restart.
    QFETCH(QString, unit);
    {
      auto window = open();
      QAction* chosen = unit == QLatin1String("F") ? window->form().actionFahrenheit : window->form().actionCelsius;
      chosen->trigger();
      QCOMPARE(SettingsStore::value(QStringLiteral("temperatureUnit")), unit);
      QCOMPARE(Profile::params[0], unit);
    }
    // Profile is shared by the process and would still hold the unit. Emptying it shows that the
    // second window read the unit from the settings store.
    Profile::params[0].clear();
    auto window = open();
    QCOMPARE(Profile::params[0], unit);
    QCOMPARE(window->form().actionFahrenheit->isChecked(), unit == QLatin1String("F"));
    QCOMPARE(window->form().actionCelsius->isChecked(), unit == QLatin1String("C"));
  }

  void closeAsksForConfirmation_data()
  {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("No keeps the window") << int(commonDialog::Answer::No) << false;
    QTest::newRow("Yes closes it") << int(commonDialog::Answer::Yes) << true;
  }
  void closeAsksForConfirmation()
  {
    QFETCH(int, answer);
    QFETCH(bool, closes);
    auto window = open();
    // Set after the window is open, so the answer applies to the close question and not to
    // anything asked during opening.
    commonDialog::setNonInteractiveAnswer(static_cast<commonDialog::Answer>(answer));
    // A new event starts out accepted, so the No row passes only if the window refuses it
    // explicitly. sendEvent() delivers it at once and, unlike close(), leaves the window as it is,
    // which lets the test send a second request.
    QCloseEvent first;
    QApplication::sendEvent(window.get(), &first);
    QCOMPARE(first.isAccepted(), closes);
    QCOMPARE(commonDialog::shownMessages(), QStringList{QCoreApplication::translate("tavikP", "MainMsgR")});
    // After a Yes the program is shutting down: a second request is refused unasked;
    // after a No the next request asks again.
    commonDialog::clearShownMessages();
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Yes);
    QCloseEvent second;
    QApplication::sendEvent(window.get(), &second);
    // After a No, the second request is asked about, answered Yes and accepted, with one message
    // recorded. After a Yes it is refused and no message appears, although the answer set would
    // have been Yes.
    QCOMPARE(second.isAccepted(), !closes);
    QCOMPARE(commonDialog::shownMessages().size(), closes ? 0 : 1);
  }

  void customColoursAndTheTemporaryGCodeOutliveTheWindow()
  {
    // Declared outside the block because the path is needed after the window, and the pipeline
    // that holds it, are gone.
    QString finalGCode;
    {
      auto window = open(QStringLiteral("TP-200"));
      CartridgeInfo::setUsingCustomColor(true);
      QVERIFY(CartridgeInfo::setCustomColorString(0, QStringLiteral("1,2,3")));
      QVERIFY(CartridgeInfo::setCustomColorString(1, QStringLiteral("40,50,60")));
      finalGCode = window->slicingPipeline().finalGCodePath;
      QVERIFY(!finalGCode.isEmpty());
      // Nothing has been sliced here, so the test creates the file itself. Otherwise its absence
      // after the window closes would prove nothing.
      QFile file(finalGCode);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("G28\n");
    }
    QVERIFY(!QFile::exists(finalGCode));
    QCOMPARE(SettingsStore::value(QStringLiteral("usingCustomColor")), QStringLiteral("Y"));
    QCOMPARE(SettingsStore::value(QStringLiteral("CustomColor_1")), QStringLiteral("40,50,60"));

    // The cartridge state is shared by the process, so it is overwritten before the second window
    // opens. Cartridge 0 has to go from 9,9,9 back to 1,2,3, which can then only come from the
    // stored settings.
    CartridgeInfo::setUsingCustomColor(false);
    CartridgeInfo::cartInit(2);
    QVERIFY(CartridgeInfo::setCustomColorString(0, QStringLiteral("9,9,9")));
    auto window = open(QStringLiteral("TP-200"));
    QVERIFY(CartridgeInfo::isUsingCustomColor());
    QCOMPARE(CartridgeInfo::getCustomColorString(0), QStringLiteral("1,2,3"));
    QCOMPARE(CartridgeInfo::getCustomColorString(1), QStringLiteral("40,50,60"));
    // Switched off while this window is still open, so later tests start without custom colours.
    CartridgeInfo::setUsingCustomColor(false);
  }

  // The cartridge panel the window opens hears the window's colour change: its dots
  // take the cartridges' new colours, and a closed panel hears nothing.
  void openCartridgePanelFollowsTheWindowsColourChange()
  {
    auto window = open(QStringLiteral("TP-200"));
    window->loadModelFile(tavikp::test::dataDir() + QStringLiteral("/model/cube_ascii.stl"));
    // The count is given as std::size_t because QCOMPARE wants both sides to have the same type.
    QCOMPARE(window->document().dataStorage.volumes.size(), std::size_t(1));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Button_SelectCartridge")), Qt::LeftButton);
    // The panel is a child of the window and stays open after the click returns. QPointer turns
    // null when the panel is deleted, which the wait further down relies on.
    QPointer<SelectCartridgeDialog> panel = window->findChild<SelectCartridgeDialog*>();
    QVERIFY(panel);
    // Looks the dot up anew on each call, so the test does not hold a pointer to a dot that a
    // refresh may have replaced. A missing dot gives an empty style.
    const auto dotStyle = [&panel] {
      const auto* dot = panel->findChild<QFrame*>(QStringLiteral("selectedInfo_0_0"));
      return dot ? dot->styleSheet() : QString();
    };
    // Shows that the dot exists. Without this check the next one would pass on an empty style.
    QVERIFY(!dotStyle().isEmpty());
    QVERIFY(!dotStyle().contains(QStringLiteral("rgb(10,20,30)")));

    CartridgeInfo::setUsingCustomColor(true);
    QVERIFY(CartridgeInfo::setCustomColorString(0, QStringLiteral("10,20,30")));
    // Both cartridges get the same colour, so the result does not depend on which of them the dot
    // stands for.
    QVERIFY(CartridgeInfo::setCustomColorString(1, QStringLiteral("10,20,30")));
    window->refreshFilaInfo();
    QVERIFY2(dotStyle().contains(QStringLiteral("rgb(10,20,30)")), qPrintable(dotStyle()));

    panel->close();
    // The panel is deleted through the event loop and not inside close(), so the test waits, with
    // events running, for the pointer to turn null.
    QTRY_VERIFY(!panel);
    // No comparison follows: the point is that the refresh runs through with the panel gone.
    window->refreshFilaInfo();
    CartridgeInfo::setUsingCustomColor(false);
  }

  void printerModelSetsCartridgesMenusAndPanel_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("cartridges");
    QTest::addColumn<bool>("webCamera");
    QTest::newRow("one cartridge") << "TP-100" << 1 << false;
    QTest::newRow("two cartridges") << "TP-200" << 2 << true;
  }
  void printerModelSetsCartridgesMenusAndPanel()
  {
    QFETCH(QString, model);
    QFETCH(int, cartridges);
    QFETCH(bool, webCamera);
    auto window = open(model);
    QCOMPARE(window->document().currentModel, model);
    QCOMPARE(window->modelCartridgeCount(), cartridges);
    // One slice profile and one configuration belong to each cartridge, so both lists must have
    // the length the model gives: 1 for "TP-100" and 2 for "TP-200".
    QCOMPARE(int(window->document().sliceProfiles.size()), cartridges);
    QCOMPARE(int(window->document().configs.size()), cartridges);
    // Replication printing is hidden from the menu, so Qt reports it disabled either way.
    QVERIFY(!window->form().actionReplication_Print->isVisible());
    QVERIFY(!window->form().actionReplication_Print->isChecked());
    QCOMPARE(window->form().actionWeb_Browser->isEnabled(), webCamera);
    QStringList unknown;
    // The panel shows one placeholder row per cartridge, so the expected list grows with the
    // count.
    for (int i = 0; i < cartridges; ++i) unknown << QStringLiteral("No Info.");
    QCOMPARE(filamentRows(*window), unknown);
    // isVisibleTo() asks whether the button would show with its window, so the result does not
    // depend on the window itself being on screen. There is nothing to choose with a single
    // cartridge, hence the limit of two.
    QCOMPARE(window->form().Button_SelectCartridge->isVisibleTo(window.get()), cartridges >= 2);
  }

  void changingToOneCartridgeTurnsLayerChangesIntoPauses()
  {
    auto window = open(QStringLiteral("TP-200"));
    // The entries start with cartridges 1, 0 and 0, so none holds -1 beforehand. The first values
    // range from negative to very large, and the change must reach those entries too.
    window->document().coloredLayerList = {ColoredLayer(-10, 1), ColoredLayer(20, 0), ColoredLayer(10000, 0)};
    // Ticked while two cartridges are present, so that the change to one cartridge has something
    // to untick.
    window->form().actionReplication_Print->setChecked(true);
    window->modelChanged(QStringLiteral("TP-100"), true);
    QCOMPARE(window->modelCartridgeCount(), 1);
    for (const ColoredLayer& entry : window->document().coloredLayerList) QCOMPARE(entry.cartIdx, -1);
    QVERIFY(!window->form().actionReplication_Print->isChecked());
    QCOMPARE(SettingsStore::value(QStringLiteral("model")), QStringLiteral("TP-100"));
    QCOMPARE(filamentRows(*window), QStringList{QStringLiteral("No Info.")});
  }

  void settingsModeSetsMenusAndLabel_data()
  {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("advancedEntries");
    QTest::addColumn<QString>("label");
    QTest::newRow("easy") << "easy" << false << "Easy Mode (Normal Speed - Normal Quality print)";
    QTest::newRow("advanced") << "advanced" << true << "Advanced Mode";
  }
  void settingsModeSetsMenusAndLabel()
  {
    QFETCH(QString, mode);
    QFETCH(bool, advancedEntries);
    QFETCH(QString, label);
    // Stored before the window is built, since the window takes its mode from the settings when it
    // opens.
    SettingsStore::setValue(QStringLiteral("mode"), mode);
    auto window = open();
    QCOMPARE(window->settingModeKey(), mode);
    QCOMPARE(window->form().actionStartEnd_Gcode->isEnabled(), advancedEntries);
    QCOMPARE(window->form().actionReset_Profile->isEnabled(), advancedEntries);
    QCOMPARE(window->form().actionImport_Profile->isEnabled(), advancedEntries);
    // Exporting stays possible in both modes, unlike the reset and the import checked above.
    QVERIFY(window->form().actionExport_Profile->isEnabled());
    QCOMPARE(window->form().actionAdvanced_Mode->isChecked(), advancedEntries);
    QCOMPARE(window->form().actionEasy_Mode->isChecked(), !advancedEntries);
    QCOMPARE(window->form().printingMode->text(), label);
    // The stored mode would reach the windows of later tests, and panelsFollowTheDocument()
    // expects to start in easy mode.
    SettingsStore::setValue(QStringLiteral("mode"), QStringLiteral("easy"));
  }

  // The save entries, the Analysis menu and the printing-mode label follow the document:
  // a change made below the window and announced by the document reaches them.
  void panelsFollowTheDocument_data()
  {
    QTest::addColumn<QString>("change");
    QTest::newRow("scene emptied") << "scene";
    QTest::newRow("easy preset changed") << "profiles";
  }
  void panelsFollowTheDocument()
  {
    QFETCH(QString, change);
    auto window = open();
    window->loadModelFile(tavikp::test::dataDir() + QStringLiteral("/model/cube_ascii.stl"));
    QVERIFY(window->form().actionSave_model_file->isEnabled());
    QVERIFY(window->form().actionSave_GCode->isEnabled());
    QVERIFY(window->form().menuAnalysis->isEnabled());
    QCOMPARE(window->settingModeKey(), QStringLiteral("easy"));
    const QString label = window->form().printingMode->text();
    if (change == QLatin1String("scene")) {
      // The volumes are removed below the window, which learns of it only through the document's
      // notice. The viewer's selection is cleared before that notice, so nothing that reacts to it
      // finds a selected volume that no longer exists.
      window->slicingPipeline().deleteVolumeAll();
      window->form().viewer->selectVolume(-1);
      window->document().notifySceneChanged();
      QVERIFY(!window->form().actionSave_model_file->isEnabled());
      QVERIFY(!window->form().actionSave_GCode->isEnabled());
      QVERIFY(!window->form().menuAnalysis->isEnabled());
      // Emptying the scene does not touch the printing mode, so the label must read as it did
      // before.
      QCOMPARE(window->form().printingMode->text(), label);
    } else {
      // Writing the field changes nothing on screen by itself; notifyProfilesChanged() makes the
      // label follow. "fast" reads as fast speed with low quality.
      window->document().easyModeQuality = QStringLiteral("fast");
      window->document().notifyProfilesChanged();
      QCOMPARE(window->form().printingMode->text(), QStringLiteral("Easy Mode (Fast Speed - Low Quality print)"));
      // The model is still loaded, so a change of the preset must leave saving possible.
      QVERIFY(window->form().actionSave_model_file->isEnabled());
    }
  }

  void defaultPrinterIsReadAtStart_data()
  {
    // The list holds groups of five lines: kind of connection, name, model, address and a flag
    // that is "Y" for the default printer. An empty expected name means that no printer is chosen.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("printer");
    // Alpha carries N and Beta carries Y, so the search must go on past the first complete group.
    QTest::newRow("first flagged group")
        << "Network\nAlpha\nTP-100\n127.0.8.201\nN\nNetwork\nBeta\nTP-100\n127.0.8.202\nY\n"
        << "Beta";
    // The last group ends after its name. It is passed over, and the complete group before it
    // still counts.
    QTest::newRow("incomplete last group") << "Network\nAlpha\nTP-100\n127.0.8.201\nY\nNetwork\nBeta\n"
                                           << "Alpha";
    // With two flags set, the first group in the file wins.
    QTest::newRow("two flagged groups")
        << "Network\nAlpha\nTP-100\n127.0.8.201\nY\nNetwork\nBeta\nTP-100\n127.0.8.202\nY\n"
        << "Alpha";
    // The flag line is missing, so the only group is incomplete and gives no printer.
    QTest::newRow("four lines") << "Network\nAlpha\nTP-100\n127.0.8.201\n"
                                << "";
    // The flag has to be exactly "Y". Neither a lower-case letter nor, in the next row, a trailing
    // blank is accepted.
    QTest::newRow("lower-case flag") << "Network\nAlpha\nTP-100\n127.0.8.201\ny\n"
                                     << "";
    QTest::newRow("flag with a blank") << "Network\nAlpha\nTP-100\n127.0.8.201\nY \n"
                                       << "";
    // The name must come back letter for letter, and the panel must show the tags as text instead
    // of making it bold.
    QTest::newRow("markup in the name") << "Network\n<b>Bold</b>\nTP-100\n127.0.8.201\nY\n"
                                        << "<b>Bold</b>";
    // A damaged list chooses no printer, and stays as it was for the user to mend.
    QTest::newRow("model leaving the profile folder") << "Network\nAlpha\n../../evil\n127.0.8.201\nY\n"
                                                      << "";
    // A name longer than a list holds is kept, cut to the list's length.
    QTest::newRow("name of 300 characters") << "Network\nAlpha\nTP-100\n127.0.8.201\nN\nNetwork\n" +
                                                   QString(300, QLatin1Char('n')) + "\nTP-100\n127.0.8.202\nY\n"
                                            << QString(255, QLatin1Char('n'));
  }
  void defaultPrinterIsReadAtStart()
  {
    QFETCH(QString, list);
    QFETCH(QString, printer);
    const QString path = PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("myPrinters.ini"));
    // The folder may not exist yet on a new machine, and opening a file for writing does not
    // create it.
    PathFinder::CreateApplicationLocationDirectory();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(list.toUtf8());
    // Closing writes the buffered text to disk, so the window opened next reads the whole list.
    file.close();
    auto window = open();
    QCOMPARE(window->currentPrinterRecord().printerName, printer);
    // The panel shows a name too long for its two lines cut in the middle.
    const QString shown = window->form().printerName->toPlainText();
    // A shortened name is split at its first ellipsis: the part before must begin the full name
    // and the part after must end it. The place of the cut depends on the font, so the exact text
    // is not compared.
    if (shown.contains(QChar(0x2026)))
      QVERIFY2(printer.startsWith(shown.section(QChar(0x2026), 0, 0)) && printer.endsWith(shown.section(QChar(0x2026), 1)),
               qPrintable(shown));
    else
      QCOMPARE(shown, printer);
    // The cartridge state comes from a thread; a printer that does not answer (nothing
    // listens on these addresses) shows "No Info.".
    QTRY_COMPARE(filamentRows(*window), QStringList{QStringLiteral("No Info.")});
    // Reads the file back while the window is still open. Starting up must not have rewritten the
    // list, not even where it is damaged or holds a name that was cut.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), list);
    file.close();
    // Left in place, the list would give the windows of later tests a default printer.
    QFile::remove(path);
  }

  void filamentRowShowsRemainingSegments_data()
  {
    QTest::addColumn<int>("segments");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("lit");
    QTest::addColumn<QString>("litStyle");
    QTest::newRow("seven of ten") << 7 << "255,0,0" << 7 << "background-color: rgb(255,0,0); ";
    // The bar has ten segments, so 12 is limited to 10.
    QTest::newRow("more than ten") << 12 << "0,0,255" << 10 << "background-color: rgb(0,0,255); ";
    // Nothing is lit, so all ten segments must have the unlit style and the empty lit style is
    // never compared.
    QTest::newRow("none") << 0 << "0,0,255" << 0 << "";
    // The colour goes into a style sheet, so a text that is not three numbers is replaced by
    // 230,240,50 and its extra style text does not get in.
    QTest::newRow("colour that is no colour")
        << 3 << "1,2,3); border: 9px" << 3 << "background-color: rgb(230,240,50); ";
  }
  void filamentRowShowsRemainingSegments()
  {
    QFETCH(int, segments);
    QFETCH(QString, colour);
    QFETCH(int, lit);
    QFETCH(QString, litStyle);
    auto window = open(QStringLiteral("TP-200"));
    // Opening has already made rows with the same object names. They must go first, or the
    // searches below could find the old ones.
    window->deleteFilaInfo();
    window->addFilaInfo(1, segments, colour, QStringLiteral("PLA"));
    QVERIFY(window->form().frame_filaInfo->findChild<QFrame*>(QStringLiteral("filaRemains_1")));
    for (int i = 0; i < 10; ++i) {
      // The name is "fila_", the cartridge and the segment, here fila_10 to fila_19 for cartridge
      // 1. Segments light up from 0, so with seven lit fila_16 has the cartridge colour and
      // fila_17 does not.
      auto* segment = window->form().frame_filaInfo->findChild<QLabel*>(QStringLiteral("fila_1%1").arg(i));
      QVERIFY(segment);
      QCOMPARE(segment->styleSheet(), i < lit ? litStyle : QStringLiteral("background-color: rgb(36, 78, 120);"));
    }
    QCOMPARE(filamentRows(*window), QStringList{QStringLiteral("PLA")});
  }

  // The panel as the user sees it: both rows laid out in the left bar, the bar as wide as
  // the material label allows, the lit segments in the cartridge colour.
  void filamentPanelShowsEachCartridge_data()
  {
    QTest::addColumn<QStringList>("materials");
    QTest::addColumn<QString>("screenshot");
    QTest::newRow("two cartridges") << QStringList{"PLA", "ABS"} << "tavikP_filament_two_cartridges";
    QTest::newRow("printer without answer") << QStringList{"No Info.", "No Info."} << "tavikP_filament_no_info";
  }
  void filamentPanelShowsEachCartridge()
  {
    QFETCH(QStringList, materials);
    QFETCH(QString, screenshot);
    auto window = open(QStringLiteral("TP-200"));
    window->deleteFilaInfo();
    window->addFilaInfo(0, 7, QStringLiteral("255,0,0"), materials.at(0));
    window->addFilaInfo(1, 3, QStringLiteral("0,160,255"), materials.at(1));
    // Lets the layouts run; without it the new rows would not yet have the positions and sizes
    // checked below.
    QApplication::processEvents();
    QCOMPARE(filamentRows(*window), materials);
    const bool known = materials.at(0) != QLatin1String("No Info.");
    for (int idx = 0; idx < 2; ++idx) {
      auto* row = window->form().frame_filaInfo->findChild<QFrame*>(QStringLiteral("filaRemains_%1").arg(idx));
      QVERIFY(row);
      QVERIFY(row->isVisible());
      QVERIFY(row->height() >= 20);
      // The segment's digit is appended separately because arg() would read "%10" as place marker
      // ten and not as marker one followed by a zero.
      auto* segment =
          window->form().frame_filaInfo->findChild<QLabel*>(QStringLiteral("fila_%1").arg(idx) + QLatin1Char('0'));
      // A row without a known material has no segments at all, so the search must come back null
      // for it.
      QCOMPARE(segment != nullptr, known);
      if (segment) QVERIFY(segment->isVisible() && segment->width() > 0);
    }
    tavikp::test::saveScreenshot(*window, screenshot);
  }

  // A material text longer than the panel's line shows its start, cut with an ellipsis
  // at its end, without widening the panel; a short one shows whole.
  void aLongMaterialShowsItsStart()
  {
    auto window = open(QStringLiteral("TP-200"));
    window->deleteFilaInfo();
    const QString material = QStringLiteral("Owned by the workshop, PLA silk, spool 7 of 12, keep for the prototypes");
    window->addFilaInfo(0, 7, QStringLiteral("255,0,0"), material);
    window->addFilaInfo(1, 3, QStringLiteral("0,160,255"), QStringLiteral("PLA"));
    // Measured before the pending layout runs, to be compared afterwards: a long text that pushed
    // the panel wider would show as a difference.
    const int panelWidth = window->form().frame_filaInfo->width();
    QApplication::processEvents();
    const auto labels = window->form().frame_filaInfo->findChildren<ElidedLabel*>(QStringLiteral("filaInfo"));
    QCOMPARE(labels.size(), 2);
    const QString shown = labels.at(0)->shownText();
    // At least two characters means that one letter or more of the material stands before the
    // ellipsis.
    QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() >= 2, qPrintable(shown));
    // chopped(1) takes off the ellipsis; what is left must be the beginning of the material.
    QVERIFY2(material.startsWith(shown.chopped(1)), qPrintable(shown));
    QVERIFY(labels.at(0)->fontMetrics().horizontalAdvance(shown) <= labels.at(0)->contentsRect().width());
    // Only the painted text is cut. The label keeps the full material, which filamentRows() reads.
    QCOMPARE(labels.at(0)->text(), material);
    QCOMPARE(labels.at(1)->shownText(), QStringLiteral("PLA"));
    QCOMPARE(window->form().frame_filaInfo->width(), panelWidth);
    tavikp::test::saveScreenshot(*window, QStringLiteral("tavikP_filament_long_material"));
  }

  // A material's short name reads whole beside its level bar, whichever cartridge shows it.
  void shortMaterialsShowWhole_data()
  {
    QTest::addColumn<QString>("material");
    for (const char* material : {"PLA", "ABS", "FLEX", "PVA"}) QTest::newRow(material) << QString::fromLatin1(material);
  }

  void shortMaterialsShowWhole()
  {
    QFETCH(QString, material);
    auto window = open(QStringLiteral("TP-200"));
    window->deleteFilaInfo();
    window->addFilaInfo(0, 10, QStringLiteral("255,0,0"), material);
    // Both cartridges get the same material, so the two rows can be held to the same expected
    // text.
    window->addFilaInfo(1, 10, QStringLiteral("0,160,255"), material);
    const int panelWidth = window->form().frame_filaInfo->width();
    QApplication::processEvents();
    const auto labels = window->form().frame_filaInfo->findChildren<ElidedLabel*>(QStringLiteral("filaInfo"));
    QCOMPARE(labels.size(), 2);
    for (const ElidedLabel* label : labels) {
      QCOMPARE(label->shownText(), material);
      QVERIFY(label->fontMetrics().horizontalAdvance(material) <= label->contentsRect().width());
    }
    // The label must not get its room by squeezing the level bar beside it down to nothing.
    QVERIFY(window->form().frame_filaInfo->findChild<QFrame*>(QStringLiteral("filaRemainsSub_0"))->width() > 0);
    QCOMPARE(window->form().frame_filaInfo->width(), panelWidth);
    tavikp::test::saveScreenshot(*window, QStringLiteral("tavikP_filament_") + material);
  }

  // While the printer reports an open-material cartridge, known materials show the icon
  // instead of the remaining-filament bar; unknown ones show their label alone.
  void openMaterialRowsShowTheIcon()
  {
    auto window = open(QStringLiteral("TP-200"));
    // The flag is shared by the process and is read while rows are being added, so it has to be
    // set before addFilaInfo(). It goes back to false before the checks, because a failing one
    // would return early and leave it set for later tests.
    Profile::machineProfile.open_material_detected = true;
    window->deleteFilaInfo();
    window->addFilaInfo(0, 5, QStringLiteral("255,0,0"), QStringLiteral("PLA"));
    window->addFilaInfo(1, 5, QStringLiteral("255,0,0"), QStringLiteral("No Info."));
    Profile::machineProfile.open_material_detected = false;
    const auto icons = window->form().frame_filaInfo->findChildren<QLabel*>(QStringLiteral("label_openMaterialImg"));
    // Only the PLA row gets an icon. The "No Info." row was added under the same flag and must
    // have none.
    QCOMPARE(icons.size(), 1);
    QVERIFY(!icons.first()->pixmap(Qt::ReturnByValue).isNull());
    // The icon takes the place of the level bar, so the bar must not have been created for this
    // row.
    QVERIFY(!window->form().frame_filaInfo->findChild<QFrame*>(QStringLiteral("filaRemainsSub_0")));
    QCOMPARE(filamentRows(*window), (QStringList{QStringLiteral("PLA"), QStringLiteral("No Info.")}));
  }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file
// here. Its generated code lists the private slots, which is how Qt Test finds them.
TAVIKP_REGISTER_TEST(tavikPTest);
#include "tavikPTest.moc"
