#pragma once

#include <QString>

// A way of choosing the data folder.
class DirectoryPath {
public:
  // The folder, "/" and name.
  virtual QString FilePathInApplictionDataLocationDirectory(const QString& name) const;
  // The folder itself.
  virtual QString FilePathInApplictionDataLocationDirectory() const = 0;
  virtual ~DirectoryPath() = default;
};
