#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/RecordingWindowHost.h"
#include "tests/ui/profiles/PanelFixtures.h"

#include "profile/ProfileCheck.h"
#include "profile/SettingLabel.h"
#include "ui/profiles/ProfileSettingMachineDlg.h"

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
