#pragma once

#include <QPushButton>

// A push button that reports the mouse entering and leaving it, so that its owner can
// swap the icon for a highlighted one.
class iconColorChange : public QPushButton {
  Q_OBJECT

public:
  explicit iconColorChange(QWidget* parent = nullptr);

signals:
  void iconEnterEvent();
  void iconLeaveEvent();

protected:
  void enterEvent(QEvent* event) override;
  void leaveEvent(QEvent* event) override;
};
