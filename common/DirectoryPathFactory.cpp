/*
 * Turns the location text into one strategy object, held by the factory until released.
 */
#include "common/DirectoryPathFactory.h"

#include "common/DirectoryPathForSecureLocation.h"
#include "common/DirectoryPathForUnsecureLocation.h"

DirectoryPathFactory::DirectoryPathFactory(const QString& location)
{
  // Case matters: "Secure" matches neither word and becomes a folder path.
  if (location.isEmpty() || location == QLatin1String("secure"))
    decider = std::make_unique<DirectoryPathForSecureLocation>();
  else if (location == QLatin1String("unsecure"))
    decider = std::make_unique<DirectoryPathForUnsecureLocation>(QString());
  else
    decider = std::make_unique<DirectoryPathForUnsecureLocation>(location);
}

DirectoryPath* DirectoryPathFactory::GetDirectryPathDecider() const { return decider.get(); }

// The caller must delete the result; a second call returns null.
DirectoryPath* DirectoryPathFactory::ReleaseDirectryPathDecider() { return decider.release(); }
