#pragma once

#include <QAbstractButton>
#include <QBrush>

class QPropertyAnimation;

// An animated on/off switch: a rounded track with a round thumb that slides to the
// other end in 120 ms whenever the switch changes state. Only a left click (or
// manualMouseRelease) toggles it; the base button's checked flag plays no part.
class Switch : public QAbstractButton {
  Q_OBJECT
  Q_PROPERTY(int offset READ offset WRITE setOffset)

public:
  explicit Switch(QWidget* parent = nullptr);
  Switch(const QBrush& onBrush, QWidget* parent = nullptr);

  bool state = false;  // on (true) or off; the window and the slicing stages read it

  int offset() const { return offset_; }
  void setOffset(int value);

  // Toggles as a left click does, without the button base's release handling, so the
  // window can turn the switch back off from code.
  void manualMouseRelease();

signals:
  void coloredLayerSignal();

protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void toggleState();

  int offset_;  // x of the thumb's centre, pixels; the animation drives it
  int thumbY_;  // y of the thumb's centre, pixels
  int height_;  // nominal thumb size, pixels
  int margin_;  // inset of the track from the widget's edges, pixels
  QBrush thumbBrush_;
  QBrush onBrush_;                 // track colour when on; the thumb takes it too
  QPropertyAnimation* animation_;  // child of this switch
};
