/*
 * Defines the 2D vector as a plain value: its arithmetic is constexpr and inline, while functions
 * that need a root or the full Vector3 are only declared. The binary operators build new vectors,
 * the compound ones change their left side, and the named constants are defined below the struct.
 */
#pragma once
// A 2D vector of floats (screen and UI positions, joystick input).
// == is approximate: two vectors closer than 1e-5 are equal.
#include <iosfwd>

namespace engine {

// Only declared, because Vector3.h includes this header; the conversion from Vector3 therefore has
// its body in the .cpp, where the full type is known.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z.
    explicit Vector2(const Vector3& v);

    // Declared here and defined after the struct, since a constexpr object of type Vector2 needs
    // the complete type.
    static const Vector2 zero, one, up, down, left, right;

    float Magnitude() const;
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Unit vector in the same direction; zero for vectors too short to have one.
    Vector2 Normalized() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // Unsigned angle in degrees, 0..180.
    static float Angle(Vector2 from, Vector2 to);

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
// Not transitive: x values 0, 0.8e-5 and 1.6e-5 match their neighbours, yet the first and last
// differ. A NaN component makes the vectors unequal.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-5f * 1e-5f; }

std::ostream& operator<<(std::ostream& out, Vector2 v);

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

}  // namespace engine
