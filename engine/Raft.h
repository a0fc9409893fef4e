#pragma once

class ConfigSettings;
class DataStorage;

// Whether the settings lay raft layers under the print: a base and an interface layer of
// some thickness. This is the engine's test; where the user's choice of adhesion counts
// (fan steps, the raft header line, the first move's speed) the adhesion type is read
// instead, and a raft chosen with zero thicknesses passes that test but prints no raft.
bool raftPresent(const ConfigSettings& settings);

// The raft outline: every model's first layer and the support standing on the plate,
// grown by margin, and the wipe tower's first layer grown by wipeTowerMargin. Support
// narrower than about six line widths is left out. Replaces the scene's raftOutline.
// Lengths in micrometres.
void generateRaft(DataStorage* storage, int margin, int lineWidth, int wipeTowerMargin);
