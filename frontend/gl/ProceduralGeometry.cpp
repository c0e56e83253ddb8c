/*
 * Generates faceted meshes by working out corner points from angles, noise or terrain heights and
 * handing them in threes to AddFacet, which settles winding and normal. Callers may therefore list
 * a facet's corners in either order, but must supply a direction that lies on its outer side. The
 * rock is shaped freely and then stretched into the unit box by FitUnitBox; the other shapes are
 * emitted directly in their final coordinates.
 */
#include "frontend/gl/ProceduralGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/TerrainSurface.h"
#include "engine/math/ValueNoise.h"

namespace frontend {
namespace {

constexpr float kPi = engine::Mathf::PI;

void Point(float out[3], float x, float y, float z) {
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

// Stretches the mesh so that it fills the unit box exactly (x and z -0.5..0.5, y -0.5..0.5);
// the facets' normals follow the stretch.
void FitUnitBox(PrimitiveGeometry& g) {
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    for (const auto& v : g.vertices)
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], v.position[k]);
            hi[k] = std::max(hi[k], v.position[k]);
        }
    float scale[3];
    // An axis on which all points agree keeps scale 1 instead of dividing by zero.
    for (int k = 0; k < 3; ++k) scale[k] = hi[k] > lo[k] ? 1 / (hi[k] - lo[k]) : 1;
    for (auto& v : g.vertices) {
        float length = 0;
        for (int k = 0; k < 3; ++k) {
            v.position[k] = (v.position[k] - lo[k]) * scale[k] - 0.5f;
            // Normals take the inverse of the positions' scale, which keeps them at right angles
            // to the stretched facet. If y is doubled, the normal's y is halved before it is
            // brought back to length 1.
            v.normal[k] /= scale[k];
            length += v.normal[k] * v.normal[k];
        }
        length = std::sqrt(length);
        if (length > 0)
            for (float& n : v.normal) n /= length;
    }
}

}  // namespace

// Adds three new vertices or, for a degenerate facet, none, so the vertex count cannot be relied
// on from the number of calls. Only the side on which `outward` lies matters, not its length or
// exact angle.
void ProceduralGeometry::AddFacet(PrimitiveGeometry& g, const float a[3], const float b[3], const float c[3], const float outward[3]) {
    const float ab[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, ac[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    float n[3] = {ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2], ab[0] * ac[1] - ab[1] * ac[0]};
    const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (length < 1e-12f) return;  // a sliver that covers no pixel
    // In this left-handed world a counter-clockwise facet's cross product points inwards.
    const bool flip = n[0] * outward[0] + n[1] * outward[1] + n[2] * outward[2] > 0;
    // For a = (0,0,0), b = (1,0,0), c = (0,0,1) and outward up, the cross product is (0,-1,0): the
    // order is kept and the normal negated to (0,1,0). With b and c exchanged the product already
    // points up, so the sign stays and the two corners are swapped back.
    const float sign = flip ? 1.0f : -1.0f;
    for (float& k : n) k = sign * k / length;
    const auto base = std::uint32_t(g.vertices.size());
    for (const float* p : {a, flip ? c : b, flip ? b : c}) g.vertices.push_back({{p[0], p[1], p[2]}, {n[0], n[1], n[2]}});
    g.indices.insert(g.indices.end(), {base, base + 1, base + 2});
}

PrimitiveGeometry ProceduralGeometry::Terrain(int seed) {
    PrimitiveGeometry g;
    const int n = kTerrainCells;
    // One height per grid corner, one more than the cells each way. Neighbouring cells read the
    // same value, so their edges meet without cracks.
    std::vector<float> heights(size_t((n + 1) * (n + 1)));
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) heights[size_t(j * (n + 1) + i)] = engine::TerrainSurface::CornerHeight(i, j, seed);
    const float up[3] = {0, 1, 0};
    const auto corner = [&](float out[3], int i, int j) {
        Point(out, engine::TerrainSurface::GridLine(i), heights[size_t(j * (n + 1) + i)], engine::TerrainSurface::GridLine(j));
    };
    // Two facets of three vertices for each cell.
    g.vertices.reserve(size_t(n * n * 6));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            float a[3], b[3], c[3], d[3];
            corner(a, i, j);
            corner(b, i + 1, j);
            corner(c, i + 1, j + 1);
            corner(d, i, j + 1);
            // Alternate the diagonal so that the facets do not all lean one way.
            if (engine::TerrainSurface::CutsFromFirstCorner(i, j)) {
                // This branch cuts the cell along a-c, the other along b-d. TerrainSurface
                // decides, so the mesh follows the same cut as that surface.
                AddFacet(g, a, b, c, up);
                AddFacet(g, a, c, d, up);
            } else {
                AddFacet(g, a, b, d, up);
                AddFacet(g, b, c, d, up);
            }
        }
    return g;
}

PrimitiveGeometry ProceduralGeometry::Dome(int segments) {
    PrimitiveGeometry g;
    // 8 segments give 2 rings and 16 give 4.
    const int rings = std::max(2, segments / 4);
    const auto point = [&](float out[3], int ring, int s) {
        const float polar = 0.5f * kPi * float(ring) / float(rings);  // 0 at the rim, pi/2 at the top
        const float a = 2 * kPi * float(s) / float(segments);
        // The height runs from -0.5 at the rim to 0.5 at the top while the radius is 0.5, so the
        // dome is twice as tall as a true half sphere and fills the unit box.
        Point(out, 0.5f * std::cos(polar) * std::cos(a), std::sin(polar) - 0.5f, 0.5f * std::cos(polar) * std::sin(a));
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int s = 0; s < segments; ++s) {
            float a[3], b[3], c[3], d[3];
            point(a, ring, s);
            point(b, ring, s + 1);
            point(c, ring + 1, s + 1);
            point(d, ring + 1, s);
            // The sum of two opposite corners, measured from the middle of the flat side: that
            // lies at y = -0.5, so taking it off twice adds 1.
            const float out[3] = {a[0] + c[0], a[1] + c[1] + 1, a[2] + c[2]};
            AddFacet(g, a, b, c, out);
            // In the last ring c and d both sit at the top, so one facet per segment is enough.
            if (ring + 1 < rings) AddFacet(g, a, c, d, out);
        }
    return g;
}

PrimitiveGeometry ProceduralGeometry::Rock(int seed) {
    PrimitiveGeometry g;
    constexpr int kAround = 7, kRings = 4;
    // A coarse sphere with every corner pushed in or out a little; the lowest ring is flattened
    // so that the stone sits on the ground.
    float corners[kRings + 1][kAround][3];
    for (int ring = 0; ring <= kRings; ++ring)
        for (int s = 0; s < kAround; ++s) {
            const float polar = kPi * float(ring) / float(kRings);
            const float twist = (engine::ValueNoise::Hash(ring, s, seed + 7) - 0.5f) * 0.6f;
            // Odd rings are turned by half a step, which staggers the corners of neighbouring
            // rings.
            const float a = 2 * kPi * (float(s) + twist + 0.5f * float(ring % 2)) / float(kAround);
            const float radius = 0.72f + 0.5f * engine::ValueNoise::Hash(s, ring, seed);
            // The top is one point, so the facets around it cannot fold in on each other.
            const float y = ring == kRings ? 0.95f : std::max(-0.25f, -std::cos(polar) * (0.8f + 0.3f * engine::ValueNoise::Hash(ring, s, seed + 3)));
            // With the height noise at 0, rings 0 to 4 get y of about -0.25, -0.25, 0, 0.57 and
            // 0.95. The two lowest rings share one height, and that makes the flat underside.
            Point(corners[ring][s], radius * std::sin(polar) * std::cos(a), y, radius * std::sin(polar) * std::sin(a));
        }
    // Lies inside the stone, between the base at -0.25 and the top at 0.95, so the direction from
    // here to a facet's middle serves as its outward side.
    const float centre[3] = {0, 0.1f, 0};
    for (int ring = 0; ring < kRings; ++ring)
        for (int s = 0; s < kAround; ++s) {
            const float* a = corners[ring][s];
            // The index wraps round because the noise depends on it: a corner computed for s = 7
            // would not match the one for s = 0 and would leave a gap.
            const float* b = corners[ring][(s + 1) % kAround];
            const float* c = corners[ring + 1][(s + 1) % kAround];
            const float* d = corners[ring + 1][s];
            const float outAbc[3] = {(a[0] + b[0] + c[0]) / 3 - centre[0], (a[1] + b[1] + c[1]) / 3 - centre[1], (a[2] + b[2] + c[2]) / 3 - centre[2]};
            const float outAcd[3] = {(a[0] + c[0] + d[0]) / 3 - centre[0], (a[1] + c[1] + d[1]) / 3 - centre[1], (a[2] + c[2] + d[2]) / 3 - centre[2]};
            AddFacet(g, a, b, c, outAbc);
            AddFacet(g, a, c, d, outAcd);
        }
    // Has to come last, since it needs the extent of all the vertices. It also brings the flat
    // underside to y = -0.5.
    FitUnitBox(g);
    return g;
}

PrimitiveGeometry ProceduralGeometry::Cone(int segments) {
    PrimitiveGeometry g;
    const float apex[3] = {0, 0.5f, 0}, bottom[3] = {0, -0.5f, 0}, down[3] = {0, -1, 0};
    for (int s = 0; s < segments; ++s) {
        const float a0 = 2 * kPi * float(s) / float(segments), a1 = 2 * kPi * float(s + 1) / float(segments);
        float a[3], b[3];
        Point(a, 0.5f * std::cos(a0), -0.5f, 0.5f * std::sin(a0));
        Point(b, 0.5f * std::cos(a1), -0.5f, 0.5f * std::sin(a1));
        // Not the exact normal of the slope: the sum of the two rim points leads away from the
        // axis and 0.25 tilts it upwards, which is enough for AddFacet to choose the side.
        const float out[3] = {a[0] + b[0], 0.25f, a[2] + b[2]};
        AddFacet(g, a, b, apex, out);
        // The base has its own vertices facing down, so the rim stays a hard edge.
        AddFacet(g, bottom, b, a, down);
    }
    return g;
}

PrimitiveGeometry ProceduralGeometry::Disc(int segments) {
    PrimitiveGeometry g;
    // A middle disc and a ring round it: the renderer fades the ring out towards the rim, and
    // its colours are worked out at the corners, so the fade needs corners where it begins.
    const float centre[3] = {0, 0, 0}, up[3] = {0, 1, 0};
    for (int s = 0; s < segments; ++s) {
        const float a0 = 2 * kPi * float(s) / float(segments), a1 = 2 * kPi * float(s + 1) / float(segments);
        float inner0[3], inner1[3], outer0[3], outer1[3];
        Point(inner0, kDiscInner * std::cos(a0), 0, kDiscInner * std::sin(a0));
        Point(inner1, kDiscInner * std::cos(a1), 0, kDiscInner * std::sin(a1));
        Point(outer0, 0.5f * std::cos(a0), 0, 0.5f * std::sin(a0));
        Point(outer1, 0.5f * std::cos(a1), 0, 0.5f * std::sin(a1));
        AddFacet(g, centre, inner0, inner1, up);
        // The ring's four-sided piece is cut along inner0-outer1, so a segment takes three facets
        // in all: 16 segments make 48 facets and 144 vertices.
        AddFacet(g, inner0, outer0, outer1, up);
        AddFacet(g, inner0, outer1, inner1, up);
    }
    return g;
}

}  // namespace frontend
