#pragma once

#include "model/FPoint3.h"
#include "model/Volume.h"

#include <QMetaType>

#include <array>
#include <vector>

// Small models built in code for the mesh analysis tests. Positions are millimetres; unless
// said otherwise a model's world positions equal its as-loaded positions (worldPos in
// micrometres truncated, worldPoints in millimetres), as after an identity placement.
namespace fixtures {

// Axis-aligned box between lo and hi: 8 corners numbered x + 2y + 4z (0 = lo, 1 = hi) and
// 12 triangles facing outwards, neighbours built.
Volume box(const FPoint3& lo, const FPoint3& hi);
// A model of the given points and triangles, neighbours built.
Volume mesh(const std::vector<FPoint3>& points, const std::vector<std::array<int, 3>>& triangles);
// Bare points as loaded: no faces and no world positions, so any value can be given.
Volume cloud(const std::vector<FPoint3>& points);
// A square pyramid: base of side `side` in z = 0 centred on the origin, apex at height.
Volume pyramid(double side, double height);

// p turned by degrees about an axis through the origin, right-handed.
FPoint3 rotated(const FPoint3& p, double degrees, const FPoint3& axis);
// Turns the as-loaded positions; the world positions follow.
void rotateLoaded(Volume& volume, double degrees, const FPoint3& axis);
// Rewrites worldPos and worldPoints from the as-loaded positions.
void placeAsLoaded(Volume& volume);

}  // namespace fixtures

Q_DECLARE_METATYPE(FPoint3)
Q_DECLARE_METATYPE(std::vector<FPoint3>)
