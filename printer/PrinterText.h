#pragma once

#include <QByteArray>
#include <QString>

// Text as a printer sends it: bytes with no stated encoding. The maker's printers send
// UTF-8; an older or foreign printer may send Latin-1 bytes.
namespace PrinterText {

// Longest printer name the program keeps, in UTF-16 units: the printer list file holds
// no longer line.
constexpr int maxNameLength = 255;

// The bytes as text: UTF-8, with every byte that is not part of a valid UTF-8 sequence
// taken as its Latin-1 character, so that no byte the printer sent is dropped or replaced.
QString decode(const QByteArray& bytes);

// name cut to maxNameLength units, never through the middle of a character.
QString boundedName(const QString& name);

}  // namespace PrinterText
