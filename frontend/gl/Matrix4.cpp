/*
 * Builds and combines transforms that act on column vectors, so in a product the right-hand matrix
 * applies first. Most factories start from the identity a new Matrix4 holds and overwrite only the
 * entries that differ; TRS and View are products of those simpler matrices.
 */
#include "frontend/gl/Matrix4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace frontend {

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.at(row, k) * b.at(k, col);
            r.at(row, col) = sum;
        }
    return r;
}

Matrix4 Matrix4::Translation(engine::Vector3 t) {
    Matrix4 r;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Matrix4 Matrix4::Rotation(engine::Quaternion q) {
    // The columns are the rotated axes.
    const engine::Vector3 axes[3] = {q * engine::Vector3::right, q * engine::Vector3::up, q * engine::Vector3::forward};
    Matrix4 r;
    for (int col = 0; col < 3; ++col) {
        r.at(0, col) = axes[col].x;
        r.at(1, col) = axes[col].y;
        r.at(2, col) = axes[col].z;
    }
    return r;
}

Matrix4 Matrix4::Scale(engine::Vector3 s) {
    Matrix4 r;
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

Matrix4 Matrix4::TRS(engine::Vector3 t, engine::Quaternion q, engine::Vector3 s) {
    return Translation(t) * Rotation(q) * Scale(s);
}

Matrix4 Matrix4::View(engine::Vector3 position, engine::Quaternion rotation) {
    // Undoing a pose reverses its order: the world is first moved by -position, then turned back.
    // An unrotated camera at (0, 0, -5) sees the world origin at z = 5.
    const engine::Quaternion inverse = engine::Quaternion::Inverse(rotation);
    return Rotation(inverse) * Translation(-position);
}

Matrix4 Matrix4::Perspective(float fovDegrees, float aspect, float n, float f) {
    const float focal = 1.0f / std::tan(fovDegrees * engine::Mathf::Deg2Rad * 0.5f);
    Matrix4 r;
    // The identity's 1 in the last corner has to go, or it would be added to w.
    r.m.fill(0);
    r.at(0, 0) = focal / aspect;
    r.at(1, 1) = focal;
    // With n = 1 and f = 3 these two entries are 2 and -3: depth 1 gives (2 - 3) / 1 = -1 and
    // depth 3 gives (6 - 3) / 3 = 1.
    r.at(2, 2) = (f + n) / (f - n);
    r.at(2, 3) = -2.0f * f * n / (f - n);
    r.at(3, 2) = 1.0f;  // w = view-space depth (the camera looks along +z)
    return r;
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top) {
    Matrix4 r;
    // With left 0 and right 800, x = 0 lands on -1 and x = 800 on 1. Passing a bottom larger than
    // top makes y run downwards. Opposite edges must differ, as their distance is a divisor.
    r.at(0, 0) = 2.0f / (right - left);
    r.at(1, 1) = 2.0f / (top - bottom);
    r.at(2, 2) = -1.0f;
    r.at(0, 3) = -(right + left) / (right - left);
    r.at(1, 3) = -(top + bottom) / (top - bottom);
    return r;
}

engine::Vector3 Matrix4::TransformPoint(engine::Vector3 p) const {
    float out[4];
    for (int row = 0; row < 4; ++row) out[row] = at(row, 0) * p.x + at(row, 1) * p.y + at(row, 2) * p.z + at(row, 3);
    // A point in the camera's own plane has w = 0 and is left undivided, which avoids infinities.
    const float w = out[3] != 0 ? out[3] : 1.0f;
    return {out[0] / w, out[1] / w, out[2] / w};
}

}  // namespace frontend
