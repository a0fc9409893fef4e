#pragma once

#include "common/DirectoryPath.h"

#include <memory>

// Chooses the data-folder strategy from the Location text of Config.xml (compared
// exactly): empty or "secure" gives the per-user data location, "unsecure" the
// application folder, anything else is taken as the folder's path.
class DirectoryPathFactory {
public:
  explicit DirectoryPathFactory(const QString& location);

  // The chosen strategy, still owned by the factory (null once released).
  DirectoryPath* GetDirectryPathDecider() const;
  // Hands the strategy and its ownership to the caller.
  DirectoryPath* ReleaseDirectryPathDecider();

private:
  std::unique_ptr<DirectoryPath> decider;
};
