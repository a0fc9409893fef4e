#pragma once

#include <QString>

// The security-print password as the printer checks it: an MD5 digest of a fixed salt
// followed by the password. The printer reports the digest of its own password; a job
// for it begins with ";PASSWORD:" and the digest of the password the user gave.
class SecurityPrint {
public:
  // Settings key of the salt, which the printers share; a stored value replaces the
  // built-in one only when it is a usable salt (15 capital letters or digits).
  static const char saltKey[];  // "securityPrintSalt"

  // The salt in use: the stored value when it is usable, else the built-in one.
  static QByteArray salt();
  // 32 lower-case hexadecimal characters: MD5 of the salt and the password's UTF-8 bytes.
  static QString digest(const QString& password);
  // True when the two digests are the same hexadecimal number (letter case aside).
  static bool sameDigest(const QString& a, const QString& b);
  // The 42 bytes that open a job for a printer with security print on; the digest is
  // taken as it is, as 8-bit text.
  static QByteArray jobPrefix(const QString& digest);
  // Reads a printer's security-print answer, an on/off flag, a comma and its digest:
  // true when it is on, with the digest (blanks around it removed) in *expected.
  static bool isOn(const QString& answer, QString* expected);
};
