#pragma once

#include <QDialog>

// The layer-change and pause panel. It cannot prepare itself yet: setInitValue() always
// answers false, so the window never shows it. It deletes itself when closed.
class ColoredLayerDialog : public QDialog {
  Q_OBJECT

public:
  explicit ColoredLayerDialog(QWidget* parent);
  ~ColoredLayerDialog() override;

  // Prepares the panel; true when it can be shown.
  bool setInitValue();
};
