// Damaged UTF-8 is repaired with one U+FFFD per maximal subpart: the longest start of a
// well-formed sequence counts as one error, any other bad byte as one of its own.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Utf8.h"

namespace {

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

TEST(Utf8, SanitizeWritesOneReplacementPerMaximalSubpart) {
    struct Case {
        const char* name;
        std::string in, out;
    };
    const Case cases[] = {
        {"well formed Arabic is kept", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 ok", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 ok"},
        {"cut-off sequences, the example of the Unicode standard", "a\xF1\x80\x80\xE1\x80\xC2" "b\x80" "c\x80\xBF" "d",
         "a" + R + R + R + "b" + R + "c" + R + R + "d"},
        {"a three-byte sequence cut off at the end", "x\xE6\x97", "x" + R},
        {"a four-byte sequence cut off before a letter", "\xF0\x9F\x98z", R + "z"},
        {"an overlong two-byte form: neither byte starts a sequence", "\xC0\xAF", R + R},
        {"an overlong three-byte form", "\xE0\x80\xAF", R + R + R},
        {"a surrogate", "\xED\xA0\x80", R + R + R},
        {"above U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
        {"a lone lead byte before a valid letter", "\xD9\xD9\x85", R + "\xD9\x85"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Utf8::Sanitize(c.in), c.out) << c.name;
        EXPECT_TRUE(engine::Utf8::IsWellFormed(engine::Utf8::Sanitize(c.in))) << c.name;
    }
}

}  // namespace
