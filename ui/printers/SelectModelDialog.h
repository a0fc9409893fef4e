#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <memory>

namespace Ui {
class SelectModelDialog;
}

// The printer-model chooser, run at start-up when no valid model is stored. The models
// are the sub-folders of the profile folder. All its work is done in the constructor:
// with exactly one folder it stores that one under the settings key "model" and never
// shows itself; otherwise it runs itself modally, and OK stores the chosen folder.
// Afterwards the caller reads `cancelled`.
class SelectModelDialog : public QDialog {
  Q_OBJECT

public:
  // Chooses among the folders of the installed "profile" folder.
  explicit SelectModelDialog(QWidget* parent);
  // Chooses among the sub-folders of profileFolder.
  SelectModelDialog(QWidget* parent, const QString& profileFolder);
  ~SelectModelDialog() override;

  bool cancelled = false;  // the user pressed Cancel; Escape leaves it false

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private slots:
  void clickedOK();
  void clickedCancel();
  void machineChanged(int index);

private:
  std::unique_ptr<Ui::SelectModelDialog> ui;
  QPoint pressPos;  // pointer position of the last press, dialog coordinates
};
