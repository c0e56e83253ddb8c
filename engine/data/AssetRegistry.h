#pragma once
// The asset types that files of assets/data may name:
//
//   MARVOLT_ASSET(QuestSO)     // in QuestSO.cpp, at namespace scope; registered as "QuestSO"
//
// The registered name is the class name without namespaces. A type registered twice under one
// name keeps the first registration.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/data/Asset.h"
#include "engine/data/JsonCodec.h"

namespace engine {

class AssetRegistry {
public:
    using Create = std::unique_ptr<Asset> (*)();
    using ReadFields = bool (*)(const Json&, Asset&, ReadContext&);
    using Matches = bool (*)(const Asset&);

    struct AssetType {
        std::string name;
        Create create = nullptr;
        ReadFields read = nullptr;  // the fields present in an object, over the asset's
        const void* key = nullptr;  // &kAssetTypeKey<T>
        Matches matches = nullptr;  // whether an asset is a T (or derives from it)
    };

    template <typename T>
    static bool Register(std::string_view spelledName) {
        static_assert(std::is_base_of_v<Asset, T>, "MARVOLT_ASSET names a type that does not derive from engine::Asset");
        AssetType type;
        type.name = std::string(UnqualifiedTypeName(spelledName));
        type.create = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
        type.read = [](const Json& json, Asset& asset, ReadContext& ctx) {
            return JsonCodec<T>::Read(json, static_cast<T&>(asset), ctx);
        };
        type.key = &kAssetTypeKey<T>;
        type.matches = [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
        return Add(std::move(type));
    }

    static const AssetType* Find(std::string_view name);
    // The registration whose key is `key`; null for a type that is not registered itself.
    static const AssetType* FindByKey(const void* key);

private:
    static bool Add(AssetType type);
};

}  // namespace engine

#define MARVOLT_ASSET(Type)                                                           \
    [[maybe_unused]] static const bool MARVOLT_PP_UNIQUE(marvoltAssetRegistered_) = \
        ::engine::AssetRegistry::Register<Type>(#Type);
