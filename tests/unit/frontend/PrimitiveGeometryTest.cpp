#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "frontend/gl/PrimitiveGeometry.h"
#include "frontend/render/SceneRenderer.h"

using engine::PrimitiveKind;
using engine::Vector3;
using frontend::PrimitiveGeometry;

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
};

class PrimitiveShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveShapes, FitTheUnitBoxWithOutwardFrontFaces) {
    const PrimitiveGeometry g = PrimitiveGeometry::Build(GetParam().kind, GetParam().capsuleHeight, GetParam().segments);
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
    EXPECT_NEAR(hi.y, GetParam().kind == PrimitiveKind::Plane ? 0.0f : 0.5f, 1e-4f);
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
                                         ShapeCase{"MiddleCapsule", PrimitiveKind::Capsule, 3, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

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
