#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/RecordingWindowHost.h"
#include "tests/ui/profiles/PanelFixtures.h"

#include "profile/ProfileCheck.h"
#include "profile/SettingLabel.h"
#include "ui/profiles/CustomComboBox.h"
#include "ui/profiles/ProfileEditorBinding.h"
#include "ui/profiles/ProfileSettingMachineDlg.h"
#include "ui/profiles/RefusalMark.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>

#include <utility>

namespace {

void languages()
{
  QTest::addColumn<QString>("code");
  for (const char* code : {"en", "ko", "zh", "fr", "es", "ja", "de"}) QTest::newRow(code) << QString(code);
}

// Whether a label shows text, the name a message gives its setting; a temperature's label
// carries the unit the user chose after it.
bool shows(const QLabel* label, const QString& text, const std::string& key)
{
  const QString shown = panels::plainText(label);
  if (ProfileCheck::isTemperature(key)) return shown.startsWith(text + QStringLiteral(" ("));
  return shown == text;
}

}  // namespace

// A message names a setting as the window shows it: by its editor's label in the window's
// language, the key beside it for whoever edits the file.
class SettingLabelTest : public QObject {
  Q_OBJECT

private slots:
  // Every editor of both profile panels: the label that names its setting in a message is
  // the label the panel shows beside it, in every language.
  void settingIsNamedByItsEditorsLabel_data() { languages(); }
  void settingIsNamedByItsEditorsLabel()
  {
    QFETCH(QString, code);
    panels::GlobalsGuard globals;
    QVERIFY(panels::useModel(QStringLiteral("TP-200")));
    Profile::params[0] = QStringLiteral("C");
    panels::ScopedLanguage language(code);
    QVERIFY(language.isLoaded());
    const auto open = panels::openPanels(panels::factoryProfile(QStringLiteral("TP-200"), QStringLiteral("PLA")));
    int named = 0;
    const std::pair<QWidget*, const char*> forms[] = {{open->cartridge.get(), "ProfileSettingWidget"},
                                                      {open->shared.get(), "ProfileSettingWidgetCommon"}};
    for (const auto& [form, panel] : forms) {
      for (const panels::EditorRow& row : panels::readEditorTable(QLatin1String(panel) + QStringLiteral(".txt"))) {
        // A profile's name and material are chosen, never refused.
        if (row.key == QLatin1String("-") || row.cls == QLatin1String("CustomStringComboBox")) continue;
        const std::string key = row.key.toStdString();
        const auto* label = form->findChild<QLabel*>(row.label);
        QVERIFY2(label, qPrintable(row.label));
        QVERIFY2(shows(label, SettingLabel::of(key), key),
                 qPrintable(QStringLiteral("%1: \"%2\" beside the editor, \"%3\" in messages")
                                .arg(row.key, panels::plainText(label), SettingLabel::of(key))));
        QCOMPARE(SettingLabel::named(key), SettingLabel::of(key) + QStringLiteral(" (") + row.key + QLatin1Char(')'));
        ++named;
      }
    }
    QVERIFY(named > 70);
  }

  // A refusal of a setting chosen from a list names its value and its choices as the
  // editor's list shows them, and a cartridge as the cartridge boxes name it ("is 5; it
  // must be at most 1" read as cartridge 2 refused), in every language: checked against
  // the items of every such box of both panels.
  void refusalNamesChoicesAsTheEditorListsThem_data() { languages(); }
  void refusalNamesChoicesAsTheEditorListsThem()
  {
    QFETCH(QString, code);
    panels::GlobalsGuard globals;
    QVERIFY(panels::useModel(QStringLiteral("TP-200")));
    QCOMPARE(Profile::machineProfile.extruder_count.value, 2);
    panels::ScopedLanguage language(code);
    QVERIFY(language.isLoaded());
    const auto open = panels::openPanels(panels::factoryProfile(QStringLiteral("TP-200"), QStringLiteral("PLA")));
    const auto text = [](const char* key) { return QCoreApplication::translate("ProfileCheck", key); };
    const QString separator = text("ProfileMsg_ChoiceSeparator");
    const QString where = text("ProfileMsg_ProgramSettings");
    int lists = 0;
    for (QWidget* form : {static_cast<QWidget*>(open->cartridge.get()), static_cast<QWidget*>(open->shared.get())}) {
      for (const CustomComboBox* box : form->findChildren<CustomComboBox*>()) {
        const std::string key = box->property(kSettingProperty).toString().toStdString();
        const bool cartridgeIndex = key == "support_cartridge_index" || key == "adhesion_cartridge_index";
        int last = -1;
        if (!ProfileCheck::chosenFromList(key, &last) && !cartridgeIndex) continue;
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        if (cartridgeIndex) last = items.size() - 1;
        QCOMPARE(items.size(), last + 1);
        ++lists;
        const QString named = SettingLabel::named(key);
        ProfileCheck::Fault fault;
        fault.key = key;
        fault.kind = ProfileCheck::Fault::Kind::NotInList;
        fault.value = -3;
        fault.limit = last;
        QCOMPARE(fault.message(),
                 text("ProfileMsg_ValueNoneOfChoices").arg(named, where, QStringLiteral("-3"), items.join(separator)) +
                     (code == "ja" || code == "zh" ? QString() : QStringLiteral(" ")) +
                     text("ProfileMsg_SlicingStopped"));
        // A code of the list, outside the range its file writes, by its item's text.
        fault.kind = ProfileCheck::Fault::Kind::OutsideRange;
        fault.value = last;
        fault.min = 0;
        fault.max = last - 1;
        QVERIFY2(fault.message().startsWith(text("ProfileMsg_ValueOutsideRange")
                                                .arg(named, where, items.at(last), items.first(), items.at(last - 1))),
                 qPrintable(fault.message()));
        // The stored codes where no editor shows them, each with its name.
        fault.kind = ProfileCheck::Fault::Kind::NotInList;
        fault.value = last + 1;
        QStringList coded;
        for (int i = 0; i <= last; ++i) coded << QStringLiteral("%1 = %2").arg(i).arg(items.at(i));
        QVERIFY2(fault.message(false).contains(coded.join(separator)), qPrintable(fault.message(false)));
        // A cartridge past the model's is named as the boxes name cartridges.
        if (cartridgeIndex)
          QVERIFY2(fault.message().contains(items.first().chopped(3) + QStringLiteral("(%1)").arg(last + 2)),
                   qPrintable(fault.message()));
      }
    }
    // Eight lists and the two cartridge boxes.
    QCOMPARE(lists, 10);
  }

  // A decimal where a whole number goes is told as that, not as no number, in every
  // language, by the refusal and by the editor's mark; text is still no number.
  void decimalForAWholeNumberIsToldSo_data() { languages(); }
  void decimalForAWholeNumberIsToldSo()
  {
    QFETCH(QString, code);
    panels::ScopedLanguage language(code);
    QVERIFY(language.isLoaded());
    const auto text = [](const char* key) { return QCoreApplication::translate("ProfileCheck", key); };
    const QString where = text("ProfileMsg_ProgramSettings");
    ProfileCheck::Fault fault;
    fault.key = "brim_line_count";
    fault.kind = ProfileCheck::Fault::Kind::NotNumber;
    fault.whole = true;
    fault.written = QStringLiteral("1.5");
    const QString named = SettingLabel::named(fault.key);
    QVERIFY2(fault.message().startsWith(text("ProfileMsg_ValueNotWhole").arg(named, where, fault.written)),
             qPrintable(fault.message()));
    QVERIFY(text("ProfileMsg_ValueNotWhole") != text("ProfileMsg_ValueNotNumber"));
    // The editor's mark says the same.
    const auto mark = [](const char* key) { return QCoreApplication::translate("ProfileSettingWidget", key); };
    QCOMPARE(refusalText(fault, false, false), mark("SettingMsgRefusedNotWhole").arg(fault.written));
    QVERIFY(mark("SettingMsgRefusedNotWhole") != mark("SettingMsgRefusedNoNumber"));
    fault.written = QStringLiteral("many");
    QVERIFY2(fault.message().startsWith(text("ProfileMsg_ValueNotNumber").arg(named, where, fault.written)),
             qPrintable(fault.message()));
    QCOMPARE(refusalText(fault, false, false), mark("SettingMsgRefusedNoNumber"));
    // A setting of decimals never holds a decimal as no number: its reader took it.
    fault.key = "raft_margin";
    fault.whole = false;
    fault.written = QStringLiteral("abc");
    QVERIFY(fault.message().startsWith(
        text("ProfileMsg_ValueNotNumber").arg(SettingLabel::named(fault.key), where, fault.written)));
  }

  // A refusal writes its brackets one way: a language that puts a file or a value in
  // full-width brackets does not stack them beside the label's and the key's.
  void refusalUsesOneKindOfBracket_data() { languages(); }
  void refusalUsesOneKindOfBracket()
  {
    QFETCH(QString, code);
    panels::ScopedLanguage language(code);
    QVERIFY(language.isLoaded());
    ProfileCheck::Fault fault;
    fault.key = "raft_margin";
    fault.file = QStringLiteral("/home/user/raft.ini");
    fault.kind = ProfileCheck::Fault::Kind::BelowLimit;
    fault.value = -5;
    fault.cartridge = 0;
    for (const ProfileCheck::Fault::Kind kind :
         {ProfileCheck::Fault::Kind::OutsideRange, ProfileCheck::Fault::Kind::NotNumber,
          ProfileCheck::Fault::Kind::AboveLimit, ProfileCheck::Fault::Kind::NotFinite,
          ProfileCheck::Fault::Kind::TooLarge, ProfileCheck::Fault::Kind::BelowLimit,
          ProfileCheck::Fault::Kind::NotInList}) {
      fault.kind = kind;
      const QString message = fault.message();
      QVERIFY2(message.contains(QLatin1String("(raft_margin)")), qPrintable(message));
      QVERIFY2(!message.contains(QChar(0xFF08)) && !message.contains(QChar(0xFF09)), qPrintable(message));
    }
  }

  // The printer's size, shown in the printer settings.
  void printerSizeIsNamedByItsLabel_data() { languages(); }
  void printerSizeIsNamedByItsLabel()
  {
    QFETCH(QString, code);
    panels::GlobalsGuard globals;
    QVERIFY(panels::useModel(QStringLiteral("TP-200")));
    panels::ScopedLanguage language(code);
    QVERIFY(language.isLoaded());
    RecordingWindowHost host;
    QPointer<ProfileSettingMachineDlg> dialog = new ProfileSettingMachineDlg(&host, &host);
    const auto closed = qScopeGuard([&dialog] { delete dialog.data(); });
    const std::pair<const char*, const char*> sizes[] = {
        {"label_2", "machine_width"}, {"label_3", "machine_depth"}, {"label_4", "machine_height"}};
    for (const auto& [label, key] : sizes)
      QCOMPARE(SettingLabel::of(key), dialog->findChild<QLabel*>(QLatin1String(label))->text());
  }

  // The names as the window's messages give them; a setting no editor shows is named by
  // its key alone.
  void nameInTheWindowsLanguage_data()
  {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("named");
    QTest::newRow("raft margin, Japanese") << "ja" << "raft_margin"
                                           << QString::fromUtf8("追加マージン (mm) (raft_margin)");
    QTest::newRow("raft margin, German") << "de" << "raft_margin"
                                         << QString::fromUtf8("Zusätzlicher Rand (mm) (raft_margin)");
    QTest::newRow("raft margin, English") << "en" << "raft_margin" << "Extra Margin (mm) (raft_margin)";
    QTest::newRow("support cartridge, English") << "en" << "support_cartridge_index"
                                                << "Cartridge No. (support_cartridge_index)";
    QTest::newRow("no editor") << "ja" << "nozzle_size" << "nozzle_size";
    QTest::newRow("no setting") << "de" << "no_such_setting" << "no_such_setting";
  }
  void nameInTheWindowsLanguage()
  {
    QFETCH(QString, code);
    QFETCH(QString, key);
    QFETCH(QString, named);
    panels::ScopedLanguage language(code);
    QVERIFY(language.isLoaded());
    QCOMPARE(SettingLabel::named(key.toStdString()), named);
  }
};

TAVIKP_REGISTER_TEST(SettingLabelTest);
#include "SettingLabelTest.moc"
