#pragma once

#include <QDialog>
#include <QString>

class QLabel;

// The about box: the application name, the program version and the version of the
// OpenGL driver in use, above an OK button. The constructor runs it application-modal
// and returns once the user has closed it.
class InformationDialog : public QDialog {
  Q_OBJECT

public:
  explicit InformationDialog(QWidget* parent);

  // Fills the text for the given program version.
  void setContents(QString version);

private:
  QLabel* label;
};
