/*
 * Builds and compares the salted MD5 digests of security print, and reads the printer's on/off
 * answer; digest() and salt() look the salt up anew on each call.
 */
#include "printer/SecurityPrint.h"

#include "common/SettingsStore.h"

#include <QCryptographicHash>
#include <QRegularExpression>

const char SecurityPrint::saltKey[] = "securityPrintSalt";

namespace {

const char builtInSalt[] = "TARVEL3DPRINTER";

}  // namespace

QByteArray SecurityPrint::salt()
{
  static const QRegularExpression usable(QStringLiteral("^[A-Z0-9]{15}$"));
  const QString stored = SettingsStore::value(QString::fromLatin1(saltKey));
  return usable.match(stored).hasMatch() ? stored.toLatin1() : QByteArray(builtInSalt);
}

QString SecurityPrint::digest(const QString& password)
{
  QCryptographicHash md5(QCryptographicHash::Md5);
  // The salt goes in first; the other order would give a different digest.
  md5.addData(salt());
  md5.addData(password.toUtf8());
  return QString::fromLatin1(md5.result().toHex());
}

bool SecurityPrint::sameDigest(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool SecurityPrint::isOn(const QString& answer, QString* expected)
{
  if (!answer.startsWith(QLatin1Char('1'))) return false;
  // Skips the flag and the comma: "1,ab12 " gives "ab12", and a bare "1" gives an empty digest yet
  // still counts as on.
  if (expected) *expected = answer.mid(2).trimmed();
  return true;
}

QByteArray SecurityPrint::jobPrefix(const QString& digest)
{
  return QByteArrayLiteral(";PASSWORD:") + digest.toLatin1();
}
