#pragma once

#include <QRgb>

// The colour under which the picking pass draws one part of one model, and its reading.
//
// The picking image is cleared to opaque black. Red carries the low byte of the model
// index, green the low byte of the part index, blue is 1 for models 0 to 255, so those
// codes are (model, part, 1, 255). Higher indices carry on into blue and alpha: blue
// counts the model index's high byte from 1, alpha counts down from 255 the part's high
// byte relative to the model's. Every pair of indices 0 to 65535 gets its own code except
// (65280, 65280), which would read as the background. The picking framebuffer must keep
// alpha (RGBA) and the pass must draw without blending.
class PickCode {
public:
  static constexpr int kIndexCount = 65536;  // indices are taken modulo this

  unsigned char red = 0;  // the background by default
  unsigned char green = 0;
  unsigned char blue = 0;
  unsigned char alpha = 255;

  PickCode() = default;
  PickCode(unsigned char r, unsigned char g, unsigned char b, unsigned char a) : red(r), green(g), blue(b), alpha(a) {}
  // From a pixel as QImage and QColor hold it.
  static PickCode fromRgba(QRgb pixel);

  static PickCode encode(int volume, int part);
  // The model and part indices of a pixel; false (outputs untouched) for the background.
  bool decode(int* volume, int* part) const;

  // The code as the current GL colour, for the passes that draw with glColor.
  void makeCurrentColor() const;
  // The current GL colour read back as a code, rounding each component to a byte.
  static PickCode currentColor();

  bool isBackground() const { return red == 0 && green == 0 && blue == 0 && alpha == 255; }
  QRgb rgba() const { return qRgba(red, green, blue, alpha); }
  bool operator==(const PickCode& other) const { return rgba() == other.rgba(); }
  bool operator!=(const PickCode& other) const { return !(*this == other); }
};
