/*
 * Holds the blend that limits t to 0..1 before LerpUnclamped, and the text form of a colour.
 */
#include "engine/math/Color.h"

#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

Color Color::Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
