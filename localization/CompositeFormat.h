#pragma once
// Fills the placeholders of a text the way composite formatting does: "{0}" is the first
// argument, "{1,5}" the second right-aligned in five characters ("{1,-5}" left-aligned), "{0:N}"
// the first with a format that text arguments do not use, and "{{" / "}}" are literal braces.
// Unlike a formatter that throws, it never fails: a placeholder whose argument is missing, or a
// brace that opens no placeholder, stays as written and is named in `problem`. An alignment of a
// million characters or more is not a placeholder either.
#include <string>
#include <string_view>
#include <vector>

namespace Localization {

class CompositeFormat {
public:
    struct Result {
        std::string text;
        std::string problem;  // empty when every placeholder was filled
    };

    static constexpr int kMaxAlignment = 1'000'000;

    static Result Fill(std::string_view pattern, const std::vector<std::string>& args);

private:
    // Reads "{index[,alignment][:format]}" at pattern[at]; false if it is not one.
    static bool ReadPlaceholder(std::string_view pattern, size_t at, size_t& end, size_t& index, int& alignment);
    static std::string Aligned(const std::string& value, int alignment);
};

}  // namespace Localization
