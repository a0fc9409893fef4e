#include "ui/profiles/UsedCartridges.h"

#include "engine/JobDocument.h"
#include "ui/dialogs/WindowHost.h"

#include <utility>

std::vector<int> UsedCartridges::of(WindowHost* window, const SliceProfileForCommon& common)
{
  std::vector<int> used;
  if (!window) return used;
  // The window answers for its own common profile only, so the given one stands in for
  // it during the question; the window's profile and flags are put back unchanged.
  SliceProfileForCommon ownCommon = window->document().commonProfile;
  std::vector<bool> ownState = std::move(window->document().usedCartridgeStateFromIndex);
  window->document().commonProfile = common;
  window->getUsedCartridgeStateFromIndex();
  for (std::size_t i = 0; i < window->document().usedCartridgeStateFromIndex.size(); ++i)
    if (window->document().usedCartridgeStateFromIndex[i]) used.push_back(static_cast<int>(i));
  window->document().commonProfile = ownCommon;
  window->document().usedCartridgeStateFromIndex = std::move(ownState);
  return used;
}
