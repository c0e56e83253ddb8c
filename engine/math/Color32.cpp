/*
 * Turns float channels into bytes: clamp, scale by 255, round halves up, so 0.5 gives 127.5 and
 * becomes 128.
 */
#include "engine/math/Color32.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f)); }
}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

}  // namespace engine
