#pragma once
#include <cstdint>

namespace frontend {

// The two pinned fonts: the Arabic face carries the Arabic letters, both digit sets and basic
// punctuation; the Latin face fills in everything the Arabic face lacks (Latin letters, "%",
// "@", brackets of e-mail addresses and codes).
enum class FontSlot : std::uint8_t { Arabic = 0, Latin = 1 };
inline constexpr int kFontSlotCount = 2;

}  // namespace frontend
