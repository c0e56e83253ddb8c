#include "frontend/gl/PrimitiveGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "frontend/gl/ProceduralGeometry.h"

namespace frontend {
namespace {
// Rings from pole to pole: an even number (the capsule splits at the equator), about three
// quarters of the segments around, so that the facets come out roughly square.
int RingsFor(int segments) { return segments * 3 / 8 * 2; }
}  // namespace

void PrimitiveGeometry::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

PrimitiveGeometry PrimitiveGeometry::Build(engine::PrimitiveKind kind, float capsuleHeight, int segments, int seed) {
    segments = std::clamp(segments / 4 * 4, kFewestSegments, kMostSegments);
    switch (kind) {
        case engine::PrimitiveKind::Box: return Box();
        case engine::PrimitiveKind::Sphere: return Capsule(1.0f, segments);
        case engine::PrimitiveKind::Cylinder: return Cylinder(segments);
        case engine::PrimitiveKind::Capsule: return Capsule(capsuleHeight, segments);
        case engine::PrimitiveKind::Plane: return Plane();
        case engine::PrimitiveKind::Terrain: return ProceduralGeometry::Terrain(seed);
        case engine::PrimitiveKind::Dome: return ProceduralGeometry::Dome(segments);
        case engine::PrimitiveKind::Rock: return ProceduralGeometry::Rock(seed);
        case engine::PrimitiveKind::Cone: return ProceduralGeometry::Cone(segments);
        case engine::PrimitiveKind::Disc: return ProceduralGeometry::Disc(segments);
    }
    return Box();
}

PrimitiveGeometry PrimitiveGeometry::Box() {
    PrimitiveGeometry g;
    // Each face: its normal and two in-face axes u, v that a viewer outside sees as right and
    // up (so u x v points into the face, left-handed), so corners listed as (-u,-v) (u,-v)
    // (u,v) (-u,v) wind counter-clockwise for that viewer.
    const float faces[6][3][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& face : faces) {
        const auto base = std::uint32_t(g.vertices.size());
        for (const auto& c : corners) {
            Vertex v{};
            for (int k = 0; k < 3; ++k) {
                v.position[k] = 0.5f * (face[0][k] + c[0] * face[1][k] + c[1] * face[2][k]);
                v.normal[k] = face[0][k];
            }
            g.vertices.push_back(v);
        }
        g.AddQuad(base, base + 1, base + 2, base + 3);
    }
    return g;
}

PrimitiveGeometry PrimitiveGeometry::Plane() {
    PrimitiveGeometry g;
    // Seen from above (+y), with x right and z forward (away), counter-clockwise is x, then z.
    const float corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const auto& c : corners) g.vertices.push_back({{c[0], 0, c[1]}, {0, 1, 0}});
    g.AddQuad(0, 1, 2, 3);
    return g;
}

PrimitiveGeometry PrimitiveGeometry::Cylinder(int segments) {
    PrimitiveGeometry g;
    const auto count = std::uint32_t(segments);
    const auto ring = [&](float y, bool side) {
        const auto base = std::uint32_t(g.vertices.size());
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * engine::Mathf::PI * float(s) / float(segments);
            const float x = std::cos(a), z = std::sin(a);
            g.vertices.push_back({{0.5f * x, y, 0.5f * z}, {side ? x : 0, side ? 0 : (y > 0 ? 1.0f : -1.0f), side ? z : 0}});
        }
        return base;
    };
    const std::uint32_t bottom = ring(-0.5f, true), top = ring(0.5f, true);
    for (std::uint32_t s = 0; s < count; ++s) g.AddQuad(bottom + s, bottom + s + 1, top + s + 1, top + s);
    for (float y : {-0.5f, 0.5f}) {
        const std::uint32_t rim = ring(y, false);
        const auto centre = std::uint32_t(g.vertices.size());
        g.vertices.push_back({{0, y, 0}, {0, y > 0 ? 1.0f : -1.0f, 0}});
        for (std::uint32_t s = 0; s < count; ++s)
            if (y > 0) g.indices.insert(g.indices.end(), {centre, rim + s, rim + s + 1});
            else g.indices.insert(g.indices.end(), {centre, rim + s + 1, rim + s});
    }
    return g;
}

PrimitiveGeometry PrimitiveGeometry::Capsule(float heightInDiameters, int segments) {
    PrimitiveGeometry g;
    const int rings = RingsFor(segments);
    const float height = std::max(1.0f, heightInDiameters);
    // In units of the final box: x and z span 1, y spans 1 as well after dividing by height.
    const float radius = 0.5f, halfStretch = (height - 1.0f) * 0.5f;
    for (int r = 0; r <= rings + 1; ++r) {
        // Rings 0..rings/2 are the lower half, the rest the upper half (the equator twice).
        const int ringOnSphere = r <= rings / 2 ? r : r - 1;
        const float polar = engine::Mathf::PI * float(ringOnSphere) / float(rings);  // 0 at the bottom pole
        const float ny = -std::cos(polar), ringRadius = std::sin(polar);
        const float offset = r <= rings / 2 ? -halfStretch : halfStretch;
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * engine::Mathf::PI * float(s) / float(segments);
            const float nx = ringRadius * std::cos(a), nz = ringRadius * std::sin(a);
            // The mesh is squashed along y by 1/height and the model matrix stretches it back, so
            // the normal is squashed the opposite way to come out round.
            const float length = std::sqrt(nx * nx + ny * ny * height * height + nz * nz);
            g.vertices.push_back({{radius * nx, (radius * ny + offset) / height, radius * nz},
                                  {nx / length, ny * height / length, nz / length}});
        }
    }
    const auto stride = std::uint32_t(segments + 1);
    for (std::uint32_t r = 0; r <= std::uint32_t(rings); ++r)
        for (std::uint32_t s = 0; s < std::uint32_t(segments); ++s) {
            const std::uint32_t a = r * stride + s, b = (r + 1) * stride + s;
            g.AddQuad(a, a + 1, b + 1, b);
        }
    return g;
}

}  // namespace frontend
