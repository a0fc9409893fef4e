/*
 * Builds the whole bar in the constructor and keeps no level or colour afterwards, so showing
 * another value takes a new bar. valuesOf picks the sizes and style texts for the look,
 * colourOrDefault settles the colour, and each segment is a plain label whose style sheet alone
 * makes it look filled or empty.
 */
#include "ui/dialogs/CartridgeLevelBar.h"

#include "profile/CartridgeInfo.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

struct LookValues {
  int minimumHeight;
  int spacing;
  int margin;
  int segmentWidth;
  const char* emptyStyle;     // of a segment past the level
  const char* segmentBorder;  // appended to a filled segment's style
};

LookValues valuesOf(CartridgeLevelBar::Look look)
{
  if (look == CartridgeLevelBar::Look::Panel) return {20, 1, 1, 4, "background-color: rgb(36, 78, 120);", ""};
  return {30,
          2,
          4,
          6,
          "background-color: rgb(200,200,200); border-style: solid; border-color: rgb(70,70,70); border-width: 1px;",
          "border-style: solid; border-color: rgb(70,70,70); border-width: 1px;"};
}

}  // namespace

CartridgeLevelBar::CartridgeLevelBar(int index, int level, const QString& colour, Look look, QWidget* parent)
    : QFrame(parent)
{
  const LookValues values = valuesOf(look);
  const QString id = QString::number(index);
  setObjectName(QStringLiteral("filaRemainsSub_") + id);
  setMinimumHeight(values.minimumHeight);
  setFrameShape(QFrame::NoFrame);
  setFrameShadow(QFrame::Plain);
  setLineWidth(0);
  // The dialog look names the bar in its selector, because a bare rule would hand its border and
  // rounding down to the segment labels too. The panel look sets just a background, which each
  // segment replaces with its own.
  if (look == Look::Panel)
    setStyleSheet(QStringLiteral("background-color: rgb(36,78,120);"));
  else
    setStyleSheet(QStringLiteral("#filaRemainsSub_") + id +
                  QStringLiteral("{background-color: rgb(200, 200, 200);border-style: solid; border-color: "
                                 "rgb(150, 150, 150); border-width: 1px; border-radius: 3px;}"));

  auto* row = new QHBoxLayout(this);
  row->setObjectName(QStringLiteral("horizontal_filaRemainsSub_") + id);
  row->setSpacing(values.spacing);
  row->setContentsMargins(values.margin, values.margin, values.margin, values.margin);
  const QString filled = colourOrDefault(colour);
  for (int k = 0; k < segmentCount; ++k) {
    auto* segment = new QLabel(this);
    segment->setObjectName(QStringLiteral("fila_") + id + QString::number(k));
    segment->setMaximumWidth(values.segmentWidth);
    // Level 3 fills segments 0, 1 and 2. A level of 0 or less fills none, and one of 10 or more
    // fills the whole row.
    segment->setStyleSheet(k < level ? QStringLiteral("background-color: rgb(") + filled + QStringLiteral("); ") +
                                           QLatin1String(values.segmentBorder)
                                     : QString::fromLatin1(values.emptyStyle));
    row->addWidget(segment);
  }
}

QString CartridgeLevelBar::colourOrDefault(const QString& colour)
{
  return CartridgeInfo::isColorText(colour) ? colour : CartridgeInfo::cartData.color;
}
