/*
 * Copies a property table, overlays changes key by key, and measures a table by encoding it in
 * full, so that a caller can test a merge before storing it.
 */
#include "services/rooms/PropertyTable.h"

#include "engine/net/WireWriter.h"

namespace rooms {

engine::NetProperties PropertyTable::Merged(const engine::NetProperties& base, const engine::NetProperties& changes) {
    engine::NetProperties merged = base;
    for (const auto& [key, value] : changes) merged[key] = value;
    return merged;
}

bool PropertyTable::Fits(const engine::NetProperties& table, std::size_t maxBytes) {
    engine::WireWriter writer;
    writer.Properties(table);
    return writer.Ok() && writer.Size() <= maxBytes;
}

}  // namespace rooms
