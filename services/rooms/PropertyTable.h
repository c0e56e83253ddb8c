#pragma once
// Merging property changes and bounding a table by its encoded size, so that everything the
// server stores for a room still fits in the one message that tells a joiner about it.
#include <cstddef>

#include "engine/net/NetProperties.h"

namespace rooms {

class PropertyTable {
public:
    static engine::NetProperties Merged(const engine::NetProperties& base, const engine::NetProperties& changes);
    // Whether the table encodes within maxBytes (and within the protocol's entry count).
    static bool Fits(const engine::NetProperties& table, std::size_t maxBytes);
};

}  // namespace rooms
