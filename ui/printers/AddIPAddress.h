#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class AddIPAddress;
}

class ModelMatchList;

// Adding a network printer by its address. For now it shows an empty dialog with a Close
// button and never reports a printer. Its opener decides whether it deletes itself on
// close.
class AddIPAddress : public QDialog {
  Q_OBJECT

public:
  AddIPAddress(QWidget* parent, ModelMatchList* matchList);
  ~AddIPAddress() override;

signals:
  // The accepted printer; the connection type is always "Network".
  void sigAddMyPrinter(QString connectionType, QString printerName, QString ip, QString model);

public slots:
  // Shows the dialog without waiting.
  void initForm();

private:
  std::unique_ptr<Ui::AddIPAddress> ui;
};
