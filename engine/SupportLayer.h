#pragma once

#include "engine/SupportLayerPart.h"

#include <vector>

// The support of one layer of the scene.
struct SupportLayer {
  std::vector<SupportLayerPart> parts;  // the support islands
};
