#pragma once

#include "common/SettingsStore.h"
#include "printer/SnmpSettings.h"

#include <QString>

// The SNMP time-out per try and the number of resends for one test; the settings'
// defaults come back when it goes.
class SnmpTiming {
public:
  SnmpTiming(int timeoutMs, int retries)
  {
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::timeoutKey), QString::number(timeoutMs));
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::retriesKey), QString::number(retries));
  }
  ~SnmpTiming()
  {
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::timeoutKey), QString());
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::retriesKey), QString());
  }
  SnmpTiming(const SnmpTiming&) = delete;
  SnmpTiming& operator=(const SnmpTiming&) = delete;
};
