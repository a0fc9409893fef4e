/*
 * Reads the SNMP community and timing from the settings store, replacing each unusable value on
 * its own so that one bad key leaves the others in force.
 */
#include "printer/SnmpSettings.h"

#include "common/SettingsStore.h"

const char SnmpSettings::communityKey[] = "snmpCommunity";
const char SnmpSettings::timeoutKey[] = "snmpTimeoutMs";
const char SnmpSettings::retriesKey[] = "snmpRetries";

namespace {

// The stored number when it is a whole number of at least `minimum`, else -1.
int storedNumber(const char* key, int minimum)
{
  bool ok = false;
  const int value = SettingsStore::value(QString::fromLatin1(key)).trimmed().toInt(&ok);
  // Empty or non-numeric text clears ok and so gives -1, as does a number below minimum.
  return ok && value >= minimum ? value : -1;
}

}  // namespace

SnmpSettings SnmpSettings::read()
{
  SnmpSettings settings;
  settings.community = SettingsStore::value(QString::fromLatin1(communityKey));
  if (settings.community.isEmpty()) settings.community = QStringLiteral("public");
  settings.timeoutMs = storedNumber(timeoutKey, 1);
  // Zero is kept here and means a single try.
  settings.retries = storedNumber(retriesKey, 0);
  return settings;
}
