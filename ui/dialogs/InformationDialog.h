#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class InformationDialog;
}

class WindowHost;

// The about box: the application name, the program version, the version of the OpenGL
// driver in use, who made the program and its rights, and a link to the maker's web
// page. The constructor runs it application-modal and returns once the user has closed it.
class InformationDialog : public QDialog {
  Q_OBJECT

public:
  // host is the window whose version the box shows; null: no version.
  InformationDialog(QWidget* parent, WindowHost* host);
  ~InformationDialog() override;

  // Fills the text for the given program version and the link.
  void setContents(QString version);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  std::unique_ptr<Ui::InformationDialog> ui;
  int pressX = 0;  // where the last press grabbed the box, its own pixels
  int pressY = 0;
};
