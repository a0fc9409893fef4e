#pragma once

#include <vector>

class SliceProfile;

// Which cartridge lays what in a job: each part's (with coloured layers, each layer's),
// the support's and the raft's, and which one lays the first line. A skirt or brim is laid
// by the cartridge the first layer starts with, one that prints a part, so the cartridge an
// adhesion choice names lays something of its own only under a raft. A cartridge that lays
// nothing idles: nothing heats it to print, waits for it, cools it or checks what it
// would print with.
//
// The start code, the layer writer (tool changes, preheat, fan steps), the used-cartridge
// lists of the window and the drivers, the settings check and the panels all ask here.
struct CartridgeLaying {
  std::vector<bool> parts;  // per cartridge of the printer model: prints a part or a coloured layer
  int support = -1;         // the cartridge that prints the support; -1 without support
  int raft = -1;            // the cartridge that prints the raft; -1 without a raft

  // From the cartridges that print parts (one flag per cartridge of the printer model) and
  // the choices in force: a cartridge profile with the common values laid over it. A
  // support or raft cartridge the printer model does not have lays nothing here; the
  // settings check refuses it by name.
  static CartridgeLaying of(std::vector<bool> parts, const SliceProfile& choices);

  // Whether the cartridge lays a part or the support: lines on the model's layers, where
  // the tools change and the wipe tower's blocks are laid.
  bool laysOnLayers(int cartridge) const;
  // Whether the cartridge lays anything at all.
  bool lays(int cartridge) const;
  // Both, one flag per cartridge.
  std::vector<bool> onLayers() const;
  std::vector<bool> any() const;

  // The cartridge the first layer starts with, which lays a skirt or brim (the first
  // layer's support, planned before the parts, may come before it where there is neither):
  // over a raft the raft's; with coloured layers the first layer's (colouredFirst);
  // otherwise the first part's in the order the layers visit the models: by cartridge,
  // ascending unless the support is printed (supportPrinted) by the first cartridge, then
  // descending, so that the first layer changes tools least. -1 when nothing prints a part.
  int firstLayerCartridge(bool supportPrinted, int colouredFirst = -1) const;
  // The nozzle the start code waits for, the one that lays the first line: over a raft
  // (raft, its cartridge, else -1) the raft's; otherwise the first in the order of first
  // use (firstUses, as the layers met them); where that one lays nothing (used, one flag
  // per cartridge), the first the job uses. -1 when the job uses none.
  static int startNozzle(const std::vector<bool>& used, int raft, const std::vector<int>& firstUses);
  // Whether the models are visited by descending cartridge: the rule above, from the
  // cartridge current before the first layer (the raft's, or -1 for none yet).
  static bool descendingFrom(int current, bool supportPrinted, int supportCartridge);
};
