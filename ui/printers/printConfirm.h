#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

namespace Ui {
class printConfirm;
}

// The last question before a job goes to a printer: the job's messages, the printer's own
// page for a network printer whose model has a web camera, and the security-print
// password when the printer asks for one. The opener reads confirmed (and passwordHash)
// after the dialog has closed; every way of closing it other than an accepted Yes leaves
// confirmed false.
class printConfirm : public QDialog {
  Q_OBJECT

public:
  explicit printConfirm(QWidget* parent);
  ~printConfirm() override;

  // The printer's address, whose page "/index_slicer.html" setContents shows when the
  // printer is on the network. Only an IPv4 address is ever loaded: a USB serial number
  // or a name is never looked up.
  void setWebPage(QString address);
  void setContents(QList<QString> messages, QString connectionType, bool securityPrint, QString expectedHash,
                   bool showWebPage);

  bool confirmed = false;  // the print may go ahead
  QString passwordHash;    // digest of the last password tried, 32 lower-case hex digits

public slots:
  void clickYes();
  void clickNo();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  std::unique_ptr<Ui::printConfirm> ui;
  QPoint pressPos;             // pointer at the last press, dialog coordinates
  bool securityPrint = false;  // the printer wants the password
  QString expectedHash;        // the digest the printer reported
  QString pageAddress;         // given to setWebPage
};

// text decoded from EUC-KR bytes up to its terminating zero; Latin-1 where the toolkit
// has no EUC-KR codec.
QString toEucKrString(const char* text);
