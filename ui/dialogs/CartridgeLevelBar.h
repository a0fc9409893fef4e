#pragma once

#include <QFrame>
#include <QString>

// The remaining filament of one cartridge: ten segments in a row, the first `level` of
// them in the cartridge's colour. The main window's filament panel and the cartridge
// information dialog both show it, each in its own look. The bar and its segments keep
// the object names "filaRemainsSub_<index>" and "fila_<index><segment>".
class CartridgeLevelBar : public QFrame {
  Q_OBJECT

public:
  static constexpr int segmentCount = 10;

  enum class Look {
    Panel,   // on the window's dark panel: segments 4 px wide on the panel's blue
    Dialog,  // in the dialog: segments 6 px wide, framed, on a grey rounded bar
  };

  // level: how many segments are filled (0 to segmentCount); colour: an "r,g,b" text.
  CartridgeLevelBar(int index, int level, const QString& colour, Look look, QWidget* parent);

  // Colour texts reach style sheets, and come from a printer or an edited settings store:
  // only "r,g,b" with three integers 0 to 255 is taken, anything else gives the default
  // cartridge colour.
  static QString colourOrDefault(const QString& colour);
};
