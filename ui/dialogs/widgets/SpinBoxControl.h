#pragma once

#include <QSpinBox>

// An integer spin box that reports Return and Enter instead of handling them, so the
// form can act on the value at once; every other key works as in a plain spin box.
class SpinBoxControl : public QSpinBox {
  Q_OBJECT

public:
  explicit SpinBoxControl(QWidget* parent = nullptr);

signals:
  void enterPressed();

protected:
  void keyPressEvent(QKeyEvent* event) override;
};
