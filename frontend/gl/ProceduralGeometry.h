#pragma once
// The procedural meshes of the low-poly look, built on the CPU like PrimitiveGeometry (whose
// conventions they keep: outward normals, counter-clockwise front faces). Every facet has its
// own three vertices and its own normal, so the shapes come out flat-shaded.
//   Terrain  the unit square on y = 0, flat in its middle (hollows of at most kHollow) and
//            rising from about a third of the way out to hills of height at most 1 at the rim
//   Dome     a half sphere on its flat side, filling the unit box
//   Rock     a lumpy stone filling the unit box, flat underneath
//   Cone     point up, filling the unit box
//   Disc     the unit circle on y = 0 facing up, in a middle disc of radius kDiscInner and a
//            ring round it
// `seed` (0-255) picks the terrain's hills and the rock's lumps; the same seed gives the same
// mesh.
#include <cstdint>

#include "frontend/gl/PrimitiveGeometry.h"

namespace frontend {

class ProceduralGeometry {
public:
    static constexpr int kTerrainCells = 56;  // across each side
    static constexpr float kHollow = 0.004f;
    static constexpr float kDiscInner = 0.2f;

    static PrimitiveGeometry Terrain(int seed);
    static PrimitiveGeometry Dome(int segments);
    static PrimitiveGeometry Rock(int seed);
    static PrimitiveGeometry Cone(int segments);
    static PrimitiveGeometry Disc(int segments);

    // The terrain's height at (u, v) of the unit square, -0.5..0.5 each.
    static float TerrainHeight(float u, float v, int seed);

private:
    // One flat facet; its winding is chosen so that it faces `outward`.
    static void AddFacet(PrimitiveGeometry& g, const float a[3], const float b[3], const float c[3], const float outward[3]);
};

}  // namespace frontend
