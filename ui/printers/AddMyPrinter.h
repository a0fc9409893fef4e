#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class AddMyPrinter;
}

class ModelMatchList;

// The printer search. For now it searches nothing: it shows an empty dialog with a Close
// button, deletes itself when closed and never reports a printer.
class AddMyPrinter : public QDialog {
  Q_OBJECT

public:
  AddMyPrinter(QWidget* parent, ModelMatchList* matchList);
  ~AddMyPrinter() override;

signals:
  void sigAddMyPrinter(QString connectionType, QString printerName, QString ip, QString model);
  // The user asked to add a printer by its address instead.
  void sigShowAddIP();

public slots:
  // Keeps the connection type ("Network" or "USB") and shows the dialog without waiting.
  void showAddMyPrinter(QString connectionType);

private:
  std::unique_ptr<Ui::AddMyPrinter> ui;
  QString connectionType;
};
