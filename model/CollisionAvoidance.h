#pragma once

#include <QVector2D>
#include <polyclipping/clipper.hpp>

#include <vector>

// Collision avoidance on footprints: convex hulls of models seen from above, in
// millimetres (ConvexHull2D), pushed apart along x or y until they keep a gap.

// The polygon in micrometres, each coordinate truncated towards zero.
ClipperLib::Path footprintPath(const std::vector<QVector2D>& polygon);
// The footprint grown by gap (mm) with mitred corners, in micrometres.
ClipperLib::Paths grownFootprint(const std::vector<QVector2D>& footprint, double gap);
// Whether footprint b reaches into grown: they meet in exactly one region (convex
// footprints meet in at most one, so more means a degenerate hull and counts as apart).
bool footprintReaches(const ClipperLib::Paths& grown, const std::vector<QVector2D>& b);
// The signed push along direction that brings b gap clear of a; 0 when it is (or when
// either footprint is empty). Of the two ways out, the shorter; the backward one on a tie.
float pushAlong(const QVector2D& direction, const std::vector<QVector2D>& a, const std::vector<QVector2D>& b,
                float gap);
// The push that moves b clear of a along x or y, whichever is shorter (x on a tie); zero
// when they are apart in either direction.
QVector2D pushApart(const std::vector<QVector2D>& a, const std::vector<QVector2D>& b, float gap);
