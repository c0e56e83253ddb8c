/*
 * Builds, combines, blends and reads rotations. Direction and axis vectors are normalised on
 * entry, and those of zero length lead to identity. LookRotation goes through FromBasis, or
 * through FromToRotation when the up vector yields no sideways axis; Slerp and RotateTowards hand
 * over to SlerpUnclamped. The interpolations normalise their result but the product does not, so
 * rounding errors build up over a long chain of products until the caller normalises.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <ostream>

namespace engine {
namespace {

// In terms of the dot product of two unit quaternions this is a turn of about 0.16 degrees:
// smaller differences count as equal in == and as 0 in Angle.
constexpr float kDotTolerance = 1e-6f;

Quaternion Scaled(Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Quaternion Negated(Quaternion q) { return Scaled(q, -1.0f); }
Quaternion Added(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// Rotation matrix with the given (orthonormal) columns as a quaternion.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    // Each branch first solves one component and divides by four times its value, so the branch is
    // chosen to keep that component away from zero. Half a turn about y has the diagonal (-1, 1,
    // -1) and trace -1, so the m11 branch runs: s = 4 and y = 1.
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

float WrapDegrees(float degrees) {
    // fmod keeps the sign, so -90 stays -90 and is then lifted to 270.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative angle plus 360 rounds to exactly 360 in float; returning 0 keeps the result
    // below 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::zero) return identity;
    // A quaternion stores the half angle: 90 degrees about up gives (0, 0.707, 0, 0.707).
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, Vector3::up) * AngleAxis(xDegrees, Vector3::right) *
           AngleAxis(zDegrees, Vector3::forward);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 z = forward.Normalized();
    if (z == Vector3::zero) return identity;
    // The order of the operands matters: up cross forward is right, while the reverse would mirror
    // the basis.
    const Vector3 x = Vector3::Cross(upwards, z).Normalized();
    // With `upwards` along `forward` any up will do: take the shortest turn from forward.
    if (x == Vector3::zero) return FromToRotation(Vector3::forward, z);
    // z and x are perpendicular unit vectors, so their cross product is already of unit length.
    return FromBasis(x, Vector3::Cross(z, x), z);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    const float cosine = Vector3::Dot(a, b);
    // Near -1 both the cross product and 1 + cosine vanish, and the general formula below would
    // have no axis left.
    if (cosine < -1.0f + kDotTolerance) {
        // Opposite directions: half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        // When `from` lies along right, the first cross product is almost zero, so up serves
        // instead.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 axis = Vector3::Cross(a, b);
    // The sine in the cross product and 1 + cosine stand in the ratio of sine to cosine of the
    // half angle, so normalising is enough and no trigonometric call is needed. At 90 degrees both
    // are 1, which gives 0.707 each.
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.Normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    // b and -b are the same rotation; the one with the positive dot product lies on the shorter
    // arc.
    if (cosine < 0.0f) {
        b = Negated(b);
        cosine = -cosine;
    }
    // For nearly equal rotations sinTheta approaches 0 and the weights below would divide by it,
    // so blend linearly.
    if (cosine > 1.0f - kDotTolerance) return Added(a, Scaled(Added(b, Negated(a)), t)).Normalized();
    const float theta = std::acos(Mathf::Min(cosine, 1.0f));
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Added(Scaled(a, wa), Scaled(b, wb)).Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.0f) b = Negated(b);
    return Added(Scaled(a, 1.0f - t), Scaled(b, t)).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Angle returns 0 for nearly equal rotations, which would make the division below fail; it
    // also makes the last step land exactly on `to`.
    if (angle == 0.0f) return to;
    // The share of the arc to cover: 30 of 90 degrees gives t = 1/3, and the limit of 1 prevents
    // overshoot.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqrNorm = Dot(q, q);
    if (sqrNorm == 0.0f) return identity;
    // The conjugate alone inverts a unit quaternion; dividing by the squared length makes it hold
    // for other lengths too.
    return Scaled({-q.x, -q.y, -q.z, q.w}, 1.0f / sqrNorm);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q alike, and the limit keeps rounding above 1 out of acos,
    // which would return NaN.
    const float cosine = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    return cosine > 1.0f - kDotTolerance ? 0.0f : std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length < Mathf::Epsilon ? identity : Scaled(*this, 1.0f / length);
}

Vector3 Quaternion::eulerAngles() const {
    // Entries of the rotation matrix R = Ry * Rx * Rz that the three angles can be read from.
    const Quaternion q = Normalized();
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    // atan2 of sine and cosine stays precise near +-90 degrees, where asin does not.
    const float cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    // m12 is minus the sine of the pitch and cosPitch is not negative, so pitch lies in -90..90; a
    // pitch of -30 is returned as 330.
    const float pitch = std::atan2(-m12, cosPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (cosPitch > 1e-4f) {
        yaw = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis; put it all in yaw.
        yaw = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    }
    return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(yaw * Mathf::Rad2Deg), WrapDegrees(roll * Mathf::Rad2Deg)};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion rotation, Vector3 point) {
    const Vector3 axis{rotation.x, rotation.y, rotation.z};
    // The expanded form of q * point * inverse(q) with two cross products; it holds for a unit
    // quaternion, and nothing here normalises.
    const Vector3 t = Vector3::Cross(axis, point) * 2.0f;
    return point + t * rotation.w + Vector3::Cross(axis, t);
}

bool operator==(Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) > 1.0f - kDotTolerance; }

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
