#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/RecordingWindowHost.h"
#include "tests/ui/profiles/PanelFixtures.h"

#include "common/SettingsStore.h"
#include "common/commonDialog.h"
#include "profile/Profile.h"
#include "ui/profiles/ProfileSettingMachineDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>

namespace {

// A main window whose settings store is a map.
class PropsHost : public RecordingWindowHost {
public:
  QMap<QString, QString> props;
  // A key that was not stored gives an empty string, which is how a test opens the dialog without
  // a stored count.
  QString getProps(QString key) override { return props.value(key); }
  void setProps(QString key, QString value) override
  {
    // Kept in the map for checks of the final value, then passed to the base so that the call also
    // appears in its log, where tests check number and order of the writes.
    props[key] = value;
    RecordingWindowHost::setProps(key, value);
  }
};

// The dialog over a printer model, with the window stand-in as its parent.
struct Opened {
  // The order matters: the dialog fills its form from the machine record and from the host's
  // properties as it opens, so the model and the stored values must be in place before it is made.
  explicit Opened(const QString& model, const QMap<QString, QString>& stored = {})
  {
    panels::useModel(model);
    host.props = stored;
    host.resize(800, 600);
    host.show();
    dialog = new ProfileSettingMachineDlg(&host, &host);
    dialog->show();
    // The lookups go by object name and give null when no widget has it, so renaming a widget in
    // the form breaks these tests at the first use of the pointer.
    models = dialog->findChild<QComboBox*>("comboBox_machineList");
    recipients = dialog->findChild<QLineEdit*>("lineEdit_email_address");
    count = dialog->findChild<QComboBox*>("comboBox_email_count");
    centre = dialog->findChild<QCheckBox*>("checkBox_machine_center_is_zero");
    commonDialog::setNonInteractive(true);
    // The message list is global. Emptying it here lets a test compare the whole list with what
    // its own steps should have shown.
    commonDialog::clearShownMessages();
  }
  // Runs before the members are destroyed, so the dialog still finds a complete host when it goes.
  // If the dialog has already closed and deleted itself, the QPointer is null and the delete does
  // nothing.
  ~Opened() { delete dialog; }
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;
  QPushButton* button(const char* name) const { return dialog->findChild<QPushButton*>(name); }

  // Declared first, so it exists before the constructor body changes the model and is destroyed
  // last, after the host.
  panels::GlobalsGuard globals;
  PropsHost host;
  // Turns null by itself when the dialog is deleted; the tests wait on this to learn that a close
  // has finished.
  QPointer<ProfileSettingMachineDlg> dialog;
  // This pointer and the three below belong to the dialog and dangle once it is deleted, so they
  // may be used only while the dialog is non-null.
  QComboBox* models;
  QLineEdit* recipients;
  QComboBox* count;
  QCheckBox* centre;
};

}  // namespace

// Qt Test runs each private slot as a test, and once per row where a slot of the same name ending
// in _data adds rows. The rows share no dialog, since each run opens its own.
class ProfileSettingMachineDlgTest : public QObject {
  Q_OBJECT

private slots:
  // The recipient check: addresses separated by ";", blanks after a separator allowed.
  void recipientCheck_data()
  {
    QTest::addColumn<QString>("recipients");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("blanks only") << "   " << true;
    QTest::newRow("separators only") << ";;;" << true;
    QTest::newRow("one address") << "a1@b.com" << true;
    QTest::newRow("two, blank after the separator") << "a1@b.com; c2@d.org" << true;
    QTest::newRow("two, blank before the separator") << "a1@b.com ;c2@d.org" << false;
    // A piece made only of blanks is refused between two separators, although blanks alone and
    // separators alone both pass.
    QTest::newRow("blanks between two separators") << "a1@b.com; ;c2@d.org" << false;
    QTest::newRow("separator at the end") << "a1@b.com;" << true;
    QTest::newRow("separator at the start") << ";a1@b.com" << true;
    // The part before the at sign needs at least two characters, which is why the accepted rows
    // use names such as "a1" and "ab".
    QTest::newRow("one character before the at sign") << "a@b.com" << false;
    QTest::newRow("final part of 6 letters") << "ab@c.abcdef" << true;
    QTest::newRow("final part of 7 letters") << "ab@c.abcdefg" << false;
    QTest::newRow("final part with a digit") << "ab@c.ab1" << false;
    QTest::newRow("two dots before the at sign") << "a..b@c.com" << true;
    QTest::newRow("plus and hyphen before the at sign") << "first+tag-x@mail.example.org" << true;
    QTest::newRow("underscore after the at sign") << "ab@c_d.com" << false;
    QTest::newRow("upper case") << "AB@C.COM" << true;
    QTest::newRow("no at sign") << "ab.c.com" << false;
    // In Perl-style patterns $ also matches just before a final line feed, so a check that relied
    // on it would wrongly accept this row.
    QTest::newRow("line feed at the end") << "a1@b.com\n" << false;
    QTest::newRow("line feed at the start") << "\na1@b.com" << false;
    QTest::newRow("line feed alone") << "\n" << false;
    QTest::newRow("line feed between two") << "a1@b.com;\nc2@d.org" << false;
    QTest::newRow("carriage return") << "a1@b.com\r" << false;
    QTest::newRow("tab") << "a1@b.com;\tc2@d.org" << false;
    QTest::newRow("beyond ASCII") << "jürgen@b.de" << false;
  }
  void recipientCheck()
  {
    QFETCH(QString, recipients);
    QFETCH(bool, valid);
    Opened opened("TP-200");
    opened.recipients->setText(recipients);
    // Shows that the line edit kept the text as given, line feeds and tabs included; otherwise a
    // row could be judging a different string from the one it names.
    QCOMPARE(opened.recipients->text(), recipients);
    QCOMPARE(opened.dialog->validateEmailString(), valid);
    QCOMPARE(opened.dialog->validateLineEdit(opened.recipients), valid);
    // Both checks have run by now, yet an invalid text must have left exactly one message, not one
    // per check.
    QCOMPARE(commonDialog::shownMessages(), valid ? QStringList() : QStringList{"PrinterSettingMsgB"});
    delete opened.dialog;
  }

  // Choosing another model and OK hands the model change to the window, which the
  // record then describes; an invalid recipient stops the save before any of it.
  void okSwitchesTheModelOnlyAfterTheRecipientCheck_data()
  {
    QTest::addColumn<QString>("recipients");
    QTest::addColumn<bool>("saved");
    QTest::newRow("valid recipient") << "a1@b.com" << true;
    QTest::newRow("invalid recipient") << "a1@b.com ;c2@d.org" << false;
  }
  void okSwitchesTheModelOnlyAfterTheRecipientCheck()
  {
    QFETCH(QString, recipients);
    QFETCH(bool, saved);
    Opened opened("TP-200");
    QCOMPARE(opened.models->currentText(), QString("TP-200"));
    opened.recipients->setText(recipients);
    // A count other than 0, so that the "0" expected in the store at the end proves that choosing
    // the other model reset it.
    opened.count->setCurrentIndex(4);
    // A copy by value, taken before any model choice, to compare with the record after a refused
    // save.
    const MachineData before = Profile::machineProfile;
    // The one-cartridge model has no camera: choosing it clears the e-mail fields, so the
    // recipients are typed again afterwards, as a user would have to.
    opened.models->setCurrentIndex(opened.models->findText("TP-100"));
    // The form follows the chosen model at once, before OK; the record still describes TP-200
    // until the save.
    QCOMPARE(opened.dialog->findChild<QLineEdit*>("lineEdit_extruder_count")->text(), QString("1"));
    QVERIFY(!opened.recipients->isEnabled());
    // Disabling a line edit blocks the user's input, not setText, so the text still gets in and OK
    // has something to check.
    opened.recipients->setText(recipients);
    commonDialog::clearShownMessages();
    QTest::mouseClick(opened.button("pushButton_ok"), Qt::LeftButton);

    if (saved) {
      QCOMPARE(opened.host.calls.filter("modelChanged"), QStringList{"modelChanged(TP-100,false)"});
      QCOMPARE(Profile::machineProfile.machine_model, QString("TP-100"));
      QCOMPARE(Profile::machineProfile.extruder_count.value, 1);
      // Runs the event loop until the dialog is deleted. The two store checks must come after it,
      // since closing is what writes the keys.
      QTRY_VERIFY(!opened.dialog);
      QCOMPARE(opened.host.props.value("emailAddress"), recipients);
      QCOMPARE(opened.host.props.value("emailCount"), QString("0"));
    } else {
      QCOMPARE(commonDialog::shownMessages(), QStringList{"PrinterSettingMsgB"});
      // The pointer is tested first, so a dialog that closed by mistake fails the check instead of
      // crashing it.
      QVERIFY(opened.dialog && opened.dialog->isVisible());
      QCOMPARE(opened.host.calls.filter("modelChanged"), QStringList());
      QCOMPARE(Profile::machineProfile.machine_model, before.machine_model);
      QCOMPARE(Profile::machineProfile.extruder_count.value, before.extruder_count.value);
      QCOMPARE(Profile::machineProfile.has_web_camera.value, before.has_web_camera.value);
      // Cancel writes the count already taken and the old recipients.
      QTest::mouseClick(opened.button("pushButton_cancel"), Qt::LeftButton);
      QTRY_VERIFY(!opened.dialog);
      // The map gives an empty string for a missing key too, so it is the count of "0" below that
      // shows Cancel did write.
      QCOMPARE(opened.host.props.value("emailAddress"), QString());
      QCOMPARE(opened.host.props.value("emailCount"), QString("0"));
    }
  }

  // A model switch the window refuses (the new model's profiles cannot be loaded) puts
  // the record it replaced back, and the dialog shows the model in force again.
  void refusedModelSwitchRestoresTheRecord_data()
  {
    QTest::addColumn<QString>("button");
    QTest::newRow("OK") << "pushButton_ok";
    QTest::newRow("Apply") << "pushButton_apply";
  }
  void refusedModelSwitchRestoresTheRecord()
  {
    QFETCH(QString, button);
    Opened opened("TP-200");
    opened.host.modelChangeSucceeds = false;
    const MachineData before = Profile::machineProfile;
    opened.models->setCurrentIndex(opened.models->findText("TP-100"));
    QTest::mouseClick(opened.button(qPrintable(button)), Qt::LeftButton);

    QCOMPARE(opened.host.calls.filter("modelChanged"), QStringList{"modelChanged(TP-100,false)"});
    QCOMPARE(Profile::machineProfile.machine_model, before.machine_model);
    QCOMPARE(Profile::machineProfile.extruder_count.value, before.extruder_count.value);
    QCOMPARE(Profile::machineProfile.machine_width.value, before.machine_width.value);
    QCOMPARE(Profile::machineProfile.has_web_camera.value, before.has_web_camera.value);
    QVERIFY(opened.dialog && opened.dialog->isVisible());
    QCOMPARE(opened.models->currentText(), QString("TP-200"));
    // TP-200 has two extruders and TP-100 one, so "2" shows that the whole form was filled again,
    // not just the model list.
    QCOMPARE(opened.dialog->findChild<QLineEdit*>("lineEdit_extruder_count")->text(), QString("2"));
  }

  // Every close stores the two e-mail keys, with the last saved values or those read at
  // opening; nothing reaches the store before the dialog closes.
  void closingStoresTheEmailKeys_data()
  {
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("count");
    QTest::newRow("OK") << "OK"
                        << "new1@mail.org; new2@mail.org"
                        << "7";
    // Apply makes the new values the ones a later close writes, so Cancel stores 7 here, while
    // Cancel alone stores the 3 read at opening.
    QTest::newRow("Apply, then Cancel") << "Apply+Cancel"
                                        << "new1@mail.org; new2@mail.org"
                                        << "7";
    QTest::newRow("Cancel") << "Cancel"
                            << "old@mail.org"
                            << "3";
    QTest::newRow("close button") << "close"
                                  << "old@mail.org"
                                  << "3";
  }
  void closingStoresTheEmailKeys()
  {
    QFETCH(QString, ending);
    QFETCH(QString, address);
    QFETCH(QString, count);
    Opened opened("TP-200", {{"emailAddress", "old@mail.org"}, {"emailCount", "3"}});
    QCOMPARE(opened.recipients->text(), QString("old@mail.org"));
    QCOMPARE(opened.count->currentText(), QString("3"));
    QVERIFY(!opened.button("pushButton_apply")->isEnabled());
    opened.recipients->setText("new1@mail.org; new2@mail.org");
    opened.count->setCurrentIndex(7);
    QVERIFY(opened.button("pushButton_apply")->isEnabled());

    if (ending == "OK") {
      QTest::mouseClick(opened.button("pushButton_ok"), Qt::LeftButton);
    } else if (ending == "Apply+Cancel") {
      QTest::mouseClick(opened.button("pushButton_apply"), Qt::LeftButton);
      QCOMPARE(commonDialog::shownMessages(), QStringList{"PrinterSettingMsgC"});
      // Apply has saved but the dialog is still open, so no key may have been written yet.
      QCOMPARE(opened.host.calls.filter("setProps"), QStringList());
      QTest::mouseClick(opened.button("pushButton_cancel"), Qt::LeftButton);
    } else if (ending == "Cancel") {
      QTest::mouseClick(opened.button("pushButton_cancel"), Qt::LeftButton);
    } else {
      opened.dialog->close();
    }
    QTRY_VERIFY(!opened.dialog);
    // Compares the whole list: each key is written once, the address before the count. A second
    // write on the way out would fail here.
    QCOMPARE(opened.host.calls.filter("setProps"),
             (QStringList{"setProps(emailAddress=" + address + ")", "setProps(emailCount=" + count + ")"}));
    QCOMPARE(opened.host.calls.filter("modelChanged"), QStringList());
  }

  // The start and end G-code edited while the dialog is open survive its save, with or
  // without a change of model; the centre switch is saved.
  void startAndEndCodeEditedMeanwhileSurvive_data()
  {
    QTest::addColumn<QString>("otherModel");
    QTest::newRow("same model") << "";
    QTest::newRow("model changed") << "TP-100";
  }
  void startAndEndCodeEditedMeanwhileSurvive()
  {
    QFETCH(QString, otherModel);
    Opened opened("TP-200");
    // Written to the record after the dialog has read it. A save that put back a complete copy
    // from opening, or took over the new model's record whole, would lose both texts.
    Profile::machineProfile.start_code = "G28\n;EDITED START\n";
    Profile::machineProfile.end_code = ";EDITED END\n";
    if (!otherModel.isEmpty()) opened.models->setCurrentIndex(opened.models->findText(otherModel));
    // Read after the model choice, which can refill the form, so the value is the opposite of what
    // the box shows now and setting it is a real change.
    const bool centred = !opened.centre->isChecked();
    opened.centre->setChecked(centred);
    QTest::mouseClick(opened.button("pushButton_ok"), Qt::LeftButton);
    QTRY_VERIFY(!opened.dialog);
    QCOMPARE(Profile::machineProfile.start_code, std::string("G28\n;EDITED START\n"));
    QCOMPARE(Profile::machineProfile.end_code, std::string(";EDITED END\n"));
    QCOMPARE(Profile::machineProfile.machine_center_is_zero.value, centred);
    QCOMPARE(opened.host.calls.filter("modelChanged").size(), otherModel.isEmpty() ? 0 : 1);
  }

  // Opening fills the form from the record and the store without loading anything,
  // enabling Apply or warning; a model without a camera keeps the stored texts, disabled.
  void openingShowsTheRecordUnchanged_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("storedCount");
    QTest::addColumn<QString>("shownCount");
    QTest::addColumn<bool>("emailOpen");
    QTest::newRow("two cartridges, count 3") << "TP-200"
                                             << "3"
                                             << "3" << true;
    QTest::newRow("two cartridges, no count") << "TP-200"
                                              << ""
                                              << "0" << true;
    QTest::newRow("one cartridge, count 10") << "TP-100"
                                             << "10"
                                             << "10" << false;
  }
  void openingShowsTheRecordUnchanged()
  {
    QFETCH(QString, model);
    QFETCH(QString, storedCount);
    QFETCH(QString, shownCount);
    QFETCH(bool, emailOpen);
    QMap<QString, QString> stored{{"emailAddress", "kept@mail.org"}};
    // An empty count means that the key is left out of the store altogether; the form then shows
    // "0".
    if (!storedCount.isEmpty()) stored.insert("emailCount", storedCount);
    Opened opened(model, stored);
    QCOMPARE(opened.models->currentText(), model);
    QCOMPARE(opened.count->currentText(), shownCount);
    QCOMPARE(opened.recipients->text(), QString("kept@mail.org"));
    QCOMPARE(opened.recipients->isEnabled(), emailOpen);
    QCOMPARE(opened.count->isEnabled(), emailOpen);
    QCOMPARE(opened.dialog->findChild<QLineEdit*>("lineEdit_machine_width")->text(),
             QString::number(Profile::machineProfile.machine_width.value));
    QVERIFY(!opened.dialog->findChild<QCheckBox*>("checkBox_has_heated_bed")->isEnabled());
    QVERIFY(!opened.button("pushButton_apply")->isEnabled());
    QCOMPARE(commonDialog::shownMessages(), QStringList());
    QStringList listed;
    for (int i = 0; i < opened.models->count(); ++i) listed << opened.models->itemText(i);
    QVERIFY(listed.contains("TP-100") && listed.contains("TP-200"));
    if (model == "TP-200") {
      opened.dialog->resize(657, 365);
      QVERIFY(!tavikp::test::saveScreenshot(
                   *opened.dialog,
                   "ProfileSettingMachineDlgTest_" + QString(QTest::currentDataTag()).replace(' ', '_').remove(','))
                   .isEmpty());
    }
    delete opened.dialog;
  }

  // The window destroyed with the dialog open has lost its host side before the dialog
  // goes: the e-mail values then reach the store directly, never the window.
  void windowDestroyedFirstLeavesTheValuesInTheStore()
  {
    // Opened is not used here because it destroys the dialog before the host, and this test needs
    // the reverse.
    panels::GlobalsGuard globals;
    panels::useModel("TP-200");
    SettingsStore::setValue("emailAddress", "before@mail.org");
    SettingsStore::setValue("emailCount", "1");
    auto* host = new PropsHost;
    host->props = {{"emailAddress", "kept@mail.org"}, {"emailCount", "4"}};
    QPointer<ProfileSettingMachineDlg> dialog = new ProfileSettingMachineDlg(host, host);
    dialog->show();
    // The host's derived parts are destroyed first, its map included; the base widget's destructor
    // then deletes the dialog as a child. A call to the host at that point could no longer reach
    // PropsHost.
    delete host;
    QVERIFY(dialog.isNull());
    QCOMPARE(SettingsStore::value("emailAddress"), QString("kept@mail.org"));
    QCOMPARE(SettingsStore::value("emailCount"), QString("4"));
  }

  // Checking the centre switch warns; unchecking does not.
  void centreSwitchWarns()
  {
    Opened opened("TP-200");
    // A check box signals only a change of state, so it is unchecked first to make the checking
    // below count as one. Clearing the messages afterwards removes anything shown by this
    // preparation.
    opened.centre->setChecked(false);
    commonDialog::clearShownMessages();
    opened.centre->setChecked(true);
    QCOMPARE(commonDialog::shownMessages(), QStringList{"PrinterSettingMsgA"});
    opened.centre->setChecked(false);
    // The same single entry as before: unchecking has added nothing.
    QCOMPARE(commonDialog::shownMessages(), QStringList{"PrinterSettingMsgA"});
    delete opened.dialog;
  }
};

TAVIKP_REGISTER_TEST(ProfileSettingMachineDlgTest);
#include "ProfileSettingMachineDlgTest.moc"
