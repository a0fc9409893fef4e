#include "ui/profiles/NewCustomProfile.h"

#include "common/Diagnostics.h"
#include "common/DialogFrame.h"
#include "common/Messages.h"
#include "profile/CustomProfileListReader.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/profiles/CustomProfileEditor.h"
#include "ui/profiles/CustomProfileList.h"
#include "ui_NewCustomProfile.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QTextCursor>

#include <utility>

namespace {

constexpr int maxNameLength = 30;          // characters
constexpr int maxDescriptionLength = 300;  // characters

bool onlyDots(const QString& text)
{
  for (QChar c : text)
    if (c != QLatin1Char('.')) return false;
  return true;
}

bool holdsControlCharacter(const QString& text)
{
  for (QChar c : text)
    if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      return true;
  return false;
}

}  // namespace

NewCustomProfile::NewCustomProfile(QWidget* parent) : QDialog(parent), ui(new Ui::NewCustomProfile)
{
  ui->setupUi(this);
  setDialogFrame(this, DialogFrame::ClosableOnTop);
  setWindowIcon(QIcon());
  setNewUI();
  setModal(true);
  connect(ui->addPro_cancel, &QPushButton::clicked, this, &NewCustomProfile::close);
  connect(ui->addPro_OK, &QPushButton::clicked, this, &NewCustomProfile::saveNewProfile);
  connect(ui->addPro_lineEdit, &QLineEdit::textChanged, this, &NewCustomProfile::setText);
  connect(ui->addPro_plainTextEdit, &QPlainTextEdit::textChanged, this, &NewCustomProfile::setTextLength);
  connect(ui->addPro_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &NewCustomProfile::addPro_comboBox_currentIndexChanged);
}

NewCustomProfile::~NewCustomProfile() { delete ui; }

const QString& NewCustomProfile::forbiddenCharacters()
{
  static const QString characters = QStringLiteral("<>|\\/\"*?[]:");
  return characters;
}

void NewCustomProfile::setNewUI()
{
  ui->addPro_comboBox->clear();
  CustomProfileListReader reader;
  entries = reader.getProfileList(true, false);
  modelFolder = reader.customListPath().isEmpty() ? QString() : QFileInfo(reader.customListPath()).path() + "/";
  for (const Generals::ProfileList& entry : entries) ui->addPro_comboBox->addItem(entry.name);
  ui->addPro_comboBox->addItem(tr("Exported Profile"));
  ui->addPro_lineEdit->setFocus();
}

void NewCustomProfile::showAlert(const char* key) { tell(this, MessageKind::Warning, tr(key)); }

void NewCustomProfile::addPro_comboBox_currentIndexChanged(int index)
{
  if (index == int(entries.size())) exportedProfile();
}

bool NewCustomProfile::exportedProfile()
{
  const QString path = QFileDialog::getOpenFileName(this, tr("Select profile"), QString(),
                                                    QStringLiteral("Profile Information File (*.ini)"), nullptr,
                                                    QFileDialog::DontUseNativeDialog);
  if (path.isEmpty()) {
    ui->addPro_comboBox->setCurrentIndex(0);
    return false;
  }
  exportedPath = path;
  return true;
}

// Re-entered through textChanged whenever it writes a text back: the nested call checks
// the cleaned or shortened name, which needs at most the length cut, and a name that
// passes both checks is left alone, so the chain ends after two calls.
bool NewCustomProfile::setText(QString text)
{
  // Every forbidden character goes, not only the one before the cursor, so that a pasted
  // text is cleaned as well as a typed one.
  int removedBeforeCursor = 0;
  QString cleaned;
  const int cursor = ui->addPro_lineEdit->cursorPosition();
  for (int i = 0; i < text.size(); ++i) {
    if (forbiddenCharacters().contains(text[i])) {
      if (i < cursor) ++removedBeforeCursor;
    } else {
      cleaned += text[i];
    }
  }
  if (cleaned.size() != text.size()) {
    showAlert("msgAlertSpecialChar");
    ui->addPro_lineEdit->setText(cleaned);
    ui->addPro_lineEdit->setCursorPosition(cursor - removedBeforeCursor);
    return false;
  }
  if (text.size() > maxNameLength) {
    if (!longNameAlertOpen) {
      longNameAlertOpen = true;
      showAlert("msgAlertLongName");
      longNameAlertOpen = false;
    }
    ui->addPro_lineEdit->setText(text.left(maxNameLength));
    return false;
  }
  return true;
}

// Re-entered through textChanged when it shortens the description; the shortened text
// passes the check, so the nested call returns at once.
void NewCustomProfile::setTextLength()
{
  const QString text = ui->addPro_plainTextEdit->toPlainText();
  if (text.size() <= maxDescriptionLength) return;
  if (!longDescriptionAlertOpen) {
    longDescriptionAlertOpen = true;
    showAlert("msgAlertLongDesc");
    longDescriptionAlertOpen = false;
  }
  ui->addPro_plainTextEdit->setPlainText(text.left(maxDescriptionLength));
  ui->addPro_plainTextEdit->moveCursor(QTextCursor::End);
}

bool NewCustomProfile::checkValidName()
{
  if (name.isEmpty()) {
    showAlert("msgAlertNameRequired");
    return false;
  }
  // Checked again here because the box can be filled without typing; the name becomes
  // a file name, and must neither leave the model folder nor break the list file.
  bool forbidden = onlyDots(name) || holdsControlCharacter(name);
  for (QChar c : forbiddenCharacters()) forbidden = forbidden || name.contains(c);
  if (forbidden) {
    showAlert("msgAlertSpecialChar");
    return false;
  }
  if (name.size() > maxNameLength) {
    showAlert("msgAlertLongName");
    return false;
  }
  CustomProfileListReader reader;
  for (const Generals::ProfileList& entry : reader.getProfileList(true, false)) {
    if (entry.name == name) {
      showAlert("msgAlertNameExists");
      return false;
    }
  }
  return true;
}

bool NewCustomProfile::generateProfileFile(QString source)
{
  const QFileInfo sourceInfo(source);
  if (source.isEmpty() || !sourceInfo.exists() || !sourceInfo.isFile()) {
    showAlert("msgErrorCannotFindProfile");
    return false;
  }
  const QString target = modelFolder + name + ".ini";
  const bool inModelFolder =
      !modelFolder.isEmpty() && QFileInfo(target).absolutePath() == QFileInfo(modelFolder).absolutePath();
  if (!inModelFolder || QFileInfo::exists(target) || !QFile::copy(source, target)) {
    showAlert("msgErrorFailSaveCustomProfile");
    return false;
  }
  // An installed profile may be read-only; the copy is the user's to edit.
  QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  fileName = name + ".ini";
  return true;
}

bool NewCustomProfile::AddToXmlList()
{
  CustomProfileListReader reader;
  QFile list(reader.customListPath());
  if (reader.customListPath().isEmpty() || !list.open(QIODevice::ReadOnly)) {
    showAlert("msgErrrFailOpenList");
    return false;
  }
  list.close();
  reader.getProfileList(false, false);
  QDomDocument& document = reader.customDocument();
  QDomElement root = document.documentElement();
  if (root.isNull()) {
    showAlert("msgErrorFailOpenList");
    return false;
  }
  QDomElement custom = root.firstChildElement(QStringLiteral("custom"));
  if (custom.isNull()) custom = root.appendChild(document.createElement(QStringLiteral("custom"))).toElement();

  QDomElement profile = document.createElement(QStringLiteral("profile"));
  const std::pair<const char*, QString> values[] = {
      {"name", name}, {"description", description}, {"fileLocation", fileName}};
  for (const auto& value : values) {
    QDomElement element = document.createElement(QString::fromLatin1(value.first));
    element.appendChild(document.createTextNode(value.second));
    profile.appendChild(element);
  }
  custom.appendChild(profile);

  if (!reader.writeCustomList(document)) {
    showAlert("msgErrorFailSaveList");
    return false;
  }
  return true;
}

void NewCustomProfile::saveNewProfile()
{
  name = ui->addPro_lineEdit->text().trimmed();
  description = ui->addPro_plainTextEdit->toPlainText();
  ui->addPro_lineEdit->setText(name);
  if (!checkValidName()) return;

  const int index = ui->addPro_comboBox->currentIndex();
  QString source;
  if (index >= 0 && index < int(entries.size())) {
    const Generals::ProfileList& entry = entries[std::size_t(index)];
    CustomProfileListReader reader;
    if (!entry.isCustom || CustomProfileList::isCustomFileName(entry.fileLocation))
      source = reader.profileFilePath(entry);
  } else {
    source = exportedPath;
  }
  diagnostic(lcUi(), "absolutePath: %s\n", qPrintable(source));

  if (!generateProfileFile(source)) return;
  if (!AddToXmlList()) {
    // Without its list entry the copy would only block the name for the next attempt.
    QFile::remove(modelFolder + fileName);
    fileName.clear();
    return;
  }
  close();
  emit new_customprofile_destroyed();
  // Opened over the custom profile list, as the list's Edit opens it: placed on the list's
  // screen and closed with it.
  CustomProfileEditor* editor = new CustomProfileEditor(parentWidget());
  if (!editor->loadProfile(fileName, name)) {
    delete editor;
    showAlert("msgErrorCannotFindProfile");
    return;
  }
  editor->show();
}

void NewCustomProfile::mousePressEvent(QMouseEvent* event) { DialogPlacement::recordPress(event, &pressX, &pressY); }

void NewCustomProfile::mouseMoveEvent(QMouseEvent* event) { DialogPlacement::drag(this, event, pressX, pressY); }
