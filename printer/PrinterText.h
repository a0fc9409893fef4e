#pragma once

#include <QByteArray>
#include <QString>

// Text as a printer sends it: bytes with no stated encoding. The maker's printers send
// UTF-8; an older or foreign printer may send Latin-1 bytes. Whatever the bytes hold,
// the text shown in the window, written to the printer list or printed in a shell can
// neither steer a terminal nor break or hide a line.
namespace PrinterText {

// Longest printer name the program keeps, in UTF-16 units: the printer list file holds
// no longer line.
constexpr int maxNameLength = 255;

// The bytes as printable text: UTF-8, with every byte that is not part of a valid UTF-8
// sequence taken as its Latin-1 character, so that no byte the printer sent is dropped
// (a byte-order mark included); then every control character (C0, DEL, C1, the line
// and paragraph separators U+2028 and U+2029) is replaced by U+FFFD, one for each, so
// that it shows and nothing after it is cut.
QString decode(const QByteArray& bytes);

// A value a printer answered (SNMP, PJL) as printable text: the line ends, tabs and
// blanks around it, which a printer may send after a value, are dropped before the
// rest is decoded, so that "512\n" reads as the number 512 and "Y\r\n" as "Y".
QString answer(const QByteArray& bytes);

// name cut to maxNameLength units, never through the middle of a character.
QString boundedName(const QString& name);

}  // namespace PrinterText
