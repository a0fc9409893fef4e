#pragma once

#include <QColor>
#include <QWidget>

// Busy spinner: twelve capsules around a centre, each fainter than the one before, the
// opaque one leading clockwise. While stopped it draws nothing unless told otherwise.
class ProgressIndicator : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay DESIGNABLE true SCRIPTABLE true STORED true)
  Q_PROPERTY(bool displayedWhenStopped READ isDisplayedWhenStopped WRITE setDisplayedWhenStopped
                 DESIGNABLE true SCRIPTABLE true STORED true)
  Q_PROPERTY(QColor color READ color WRITE setColor DESIGNABLE true SCRIPTABLE true STORED true)

public:
  // Sizes of the drawing for a widget whose smaller side is `side` pixels.
  struct Geometry {
    int outerRadius = 0;    // centre to the capsule's outer end
    int innerRadius = 0;    // centre to the capsule's inner end
    int capsuleHeight = 0;  // radial length of a capsule
    int capsuleWidth = 0;   // 0 below 9 pixels: nothing is drawn
    int cornerRadius = 0;   // of the capsule's rounded corners
  };
  static Geometry geometryFor(int side);

  explicit ProgressIndicator(QWidget* parent = nullptr);

  int animationDelay() const { return delay; }
  bool isAnimated() const { return timerId != -1; }
  bool isDisplayedWhenStopped() const { return displayedWhenStopped; }
  const QColor& color() const { return capsuleColor; }

  QSize sizeHint() const override;
  int heightForWidth(int w) const override;

public slots:
  // Turns the leading capsule back to the top and starts the timer unless it runs.
  void startAnimation();
  void stopAnimation();
  // Milliseconds per step; a running animation goes on at the new pace.
  void setAnimationDelay(int delay);
  void setDisplayedWhenStopped(bool state);
  void setColor(const QColor& color);

protected:
  void timerEvent(QTimerEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  int angle = 0;     // of the leading capsule, degrees: 0, 30, ... 330
  int timerId = -1;  // -1 while stopped
  int delay = 40;    // milliseconds between steps
  bool displayedWhenStopped = false;
  QColor capsuleColor = Qt::black;
};
