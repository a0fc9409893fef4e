#include "ui/profiles/UsedCartridges.h"

#include "engine/JobDocument.h"
#include "ui/dialogs/WindowHost.h"

#include <utility>

std::vector<int> UsedCartridges::of(WindowHost* window, const SliceProfileForCommon& common)
{
  std::vector<int> used;
  const State state = stateOf(window, common);
  for (std::size_t i = 0; i < state.used.size(); ++i)
    if (state.used[i]) used.push_back(static_cast<int>(i));
  return used;
}

UsedCartridges::State UsedCartridges::stateOf(WindowHost* window, const SliceProfileForCommon& common)
{
  State state;
  if (!window) return state;
  // The window answers for its own common profile only, so the given one stands in for
  // it during the question; the window's profile and flags are put back unchanged.
  JobDocument& document = window->document();
  SliceProfileForCommon ownCommon = document.commonProfile;
  std::vector<bool> ownState = std::move(document.usedCartridgeStateFromIndex);
  std::vector<bool> ownModels = std::move(document.modelCartridgeState);
  document.commonProfile = common;
  window->getUsedCartridgeStateFromIndex();
  state.used = std::move(document.usedCartridgeStateFromIndex);
  state.models = std::move(document.modelCartridgeState);
  document.commonProfile = ownCommon;
  document.usedCartridgeStateFromIndex = std::move(ownState);
  document.modelCartridgeState = std::move(ownModels);
  return state;
}
