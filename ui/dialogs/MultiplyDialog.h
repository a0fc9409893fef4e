#pragma once

#include <QDialog>

#include <memory>

class WindowHost;

namespace Ui {
class MultiplyDialogClass;
}

// Asks how many copies of the selected model to add. The window runs it with exec();
// OK hands the count to the window, Cancel and Escape add nothing.
class MultiplyDialog : public QDialog {
  Q_OBJECT

public:
  // host is the window that adds the copies; null: OK only closes.
  MultiplyDialog(QWidget* parent, WindowHost* host);
  ~MultiplyDialog() override;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private slots:
  void OnOK();

private:
  std::unique_ptr<Ui::MultiplyDialogClass> ui;
  WindowHost* host = nullptr;  // the window; not owned
  int pressX = 0;              // where the last press grabbed the dialog, its own pixels
  int pressY = 0;
};
