#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

namespace Ui {
class printConfirm;
}

// The last question before a job goes to a printer. For now it shows an empty dialog
// with a Close button and never confirms: confirmed stays false whatever the user does.
class printConfirm : public QDialog {
  Q_OBJECT

public:
  explicit printConfirm(QWidget* parent);
  ~printConfirm() override;

  // Would show the printer's own web page; loads nothing for now.
  void setWebPage(QString ip);
  void setContents(QList<QString> messages, QString connectionType, bool securityPrint, QString expectedHash,
                   bool showWebPage);

  bool confirmed = false;  // the print may go ahead
  QString passwordHash;    // the digest that matched the printer's, when security print is on

private:
  std::unique_ptr<Ui::printConfirm> ui;
};
