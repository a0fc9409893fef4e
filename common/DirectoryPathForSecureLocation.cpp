/*
 * Asks Qt on each call, so the path follows the current application name.
 */
#include "common/DirectoryPathForSecureLocation.h"

#include <QStandardPaths>

QString DirectoryPathForSecureLocation::FilePathInApplictionDataLocationDirectory() const
{
  return QStandardPaths::writableLocation(QStandardPaths::DataLocation);
}
