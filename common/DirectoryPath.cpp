/*
 * Joins a file name to the folder that the subclass's override returns.
 */
#include "common/DirectoryPath.h"

QString DirectoryPath::FilePathInApplictionDataLocationDirectory(const QString& name) const
{
  return FilePathInApplictionDataLocationDirectory() + QLatin1Char('/') + name;
}
