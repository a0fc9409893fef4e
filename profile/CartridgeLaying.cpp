/*
 * Works out which cartridges put down material, from a flag per cartridge for the parts plus the
 * support and raft cartridges that of() takes from the profile. A support or raft of -1 means
 * none, and the queries depend on that. descendingFrom and startNozzle work from their arguments
 * alone.
 */
#include "profile/CartridgeLaying.h"

#include "profile/ConfigSettings.h"
#include "profile/ProfileToConfig.h"
#include "profile/SliceProfile.h"

#include <algorithm>
#include <utility>

CartridgeLaying CartridgeLaying::of(std::vector<bool> parts, const SliceProfile& choices)
{
  CartridgeLaying laying;
  laying.parts = std::move(parts);
  const int count = int(laying.parts.size());
  // Turns an index without a part flag into -1: with two cartridges, 1 stays 1 and 2 becomes -1.
  const auto known = [count](int cartridge) { return cartridge >= 0 && cartridge < count ? cartridge : -1; };
  ProfileToConfig conversion;
  laying.support = known(conversion.supportCartridge(choices));
  if (choices.platform_adhesion.value == codeOf(AdhesionType::Raft))
    laying.raft = known(conversion.adhesionCartridge(choices));
  return laying;
}

bool CartridgeLaying::laysOnLayers(int cartridge) const
{
  if (cartridge < 0 || std::size_t(cartridge) >= parts.size()) return false;
  return parts[std::size_t(cartridge)] || cartridge == support;
}

bool CartridgeLaying::lays(int cartridge) const
{
  // The lower bound is repeated because a cartridge of -1 would otherwise match an absent raft.
  return laysOnLayers(cartridge) || (cartridge >= 0 && cartridge == raft);
}

std::vector<bool> CartridgeLaying::onLayers() const
{
  std::vector<bool> flags(parts.size(), false);
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = laysOnLayers(int(i));
  return flags;
}

std::vector<bool> CartridgeLaying::any() const
{
  std::vector<bool> flags(parts.size(), false);
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = lays(int(i));
  return flags;
}

bool CartridgeLaying::descendingFrom(int current, bool supportPrinted, int supportCartridge)
{
  // With two cartridges the current one therefore comes first. Any other current value, such as
  // -1, descends only when cartridge 0 prints support, which puts it last.
  if (current == 0) return false;
  if (current == 1) return true;
  return supportPrinted && supportCartridge == 0;
}

int CartridgeLaying::firstLayerCartridge(bool supportPrinted, int colouredFirst) const
{
  if (raft >= 0) return raft;
  if (colouredFirst >= 0) return colouredFirst;
  const bool descending = descendingFrom(-1, supportPrinted && support >= 0, support);
  int first = -1;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!parts[i]) continue;
    // Descending overwrites up to the highest flagged index, ascending stops at the lowest. With
    // parts on 0 and 1 the result is 1 if support is printed by 0, otherwise 0.
    if (first < 0 || descending) first = int(i);
    if (!descending) break;
  }
  return first;
}

int CartridgeLaying::startNozzle(const std::vector<bool>& used, int raft, const std::vector<int>& firstUses)
{
  const auto lays = [&used](int c) { return c >= 0 && std::size_t(c) < used.size() && used[std::size_t(c)]; };
  // The raft outranks the first use, but either counts only if it is marked used. With used
  // {false, true}, no raft and first use 0, the result falls back to the lowest used cartridge, 1.
  const int named = raft >= 0 ? raft : firstUses.empty() ? -1 : firstUses.front();
  if (lays(named)) return named;
  const auto first = std::find(used.begin(), used.end(), true);
  return first != used.end() ? int(first - used.begin()) : -1;
}
