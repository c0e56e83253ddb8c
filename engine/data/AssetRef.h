#pragma once
// A reference from a record to an authored asset, by id. Written {"asset":"PlantFlag"}, or
// null when unset. Get() looks the id up in the current AssetDatabase each time, so a record
// read before the database was loaded still resolves. In authored data an id that names no
// asset of the type is reported once the assets are loaded (DataProblems.h).
//
//   struct QuestList : engine::Asset {
//       std::vector<engine::AssetRef<QuestSO>> quests;
//       MARVOLT_FIELDS_WITH_BASE(QuestList, engine::Asset, quests)
//   };
//   for (auto& q : list->quests) if (const QuestSO* quest = q.Get()) ...
#include <string>
#include <utility>

#include "engine/data/AssetDatabase.h"
#include "engine/data/JsonCodec.h"

namespace engine {

template <typename T>
struct AssetRef {
    std::string id;

    AssetRef() = default;
    explicit AssetRef(std::string assetId) : id(std::move(assetId)) {}
    AssetRef(const T* asset) : id(asset ? asset->id : std::string()) {}

    // The asset of this id and type in the current database; null if unset or missing.
    const T* Get() const { return id.empty() ? nullptr : AssetDatabase::Current()->Get<T>(id); }
    const T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsSet() const { return !id.empty(); }

    bool operator==(const AssetRef& other) const { return id == other.id; }
};

namespace json_detail {
Json WriteAssetReference(const std::string& id);
bool ReadAssetReference(const Json& json, std::string& id, ReadContext& ctx);
}  // namespace json_detail

template <typename T>
struct JsonCodec<AssetRef<T>> {
    static Json Write(const AssetRef<T>& ref, const WriteContext&) { return json_detail::WriteAssetReference(ref.id); }
    static bool Read(const Json& json, AssetRef<T>& out, ReadContext& ctx) {
        if (!json_detail::ReadAssetReference(json, out.id, ctx)) return false;
        ctx.ReferToAsset(out.id, &kAssetTypeKey<T>);
        return true;
    }
};

}  // namespace engine
