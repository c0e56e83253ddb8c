#include "engine/data/AssetDatabase.h"

#include <algorithm>
#include <typeinfo>

#include "engine/data/AssetRef.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/JsonFile.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

AssetDatabase* g_current = nullptr;

std::vector<std::filesystem::path> JsonFilesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code code;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, code);
         !code && it != std::filesystem::recursive_directory_iterator(); it.increment(code))
        if (it->is_regular_file(code) && it->path().extension() == ".json") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// "$type" names the type when present (a type with a field called type needs it), else "type".
const char* TypeKeyOf(const Json& entry) { return entry.contains("$type") ? "$type" : "type"; }

}  // namespace

namespace json_detail {

Json WriteAssetReference(const std::string& id) {
    if (id.empty()) return nullptr;
    Json out = Json::object();
    out["asset"] = id;
    return out;
}

bool ReadAssetReference(const Json& json, std::string& id, ReadContext& ctx) {
    if (json.is_null()) {
        id.clear();
        return true;
    }
    const Json* asset = ctx.Member(json, "asset");
    if (!asset || !asset->is_string()) return ctx.Fail("an asset reference {\"asset\":\"id\"} or null", json);
    id = asset->get<std::string>();
    return true;
}

}  // namespace json_detail

AssetDatabase::~AssetDatabase() {
    if (g_current == this) g_current = nullptr;
}

AssetDatabase* AssetDatabase::Current() {
    static AssetDatabase empty;
    return g_current ? g_current : &empty;
}

void AssetDatabase::SetCurrent(AssetDatabase* database) { g_current = database; }

void AssetDatabase::Clear() {
    byId_.clear();
    assets_.clear();
}

bool AssetDatabase::Load(const std::filesystem::path& assetsRoot) {
    Clear();
    const std::filesystem::path folder = assetsRoot / "data";
    std::error_code code;
    if (!std::filesystem::is_directory(folder, code)) {
        Debug::LogError("Asset folder '" + folder.generic_string() + "' does not exist: no assets loaded");
        return false;
    }
    bool clean = true;
    for (const auto& file : JsonFilesUnder(folder)) {
        const std::string name = "Asset file '" + file.generic_string() + "'";
        Json entries;
        std::string error;
        if (!JsonFile::Load(file, entries, &error)) {
            Debug::LogError(name + " could not be read: " + error);
            clean = false;
            continue;
        }
        clean = LoadEntries(entries, name) && clean;
    }
    return clean;
}

bool AssetDatabase::LoadEntries(const Json& entries, std::string_view source) {
    if (!entries.is_array()) return LoadEntry(entries, std::string(source));
    bool clean = true;
    for (size_t i = 0; i < entries.size(); ++i)
        clean = LoadEntry(entries[i], std::string(source) + ", entry " + std::to_string(i)) && clean;
    return clean;
}

bool AssetDatabase::LoadEntry(const Json& entry, const std::string& where) {
    if (!entry.is_object()) {
        Debug::LogError(where + ": expected an asset {\"type\":\"TypeName\",\"id\":\"...\"}");
        return false;
    }
    const char* typeKey = TypeKeyOf(entry);
    const Json* type = Member(entry, typeKey);
    const Json* id = Member(entry, "id");
    if (!type || !type->is_string() || !id || !id->is_string() || id->get_ref<const std::string&>().empty()) {
        Debug::LogError(where + ": an asset needs a \"type\" and a non-empty \"id\" text");
        return false;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    const std::string& idText = id->get_ref<const std::string&>();
    const std::string label = where + " ('" + idText + "')";
    const AssetRegistry::AssetType* assetType = AssetRegistry::Find(typeName);
    if (!assetType) {
        Debug::LogError(label + ": unknown asset type '" + typeName + "'");
        return false;
    }
    std::unique_ptr<Asset> asset = assetType->create();
    Json fields = entry;
    fields.erase(typeKey);
    ReadContext ctx;
    assetType->read(fields, *asset, ctx);
    for (const std::string& error : ctx.Errors()) Debug::LogError(label + ": " + error);
    asset->id = idText;
    if (!Insert(std::move(asset), label)) return false;
    return ctx.ErrorCount() == 0;
}

Asset* AssetDatabase::Add(std::unique_ptr<Asset> asset) { return Insert(std::move(asset), "Asset"); }

Asset* AssetDatabase::Insert(std::unique_ptr<Asset> asset, const std::string& where) {
    if (!asset || asset->id.empty()) {
        Debug::LogError(where + ": an asset without an id cannot be added");
        return nullptr;
    }
    auto& sameId = byId_[asset->id];
    const Asset& added = *asset;
    auto clash = std::find_if(sameId.begin(), sameId.end(), [&](const Asset* a) { return typeid(*a) == typeid(added); });
    if (clash != sameId.end()) {
        Debug::LogError(where + ": '" + asset->id + "' is already defined; the first definition is kept");
        return nullptr;
    }
    sameId.push_back(asset.get());
    assets_.push_back(std::move(asset));
    return assets_.back().get();
}

}  // namespace engine
