#include "printer/PrinterText.h"

namespace {

// The length of the valid UTF-8 sequence at text (1 to 4 bytes), or 0 when the byte there
// begins none: overlong forms, surrogates and code points past U+10FFFF are not valid.
int sequenceLength(const unsigned char* text, int available)
{
  const unsigned char lead = text[0];
  if (lead < 0x80) return 1;
  int length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (available < length || text[1] < low || text[1] > high) return 0;
  for (int k = 2; k < length; ++k) {
    if (text[k] < 0x80 || text[k] > 0xBF) return 0;
  }
  return length;
}

// The code point of the valid sequence of length bytes at text.
char32_t codePoint(const unsigned char* text, int length)
{
  static const unsigned char leadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t point = text[0] & leadBits[length];
  for (int k = 1; k < length; ++k) point = (point << 6) | (text[k] & 0x3F);
  return point;
}

// What stands for point in printable text: the replacement character for a control
// character or a line or paragraph separator, which every font of the window draws.
char32_t printable(char32_t point)
{
  const bool control = point < 0x20 || (point >= 0x7F && point < 0xA0) || point == 0x2028 || point == 0x2029;
  return control ? 0xFFFD : point;
}

}  // namespace

namespace PrinterText {

QString decode(const QByteArray& bytes)
{
  const auto* text = reinterpret_cast<const unsigned char*>(bytes.constData());
  const int size = bytes.size();
  QString decoded;
  decoded.reserve(size);
  // Decoded here, not by Qt, whose UTF-8 decoder drops a byte-order mark at the start of
  // each piece it is given.
  for (int at = 0; at < size;) {
    const int length = sequenceLength(text + at, size - at);
    const char32_t point = printable(length > 0 ? codePoint(text + at, length) : text[at]);
    if (QChar::requiresSurrogates(point)) {
      decoded += QChar(QChar::highSurrogate(point));
      decoded += QChar(QChar::lowSurrogate(point));
    } else {
      decoded += QChar(static_cast<char16_t>(point));
    }
    at += length > 0 ? length : 1;
  }
  return decoded;
}

QString answer(const QByteArray& bytes) { return decode(bytes.trimmed()); }

QString boundedName(const QString& name)
{
  if (name.size() <= maxNameLength) return name;
  int length = maxNameLength;
  if (name.at(length - 1).isHighSurrogate()) --length;
  return name.left(length);
}

}  // namespace PrinterText
