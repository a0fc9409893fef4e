#include "ui/profiles/ProfilePanelResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
void registerProfilePanelResources()
{
  static const bool registered = [] {
    Q_INIT_RESOURCE(ProfilePanels);
    return true;
  }();
  (void)registered;
}
