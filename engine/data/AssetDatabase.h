#pragma once
// The authored records of the game, by id, read-only at run time.
//
//   engine::AssetDatabase assets;
//   assets.Load(engine::Assets::Root());          // every assets/data/**/*.json
//   engine::AssetDatabase::SetCurrent(&assets);   // the app, or a test fixture
//   const QuestSO* quest = engine::AssetDatabase::Current()->Get<QuestSO>("PlantFlag");
//
// A file holds one entry {"type":"QuestSO","id":"PlantFlag", ...fields} or an array of them
// ("$type" instead of "type" for a type that has a field named type). Files are read in path
// order and entries in file order; All<T>() keeps that order. Ids are unique per type: the same
// id may name a QuestSO and an OnlineQuestSo. Files are authored data, read strictly: a damaged
// file or entry gives one error line and is skipped; a field of the wrong type keeps its default,
// with an error line; a key that names no field, and an asset reference whose id names no loaded
// asset of its type, give a warning line. Problems() keeps those lines (DataProblems.h).
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/DataProblems.h"
#include "engine/data/JsonTypes.h"

namespace engine {

class AssetDatabase {
public:
    AssetDatabase() = default;
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // The database set by SetCurrent, or an empty one while none is set: never null.
    static AssetDatabase* Current();
    static void SetCurrent(AssetDatabase* database);
    // Whether a database has been set (authored references are checked against it only then).
    static bool HasCurrent();

    // Replaces the contents with the entries of every *.json under <assetsRoot>/data.
    // False if any file or entry had a problem (each is logged); the good ones are loaded.
    bool Load(const std::filesystem::path& assetsRoot);
    // Adds the entries of one JSON value (an entry or an array of entries); `source` names it
    // in log lines. Their asset references may name the entries loaded before. False if any
    // entry had a problem.
    bool LoadEntries(const Json& entries, std::string_view source);
    // The problems found since the last Load or Clear.
    const DataProblems& Problems() const { return problems_; }
    // Adds an asset made in code (tests). Null, with an error line, if its id is empty or
    // already names an asset of the same type.
    Asset* Add(std::unique_ptr<Asset> asset);
    template <typename T>
    T* Add(std::unique_ptr<T> asset) {
        return static_cast<T*>(Add(std::unique_ptr<Asset>(std::move(asset))));
    }
    void Clear();

    template <typename T>
    const T* Get(std::string_view id) const {
        auto it = byId_.find(id);
        if (it == byId_.end()) return nullptr;
        for (const Asset* asset : it->second)
            if (auto* typed = dynamic_cast<const T*>(asset)) return typed;
        return nullptr;
    }
    template <typename T>
    std::vector<const T*> All() const {
        std::vector<const T*> out;
        for (const auto& asset : assets_)
            if (auto* typed = dynamic_cast<const T*>(asset.get())) out.push_back(typed);
        return out;
    }
    size_t Count() const { return assets_.size(); }
    // Whether an asset of this id is one that `matches` (any asset of the id when null).
    bool Contains(std::string_view id, bool (*matches)(const Asset&)) const;

private:
    // The asset references of one entry, checked once every entry is loaded.
    struct EntryReferences {
        std::string where;
        std::vector<ReadContext::AssetReference> references;
    };

    void ReadEntries(const Json& entries, std::string_view source, std::vector<EntryReferences>& references);
    void ReadEntry(const Json& entry, const std::string& where, std::vector<EntryReferences>& references);
    void CheckReferences(const std::vector<EntryReferences>& references);
    Asset* Insert(std::unique_ptr<Asset> asset, const std::string& where);

    DataProblems problems_;
    std::vector<std::unique_ptr<Asset>> assets_;
    std::map<std::string, std::vector<const Asset*>, std::less<>> byId_;
};

}  // namespace engine
