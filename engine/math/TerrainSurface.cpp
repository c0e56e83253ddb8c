/*
 * Gives the height of the faceted ground by sampling a smooth height function at the grid corners
 * and interpolating flat triangles between them. Height finds the cell under (u, v), fetches its
 * four corners and picks the triangle. A mesh matches it only if it uses the same corners and the
 * same diagonals.
 */
#include "engine/math/TerrainSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/math/ValueNoise.h"

namespace engine {
namespace {

float Smooth(float t) { return t * t * (3 - 2 * t); }

float SmoothStep(float from, float to, float x) { return Smooth(std::clamp((x - from) / (to - from), 0.0f, 1.0f)); }

}  // namespace

float TerrainSurface::SmoothHeight(float u, float v, int seed) {
    const float r = std::sqrt(u * u + v * v);
    // 0 up to a radius of 0.16, 1 from 0.46 on, and 0.5 halfway at 0.31.
    const float rise = SmoothStep(0.16f, 0.46f, r);
    const float hills = ValueNoise::Layered(u * 7 + 11, v * 7 + 5, seed);
    const float ripples = ValueNoise::Layered(u * 30, v * 30, seed + 101);
    // At rise 0 only the ripples remain, taken below zero; at rise 1 only the hills.
    return rise * (0.1f + 0.9f * hills) - (1 - rise) * kHollow * ripples;
}

float TerrainSurface::CornerHeight(int i, int j, int seed) {
    return std::min(1.0f, SmoothHeight(GridLine(i), GridLine(j), seed));
}

float TerrainSurface::Height(float u, float v, int seed) {
    const float x = std::clamp(u + 0.5f, 0.0f, 1.0f) * float(kCells), z = std::clamp(v + 0.5f, 0.0f, 1.0f) * float(kCells);
    // At u = 0.5 x is 56, past the last cell; the limit keeps i at 55, and s becomes 1.
    const int i = std::min(kCells - 1, int(x)), j = std::min(kCells - 1, int(z));
    const float s = x - float(i), t = z - float(j);  // 0..1 across the cell
    // Corners run around the cell from (i, j). Both triangle formulas agree along the diagonal, so
    // the height has no step there.
    const float a = CornerHeight(i, j, seed), b = CornerHeight(i + 1, j, seed);
    const float c = CornerHeight(i + 1, j + 1, seed), d = CornerHeight(i, j + 1, seed);
    if (CutsFromFirstCorner(i, j))  // triangles a-b-c (below the diagonal) and a-c-d
        return s >= t ? a + (b - a) * s + (c - b) * t : a + (c - d) * s + (d - a) * t;
    // Triangles a-b-d (s + t <= 1) and b-c-d.
    return s + t <= 1 ? a + (b - a) * s + (d - a) * t : c + (d - c) * (1 - s) + (b - c) * (1 - t);
}

}  // namespace engine
