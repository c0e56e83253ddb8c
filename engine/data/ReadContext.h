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

    // Kept texts are capped: a damaged 10 MB array must not make a million messages.
    static constexpr size_t kMaxKept = 64;

    ReadOptions options_;
    const ObjectScope* scope_;
    std::string path_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    int errorCount_ = 0;
};

}  // namespace engine
