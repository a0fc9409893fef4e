/*
 * Edits the program-wide printer record through a scratch copy. Picking a model reads its file
 * into working and shows it; SaveSettingValue carries working over to Profile::machineProfile,
 * tells the host, and puts the old record back when the host refuses the model. The e-mail
 * recipients and count travel apart from the record: the constructor reads them into storedAddress
 * and storedCount, saving updates these, and the destructor writes them out. The constructor fills
 * the controls before connecting them, because a change of the model list reads a file and may
 * raise alerts.
 */
#include "ui/profiles/ProfileSettingMachineDlg.h"

#include "common/Diagnostics.h"
#include "common/DialogFrame.h"
#include "common/Messages.h"
#include "common/SettingsStore.h"
#include "profile/MachineProfile.h"
#include "profile/Profile.h"
#include "profile/ProfileControl.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/HostLifetime.h"
#include "ui/dialogs/WindowHost.h"
#include "ui_ProfileSettingMachineDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>

namespace {

// The constructor reads and the destructor writes under these two names, so a change here would
// lose what was stored before.
const char* const recipientsKey = "emailAddress";
const char* const countKey = "emailCount";

// True for empty text too, since nothing is found in it. Only the space character counts, so a tab
// or line break makes the text non-blank.
bool blanksOnly(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Text of spaces alone comes back empty; spaces inside or at the end stay.
std::string withoutLeadingBlanks(const std::string& text)
{
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

ProfileSettingMachineDlg::ProfileSettingMachineDlg(QWidget* parent, WindowHost* host)
    : QDialog(parent), host(host), ui(new Ui::ProfileSettingMachineDlg)
{
  ui->setupUi(this);
  setDialogFrame(this, DialogFrame::ClosableOnTop);
  setWindowIcon(QIcon());
  setAttribute(Qt::WA_DeleteOnClose);
  // When the window itself is destroyed (and takes this dialog with it) the store is
  // written directly.
  forgetHostWithWindow(this, parent, this->host);

  // machine points at the shared record and working is a copy of it, so edits of working reach the
  // rest of the program only through a save.
  machine = &Profile::machineProfile;
  working = *machine;

  // In this body host is the parameter, which hides the member of the same name. A count that is
  // missing or not a number becomes 0 through toInt.
  storedAddress = host ? host->getProps(recipientsKey) : SettingsStore::value(recipientsKey);
  storedCount = (host ? host->getProps(countKey) : SettingsStore::value(countKey)).toInt();

  ui->comboBox_machineList->addItems(ProfileControl::installedModels());

  // Must run before the connections below: selecting the current model could otherwise read its
  // file into working and, for a model without a camera, clear the recipients.
  LoadSettingValue();

  SetConnectControlforApplyButton();
  ui->pushButton_apply->setEnabled(false);

  connect(ui->pushButton_apply, &QPushButton::clicked, this, &ProfileSettingMachineDlg::UpdateData);
  connect(ui->pushButton_ok, &QPushButton::clicked, this, &ProfileSettingMachineDlg::accept);
  connect(ui->pushButton_cancel, &QPushButton::clicked, this, &ProfileSettingMachineDlg::cancel);
  connect(ui->checkBox_machine_center_is_zero, &QCheckBox::stateChanged, this,
          &ProfileSettingMachineDlg::machineWarning);
  connect(ui->comboBox_machineList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &ProfileSettingMachineDlg::comboBox_machineList_changed);

  ui->checkBox_has_heated_bed->setEnabled(false);
  ui->label_6->setEnabled(false);
  // At opening the fields are only disabled and still show the stored recipients; switching to a
  // model without a camera also clears them.
  if (!machine->has_web_camera.value) setEmailEnabled(false);
}

// Runs however the dialog is closed. After a cancel the members still hold what was read or last
// saved, so the write puts those values back.
ProfileSettingMachineDlg::~ProfileSettingMachineDlg()
{
  const QString count = QString::number(storedCount);
  if (host) {
    host->setProps(recipientsKey, storedAddress);
    host->setProps(countKey, count);
  } else {
    SettingsStore::setValue(recipientsKey, storedAddress);
    SettingsStore::setValue(countKey, count);
  }
  delete ui;
}

// Shows the shared record, not working. When SaveSettingValue calls it the connections exist, so
// selecting the entry can also run comboBox_machineList_changed; the facts and e-mail fields are
// set afterwards and replace what that slot displayed.
void ProfileSettingMachineDlg::LoadSettingValue()
{
  const int index =
      ui->comboBox_machineList->findText(machine->machine_model, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // A model that is not in the list leaves the present selection.
  if (index >= 0) ui->comboBox_machineList->setCurrentIndex(index);
  showModelFacts(*machine);
  ui->lineEdit_email_address->setText(storedAddress);
  ui->comboBox_email_count->setCurrentIndex(storedCount);
}

// Shows either the shared record or working. Once the signals are connected, ticking the centre
// box from here runs machineWarning as well, so switching to such a model can raise its alert.
void ProfileSettingMachineDlg::showModelFacts(const MachineData& data)
{
  ui->lineEdit_machine_width->setText(QString::number(data.machine_width.value));
  ui->lineEdit_machine_depth->setText(QString::number(data.machine_depth.value));
  ui->lineEdit_machine_height->setText(QString::number(data.machine_height.value));
  ui->lineEdit_extruder_count->setText(QString::number(data.extruder_count.value));
  ui->checkBox_has_heated_bed->setChecked(data.has_heated_bed.value);
  ui->checkBox_machine_center_is_zero->setChecked(data.machine_center_is_zero.value);
}

void ProfileSettingMachineDlg::setEmailEnabled(bool enabled)
{
  ui->label_email_address->setEnabled(enabled);
  ui->lineEdit_email_address->setEnabled(enabled);
  ui->label_email_count->setEnabled(enabled);
  ui->comboBox_email_count->setEnabled(enabled);
}

// Finds the controls by type, so a new check box, combo box, spin box or line edit on the form
// enables Apply without a change here. Changes made by code send these signals too, so code that
// fills the controls has to disable Apply afterwards.
void ProfileSettingMachineDlg::SetConnectControlforApplyButton()
{
  for (QCheckBox* box : findChildren<QCheckBox*>())
    connect(box, &QCheckBox::stateChanged, this, &ProfileSettingMachineDlg::SetEnabledApplyButton);
  for (QComboBox* box : findChildren<QComboBox*>())
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ProfileSettingMachineDlg::SetEnabledApplyButton);
  for (QDoubleSpinBox* box : findChildren<QDoubleSpinBox*>())
    connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &ProfileSettingMachineDlg::SetEnabledApplyButton);
  for (QSpinBox* box : findChildren<QSpinBox*>())
    connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &ProfileSettingMachineDlg::SetEnabledApplyButton);
  for (QLineEdit* edit : findChildren<QLineEdit*>())
    connect(edit, &QLineEdit::textChanged, this, &ProfileSettingMachineDlg::SetEnabledApplyButton);
}

void ProfileSettingMachineDlg::SetEnabledApplyButton() { ui->pushButton_apply->setEnabled(true); }

void ProfileSettingMachineDlg::SetDisabledApplyButton() { ui->pushButton_apply->setEnabled(false); }

void ProfileSettingMachineDlg::showAlert(const char* key) { tell(this, MessageKind::Warning, tr(key)); }

// Reads the chosen model's file into working alone; the shared record waits for a save. Because
// the fields are cleared for a model without a camera, a following save stores an empty address
// and the count 0.
void ProfileSettingMachineDlg::comboBox_machineList_changed(int index)
{
  const QString model = ui->comboBox_machineList->itemText(index);
  const QString path = ProfileControl::machineFileOf(model);
  if (!MachineProfile().SetMachineDataDefault2(path.toUtf8().constData(), &working))
    showAlert("MainMsg_Warning_NotLoadMachineProfile");

  showModelFacts(working);
  if (working.has_web_camera.value) {
    setEmailEnabled(true);
  } else {
    ui->lineEdit_email_address->clear();
    ui->comboBox_email_count->setCurrentIndex(0);
    setEmailEnabled(false);
  }
}

// Nothing connects it; it used to trace the chosen model, a line nobody reads.
void ProfileSettingMachineDlg::machineChanged(int index) { Q_UNUSED(index) }

// A change of index sends the combo box's signal, so the model's file is read as if the user had
// picked it. Naming the model already selected changes nothing.
void ProfileSettingMachineDlg::changeModel(QString model)
{
  const int index = ui->comboBox_machineList->findText(model, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0) ui->comboBox_machineList->setCurrentIndex(index);
}

void ProfileSettingMachineDlg::setModelEnabled(bool enabled) { ui->comboBox_machineList->setEnabled(enabled); }

// State 0 is unchecked, so only ticking the box warns.
void ProfileSettingMachineDlg::machineWarning(int state)
{
  if (state != 0) showAlert("PrinterSettingMsgA");
}

bool ProfileSettingMachineDlg::SaveSettingValue()
{
  const QString model = ui->comboBox_machineList->currentText();
  // Must be decided before the copy below, which makes both names equal.
  const bool modelChanges = working.machine_model != machine->machine_model;
  const QString recipients = ui->lineEdit_email_address->text();
  storedCount = ui->comboBox_email_count->currentIndex();

  // The recipients are checked before anything reaches the program-wide record, so a
  // refused save leaves it, and the model the main window believes in, as they were.
  if (!validateLineEdit(ui->lineEdit_email_address)) return false;

  // Serves twice: it gives back the fields that belong to other parts of the program, and it
  // restores the whole record when the host refuses the model.
  const MachineData kept = *machine;
  if (modelChanges) {
    // The other model's facts replace the record; what other parts of the program keep
    // in it meanwhile (the start and end G-code dialog, the print mode, the cartridge
    // reader) is not this dialog's to put back.
    *machine = working;
    machine->start_code = kept.start_code;
    machine->end_code = kept.end_code;
    machine->start_temperature_code = kept.start_temperature_code;
    machine->start_temperature_code2 = kept.start_temperature_code2;
    machine->replication_print_mode = kept.replication_print_mode;
    machine->open_material_detected = kept.open_material_detected;
  }
  machine->has_heated_bed.value = ui->checkBox_has_heated_bed->isChecked();
  machine->machine_center_is_zero.value = ui->checkBox_machine_center_is_zero->isChecked();
  // Copied back so that working agrees with the boxes just committed.
  working.has_heated_bed = machine->has_heated_bed;
  working.machine_center_is_zero = machine->machine_center_is_zero;

  // Compares with the previous recipients, so the notice appears only for a new, non-empty entry.
  // storedAddress may be replaced only after this.
  if (recipients != storedAddress && !recipients.isEmpty()) showAlert("PrinterSettingMsgC");
  storedAddress = recipients;

  if (modelChanges && host) {
    // A model whose profiles cannot be loaded leaves the window on its model (it has said
    // why); the record it replaced comes back with it, and so does this dialog.
    if (!host->modelChanged(model, false)) {
      *machine = kept;
      working = kept;
      // storedAddress and storedCount already hold the new entries, so the reload keeps them in
      // the fields.
      LoadSettingValue();
      // Has to follow the reload, whose control changes enable Apply.
      SetDisabledApplyButton();
      return false;
    }
  }
  return true;
}

// The result can be ignored: the dialog stays open either way.
void ProfileSettingMachineDlg::UpdateData() { SaveSettingValue(); }

// Closes only after a successful save, so that refused entries can be corrected.
void ProfileSettingMachineDlg::accept()
{
  if (SaveSettingValue()) close();
}

// Drops the edits made since the last Apply; what was applied stays.
void ProfileSettingMachineDlg::cancel() { close(); }

// Knows one field only: null or a field of another name is refused without an alert.
bool ProfileSettingMachineDlg::validateLineEdit(QLineEdit* edit)
{
  if (!edit || edit->objectName() != QLatin1String("lineEdit_email_address")) return false;
  if (validateEmailString()) return true;
  showAlert("PrinterSettingMsgB");
  return false;
}

// sender() is the object whose signal called the slot. In a direct call it is null, and the answer
// is false.
bool ProfileSettingMachineDlg::validateLineEdit() { return validateLineEdit(qobject_cast<QLineEdit*>(sender())); }

bool ProfileSettingMachineDlg::validateEmailString()
{
  const std::string text = ui->lineEdit_email_address->text().toUtf8().toStdString();
  // Only blanks count as empty: a line break would end the e-mail line of the G-code
  // start block early, so it must reach the address check and fail there.
  if (blanksOnly(text)) {
    qCDebug(lcUi) << "empty or space";
    return true;
  }
  // A bad token does not end the loop, so the log gets a result for each one, but it refuses the
  // whole list.
  bool valid = true;
  const std::vector<std::string> tokens = stringSplit(text, ';');
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    // Addresses are personal data: the console learns which token was checked, not its text.
    diagnostic(lcUi(), "token [%zu] checked\n", k);
    if (!validateEmailSingleAddress(QString::fromStdString(tokens[k]))) valid = false;
  }
  return valid;
}

// Uses up its own copy of the text from the front. From "a;; b" the first pass takes "a" and
// leaves "; b", the second finds the separator at 0 and adds nothing, and the remaining " b"
// becomes "b".
std::vector<std::string> ProfileSettingMachineDlg::stringSplit(std::string text, char separator)
{
  std::vector<std::string> tokens;
  std::size_t position;
  while ((position = text.find(separator)) != std::string::npos) {
    // Blanks before the separator stay in the token, and the address check then refuses it.
    if (position > 0) tokens.push_back(withoutLeadingBlanks(text.substr(0, position)));
    text.erase(0, position + 1);
  }
  if (!blanksOnly(text)) tokens.push_back(withoutLeadingBlanks(text));
  return tokens;
}

// The part before the @ begins and ends with a letter or digit and has at least two characters;
// the domain ends in a dot and two to six letters. An empty token fails. The pattern is static, so
// it is built once for all calls.
bool ProfileSettingMachineDlg::validateEmailSingleAddress(QString address)
{
  // Anchored with \A and \z: "$" alone would also match before a final line feed.
  static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral(
      "[0-9a-zA-Z]+([0-9a-zA-Z]*[-._+])*[0-9a-zA-Z]+@[0-9a-zA-Z]+([-.][0-9a-zA-Z]+)*([0-9a-zA-Z]*[.])[a-zA-Z]{2,6}")));
  const bool matched = pattern.match(address).hasMatch();
  qCDebug(lcUi) << (matched ? "single OK" : "single invalid");
  return matched;
}

// The point stored here is what mouseMoveEvent drags the dialog by.
void ProfileSettingMachineDlg::mousePressEvent(QMouseEvent* event)
{
  DialogPlacement::recordPress(event, &pressX, &pressY);
}

void ProfileSettingMachineDlg::mouseMoveEvent(QMouseEvent* event)
{
  DialogPlacement::drag(this, event, pressX, pressY);
}

void ProfileSettingMachineDlg::showEvent(QShowEvent*) { DialogPlacement::centreOnParent(this); }
