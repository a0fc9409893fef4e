#pragma once

#include <QLabel>

// A label that works as a link: releasing any mouse button on it reports a click.
class labelControl : public QLabel {
  Q_OBJECT

public:
  explicit labelControl(QWidget* parent = nullptr);

signals:
  void labelClicked();

protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};
