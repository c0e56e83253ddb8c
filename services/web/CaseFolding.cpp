/*
 * Folds text one code point at a time by binary search in a sorted table; code points without an
 * entry are copied unchanged.
 */
#include "services/web/CaseFolding.h"

#include <algorithm>

#include "engine/data/Utf8.h"

namespace web {

std::string CaseFolding::Fold(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const Entry* end = kTable + kTableSize;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = engine::Utf8::Next(text, at);
        const Entry* found = std::lower_bound(kTable, end, c, [](const Entry& e, char32_t code) { return e.code < code; });
        if (found == end || found->code != c) {
            engine::Utf8::Append(out, c);
            continue;
        }
        // One code point can become up to three, so the result may outgrow the reserved size.
        for (char32_t folded : found->folded)
            if (folded) engine::Utf8::Append(out, folded);
    }
    return out;
}

}  // namespace web
