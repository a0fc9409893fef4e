#include "view/PickCode.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

PickCode PickCode::fromRgba(QRgb pixel)
{
  return PickCode(static_cast<unsigned char>(qRed(pixel)), static_cast<unsigned char>(qGreen(pixel)),
                  static_cast<unsigned char>(qBlue(pixel)), static_cast<unsigned char>(qAlpha(pixel)));
}

PickCode PickCode::encode(int volume, int part)
{
  const unsigned v = static_cast<unsigned>(volume) % kIndexCount;
  const unsigned p = static_cast<unsigned>(part) % kIndexCount;
  const unsigned volumeHigh = v >> 8;
  const unsigned partHigh = p >> 8;
  // Alpha holds the difference of the high bytes so that it stays 255 whenever both are
  // equal, the common case of small scenes; the background then needs blue 0 (model high
  // byte 255) and an equal part high byte with both low bytes 0.
  return PickCode(static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>(p & 0xFF),
                  static_cast<unsigned char>((volumeHigh + 1) & 0xFF),
                  static_cast<unsigned char>(255 - ((partHigh - volumeHigh) & 0xFF)));
}

bool PickCode::decode(int* volume, int* part) const
{
  if (isBackground()) return false;
  const unsigned volumeHigh = (static_cast<unsigned>(blue) + 255) & 0xFF;
  const unsigned partHigh = (volumeHigh + 255 - alpha) & 0xFF;
  if (volume) *volume = static_cast<int>(volumeHigh << 8 | red);
  if (part) *part = static_cast<int>(partHigh << 8 | green);
  return true;
}

void PickCode::makeCurrentColor() const { glColor4ub(red, green, blue, alpha); }

PickCode PickCode::currentColor()
{
  GLfloat c[4] = {0, 0, 0, 1};
  glGetFloatv(GL_CURRENT_COLOR, c);
  const auto byte = [](GLfloat f) {
    return static_cast<unsigned char>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
  };
  return PickCode(byte(c[0]), byte(c[1]), byte(c[2]), byte(c[3]));
}
