#pragma once

#include <QLabel>

// One line of plain text that shows its start when the label is too narrow for it, cut
// with an ellipsis at the end; text() stays the whole text. A long text never widens the
// column the label sits in.
class ElidedLabel : public QLabel {
  Q_OBJECT

public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  // The text as drawn at the label's present width.
  QString shownText() const;
  // Wide enough for a short text whole and for the first four characters of a long one.
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;
};
