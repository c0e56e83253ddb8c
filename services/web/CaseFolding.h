#pragma once
// Unicode full case folding (CaseFolding.txt, statuses C and F), so that two spellings of one
// address that differ only in case ("ÄDA@", "äda@", "STRASSE", "straße") fold to one text.
// The table is generated (scripts/gen-case-folding.py); a test holds it to Unicode's file.
#include <cstddef>
#include <string>
#include <string_view>

namespace web {

class CaseFolding {
public:
    struct Entry {
        char32_t code;
        char32_t folded[3];  // unused places are 0
    };
    // Sorted by code.
    static const Entry kTable[];
    static const std::size_t kTableSize;

    // Well-formed UTF-8 in, its full case folding out.
    static std::string Fold(std::string_view text);
};

}  // namespace web
