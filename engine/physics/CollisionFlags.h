#pragma once
// Where a character controller touched solid colliders during its last Move, as bit flags.
#include <cstdint>

namespace engine {

enum class CollisionFlags : std::uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) { return CollisionFlags(std::uint32_t(a) | std::uint32_t(b)); }
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) { return (std::uint32_t(set) & std::uint32_t(flag)) != 0; }

}  // namespace engine
