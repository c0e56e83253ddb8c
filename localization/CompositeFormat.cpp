/*
 * Scans a pattern once from left to right and builds the filled text beside a list of what did not
 * fit. Fill handles literal and stray braces itself and passes any other '{' to ReadPlaceholder;
 * Aligned then pads the chosen argument. The scan goes byte by byte, which is sound for UTF-8
 * because a brace byte never occurs inside a longer character.
 */
#include "localization/CompositeFormat.h"

#include <charconv>
#include <cstdlib>

namespace Localization {
namespace {

// Characters of a UTF-8 text (its code points), for the alignment's width.
size_t CodePoints(std::string_view text) {
    size_t count = 0;
    // Continuation bytes have the form 10xxxxxx and are not counted, so the two bytes D8 A8 make
    // one character.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

void Note(std::string& problem, std::string_view what) {
    if (!problem.empty()) problem += "; ";
    problem += what;
}

}  // namespace

bool CompositeFormat::ReadPlaceholder(std::string_view pattern, size_t at, size_t& end, size_t& index, int& alignment) {
    const size_t close = pattern.find('}', at);
    if (close == std::string_view::npos) return false;
    std::string_view inside = pattern.substr(at + 1, close - at - 1);
    // The format is cut off before the comma is looked for, so the comma in "{0:N,2}" is not taken
    // for an alignment.
    if (const size_t colon = inside.find(':'); colon != std::string_view::npos) inside = inside.substr(0, colon);
    std::string_view alignText;
    if (const size_t comma = inside.find(','); comma != std::string_view::npos) {
        alignText = inside.substr(comma + 1);
        inside = inside.substr(0, comma);
    }
    auto trim = [](std::string_view s) {
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return s;
    };
    inside = trim(inside);
    alignText = trim(alignText);
    if (inside.empty()) return false;
    auto [indexEnd, indexError] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
    // The number must fill the whole part: "{1a}" is refused, as are a negative index and one too
    // large for size_t.
    if (indexError != std::errc() || indexEnd != inside.data() + inside.size()) return false;
    alignment = 0;
    if (!alignText.empty()) {
        auto [alignEnd, alignError] = std::from_chars(alignText.data(), alignText.data() + alignText.size(), alignment);
        if (alignError != std::errc() || alignEnd != alignText.data() + alignText.size()) return false;
        // A text of the table, not the code, sets the width: one that no label could show would
        // only allocate (a width of a billion is a gigabyte of spaces).
        if (alignment <= -kMaxAlignment || alignment >= kMaxAlignment) return false;
    }
    end = close + 1;
    return true;
}

std::string CompositeFormat::Aligned(const std::string& value, int alignment) {
    // ReadPlaceholder has already bounded the alignment; abs of the smallest int would overflow.
    const size_t width = size_t(std::abs(alignment));
    const size_t length = CodePoints(value);
    if (length >= width) return value;
    const std::string padding(width - length, ' ');
    // "12" in width 5 gets three blanks, in front for 5 and behind for -5. A longer value is
    // returned whole above, never cut.
    return alignment > 0 ? padding + value : value + padding;
}

CompositeFormat::Result CompositeFormat::Fill(std::string_view pattern, const std::vector<std::string>& args) {
    Result result;
    result.text.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // Doubled braces are tested first, so "{{0}}" comes out as the literal "{0}" and never
        // reaches ReadPlaceholder.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            result.text += c;
            i += 2;
            continue;
        }
        if (c == '}') {
            Note(result.problem, "a '}' that closes no placeholder");
            result.text += c;
            ++i;
            continue;
        }
        if (c != '{') {
            result.text += c;
            ++i;
            continue;
        }
        size_t end = 0, index = 0;
        int alignment = 0;
        if (!ReadPlaceholder(pattern, i, end, index, alignment)) {
            Note(result.problem, "a '{' that opens no placeholder");
            // Only the brace is copied and the scan goes on right after it, so in "{a {0}" the
            // later "{0}" is still filled.
            result.text += c;
            ++i;
            continue;
        }
        if (index < args.size()) {
            result.text += Aligned(args[index], alignment);
        } else {
            Note(result.problem, "no argument for " + std::string(pattern.substr(i, end - i)));
            result.text += pattern.substr(i, end - i);
        }
        // Continues behind the placeholder in the pattern, so braces inside an argument are not
        // read as placeholders.
        i = end;
    }
    return result;
}

}  // namespace Localization
