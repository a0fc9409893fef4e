#include "app/tavikP.h"
#include "app/InterfaceFonts.h"
#include "tests/app/ShownTexts.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/TestSupport.h"

#include "common/PathFinder.h"
#include "common/SettingsStore.h"
#include "common/commonDialog.h"
#include "profile/Profile.h"
#include "ui/dialogs/IconDialog.h"
#include "ui/dialogs/ShortcutInfoDialog.h"
#include "ui/dialogs/Switch.h"
#include "ui/printers/MyPrinters.h"
#include "ui/printers/SelectModelDialog.h"
#include "ui/printers/printConfirm.h"
#include "ui/profiles/CustomProfileEditor.h"
#include "ui/profiles/CustomProfileList.h"
#include "ui/profiles/ProfileSettingEasymodeDlg.h"
#include "ui/profiles/ProfileSettingMachineDlg.h"
#include "ui/profiles/ProfileSettingMultiDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPainterPath>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

namespace {

using tavikp::test::clippedTexts;
using tavikp::test::rawKeys;
using tavikp::test::shownTexts;

QAction* languageAction(tavikP& window, const QString& code)
{
  for (QAction* action : window.form().menuLanguage->actions())
    if (action->property("lang").toString() == code) return action;
  return nullptr;
}

// The texts of the elements named `element` in an XML file (a language file's
// translations, a form's texts).
QStringList textsIn(const QString& path, const QString& element)
{
  QStringList texts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("%s cannot be read", qPrintable(path));
  for (QXmlStreamReader xml(&file); !xml.atEnd();)
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element) texts << xml.readElementText();
  return texts;
}

// Every text the program can show in a language besides those built at run time: the
// translations of its file and the texts of the window's forms.
QStringList textsOfLanguage(const QString& code)
{
  QStringList texts = textsIn(QStringLiteral(TAVIKP_SOURCE_DIR "/resources/languages/tavikp_%1.ts").arg(code),
                              QStringLiteral("translation"));
  for (const char* folder : {"/app", "/ui"})
    for (QDirIterator forms(QStringLiteral(TAVIKP_SOURCE_DIR) + QLatin1String(folder), {QStringLiteral("*.ui")},
                            QDir::Files, QDirIterator::Subdirectories);
         forms.hasNext();)
      texts += textsIn(forms.next(), QStringLiteral("string"));
  return texts;
}

// The characters of `text` that come out blank in `font`: drawn by no font of its chain,
// or by a font whose glyph for it has no outline. Spaces and invisible marks are blank by
// design. Each as "℃ U+2103 (WenQuanYi Micro Hei)".
QStringList blankCharacters(const QString& text, const QFont& font)
{
  static QHash<QString, bool> inked;  // by font and glyph
  QString line = text;
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  QTextLayout layout(line, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QVector<uint> characters = line.toUcs4();
  QStringList blank;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont drawing = run.rawFont();
    const QString fontName = drawing.familyName() + QLatin1Char(' ') + drawing.styleName();
    QSet<quint32> blankByDesign;
    for (const uint character : characters) {
      const QString one = QString::fromUcs4(&character, 1);
      const QChar::Category category = QChar::category(character);
      if (QChar::isSpace(character) || category == QChar::Other_Format || category == QChar::Other_Control)
        for (const quint32 glyph : drawing.glyphIndexesForString(one)) blankByDesign.insert(glyph);
    }
    for (const quint32 glyph : run.glyphIndexes()) {
      if (blankByDesign.contains(glyph)) continue;
      const QString key = fontName + QString::number(glyph);
      auto found = inked.find(key);
      if (found == inked.end()) found = inked.insert(key, glyph != 0 && !drawing.pathForGlyph(glyph).isEmpty());
      if (found.value()) continue;
      QString which;
      for (const uint character : characters) {
        const QString one = QString::fromUcs4(&character, 1);
        if (glyph == 0 ? !drawing.supportsCharacter(character) : drawing.glyphIndexesForString(one).value(0) == glyph)
          which += QStringLiteral("%1 U+%2 ").arg(one, QString::number(character, 16).toUpper().rightJustified(4, '0'));
      }
      blank << QStringLiteral("%1(%2)").arg(which, drawing.familyName());
    }
  }
  return blank;
}

// The Korean, Chinese and Japanese characters of `texts` that `font` draws with another font
// than `own` (by any of its names), and the words it draws with two such fonts; `looked`
// counts the characters looked at.
QStringList lettersFromOtherFonts(const QStringList& texts, const QFont& font, const QString& own, int& looked)
{
  const QStringList names{own, QFontInfo(QFont(own)).family()};
  QStringList problems;
  for (const QString& text : texts) {
    QMap<QString, QSet<QString>> fontsOfWord;
    for (const tavikp::test::DrawnCharacter& drawn : tavikp::test::cjkCharactersDrawn(text, font)) {
      ++looked;
      fontsOfWord[drawn.word].insert(drawn.family);
      if (!names.contains(drawn.family, Qt::CaseInsensitive))
        problems << QStringLiteral("%1 U+%2 drawn with %3, not %4, in %5: %6")
                        .arg(QString::fromUcs4(&drawn.character, 1), QString::number(drawn.character, 16).toUpper(),
                             drawn.family, own, font.family(), text.left(80));
    }
    for (auto word = fontsOfWord.cbegin(); word != fontsOfWord.cend(); ++word)
      if (word->size() > 1)
        problems << QStringLiteral("\"%1\" drawn with %2 in %3: %4")
                        .arg(word.key(), QStringList(word->values()).join(QStringLiteral(" and ")), font.family(),
                             text.left(80));
  }
  return problems;
}

// The main window's width when it opens (its form's).
constexpr int kOpeningWidth = 1024;

// What a user of the language found wrong in one window: raw keys and cut texts.
struct Findings {
  QStringList problems;

  // Looks at `shown` as it is now, saves it as build/screenshots/<shot>.png and notes
  // what is wrong. `alsoShown` are windows whose texts are read too (a box's parent).
  void look(QWidget& shown, const QString& shot, QWidget* alsoShown = nullptr)
  {
    lookAsItIs(shown, shot, alsoShown);
    // Every page of its tabs, each once.
    for (QTabWidget* tabs : shown.findChildren<QTabWidget*>()) {
      if (!tabs->isVisible()) continue;
      const int current = tabs->currentIndex();
      for (int page = 0; page < tabs->count(); ++page) {
        if (page == current || !tabs->isTabEnabled(page)) continue;
        tabs->setCurrentIndex(page);
        QApplication::processEvents();
        lookAsItIs(shown, shot + QStringLiteral("_%1_%2").arg(tabs->objectName()).arg(page), alsoShown);
      }
      tabs->setCurrentIndex(current);
    }
  }

  void lookAsItIs(QWidget& shown, const QString& shot, QWidget* alsoShown)
  {
    QVector<tavikp::test::ShownText> texts = shownTexts(shown);
    if (alsoShown) texts += shownTexts(*alsoShown);
    for (const QString& key : rawKeys(texts)) problems << shot + QStringLiteral(": raw key: ") + key;
    for (const QString& cut : clippedTexts(shown)) problems << shot + QStringLiteral(": cut: ") + cut;
    // A dialog fits on any screen the main window fits on at the width it opens with.
    if (shown.isWindow() && !qobject_cast<QMainWindow*>(&shown) && shown.frameGeometry().width() > kOpeningWidth)
      problems << shot + QStringLiteral(": %1 px wide").arg(shown.frameGeometry().width());
    tavikp::test::saveScreenshot(shown, shot);
  }

  // Looks at the shown window named `name` (its object name) and closes it.
  void lookAtWindow(const char* name, const QString& shot)
  {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible() || top->objectName() != QLatin1String(name)) continue;
      if (!QTest::qWaitForWindowExposed(top)) problems << shot + QStringLiteral(": not exposed");
      look(*top, shot);
      top->close();
      QApplication::processEvents();
      return;
    }
    problems << shot + QStringLiteral(": ") + QLatin1String(name) + QStringLiteral(" was not shown");
  }

  QString report() const { return problems.join(QStringLiteral("\n  ")); }
};

// Runs `open`, which shows a modal dialog, and acts on the dialog with `act` once it is
// the modal window; then closes it unless `act` did.
void withModal(const std::function<void()>& open, const std::function<void(QWidget&)>& act)
{
  bool acted = false;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || acted) return;
    acted = true;
    poll.stop();
    act(*modal);
    if (modal->isVisible()) QMetaObject::invokeMethod(modal, "reject");
  });
  poll.start();
  open();
  QVERIFY(acted);
}

}  // namespace

// Every language of the menu, as a user of it sees the window and its dialogs: no message
// key where a text belongs, no text cut off by its box, and a screenshot of each to look at.
class tavikPLanguagesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<tavikP> window;
  QTemporaryDir scratch;
  QString bigModel;

  // The window in the row's language, reached from the menu through `from`.
  void openIn(const QString& code, const QString& from, const QString& model = QStringLiteral("TP-200"))
  {
    const QString compiled =
        QCoreApplication::applicationDirPath() + QStringLiteral("/languages/tavikp_%1.qm").arg(code);
    QVERIFY2(QFile::exists(compiled), qPrintable(QStringLiteral("no translation file ") + compiled));
    window = tavikp::test::openWindow(model);
    QVERIFY(languageAction(*window, from) && languageAction(*window, code));
    languageAction(*window, from)->trigger();
    languageAction(*window, code)->trigger();
    QCOMPARE(SettingsStore::value(QStringLiteral("lang")), code);
    QVERIFY(languageAction(*window, code)->isChecked());
    if (code != QLatin1String("en"))
      QVERIFY2(window->form().menuFile->title() != QLatin1String("File"), qPrintable(window->form().menuFile->title()));
  }

  static void languages()
  {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("from");  // the language chosen before
    QTest::newRow("Korean") << "ko"
                            << "en";
    QTest::newRow("English") << "en"
                             << "de";
    QTest::newRow("Chinese") << "zh"
                             << "ko";
    QTest::newRow("French") << "fr"
                            << "zh";
    QTest::newRow("Spanish") << "es"
                             << "fr";
    QTest::newRow("Japanese") << "ja"
                              << "es";
    QTest::newRow("German") << "de"
                            << "fr";
  }

  // What a user finds wrong with the characters of the window, its advanced-mode dialog,
  // the custom profile editor and the about box in `code`, and the texts looked at.
  struct Letters {
    QStringList texts;
    QStringList problems;
  };

  // Looks at every text of the language file and of the forms and every shown text, item
  // texts of lists, trees, tables and combo boxes among them, in every font the widgets and
  // their items are set in, the about box's among them, and in the default font (the
  // menus', Qt's own boxes'): a character without ink in the font that draws it; for
  // Korean, Chinese and Japanese, a character of that writing drawn by another font than
  // the language's own, or a word drawn in two such fonts. The language menu names each
  // language in that language's font. The advanced-mode dialog is saved as the screenshot
  // `shot`.
  Letters lettersAsDrawn(const QString& code, const QString& shot)
  {
    Letters letters;
    letters.texts = textsOfLanguage(code);
    QMap<QString, QFont> fonts;  // by family, style and size
    const auto note = [&fonts](const QFont& font) {
      fonts.insert(
          QStringLiteral("%1 %2 %3 %4").arg(font.family()).arg(font.weight()).arg(font.italic()).arg(font.pointSizeF()),
          font);
    };
    const auto read = [&](QWidget& root) {
      for (const tavikp::test::ShownText& shown : shownTexts(root)) letters.texts << shown.text;
      for (const tavikp::test::ItemText& item : tavikp::test::itemTexts(root)) {
        letters.texts << item.text;
        note(item.font);
      }
      QList<QWidget*> widgets = root.findChildren<QWidget*>();
      widgets.prepend(&root);
      for (QWidget* widget : widgets) note(widget->font());
    };
    for (const char* kind : {"QMenu", "QMessageBox", "QDialog"}) note(QApplication::font(kind));
    read(*window);
    window->ViewProfileSettingMultiDlg();
    QWidget* advanced = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->objectName() == QLatin1String("ProfileSettingMultiDlg")) advanced = top;
    if (!advanced) {
      letters.problems << QStringLiteral("the advanced-mode dialog was not shown");
      return letters;
    }
    // Each cartridge row chosen in turn, the first last: the rows carry the marks of the
    // chosen row and of a row left.
    if (!QTest::qWaitForWindowExposed(advanced))
      letters.problems << QStringLiteral("the advanced-mode dialog is not shown");
    auto* rows = advanced->findChild<QListWidget*>(QStringLiteral("listWidget_cartridge_list"));
    if (!rows) letters.problems << QStringLiteral("the cartridge list was not found");
    for (int row = rows ? rows->count() - 1 : -1; row >= 0; --row) rows->setCurrentRow(row);
    read(*advanced);
    tavikp::test::saveScreenshot(*advanced, shot);
    advanced->close();
    const QString folder = PathFinder::FilePathInApplictionDataLocationDirectory2(Profile::params[1]);
    QFile::remove(folder + QStringLiteral("Languages.ini"));
    if (!QFile::copy(
            QCoreApplication::applicationDirPath() + QStringLiteral("/profile/TP-200/profile_setting_value_PLA.ini"),
            folder + QStringLiteral("Languages.ini")))
      letters.problems << QStringLiteral("the custom profile was not made");
    {
      CustomProfileEditor editor(nullptr);
      if (!editor.loadProfile(QStringLiteral("Languages.ini"), QStringLiteral("Languages")))
        letters.problems << QStringLiteral("the custom profile editor did not load");
      editor.show();
      if (!QTest::qWaitForWindowExposed(&editor)) letters.problems << QStringLiteral("the editor was not exposed");
      read(editor);
    }
    // The about box, whose Japanese and Chinese lines hold full-width brackets.
    for (QAction* action : window->form().menuHelp->actions())
      if (action->menuRole() == QAction::AboutRole)
        withModal([action] { action->trigger(); }, [&read](QWidget& box) { read(box); });
    letters.texts.removeDuplicates();
    for (const QFont& font : fonts)
      for (const QString& text : letters.texts)
        for (const QString& blank : blankCharacters(text, font))
          letters.problems << QStringLiteral("%1 in %2: %3").arg(blank, font.family(), text.left(80));
    const QString own = InterfaceFonts::familyFor(code);
    if (!own.isEmpty()) {
      int looked = 0;
      QStringList ownTexts = letters.texts;
      QMenu& menu = *window->form().menuLanguage;
      for (QAction* action : menu.actions()) {
        ownTexts.removeAll(action->text());
        const QString family = InterfaceFonts::familyFor(action->property("lang").toString());
        if (!family.isEmpty())
          letters.problems << lettersFromOtherFonts({action->text()}, action->font().resolve(menu.font()), family,
                                                    looked);
      }
      for (const QFont& font : fonts) {
        letters.problems << lettersFromOtherFonts(ownTexts, font, own, looked);
        // A family that borrows in no order of the program's ("arial") leaves the choice to
        // the desktop's font configuration, which may pick another language's font (a
        // Japanese one for Chinese) and differs from desktop to desktop.
        if (!QFont::substitutes(font.family()).contains(own.toLower()))
          letters.problems << QStringLiteral("%1 does not borrow from %2").arg(font.family(), own);
      }
      // Thousands of the language's characters in each font, or the check saw none.
      if (looked < 1000 * fonts.size())
        letters.problems << QStringLiteral("only %1 characters looked at in %2 fonts").arg(looked).arg(fonts.size());
    }
    letters.problems.removeDuplicates();
    return letters;
  }

private slots:
  void initTestCase()
  {
    // A binary STL big enough that the load shows its progress.
    QVERIFY(scratch.isValid());
    bigModel = scratch.filePath(QStringLiteral("big.stl"));
    QFile file(bigModel);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const quint32 count = 400000;
    QByteArray bytes(80, ' ');
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    for (quint32 i = 0; i < count; ++i) {
      const float x = float(i % 600) * 0.1f, y = float(i / 600) * 0.1f;
      const float facet[12] = {0, 0, 1, x, y, 0, x + 0.1f, y, 0, x, y + 0.1f, 0};
      bytes.append(reinterpret_cast<const char*>(facet), sizeof facet);
      bytes.append(2, '\0');
    }
    QVERIFY(file.write(bytes) == bytes.size());
    file.close();
    commonDialog::setNonInteractive(true);
    SettingsStore::setValue(QStringLiteral("lang"), QStringLiteral("en"));
  }

  void cleanup()
  {
    if (window) {
      languageAction(*window, QStringLiteral("en"))->trigger();
      window->form().actionCelsius->trigger();
    }
    window.reset();
    commonDialog::setNonInteractive(true);
    SettingsStore::setValue(QStringLiteral("lang"), QStringLiteral("en"));
  }

  // Korean, Chinese and Japanese characters come from the chosen language's own font, in
  // every widget and in the default font of the menus and Qt's own boxes, on a start in
  // that language and after each switch among the three, whatever the desktop's language:
  // CTest also runs each row in a process of its own on a C, Korean, Chinese and Japanese
  // desktop. Between them the rows switch once each way between every two of the three.
  void cjkLettersFollowTheLanguage_data()
  {
    QTest::addColumn<QStringList>("languages");  // the start's, then each switched to in turn
    QTest::newRow("ko") << QStringList{"ko", "zh", "ko", "ja"};
    QTest::newRow("zh") << QStringList{"zh", "ja", "zh"};
    QTest::newRow("ja") << QStringList{"ja", "ko"};
  }
  void cjkLettersFollowTheLanguage()
  {
    QFETCH(QStringList, languages);
    SettingsStore::setValue(QStringLiteral("lang"), languages.first());
    window = tavikp::test::openWindow(QStringLiteral("TP-200"));
    const QString desktop = QLocale::system().name();
    QStringList problems;
    for (int step = 0; step < languages.size(); ++step) {
      const QString& code = languages.at(step);
      if (step > 0) languageAction(*window, code)->trigger();
      QCOMPARE(SettingsStore::value(QStringLiteral("lang")), code);
      // As Languages_letters_<desktop>_<start language>_<step>_<language now>.
      const QString shot =
          QStringLiteral("Languages_letters_%1_%2_%3_%4").arg(desktop, languages.first(), QString::number(step), code);
      tavikp::test::saveScreenshot(*window, shot);
      const QString stage = (step == 0 ? QStringLiteral("start in ") : QStringLiteral("switch to ")) + code;
      for (const QString& problem : lettersAsDrawn(code, shot + QStringLiteral("_advanced_mode")).problems)
        problems << stage + QStringLiteral(": ") + problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 40).join('\n')));
  }

  // Every Korean, Chinese and Japanese text is drawn with real characters, not empty
  // boxes, in the window's Liberation Sans, in lines no taller than Latin ones, and in the
  // toolkit's default font of its menus. (Which of the three fonts draws them is checked
  // by cjkLettersFollowTheLanguage.)
  void cjkTextsHaveTheirCharacters_data()
  {
    QTest::addColumn<QString>("code");
    QTest::newRow("Korean") << "ko";
    QTest::newRow("Chinese") << "zh";
    QTest::newRow("Japanese") << "ja";
  }
  void cjkTextsHaveTheirCharacters()
  {
    QFETCH(QString, code);
    QStringList compact = InterfaceFonts::borrowedFamilies(code);
    for (const QString& family : InterfaceFonts::borrowedFamilies(code)) {
      // A Japanese desktop lists IPA P Gothic by its Japanese name only and knows the
      // English one as another name of it, as the font matcher does.
      QVERIFY2(QFontDatabase().hasFamily(family),
               qPrintable(family + QStringLiteral(" is not installed (scripts/install-deps installs it)")));
      compact << QFontInfo(QFont(family)).family();  // as the locale names it
    }
    openIn(code, QStringLiteral("en"));
    if (QTest::currentTestFailed()) return;
    QFile ts(QStringLiteral(TAVIKP_SOURCE_DIR "/resources/languages/tavikp_%1.ts").arg(code));
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QStringList texts;
    for (QXmlStreamReader xml(&ts); !xml.atEnd();)
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("translation"))
        texts << xml.readElementText();
    QVERIFY(texts.size() > 500);
    QStringList problems;
    // The window's boxes of fixed size are set in the font of its labels; the menus, in the
    // default font (Liberation Sans too on a Korean, Chinese or Japanese desktop), fit
    // their entries.
    const QFont boxes = window->form().printingMode->font();
    for (const QFont& font : {boxes, window->menuBar()->font()}) {
      const int latinLine = QFontMetrics(font).lineSpacing();
      for (const QString& text : texts) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(100000);
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
          // The font asked for names itself with the families it borrows from.
          const QString runFamily = run.rawFont().familyName();
          const bool borrowed = !runFamily.startsWith(font.family());
          if (run.glyphIndexes().contains(0))
            problems << QStringLiteral("empty box in %1: %2").arg(runFamily, text);
          else if (borrowed && !compact.contains(runFamily, Qt::CaseInsensitive))
            problems << QStringLiteral("drawn by %1: %2").arg(runFamily, text);
        }
        if (font == boxes && line.height() > latinLine + 1)
          problems << QStringLiteral("line %1 px, Latin %2 px: %3").arg(line.height()).arg(latinLine).arg(text);
      }
    }
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 30).join('\n')));
  }

  // Every character the window can show in a language has ink in the font that draws it,
  // in every font its widgets are set in: the texts of the language file and of the forms,
  // and the settings dialogs' temperature labels in either unit, whose "℃" and "℉" the
  // window's Latin fonts lack and borrow. Korean, Chinese and Japanese characters come from
  // the language's own font, also where a row reaches its language from another of the
  // three (Japanese from Chinese).
  void everyCharacterIsDrawn_data()
  {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("unit");
    const QVector<QPair<const char*, const char*>> switches{{"ko", "en"}, {"en", "de"}, {"zh", "ko"}, {"fr", "zh"},
                                                            {"es", "fr"}, {"ja", "zh"}, {"de", "fr"}};
    for (const auto& [code, from] : switches)
      for (const char* unit : {"C", "F"})
        QTest::addRow("%s %s", code, unit)
            << QString::fromLatin1(code) << QString::fromLatin1(from) << QString::fromLatin1(unit);
  }
  void everyCharacterIsDrawn()
  {
    QFETCH(QString, code);
    QFETCH(QString, from);
    QFETCH(QString, unit);
    openIn(code, from);
    if (QTest::currentTestFailed()) return;
    (unit == QLatin1String("F") ? window->form().actionFahrenheit : window->form().actionCelsius)->trigger();
    QCOMPARE(Profile::params[0], unit);
    const Letters letters = lettersAsDrawn(code, QStringLiteral("Languages_advanced_mode_%1_%2").arg(unit, code));
    // The unit's sign is among the texts checked.
    const QString sign = QString(QChar(unit == QLatin1String("F") ? 0x2109 : 0x2103));
    QVERIFY2(letters.texts.filter(sign).size() >= 2, qPrintable(sign));
    QVERIFY2(letters.problems.isEmpty(), qPrintable(letters.problems.mid(0, 30).join('\n')));
  }

  // A Japanese desktop's default font is IPAGothic, which gives every Latin letter and
  // every kana one width: the menus and the printer-model list, which keep the default
  // font, are spaced as the rest of the window.
  void defaultFontIsProportional()
  {
    const QFont desktop = QApplication::font();
    const QFont typewriter(QStringLiteral("IPAGothic"), desktop.pointSize());
    const auto evenlySpaced = [](const QFont& font) {
      const QFontMetrics metrics(font);
      return metrics.horizontalAdvance(QLatin1Char('i')) == metrics.horizontalAdvance(QLatin1Char('W'));
    };
    QVERIFY(evenlySpaced(typewriter));
    QApplication::setFont(typewriter);
    struct Restore {
      QFont font;
      ~Restore() { QApplication::setFont(font); }
    } restore{desktop};
    openIn(QStringLiteral("ja"), QStringLiteral("en"));
    if (QTest::currentTestFailed()) return;
    QStringList typewritten;
    const auto check = [&](const QWidget& widget, const QString& what) {
      if (evenlySpaced(widget.font())) typewritten << what + QStringLiteral(": ") + QFontInfo(widget.font()).family();
    };
    check(*window->menuBar(), QStringLiteral("menu bar"));
    check(*window->form().menuFile, QStringLiteral("File menu"));
    withModal([this] { SelectModelDialog chooser(window.get()); },
              [&](QWidget& chooser) {
                check(*chooser.findChild<QComboBox*>(QStringLiteral("comboBox_machineList")),
                      QStringLiteral("model list"));
              });
    QVERIFY2(typewritten.isEmpty(), qPrintable(typewritten.join('\n')));
  }

  // The layer view of a sliced model, its summary and the close question over it.
  void slicedWindowAndAMessageBox_data() { languages(); }
  void slicedWindowAndAMessageBox()
  {
    QFETCH(QString, code);
    QFETCH(QString, from);
    SettingsStore::setValue(QStringLiteral("model"), QStringLiteral("TP-200"));
    window = tavikp::test::openWindow(QStringLiteral("TP-200"));
    window->loadModelFile(tavikp::test::dataDir() + QStringLiteral("/model/cube_ascii.stl"));
    window->form().layerViewer->click();
    QVERIFY(window->form().layerViewer->isChecked());
    languageAction(*window, from)->trigger();
    languageAction(*window, code)->trigger();
    QVERIFY(languageAction(*window, code)->isChecked());
    QVERIFY(!window->form().printString->text().isEmpty());
    Findings findings;
    findings.look(*window, QStringLiteral("Languages_sliced_") + code);
    // The summary's letters are made smaller only where the full size would not fit.
    QLabel* summary = window->form().printString;
    QFont full = summary->font();
    full.setPointSize(summary->text().contains(QLatin1Char('\n')) ? 10 : 12);
    const QRect room = summary->contentsRect().adjusted(summary->indent(), 0, 0, 0);
    const QRect needed =
        QFontMetrics(full).boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, summary->text());
    if (needed.height() <= room.height() && summary->font().pointSize() != full.pointSize())
      findings.problems
          << QStringLiteral("summary at %1 points where %2 fit").arg(summary->font().pointSize()).arg(full.pointSize());

    commonDialog::setNonInteractive(false);
    withModal([this] { window->close(); },
              [&](QWidget& box) {
                findings.look(box, QStringLiteral("Languages_message_") + code, window.get());
                // The screen shows the box, and the window repainted where the slice's
                // progress box stood, only once both have drawn.
                QVERIFY(QTest::qWaitForWindowExposed(&box));
                QTest::qWait(300);
                tavikp::test::saveScreenshot(
                    window->screen()->grabWindow(0, window->x(), window->y(), window->frameGeometry().width(),
                                                 window->frameGeometry().height()),
                    QStringLiteral("Languages_message_over_window_") + code);
                QVERIFY(qobject_cast<commonDialog*>(&box));
                static_cast<commonDialog&>(box).clickNo();
              });
    QVERIFY(window->isVisible());
    QVERIFY2(findings.problems.isEmpty(), qPrintable(findings.report()));
  }

  // The print summary of an opened G-code file is whole after every switch of language,
  // at the size the window opens with, where the top bar is narrowest.
  void gcodeSummaryFitsAfterEachSwitch_data()
  {
    QTest::addColumn<int>("cartridges");
    QTest::newRow("one cartridge") << 1;
    QTest::newRow("two cartridges") << 2;
  }
  void gcodeSummaryFitsAfterEachSwitch()
  {
    QFETCH(int, cartridges);
    SettingsStore::setValue(QStringLiteral("model"), QStringLiteral("TP-200"));
    window = std::make_unique<tavikP>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->document().setGCodeFileState(JobDocument::GCodeFileState::Shown);
    window->document().gcodeFile.gcodePrintTime = 4710;
    window->document().gcodeFile.gcodeCartridgeCount = cartridges;
    window->document().gcodeFile.gcodeUsedCartridges = {true, cartridges > 1};
    window->document().gcodeFile.gcodeFilament = {4030, 1020};
    window->document().gcodeFile.gcodeMass = {12, 3};
    window->form().layerViewer->setChecked(true);
    window->setPrintString(window->document().gcodeFile.gcodeFilament, window->document().gcodeFile.gcodeMass);
    QStringList problems;
    for (const char* code : {"fr", "de", "ko", "es", "zh", "ja", "en", "de", "fr"}) {
      languageAction(*window, code)->trigger();
      QApplication::processEvents();
      tavikp::test::saveScreenshot(
          *window,
          QStringLiteral("Languages_gcode_summary_%1_after_switch_to_%2").arg(cartridges).arg(QLatin1String(code)));
      QLabel* label = window->form().printString;
      // The font was chosen for the width the bar has now, not for the one it had before.
      const int points = label->font().pointSize();
      window->fitPrintString();
      if (label->font().pointSize() != points)
        problems << QStringLiteral("%1: %2 points shown, %3 fit the bar")
                        .arg(code)
                        .arg(points)
                        .arg(label->font().pointSize());
      if (label->heightForWidth(label->width()) > label->height())
        problems << QStringLiteral("%1: %2 px needed, %3 x %4 px given, %5 points: %6")
                        .arg(code)
                        .arg(label->heightForWidth(label->width()))
                        .arg(label->width())
                        .arg(label->height())
                        .arg(label->font().pointSize())
                        .arg(label->text());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
  }

  void aboutBox_data() { languages(); }
  void aboutBox()
  {
    QFETCH(QString, code);
    QFETCH(QString, from);
    openIn(code, from);
    if (QTest::currentTestFailed()) return;
    QAction* about = nullptr;
    for (QAction* action : window->form().menuHelp->actions())
      if (action->menuRole() == QAction::AboutRole) about = action;
    QVERIFY(about);
    Findings findings;
    QString text;
    withModal([about] { about->trigger(); },
              [&](QWidget& box) {
                text = box.findChild<QLabel*>(QStringLiteral("label"))->text();
                findings.look(box, QStringLiteral("Languages_about_") + code);
              });
    // The version labels read as they are in every language.
    QVERIFY2(text.contains(QLatin1String("\n\n\nVersion : ")) && text.contains(QLatin1String("\n\nOpenGL Version : ")),
             qPrintable(text));
    // The years stand whole, as in English, however long the language's rights line is.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("2016\\s*[-\u2013]\\s*2026"))), qPrintable(text));
    QVERIFY2(findings.problems.isEmpty(), qPrintable(findings.report()));
  }

  // The printer list, the dialogs of the Printer menu that reach no network, the cartridge
  // panel, the printer-model chooser and the print confirmation.
  void printerDialogs_data() { languages(); }
  void printerDialogs()
  {
    QFETCH(QString, code);
    QFETCH(QString, from);
    openIn(code, from);
    if (QTest::currentTestFailed()) return;
    Findings findings;
    QPointer<MyPrinters> list = window->showMyPrinters();
    QVERIFY(QTest::qWaitForWindowExposed(list.data()));
    // Two printers as a user adds them; their names are theirs, never translated.
    list->addCompWithCheck(QStringLiteral("Network"), QStringLiteral("Atelier"), QStringLiteral("127.0.0.2"),
                           QStringLiteral("TP-200"), QStringLiteral("Y"));
    list->addCompWithCheck(QStringLiteral("USB"), QStringLiteral("Desk"), QStringLiteral("SN0001"),
                           QStringLiteral("TP-100"), QStringLiteral("N"));
    findings.look(*list, QStringLiteral("Languages_printers_") + code);
    list->close();

    window->showCartridgeInfoDlg();
    findings.lookAtWindow("CartridgeDialog", QStringLiteral("Languages_cartridges_") + code);
    window->showFindIPPrinter();
    findings.lookAtWindow("AddIPAddress", QStringLiteral("Languages_printer_by_address_") + code);
    // The cartridge panel beside the view, for a loaded model.
    window->loadModelFile(tavikp::test::dataDir() + QStringLiteral("/model/cube_ascii.stl"));
    window->form().Button_SelectCartridge->click();
    findings.lookAtWindow("SelectCartridgeDialog", QStringLiteral("Languages_cartridge_panel_") + code);
    // USB discovery lists nothing here; the network search is not started.
    window->showAddUSBPrinter();
    findings.lookAtWindow("AddMyPrinter", QStringLiteral("Languages_add_usb_printer_") + code);
    withModal(
        [this] { SelectModelDialog chooser(window.get()); },
        [&](QWidget& chooser) { findings.look(chooser, QStringLiteral("Languages_printer_model_chooser_") + code); });
    {
      // The print confirmation with the security-print password, as the print button
      // shows it.
      printConfirm confirmation(window.get());
      confirmation.setContents({tavikP::tr("MainMsgP")}, QStringLiteral("USB"), true, QString(), false);
      confirmation.show();
      QVERIFY(QTest::qWaitForWindowExposed(&confirmation));
      findings.look(confirmation, QStringLiteral("Languages_print_confirmation_") + code);
    }
    QVERIFY2(findings.problems.isEmpty(), qPrintable(findings.report()));
  }

  // The settings dialogs: easy and advanced mode, the printer settings, the start and end
  // code, and the custom profiles with their editor; for a printer with one cartridge,
  // whose dialogs are narrower, and one with two.
  void profileDialogs_data() { languages(); }
  void profileDialogs()
  {
    QFETCH(QString, code);
    QFETCH(QString, from);
    Findings findings;
    for (const QString& model : {QStringLiteral("TP-100"), QStringLiteral("TP-200")}) {
      openIn(code, from, model);
      if (QTest::currentTestFailed()) return;
      const QString suffix = model.mid(3) + QLatin1Char('_') + code;
      window->ViewProfileSettingEasymodeDlg();
      findings.lookAtWindow("ProfileSettingEasymodeDlg", QStringLiteral("Languages_easy_mode_") + suffix);
      window->ViewProfileSettingMultiDlg();
      findings.lookAtWindow("ProfileSettingMultiDlg", QStringLiteral("Languages_advanced_mode_") + suffix);
      window->ViewProfileSettingMachineDlg();
      findings.lookAtWindow("ProfileSettingMachineDlg", QStringLiteral("Languages_printer_settings_") + suffix);
      window->ImportProfile();
      findings.lookAtWindow("SelectCartridgePopDialog", QStringLiteral("Languages_import_cartridge_") + suffix);
      window->ViewProfileSettingCustomProfileDlg();
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* list = qobject_cast<CustomProfileList*>(top))
          list->findChild<QPushButton*>(QStringLiteral("listBtn_new"))->click();
      findings.lookAtWindow("NewCustomProfile", QStringLiteral("Languages_new_custom_profile_") + suffix);
      findings.lookAtWindow("CustomProfileList", QStringLiteral("Languages_custom_profiles_") + suffix);
      // The editor of a custom profile, made from the factory profile.
      const QString folder = PathFinder::FilePathInApplictionDataLocationDirectory2(Profile::params[1]);
      QFile::remove(folder + QStringLiteral("Languages.ini"));
      QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/profile/") + model +
                              QStringLiteral("/profile_setting_value_PLA.ini"),
                          folder + QStringLiteral("Languages.ini")));
      {
        CustomProfileEditor editor(nullptr);
        QVERIFY(editor.loadProfile(QStringLiteral("Languages.ini"), QStringLiteral("Languages")));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        findings.look(editor, QStringLiteral("Languages_custom_profile_editor_") + suffix);
      }
      withModal([this] { window->ViewStartEndGcodeDlg(); },
                [&](QWidget& dialog) { findings.look(dialog, QStringLiteral("Languages_start_end_code_") + suffix); });
      cleanup();
    }
    QVERIFY2(findings.problems.isEmpty(), qPrintable(findings.report()));
  }

  // The editing, analysis and help dialogs: the move, scale and rotate panels, the layer
  // colours, the thickness and overhang panel, the print orientation, the copy count and
  // the shortcut help.
  void editingDialogs_data() { languages(); }
  void editingDialogs()
  {
    QFETCH(QString, code);
    QFETCH(QString, from);
    openIn(code, from);
    if (QTest::currentTestFailed()) return;
    window->loadModelFile(tavikp::test::dataDir() + QStringLiteral("/model/cube_ascii.stl"));
    Findings findings;
    for (auto [show, shot] : {std::pair<void (tavikP::*)(), const char*>{&tavikP::showMoveDialog, "move"},
                              {&tavikP::showScaleDialog, "scale"},
                              {&tavikP::showRotateDialog, "rotate"}}) {
      (window.get()->*show)();
      IconDialog* panel = window->floatingPanel();
      QVERIFY2(panel, shot);
      QVERIFY(QTest::qWaitForWindowExposed(panel));
      findings.look(*panel, QStringLiteral("Languages_%1_").arg(QLatin1String(shot)) + code);
    }
    // The layer-colour panel of the switch beside the view.
    window->form().btn_coloredLayer->manualMouseRelease();
    findings.lookAtWindow("ColoredLayerDialog", QStringLiteral("Languages_layer_colours_") + code);
    if (window->form().btn_coloredLayer->state) window->form().btn_coloredLayer->manualMouseRelease();
    window->ShowAnalysisDialog();
    findings.lookAtWindow("VolumAnalysisDialogClass", QStringLiteral("Languages_thickness_overhang_") + code);
    window->DeleteAnalysisDialog();
    window->ShowOptimizedDialog();
    findings.lookAtWindow("OptimizedDialog", QStringLiteral("Languages_orientation_") + code);
    withModal([this] { window->ShowMultiplyDialog(); },
              [&](QWidget& dialog) { findings.look(dialog, QStringLiteral("Languages_copies_") + code); });
    withModal([this] { window->ShowShortcutInfoDialog(); },
              [&](QWidget& dialog) { findings.look(dialog, QStringLiteral("Languages_shortcuts_") + code); });
    QVERIFY2(findings.problems.isEmpty(), qPrintable(findings.report()));
  }

  // The progress of a model load, caught while it shows, then cancelled; its title is
  // whole beside a title bar's icon and three buttons.
  void loadProgress_data() { languages(); }
  void loadProgress()
  {
    QFETCH(QString, code);
    QFETCH(QString, from);
    openIn(code, from);
    if (QTest::currentTestFailed()) return;
    Findings findings;
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
      if (!progress || seen) return;
      seen = true;
      findings.look(*progress, QStringLiteral("Languages_load_progress_") + code);
      QFont bold = progress->font();
      bold.setBold(true);
      const int needed = QFontMetrics(bold).horizontalAdvance(progress->windowTitle()) + 4 * 24;
      if (progress->width() < needed)
        findings.problems << QStringLiteral("title \"%1\" needs %2 px, has %3")
                                 .arg(progress->windowTitle())
                                 .arg(needed)
                                 .arg(progress->width());
      progress->cancel();
    });
    poll.start();
    window->loadModelFile(bigModel);
    poll.stop();
    QVERIFY(seen);
    QVERIFY2(findings.problems.isEmpty(), qPrintable(findings.report()));
  }
};

TAVIKP_REGISTER_TEST(tavikPLanguagesTest);
#include "tavikPLanguagesTest.moc"
