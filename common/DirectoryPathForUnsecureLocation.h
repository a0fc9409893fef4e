#pragma once

#include "common/DirectoryPath.h"

// A folder named in Config.xml, or the application folder when none is named.
class DirectoryPathForUnsecureLocation : public DirectoryPath {
public:
  explicit DirectoryPathForUnsecureLocation(const QString& path);
  using DirectoryPath::FilePathInApplictionDataLocationDirectory;
  QString FilePathInApplictionDataLocationDirectory() const override;

private:
  QString folder;  // without a trailing "/"
};
