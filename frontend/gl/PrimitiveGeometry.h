#pragma once
// Vertex data of the primitive shapes, built on the CPU (and so testable without a GPU).
// Every shape fits the unit box -0.5..0.5 centred on the origin, standing along y, with
// outward normals and counter-clockwise front faces seen from outside in a left-handed
// world viewed through Matrix4's projection. The plane lies on y = 0 facing up. The kinds
// beyond the plane are ProceduralGeometry's.
#include <cstdint>
#include <vector>

#include "engine/graphics/PrimitiveKind.h"

namespace frontend {

struct PrimitiveGeometry {
    struct Vertex {
        float position[3];
        float normal[3];
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // Round shapes are cut into `segments` around y (a multiple of 4, at least 8) and about
    // three quarters as many rings from pole to pole: fewer for shapes seen small on screen.
    static constexpr int kMostSegments = 16;
    static constexpr int kFewestSegments = 8;

    // `capsuleHeight` is the capsule's height in diameters (at least 1, a sphere); `seed`
    // picks the rock or the terrain (ProceduralGeometry).
    static PrimitiveGeometry Build(engine::PrimitiveKind kind, float capsuleHeight = 2.0f, int segments = kMostSegments, int seed = 0);

private:
    static PrimitiveGeometry Box();
    static PrimitiveGeometry Plane();
    static PrimitiveGeometry Cylinder(int segments);
    // A sphere split at its equator, the halves moved apart by `stretch` (0 gives a sphere),
    // the gap closed by a side wall; the whole scaled to fit the unit box.
    static PrimitiveGeometry Capsule(float heightInDiameters, int segments);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
};

}  // namespace frontend
