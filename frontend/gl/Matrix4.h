#pragma once
// A 4x4 matrix in OpenGL's column-major layout, for the renderer's model, view and projection
// transforms. The world is left-handed (x right, y up, z forward) and so is view space: the
// camera looks along +z, and the projection maps the depth range to OpenGL's -1..1.
#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace frontend {

struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int column) { return m[size_t(column * 4 + row)]; }
    float at(int row, int column) const { return m[size_t(column * 4 + row)]; }
    const float* data() const { return m.data(); }

    static Matrix4 Identity() { return {}; }
    static Matrix4 Translation(engine::Vector3 t);
    static Matrix4 Rotation(engine::Quaternion q);
    static Matrix4 Scale(engine::Vector3 s);
    // Position, rotation, then scale applied first (a transform's local-to-world matrix).
    static Matrix4 TRS(engine::Vector3 t, engine::Quaternion q, engine::Vector3 s);
    // The inverse of a camera's pose: world to view space.
    static Matrix4 View(engine::Vector3 position, engine::Quaternion rotation);
    static Matrix4 Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);
    // Screen-style projection: x from left to right, y from bottom to top.
    static Matrix4 Orthographic(float left, float right, float bottom, float top);

    engine::Vector3 TransformPoint(engine::Vector3 p) const;  // with the perspective divide
};

Matrix4 operator*(const Matrix4& a, const Matrix4& b);

}  // namespace frontend
