/*
 * Computes how deeply two shapes overlap, with the direction that pushes the first out of the
 * second, and where a ray first enters a shape. Round shapes are segments with a radius, and a
 * segment without length acts as a sphere. Penetrate and Raycast choose a routine by shape kind.
 * Routines that pair a box with a round shape or a ray work in the box's own space, where it is
 * centred and axis-aligned, and rotate the normal back at the end.
 */
#include "engine/physics/ShapeTests.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

float Component(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
Vector3 UnitAxis(int axis) { return axis == 0 ? Vector3::right : (axis == 1 ? Vector3::up : Vector3::forward); }

Vector3 ClampToBox(Vector3 p, Vector3 h) {
    return {Mathf::Clamp(p.x, -h.x, h.x), Mathf::Clamp(p.y, -h.y, h.y), Mathf::Clamp(p.z, -h.z, h.z)};
}

// The t in 0..1 where a convex function of t is smallest.
template <typename F>
float MinimiseOnUnitInterval(F f) {
    // Golden section search: the first probes are at about 0.382 and 0.618, and each round keeps
    // 0.618 of the interval. One old probe lands where a new one is needed, so a round calls f
    // only once.
    constexpr float kInvPhi = 0.6180339887f;
    float lo = 0, hi = 1;
    float x1 = hi - kInvPhi * (hi - lo), x2 = lo + kInvPhi * (hi - lo);
    float f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < 40; ++i) {
        // For a convex function the smallest value cannot lie only beyond x2 when f1 is no larger,
        // so that end can be cut off. Ties go to the lower side.
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kInvPhi * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kInvPhi * (hi - lo);
            f2 = f(x2);
        }
    }
    const float mid = (lo + hi) * 0.5f;
    // The ends are worth a look: the search converges inside the interval.
    float best = mid, fBest = f(mid);
    if (float f0 = f(0); f0 < fBest) best = 0, fBest = f0;
    if (float fOne = f(1); fOne < fBest) best = 1;
    return best;
}

// Any unit vector perpendicular to v (for coincident centres, where no direction is preferred).
Vector3 AnyDirection(Vector3 v) {
    // The cross product with up vanishes when v is vertical, so right is tried next. A v of zero
    // length fails both and gives up, which parts two spheres with the same centre vertically.
    Vector3 p = Vector3::Cross(v, Vector3::up);
    if (p.SqrMagnitude() < kTiny) p = Vector3::Cross(v, Vector3::right);
    return p.SqrMagnitude() < kTiny ? Vector3::up : p.Normalized();
}

// The nearest point on b has a direct formula, so only the position along a is searched. Two
// spheres of radius 0.5 with centres 0.8 apart give depth 0.2, with the normal from b towards a.
std::optional<ShapeTests::Penetration> RoundRound(const WorldShape& a, const WorldShape& b) {
    auto at = [&](float t) { return Vector3::LerpUnclamped(a.p0, a.p1, t); };
    auto sqDistance = [&](float t) {
        const Vector3 p = at(t);
        return (p - ShapeTests::ClosestPointOnSegment(p, b.p0, b.p1)).SqrMagnitude();
    };
    const float t = (a.p0 - a.p1).SqrMagnitude() < kTiny * kTiny ? 0.0f : MinimiseOnUnitInterval(sqDistance);
    const Vector3 pa = at(t);
    const Vector3 pb = ShapeTests::ClosestPointOnSegment(pa, b.p0, b.p1);
    const float reach = a.radius + b.radius;
    const Vector3 between = pa - pb;
    const float distance = between.Magnitude();
    // Shapes that just touch go on and return a depth of 0, so touching counts as a result.
    if (distance > reach) return std::nullopt;
    const Vector3 normal = distance > kTiny ? between / distance : AnyDirection(a.p1 - a.p0 + b.p1 - b.p0);
    return ShapeTests::Penetration{normal, reach - distance};
}

// Pushes the round shape out of the box.
std::optional<ShapeTests::Penetration> RoundBox(const WorldShape& round, const WorldShape& box) {
    const Quaternion toLocal = Quaternion::Inverse(box.rotation);
    const Vector3 q0 = toLocal * (round.p0 - box.center);
    const Vector3 q1 = toLocal * (round.p1 - box.center);
    const Vector3 h = box.halfExtents;
    auto at = [&](float t) { return Vector3::LerpUnclamped(q0, q1, t); };
    auto sqDistance = [&](float t) {
        const Vector3 p = at(t);
        return (p - ClampToBox(p, h)).SqrMagnitude();
    };
    const float t = (q0 - q1).SqrMagnitude() < kTiny * kTiny ? 0.0f : MinimiseOnUnitInterval(sqDistance);
    const Vector3 s = at(t);
    const Vector3 outside = s - ClampToBox(s, h);
    const float distance = outside.Magnitude();
    if (distance > round.radius) return std::nullopt;
    // The nearest box point and the segment are still apart here, so the line between them gives
    // the normal directly. Below kTiny that direction would be meaningless.
    if (distance > kTiny) return ShapeTests::Penetration{box.rotation * (outside / distance), round.radius - distance};
    // The segment reaches inside the box: leave through the nearest face.
    int axis = 0;
    float least = std::numeric_limits<float>::max();
    // Finds the face with the least way out; equal distances keep the earlier axis.
    for (int i = 0; i < 3; ++i) {
        const float room = Component(h, i) - std::fabs(Component(s, i));
        if (room < least) least = room, axis = i;
    }
    const float sign = Component(s, axis) < 0 ? -1.0f : 1.0f;
    // The push must clear the radius as well as the face. With half extents of 1, a sphere of
    // radius 0.5 at x 0.8 has 0.2 to the face and moves 0.7, ending at 1.5.
    return ShapeTests::Penetration{box.rotation * (UnitAxis(axis) * sign), least + round.radius};
}

// Separating axes of two oriented boxes: the three face normals of each and their nine cross products.
std::optional<ShapeTests::Penetration> BoxBox(const WorldShape& a, const WorldShape& b) {
    const Vector3 axesA[3] = {a.rotation * Vector3::right, a.rotation * Vector3::up, a.rotation * Vector3::forward};
    const Vector3 axesB[3] = {b.rotation * Vector3::right, b.rotation * Vector3::up, b.rotation * Vector3::forward};
    const Vector3 offset = a.center - b.center;
    float bestDepth = std::numeric_limits<float>::max();
    Vector3 bestNormal = Vector3::up;
    auto test = [&](Vector3 axis, float preference) {
        if (axis.SqrMagnitude() < kTiny) return true;  // parallel edges: covered by the face axes
        axis = axis.Normalized();
        // Half the length of each box's shadow on the axis. For aligned boxes with half extents of
        // 1 and centres 1.5 apart along x, the depth on that axis is 1 + 1 - 1.5 = 0.5.
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += Component(a.halfExtents, i) * std::fabs(Vector3::Dot(axesA[i], axis));
            rb += Component(b.halfExtents, i) * std::fabs(Vector3::Dot(axesB[i], axis));
        }
        const float along = Vector3::Dot(offset, axis);
        const float depth = ra + rb - std::fabs(along);
        // A gap on a single axis proves the boxes apart, so the callers stop at once. A depth of 0
        // passes.
        if (depth < 0) return false;
        // The preference only handicaps the comparison; the depth that is stored and returned is
        // the real one.
        if (depth + preference < bestDepth) {
            bestDepth = depth;
            // Flipped where needed so that the normal points from b towards a.
            bestNormal = along < 0 ? -axis : axis;
        }
        return true;
    };
    for (const Vector3& axis : axesA)
        if (!test(axis, 0)) return std::nullopt;
    for (const Vector3& axis : axesB)
        if (!test(axis, 0)) return std::nullopt;
    // Edge axes win only when clearly shallower, so resting boxes push out through their faces.
    for (const Vector3& u : axesA)
        for (const Vector3& v : axesB)
            if (!test(Vector3::Cross(u, v), 1e-4f)) return std::nullopt;
    return ShapeTests::Penetration{bestNormal, bestDepth};
}

// Solves the quadratic for a unit dir, whose leading factor is 1, and takes the nearer root. From
// 5 units in front of a sphere of radius 1, b is -5, c is 24 and disc is 1, so the hit is at 4.
std::optional<float> RaySphere(Vector3 origin, Vector3 dir, Vector3 center, float radius) {
    const Vector3 m = origin - center;
    const float b = Vector3::Dot(m, dir);
    const float c = m.SqrMagnitude() - radius * radius;
    if (c <= 0 || b > 0) return std::nullopt;  // inside, or pointing away
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    return -b - std::sqrt(disc);
}

std::optional<ShapeTests::RayHit> RayRound(const WorldShape& s, Vector3 origin, Vector3 dir, float maxDistance) {
    // The whole shape is tested here because a point outside both end spheres can still be inside
    // the cylinder between them.
    if ((origin - ShapeTests::ClosestPointOnSegment(origin, s.p0, s.p1)).SqrMagnitude() <= s.radius * s.radius)
        return std::nullopt;
    float best = std::numeric_limits<float>::max();
    Vector3 normal;
    // The first surface entered is the nearest of the two end spheres and the cylinder's side.
    for (const Vector3& end : {s.p0, s.p1})
        if (auto t = RaySphere(origin, dir, end, s.radius); t && *t < best) {
            best = *t;
            normal = (origin + dir * *t - end) / s.radius;
        }
    const Vector3 axisVector = s.p1 - s.p0;
    const float length = axisVector.Magnitude();
    if (length > kTiny) {
        const Vector3 axis = axisVector / length;
        const Vector3 w = origin - s.p0;
        // Removing the parts along the axis turns the cylinder into a circle, leaving a quadratic
        // in the perpendicular parts.
        const Vector3 dPerp = dir - axis * Vector3::Dot(dir, axis);
        const Vector3 wPerp = w - axis * Vector3::Dot(w, axis);
        const float A = dPerp.SqrMagnitude(), B = Vector3::Dot(wPerp, dPerp), C = wPerp.SqrMagnitude() - s.radius * s.radius;
        const float disc = B * B - A * C;
        // With A near zero the ray runs along the axis and cannot enter through the side, so only
        // the end spheres count.
        if (A > kTiny && disc >= 0) {
            const float t = (-B - std::sqrt(disc)) / A;
            const float along = Vector3::Dot(w + dir * t, axis);
            // The quadratic describes an endless cylinder, so only hits between the two ends are
            // accepted.
            if (t >= 0 && along >= 0 && along <= length && t < best) {
                best = t;
                const Vector3 hit = origin + dir * t;
                normal = (hit - (s.p0 + axis * along)).Normalized();
            }
        }
    }
    if (best > maxDistance) return std::nullopt;
    return ShapeTests::RayHit{best, normal};
}

// Intersects the ray with the three pairs of parallel faces. The box is entered at the latest
// entry and left at the earliest exit. With half extents of 1, a ray from x -5 along +x enters at
// 4 and leaves at 6.
std::optional<ShapeTests::RayHit> RayBox(const WorldShape& s, Vector3 origin, Vector3 dir, float maxDistance) {
    const Quaternion toLocal = Quaternion::Inverse(s.rotation);
    const Vector3 o = toLocal * (origin - s.center);
    const Vector3 d = toLocal * dir;
    float enter = -std::numeric_limits<float>::max(), leave = std::numeric_limits<float>::max();
    int enterAxis = 0;
    for (int i = 0; i < 3; ++i) {
        const float oi = Component(o, i), di = Component(d, i), hi = Component(s.halfExtents, i);
        // A ray parallel to these faces either misses the box or is not limited by them, and
        // dividing by di would fail.
        if (std::fabs(di) < 1e-9f) {
            if (std::fabs(oi) > hi) return std::nullopt;
            continue;
        }
        float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) enter = t1, enterAxis = i;
        if (t2 < leave) leave = t2;
        if (enter > leave) return std::nullopt;
    }
    if (enter <= 0 || enter > maxDistance) return std::nullopt;  // starts inside, behind, or too far
    // The face that was entered looks back against the ray, so the normal takes the opposite sign.
    const float sign = Component(d, enterAxis) > 0 ? -1.0f : 1.0f;
    return ShapeTests::RayHit{enter, s.rotation * (UnitAxis(enterAxis) * sign)};
}

}  // namespace

Vector3 ShapeTests::ClosestPointOnSegment(Vector3 point, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float lengthSq = ab.SqrMagnitude();
    // Avoids dividing by zero when both ends coincide.
    if (lengthSq < kTiny * kTiny) return a;
    return a + ab * Mathf::Clamp01(Vector3::Dot(point - a, ab) / lengthSq);
}

std::optional<ShapeTests::Penetration> ShapeTests::Penetrate(const WorldShape& a, const WorldShape& b) {
    using Kind = WorldShape::Kind;
    if (a.kind == Kind::Round && b.kind == Kind::Round) return RoundRound(a, b);
    if (a.kind == Kind::Round) return RoundBox(a, b);
    if (b.kind == Kind::Round) {
        auto p = RoundBox(b, a);
        // RoundBox gives the push for the round shape, which is b here, so the normal is reversed
        // to push a.
        if (p) p->normal = -p->normal;
        return p;
    }
    return BoxBox(a, b);
}

std::optional<ShapeTests::RayHit> ShapeTests::Raycast(const WorldShape& shape, Vector3 origin, Vector3 unitDirection,
                                                      float maxDistance) {
    return shape.kind == WorldShape::Kind::Box ? RayBox(shape, origin, unitDirection, maxDistance)
                                               : RayRound(shape, origin, unitDirection, maxDistance);
}

}  // namespace engine
