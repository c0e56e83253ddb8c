#pragma once
// What was wrong in authored data (a scene, a prefab, an asset file) while it was loaded. Each
// problem is written to the log as it is found, one line that names the file and the place in it
//   Scene file 'assets/scenes/Splash.json': object 'AudioManager/Music', component 'AudioSource': unknown field 'volme'
// and is kept, so that the loader's caller (a test that loads every file) can read them all.
// Wrong values, unknown component or asset types and unreadable files are errors; what the
// reading skipped over (an unknown key, a reference that resolves to nothing) are warnings.
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ReadContext.h"
#include "engine/log/Debug.h"

namespace engine {

class AssetDatabase;

class DataProblems {
public:
    struct Problem {
        LogLevel level;
        std::string text;
        bool operator==(const Problem&) const = default;
    };

    void Error(std::string text);
    void Warning(std::string text);
    // The errors and warnings of one read, each after `where` ("Scene file 'x': object 'A'").
    void AddFrom(const ReadContext& ctx, std::string_view where);
    // A warning for each reference whose asset `assets` does not hold.
    void CheckAssets(const std::vector<ReadContext::AssetReference>& references, const AssetDatabase& assets,
                     std::string_view where);

    const std::vector<Problem>& List() const { return problems_; }
    bool Empty() const { return problems_.empty(); }
    size_t Count() const { return problems_.size(); }
    void Clear() { problems_.clear(); }
    // One line per problem ("warning: ..."), for a test's failure message.
    std::string Describe() const;

private:
    void Report(LogLevel level, std::string text);

    std::vector<Problem> problems_;
};

}  // namespace engine
