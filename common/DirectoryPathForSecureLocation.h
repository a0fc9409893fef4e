#pragma once

#include "common/DirectoryPath.h"

// The toolkit's writable per-user data location of the running program.
class DirectoryPathForSecureLocation : public DirectoryPath {
public:
  using DirectoryPath::FilePathInApplictionDataLocationDirectory;
  QString FilePathInApplictionDataLocationDirectory() const override;
};
