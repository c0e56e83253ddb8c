#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "frontend/gl/MeshLibrary.h"
#include "frontend/gl/PrimitiveGeometry.h"
#include "frontend/gl/ProceduralGeometry.h"
#include "frontend/render/SceneRenderer.h"

using engine::PrimitiveKind;
using engine::Vector3;
using frontend::PrimitiveGeometry;
using frontend::ProceduralGeometry;

namespace {

Vector3 At(const PrimitiveGeometry& g, uint32_t i) {
    const auto& p = g.vertices[i].position;
    return {p[0], p[1], p[2]};
}
Vector3 NormalAt(const PrimitiveGeometry& g, uint32_t i) {
    const auto& n = g.vertices[i].normal;
    return {n[0], n[1], n[2]};
}

struct ShapeCase {
    const char* name;
    PrimitiveKind kind;
    float capsuleHeight;
    int segments = PrimitiveGeometry::kMostSegments;
    int seed = 0;
};

bool LiesFlat(PrimitiveKind kind) { return kind == PrimitiveKind::Plane || kind == PrimitiveKind::Disc; }

class PrimitiveShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveShapes, FitTheUnitBoxWithOutwardFrontFaces) {
    const PrimitiveGeometry g = PrimitiveGeometry::Build(GetParam().kind, GetParam().capsuleHeight, GetParam().segments, GetParam().seed);
    ASSERT_FALSE(g.indices.empty());
    ASSERT_EQ(g.indices.size() % 3, 0u);
    Vector3 lo{1, 1, 1}, hi{-1, -1, -1};
    for (const auto& v : g.vertices)
        for (int k = 0; k < 3; ++k) {
            (&lo.x)[k] = std::min((&lo.x)[k], v.position[k]);
            (&hi.x)[k] = std::max((&hi.x)[k], v.position[k]);
        }
    EXPECT_NEAR(lo.x, -0.5f, 1e-4f);
    EXPECT_NEAR(hi.x, 0.5f, 1e-4f);
    EXPECT_NEAR(lo.z, -0.5f, 1e-3f);
    EXPECT_NEAR(hi.z, 0.5f, 1e-3f);
    EXPECT_NEAR(hi.y, LiesFlat(GetParam().kind) ? 0.0f : 0.5f, 1e-4f);
    EXPECT_NEAR(lo.y, LiesFlat(GetParam().kind) ? 0.0f : -0.5f, 1e-4f);
    // The middle of the shape, for the round ones: every facet must face away from it.
    Vector3 middle{0, LiesFlat(GetParam().kind) ? -1.0f : 0.0f, 0};
    if (GetParam().kind == PrimitiveKind::Dome) middle.y = -0.5f;
    size_t faces = 0;
    for (size_t t = 0; t < g.indices.size(); t += 3) {
        const Vector3 a = At(g, g.indices[t]), b = At(g, g.indices[t + 1]), c = At(g, g.indices[t + 2]);
        const Vector3 cross = Vector3::Cross(b - a, c - a);
        if (cross.SqrMagnitude() < 1e-12f) continue;  // the pole's degenerate triangles
        ++faces;
        const Vector3 normal = NormalAt(g, g.indices[t]) + NormalAt(g, g.indices[t + 1]) + NormalAt(g, g.indices[t + 2]);
        // Counter-clockwise for a viewer outside, in a left-handed world: the cross product
        // points into the shape, against the outward normal.
        EXPECT_LT(Vector3::Dot(cross, normal), 0) << "triangle " << t / 3;
        if (GetParam().kind != PrimitiveKind::Box && GetParam().kind != PrimitiveKind::Capsule) {
            EXPECT_GT(Vector3::Dot(normal, (a + b + c) * (1.0f / 3) - middle), 0) << "triangle " << t / 3 << " faces inwards";
        }
    }
    EXPECT_GT(faces, 0u);
}

INSTANTIATE_TEST_SUITE_P(Frontend, PrimitiveShapes,
                         testing::Values(ShapeCase{"Box", PrimitiveKind::Box, 2}, ShapeCase{"Sphere", PrimitiveKind::Sphere, 2},
                                         ShapeCase{"Cylinder", PrimitiveKind::Cylinder, 2},
                                         ShapeCase{"Capsule", PrimitiveKind::Capsule, 2},
                                         ShapeCase{"TallCapsule", PrimitiveKind::Capsule, 4.5f},
                                         ShapeCase{"Plane", PrimitiveKind::Plane, 2},
                                         ShapeCase{"SmallSphere", PrimitiveKind::Sphere, 2, 8},
                                         ShapeCase{"SmallCylinder", PrimitiveKind::Cylinder, 2, 8},
                                         ShapeCase{"MiddleCapsule", PrimitiveKind::Capsule, 3, 12},
                                         ShapeCase{"Dome", PrimitiveKind::Dome, 2}, ShapeCase{"SmallDome", PrimitiveKind::Dome, 2, 8},
                                         ShapeCase{"Cone", PrimitiveKind::Cone, 2}, ShapeCase{"Disc", PrimitiveKind::Disc, 2, 12},
                                         ShapeCase{"Rock", PrimitiveKind::Rock, 2, 16, 0},
                                         ShapeCase{"OtherRock", PrimitiveKind::Rock, 2, 16, 77},
                                         ShapeCase{"LastRock", PrimitiveKind::Rock, 2, 16, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

// The vertex positions of a mesh, in order, to tell two meshes apart.
std::vector<float> PositionsOf(const PrimitiveGeometry& g) {
    std::vector<float> out;
    for (const auto& v : g.vertices) out.insert(out.end(), v.position, v.position + 3);
    return out;
}

TEST(ProceduralGeometry, TerrainIsFlatInTheMiddleWithHillsTowardsTheRim) {
    for (int seed : {0, 7, 200}) {
        const PrimitiveGeometry g = PrimitiveGeometry::Build(PrimitiveKind::Terrain, 2, 16, seed);
        ASSERT_EQ(g.indices.size(), size_t(ProceduralGeometry::kTerrainCells * ProceduralGeometry::kTerrainCells * 6)) << seed;
        float highestInMiddle = -1, lowestInMiddle = 1, highest = 0;
        for (const auto& v : g.vertices) {
            const float x = v.position[0], y = v.position[1], z = v.position[2];
            EXPECT_LE(std::fabs(x), 0.5f + 1e-5f);
            EXPECT_LE(std::fabs(z), 0.5f + 1e-5f);
            EXPECT_LE(y, 1.0f);
            EXPECT_GT(v.normal[1], 0) << "every facet faces up";
            highest = std::max(highest, y);
            if (std::sqrt(x * x + z * z) < 0.15f) {
                highestInMiddle = std::max(highestInMiddle, y);
                lowestInMiddle = std::min(lowestInMiddle, y);
            }
        }
        // Where the robot drives the ground stays at the floor's level or just below it, so the
        // flat collider under it is where the wheels touch; the hills rise far out.
        EXPECT_LE(highestInMiddle, 0.0f) << seed;
        EXPECT_GE(lowestInMiddle, -ProceduralGeometry::kHollow) << seed;
        EXPECT_GT(highest, 0.3f) << seed;
    }
}

TEST(ProceduralGeometry, TheSeedPicksTheShapeAndTheSameSeedTheSameShape) {
    for (PrimitiveKind kind : {PrimitiveKind::Terrain, PrimitiveKind::Rock}) {
        const auto first = PositionsOf(PrimitiveGeometry::Build(kind, 2, 16, 3));
        EXPECT_EQ(PositionsOf(PrimitiveGeometry::Build(kind, 2, 16, 3)), first);
        EXPECT_NE(PositionsOf(PrimitiveGeometry::Build(kind, 2, 16, 4)), first);
    }
}

TEST(ProceduralGeometry, EveryFacetIsFlatShaded) {
    // Three vertices of their own per facet, all with the facet's normal: the low-poly look.
    for (PrimitiveKind kind : {PrimitiveKind::Terrain, PrimitiveKind::Dome, PrimitiveKind::Rock, PrimitiveKind::Cone}) {
        const PrimitiveGeometry g = PrimitiveGeometry::Build(kind, 2, 12, 9);
        ASSERT_EQ(g.vertices.size(), g.indices.size());
        for (size_t t = 0; t < g.indices.size(); t += 3)
            for (int k = 0; k < 3; ++k) {
                ASSERT_EQ(g.indices[t + k], t + k);
                EXPECT_EQ(g.vertices[t].normal[k], g.vertices[t + 1].normal[k]);
                EXPECT_EQ(g.vertices[t].normal[k], g.vertices[t + 2].normal[k]);
            }
    }
}

TEST(MeshLibrary, KeysTellEveryKindAndEveryRockApart) {
    using frontend::MeshLibrary;
    for (int k = 0; k <= int(PrimitiveKind::Disc); ++k)
        EXPECT_EQ(MeshLibrary::KindOf(MeshLibrary::KeyOf(PrimitiveKind(k), 2, 12, 5)), PrimitiveKind(k)) << k;
    EXPECT_NE(MeshLibrary::KeyOf(PrimitiveKind::Rock, 2, 16, 1), MeshLibrary::KeyOf(PrimitiveKind::Rock, 2, 16, 2));
    EXPECT_NE(MeshLibrary::KeyOf(PrimitiveKind::Terrain, 2, 16, 1), MeshLibrary::KeyOf(PrimitiveKind::Terrain, 2, 16, 2));
    // A seed means nothing to the other shapes, so it must not split their batches.
    EXPECT_EQ(MeshLibrary::KeyOf(PrimitiveKind::Box, 2, 16, 1), MeshLibrary::KeyOf(PrimitiveKind::Box, 2, 16, 2));
    EXPECT_EQ(MeshLibrary::KeyOf(PrimitiveKind::Dome, 2, 16, 1), MeshLibrary::KeyOf(PrimitiveKind::Dome, 2, 16, 2));
    // A damaged kind number draws as a box rather than reading outside the table.
    EXPECT_EQ(MeshLibrary::KindOf(MeshLibrary::KeyOf(PrimitiveKind(42), 2, 16, 0)), PrimitiveKind::Box);
}

TEST(PrimitiveGeometry, CapsuleEndsStayRoundAfterStretching) {
    // Stretched back by its height (in diameters), a capsule's top is a half sphere of radius 0.5.
    const float height = 3.0f;
    const PrimitiveGeometry g = PrimitiveGeometry::Build(PrimitiveKind::Capsule, height);
    for (const auto& v : g.vertices) {
        const float y = v.position[1] * height;
        if (y <= height / 2 - 0.5f + 1e-4f) continue;  // the wall and the lower half
        const float centre = height / 2 - 0.5f;
        const float r = std::sqrt(v.position[0] * v.position[0] + (y - centre) * (y - centre) + v.position[2] * v.position[2]);
        EXPECT_NEAR(r, 0.5f, 1e-4f);
    }
}

TEST(PrimitiveGeometry, FewerSegmentsMeanFewerTriangles) {
    size_t previous = 0;
    for (int segments : {8, 12, 16}) {
        const size_t triangles = PrimitiveGeometry::Build(PrimitiveKind::Sphere, 2, segments).indices.size() / 3;
        EXPECT_GT(triangles, previous) << segments;
        previous = triangles;
    }
}

TEST(PrimitiveGeometry, ShapesSeenSmallKeepTheirOutlineWithinAPixel) {
    // A chord of a circle cut in n segments falls radius x (1 - cos(pi / n)) inside it: the
    // renderer takes fewer segments only while that stays under a pixel, and never fewer for a
    // larger shape.
    int previous = PrimitiveGeometry::kFewestSegments;
    for (float radius = 0.5f; radius <= 400; radius *= 1.05f) {
        const int segments = frontend::SceneRenderer::SegmentsFor(radius);
        EXPECT_GE(segments, previous) << radius;
        if (segments < PrimitiveGeometry::kMostSegments) {
            EXPECT_LE(radius * (1 - std::cos(engine::Mathf::PI / float(segments))), 1.0f) << radius << " px, " << segments;
        }
        previous = segments;
    }
    EXPECT_EQ(previous, PrimitiveGeometry::kMostSegments);
}

}  // namespace
