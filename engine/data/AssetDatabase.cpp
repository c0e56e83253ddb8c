/*
 * Turns JSON entries into typed assets, owned in load order by one list and indexed by id through
 * raw pointers. Load and LoadEntries both pass through ReadEntry and Insert, collecting each
 * accepted entry's asset references on the way. Those are checked at the end, so entries may refer
 * to ones that come later. Failures are added to problems_ and reading goes on with the next entry
 * or file.
 */
#include "engine/data/AssetDatabase.h"

#include <algorithm>
#include <typeinfo>

#include "engine/data/AssetRef.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/JsonFile.h"

namespace engine {
namespace {

// Not owned: whoever sets it keeps the database alive, and the destructor unsets it.
AssetDatabase* g_current = nullptr;

// The stand-in that Current() gives while no database is set.
AssetDatabase& Empty() {
    static AssetDatabase empty;
    return empty;
}

// Directory iteration has no fixed order, so sorting makes load order, and with it which duplicate
// is kept, repeatable. An error while walking ends the search with the files found so far. The
// extension match is case-sensitive.
std::vector<std::filesystem::path> JsonFilesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code code;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, code);
         !code && it != std::filesystem::recursive_directory_iterator(); it.increment(code))
        if (it->is_regular_file(code) && it->path().extension() == ".json") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

// The result points into `object` and is valid only while that value lives unchanged.
const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// "$type" names the type when present (a type with a field called type needs it), else "type".
const char* TypeKeyOf(const Json& entry) { return entry.contains("$type") ? "$type" : "type"; }

}  // namespace

namespace json_detail {

// An empty id is written as null, which ReadAssetReference turns back into an empty id.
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
    // On failure `id` is left as it was.
    if (!asset || !asset->is_string()) return ctx.Fail("an asset reference {\"asset\":\"id\"} or null", json);
    id = asset->get<std::string>();
    return true;
}

}  // namespace json_detail

AssetDatabase::~AssetDatabase() {
    // Without this, Current() would return a dangling pointer once the current database is gone.
    if (g_current == this) g_current = nullptr;
}

AssetDatabase* AssetDatabase::Current() { return g_current ? g_current : &Empty(); }

// Setting the stand-in is setting none, so that SetCurrent(Current()) puts back what was.
void AssetDatabase::SetCurrent(AssetDatabase* database) { g_current = database == &Empty() ? nullptr : database; }

bool AssetDatabase::HasCurrent() { return g_current != nullptr; }

void AssetDatabase::Clear() {
    // The index points at assets the other list owns, so both must be emptied together. Pointers
    // handed out earlier by Get, All or Add dangle from here on.
    byId_.clear();
    assets_.clear();
    problems_.Clear();
}

bool AssetDatabase::Load(const std::filesystem::path& assetsRoot) {
    Clear();
    const std::filesystem::path folder = assetsRoot / "data";
    std::error_code code;
    if (!std::filesystem::is_directory(folder, code)) {
        problems_.Error("Asset folder '" + folder.generic_string() + "' does not exist: no assets loaded");
        return false;
    }
    // Gathered across all files and checked after the last, so file order does not matter to
    // references.
    std::vector<EntryReferences> references;
    for (const auto& file : JsonFilesUnder(folder)) {
        const std::string name = "Asset file '" + file.generic_string() + "'";
        Json entries;
        std::string error;
        if (!JsonFile::Load(file, entries, &error)) {
            problems_.Error(name + " could not be read: " + error);
            // One unreadable file does not stop the rest from loading.
            continue;
        }
        ReadEntries(entries, name, references);
    }
    CheckReferences(references);
    return problems_.Empty();
}

bool AssetDatabase::LoadEntries(const Json& entries, std::string_view source) {
    // Problems from earlier loads stay in the list, so success means that the count has not grown.
    // Only the new entries' references are checked here.
    const size_t before = problems_.Count();
    std::vector<EntryReferences> references;
    ReadEntries(entries, source, references);
    CheckReferences(references);
    return problems_.Count() == before;
}

void AssetDatabase::ReadEntries(const Json& entries, std::string_view source, std::vector<EntryReferences>& references) {
    // A value that is not an array is treated as one entry; ReadEntry rejects it if it is not an
    // object.
    if (!entries.is_array()) return ReadEntry(entries, std::string(source), references);
    for (size_t i = 0; i < entries.size(); ++i)
        ReadEntry(entries[i], std::string(source) + ", entry " + std::to_string(i), references);
}

void AssetDatabase::ReadEntry(const Json& entry, const std::string& where, std::vector<EntryReferences>& references) {
    if (!entry.is_object()) {
        problems_.Error(where + ": expected an asset {\"type\":\"TypeName\",\"id\":\"...\"}");
        return;
    }
    const char* typeKey = TypeKeyOf(entry);
    const Json* type = Member(entry, typeKey);
    const Json* id = Member(entry, "id");
    // Type and id are checked before anything is created, since the later messages and the type
    // lookup need both.
    if (!type || !type->is_string() || !id || !id->is_string() || id->get_ref<const std::string&>().empty()) {
        problems_.Error(where + ": an asset needs a \"type\" and a non-empty \"id\" text");
        return;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    const std::string& idText = id->get_ref<const std::string&>();
    const std::string label = where + " ('" + idText + "')";
    const AssetRegistry::AssetType* assetType = AssetRegistry::Find(typeName);
    if (!assetType) {
        problems_.Error(label + ": unknown asset type '" + typeName + "'");
        return;
    }
    std::unique_ptr<Asset> asset = assetType->create();
    Json fields = entry;
    // The type key is no field of the asset, so the strict read would report it as unknown. When
    // "$type" names the type, a plain "type" stays in and is read as a field.
    fields.erase(typeKey);
    ReadContext ctx({.authored = true});
    assetType->read(fields, *asset, ctx);
    // Field problems are recorded before Insert, so they are reported even for an entry that is
    // then refused as a duplicate.
    problems_.AddFrom(ctx, label);
    // Guarantees that the asset is filed under the id checked above, whatever the field reader did
    // with it.
    asset->id = idText;
    // References are kept only for an accepted asset, so a refused duplicate adds no warnings
    // about its references.
    if (Insert(std::move(asset), label) && !ctx.AssetReferences().empty()) references.push_back({label, ctx.AssetReferences()});
}

void AssetDatabase::CheckReferences(const std::vector<EntryReferences>& references) {
    for (const EntryReferences& entry : references) problems_.CheckAssets(entry.references, *this, entry.where);
}

bool AssetDatabase::Contains(std::string_view id, bool (*matches)(const Asset&)) const {
    auto it = byId_.find(id);
    if (it == byId_.end()) return false;
    // Insert leaves no empty list behind, so with a null `matches` finding the id is enough.
    return !matches || std::any_of(it->second.begin(), it->second.end(), [&](const Asset* asset) { return matches(*asset); });
}

Asset* AssetDatabase::Add(std::unique_ptr<Asset> asset) { return Insert(std::move(asset), "Asset"); }

// Shared by Add and ReadEntry, and the one place where assets enter both containers. A refused
// asset is destroyed on return.
Asset* AssetDatabase::Insert(std::unique_ptr<Asset> asset, const std::string& where) {
    if (!asset || asset->id.empty()) {
        problems_.Error(where + ": an asset without an id cannot be added");
        return nullptr;
    }
    // Creates the list for a new id. A clash needs an existing element, so a list created here
    // always receives its first asset below.
    auto& sameId = byId_[asset->id];
    const Asset& added = *asset;
    // Compares exact dynamic types, so a base and a derived asset may share an id. Get for the
    // base type then returns whichever was added first.
    auto clash = std::find_if(sameId.begin(), sameId.end(), [&](const Asset* a) { return typeid(*a) == typeid(added); });
    if (clash != sameId.end()) {
        problems_.Error(where + ": '" + asset->id + "' is already defined; the first definition is kept");
        return nullptr;
    }
    // Taken before the move empties `asset`; the object itself stays at the same address when
    // ownership passes to assets_.
    sameId.push_back(asset.get());
    assets_.push_back(std::move(asset));
    return assets_.back().get();
}

}  // namespace engine
