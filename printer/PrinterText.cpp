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

}  // namespace

namespace PrinterText {

QString decode(const QByteArray& bytes)
{
  const auto* text = reinterpret_cast<const unsigned char*>(bytes.constData());
  const int size = bytes.size();
  QString decoded;
  decoded.reserve(size);
  int run = 0;  // start of the valid UTF-8 not yet decoded
  int at = 0;
  while (at < size) {
    const int length = sequenceLength(text + at, size - at);
    if (length > 0) {
      at += length;
      continue;
    }
    decoded += QString::fromUtf8(bytes.constData() + run, at - run);
    decoded += QChar(text[at]);
    run = ++at;
  }
  decoded += QString::fromUtf8(bytes.constData() + run, size - run);
  return decoded;
}

QString boundedName(const QString& name)
{
  if (name.size() <= maxNameLength) return name;
  int length = maxNameLength;
  if (name.at(length - 1).isHighSurrogate()) --length;
  return name.left(length);
}

}  // namespace PrinterText
