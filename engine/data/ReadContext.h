#pragma once
// What one read carries along: the options, where in the text it is (for the error texts) and
// where object references resolve. A codec (JsonCodec.h) that meets a wrong value calls Fail,
// which records "'player.id': expected an integer from -2147483648 to 2147483647, got 1e+20"
// and returns false; the caller keeps the field as it was.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/JsonTypes.h"

namespace engine {

class ObjectScope;

class ReadContext {
public:
    explicit ReadContext(ReadOptions options = {}, const ObjectScope* scope = nullptr);

    const ReadOptions& options() const { return options_; }
    // Where Ref and Callbacks paths resolve; null for the loaded scenes of the current world.
    const ObjectScope* scope() const { return scope_; }

    // The value of a key of an object, matched as the options say; null if absent.
    const Json* Member(const Json& object, std::string_view key) const;
    // How keys match when caseInsensitiveKeys is set.
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b);

    // Records that the value here is not what the type expects. Always returns false.
    bool Fail(std::string_view expected, const Json& got);
    // Records a problem that is not a wrong value (a reference to an object that is not there).
    void Warn(std::string_view message);
    // Reports the keys of an object that name none of the fields that visitFields(visit) names,
    // when reading authored data ("unknown field 'volme'").
    template <typename VisitFields>
    void WarnUnknownKeys(const Json& object, VisitFields&& visitFields) {
        if (!options_.authored || !object.is_object()) return;
        for (const auto& member : object.get_ref<const Json::object_t&>()) {
            bool known = false;
            visitFields([&](const char* name, auto&) { known = known || KeyMatches(member.first, name); });
            if (!known) WarnUnknownKey(member.first);
        }
    }

    // An asset id that authored data names, to be looked up once every asset is loaded.
    struct AssetReference {
        std::string location;  // as Location() was where it was read
        std::string id;
        const void* type;  // &kAssetTypeKey<T> of the type it wants (Asset.h)
    };
    // Records one when reading authored data; does nothing otherwise.
    void ReferToAsset(std::string_view id, const void* type);
    const std::vector<AssetReference>& AssetReferences() const { return assetReferences_; }
    // The warning text for a reference whose asset is missing: "'quest': no asset 'X' of the field's type".
    static std::string MissingAsset(const AssetReference& reference);

    // Runs read() with the location extended by a key or an index; returns what it returns.
    template <typename Read> bool At(std::string_view key, Read&& read) {
        const size_t mark = Enter(key);
        const bool ok = read();
        path_.resize(mark);
        return ok;
    }
    template <typename Read> bool At(size_t index, Read&& read) {
        const size_t mark = Enter(index);
        const bool ok = read();
        path_.resize(mark);
        return ok;
    }
    // "player.id", "items[2].name"; empty at the top.
    const std::string& Location() const { return path_; }

    int ErrorCount() const { return errorCount_; }
    const std::vector<std::string>& Errors() const { return errors_; }
    const std::vector<std::string>& Warnings() const { return warnings_; }
    // The first error and how many more there are; empty without errors.
    std::string Describe() const;

private:
    size_t Enter(std::string_view key);
    size_t Enter(size_t index);
    std::string Located(std::string_view message) const;
    static std::string Located(const std::string& location, std::string_view message);
    bool KeyMatches(std::string_view key, std::string_view field) const;
    void WarnUnknownKey(std::string_view key);

    // Kept texts are capped: a damaged 10 MB array must not make a million messages.
    static constexpr size_t kMaxKept = 64;

    ReadOptions options_;
    const ObjectScope* scope_;
    std::string path_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    std::vector<AssetReference> assetReferences_;
    int errorCount_ = 0;
};

}  // namespace engine
