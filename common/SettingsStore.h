#pragma once

#include <QString>

// The program's settings store: organisation AppInfo::getCompanyName(), application
// AppInfo::getAppName(). Every call opens the store anew and every write is synced at
// once, so two parts of the program (or two running copies) never hold stale values.
// Values are text.
class SettingsStore {
public:
  // The value stored under key; an empty text when the key is absent.
  static QString value(const QString& key);
  // Stores value under key and writes the store to disk before returning.
  static void setValue(const QString& key, const QString& value);
  // A store file that cannot be parsed would be neither read nor written again, so it is
  // moved aside (kept for the user) and the store starts empty. Returns the path the
  // damaged file was moved to; empty when the store was readable.
  static QString setAsideDamaged();
  // The store's file.
  static QString fileName();
  // False when the store's file cannot be written: it is a folder or a file that cannot
  // be written, or it is missing and its folder cannot be made or written. Every choice
  // the user makes would then be lost without a word.
  static bool isWritable();
};
