#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class SelectCartridgeDialog;
}

// The floating panel that assigns cartridges to model parts. For now it shows an empty
// panel with a Close button and changes nothing; it deletes itself when closed.
class SelectCartridgeDialog : public QDialog {
  Q_OBJECT

public:
  // Follows the parent's customColorChanged() when the parent has that signal.
  explicit SelectCartridgeDialog(QWidget* parent);
  ~SelectCartridgeDialog() override;

  // Shows the panel.
  void setContents();

public slots:
  // Would rebuild the rows; there are none yet.
  void volumeSelected();

private:
  std::unique_ptr<Ui::SelectCartridgeDialog> ui;
};
