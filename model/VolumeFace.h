#pragma once

#include <cstdint>

// One triangle. Edge k runs from corner k to corner (k + 1) mod 3; neighborIdx[k] is the
// face across that edge, -1 for an open edge.
struct VolumeFace {
  std::int32_t vertexIdx[3] = {0, 0, 0};    // corners, indices into the vertex list
  std::int32_t neighborIdx[3] = {0, 0, 0};  // face across each edge, -1 when open
};
