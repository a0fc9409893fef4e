#include "ui/profiles/EditStartEndcodeDlg.h"

#include "common/DialogFrame.h"
#include "profile/Profile.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui_EditStartEndcodeDlg.h"

#include <QIcon>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <string>

EditStartEndcodeDlg::EditStartEndcodeDlg(QWidget* parent) : QDialog(parent), ui(new Ui::EditStartEndcodeDlg)
{
  ui->setupUi(this);
  setDialogFrame(this);
  setWindowIcon(QIcon());
  connect(ui->pushButton_apply, &QPushButton::clicked, this, &EditStartEndcodeDlg::SaveSettingValue);
  connect(ui->pushButton_ok, &QPushButton::clicked, this, &EditStartEndcodeDlg::accept);
  LoadSettingValue();
  exec();
}

EditStartEndcodeDlg::~EditStartEndcodeDlg() { delete ui; }

void EditStartEndcodeDlg::accept()
{
  SaveSettingValue();
  QDialog::accept();
}

void EditStartEndcodeDlg::UpdateData() { SaveSettingValue(); }

// The codes are shown and taken as plain text: a line such as "<b>" is G-code for the
// printer, not markup, and must come back byte for byte.
void EditStartEndcodeDlg::LoadSettingValue()
{
  ui->textEdit_startGcode->setPlainText(QString::fromStdString(Profile::machineProfile.start_code));
  ui->textEdit_endGcode->setPlainText(QString::fromStdString(Profile::machineProfile.end_code));
}

namespace {

// toPlainText() would turn no-break spaces into blanks; the raw text keeps every
// character and marks line ends as paragraph separators.
std::string editorText(const QPlainTextEdit* editor)
{
  return editor->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')).toStdString();
}

}  // namespace

void EditStartEndcodeDlg::SaveSettingValue()
{
  Profile::machineProfile.start_code = editorText(ui->textEdit_startGcode);
  Profile::machineProfile.end_code = editorText(ui->textEdit_endGcode);
}

void EditStartEndcodeDlg::mousePressEvent(QMouseEvent* event) { DialogPlacement::recordPress(event, &pressX, &pressY); }

void EditStartEndcodeDlg::mouseMoveEvent(QMouseEvent* event) { DialogPlacement::drag(this, event, pressX, pressY); }
