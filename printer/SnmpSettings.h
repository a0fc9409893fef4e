#pragma once

#include <QString>

// How SNMP queries reach printers, read from the settings store at each query. A key that
// is absent or holds no usable value keeps the default, so printers work without any of
// them; tests and slow networks set the timing.
struct SnmpSettings {
  static const char communityKey[];  // "snmpCommunity": the read community
  static const char timeoutKey[];    // "snmpTimeoutMs": milliseconds per try, at least 1
  static const char retriesKey[];    // "snmpRetries": resends after the first try, 0 or more

  QString community;   // read community; SNMP's customary read-only "public" when unset
  int timeoutMs = -1;  // per try, milliseconds; -1 keeps the library's default
  int retries = -1;    // resends; -1 keeps the library's default

  static SnmpSettings read();
};
