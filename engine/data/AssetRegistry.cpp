/*
 * Holds the asset types in one map by name, which static initialisers fill and lookups search by
 * name or key.
 */
#include "engine/data/AssetRegistry.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, AssetRegistry::AssetType, std::less<>>& Types() {
    // Built on first use, so registrations from other files' static initialisers find it
    // constructed.
    static std::map<std::string, AssetRegistry::AssetType, std::less<>> types;
    return types;
}

}  // namespace

bool AssetRegistry::Add(AssetType type) {
    std::string name = type.name;
    return Types().emplace(std::move(name), std::move(type)).second;
}

const AssetRegistry::AssetType* AssetRegistry::Find(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : &it->second;
}

const AssetRegistry::AssetType* AssetRegistry::FindByKey(const void* key) {
    for (const auto& [name, type] : Types())
        if (type.key == key) return &type;
    return nullptr;
}

}  // namespace engine
