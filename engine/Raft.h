#pragma once

class DataStorage;

// The raft outline: every model's first layer and the support standing on the plate,
// grown by margin, and the wipe tower's first layer grown by wipeTowerMargin. Support
// narrower than about six line widths is left out. Replaces the scene's raftOutline.
// Lengths in micrometres.
void generateRaft(DataStorage* storage, int margin, int lineWidth, int wipeTowerMargin);
