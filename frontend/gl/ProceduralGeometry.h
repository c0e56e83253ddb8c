#pragma once
// The procedural meshes of the low-poly look, built on the CPU like PrimitiveGeometry (whose
// conventions they keep: outward normals, counter-clockwise front faces). Every facet has its
// own three vertices and its own normal, so the shapes come out flat-shaded.
//   Terrain  the ground of engine::TerrainSurface on the unit square, faceted as it describes
//   Dome     a half sphere on its flat side, filling the unit box
//   Rock     a lumpy stone filling the unit box, flat underneath
//   Cone     point up, filling the unit box
//   Disc     the unit circle on y = 0 facing up, in a middle disc of radius kDiscInner and a
//            ring round it
// `seed` (0-255) picks the terrain's hills and the rock's lumps; the same seed gives the same
// mesh.
#include <cstdint>

#include "engine/math/TerrainSurface.h"
#include "frontend/gl/PrimitiveGeometry.h"

namespace frontend {

class ProceduralGeometry {
public:
    static constexpr int kTerrainCells = engine::TerrainSurface::kCells;  // across each side
    static constexpr float kHollow = engine::TerrainSurface::kHollow;
    static constexpr float kDiscInner = 0.2f;

    static PrimitiveGeometry Terrain(int seed);
    static PrimitiveGeometry Dome(int segments);
    static PrimitiveGeometry Rock(int seed);
    static PrimitiveGeometry Cone(int segments);
    static PrimitiveGeometry Disc(int segments);

private:
    // One flat facet; its winding is chosen so that it faces `outward`.
    static void AddFacet(PrimitiveGeometry& g, const float a[3], const float b[3], const float c[3], const float outward[3]);
};

}  // namespace frontend
