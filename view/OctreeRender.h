#pragma once

class OctreeNode;

// Debugging views of the overlap octree: wire boxes in world millimetres, drawn in the
// current colour. Each box saves and restores all attributes and the model-view matrix.

// Every leaf below the node (its leaves list; empty until the node has been split).
void renderTree(const OctreeNode& node);
// The leaves that still hold triangles of at least one model.
void renderTree_onlyContainModel(const OctreeNode& node);
// The node's own box; the flag changes nothing that is drawn.
void renderSelf(const OctreeNode& node, bool flag = false);
