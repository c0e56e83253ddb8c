/*
 * Blends, scales and compares colours as plain values. The arithmetic treats alpha like the other
 * channels and does not clamp, so a sum such as white + white has 2 in each channel. The named
 * constants are declared in the struct and defined after it.
 */
#pragma once
// A linear RGBA colour with float channels in 0..1. == is approximate (1e-5 per colour distance).
#include <iosfwd>

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // Color is still incomplete inside its own body, so the constants can only be declared here;
    // the inline constexpr definitions below the struct give them their values.
    static const Color white, black, clear, red, green, blue, yellow, cyan, magenta, gray;

    static Color Lerp(Color from, Color to, float t);
    // A t outside 0..1 extrapolates: a channel going from 0.2 to 0.6 reaches 1.0 at t = 2.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
// Channel by channel (tinting).
constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
constexpr Color operator*(Color p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }
constexpr Color operator*(float s, Color p) { return p * s; }
constexpr Color operator/(Color p, float s) { return {p.r / s, p.g / s, p.b / s, p.a / s}; }
constexpr bool operator==(Color p, Color q) {
    // The squared distance is held against the squared tolerance, which saves a square root. One
    // byte step in a single channel, 1/255 or about 0.004, is far above 1e-5 and compares unequal.
    const Color d = p - q;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-5f * 1e-5f;
}

std::ostream& operator<<(std::ostream& out, Color c);

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// A warm yellow (255, 235, 4), as artists' palettes expect, not pure (1, 1, 0).
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace engine
