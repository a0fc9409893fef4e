#include "common/DirectoryPathForUnsecureLocation.h"

#include "common/Utilities.h"

#include <QDir>

DirectoryPathForUnsecureLocation::DirectoryPathForUnsecureLocation(const QString& path)
    // cleanPath drops a trailing "/" so that composed paths and the parent folder (where
    // an older installation's folder is looked for) come out right.
    : folder(QDir::cleanPath(path.isEmpty() ? Utilities::PathInApplicationOwnDirectory() : path))
{
}

QString DirectoryPathForUnsecureLocation::FilePathInApplictionDataLocationDirectory() const { return folder; }
