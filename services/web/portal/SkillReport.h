#pragma once
// The six ratings of the score rule as a parent reads them: each skill's Arabic name, its stars
// (0 to 3) and a sentence saying which logged actions it was judged from.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace web {

struct SkillLine {
    std::string key;    // the rating's name in the game's score ("critical_thinking")
    std::string title;  // Arabic
    int stars = 0;
    std::string basis;  // Arabic
};

class SkillReport {
public:
    static std::vector<SkillLine> Build(const std::map<std::string, std::int64_t>& actionCounts);
};

}  // namespace web
