// Saves written straight into the answer read exactly as the JSON library would have written
// them, so that clients see the same bytes as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/web/ApiEnvelope.h"
#include "services/web/JsonText.h"

namespace {

using namespace std::string_literals;
using Json = web::ApiEnvelope::Json;

std::string LibraryForm(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

const std::vector<std::string> kSaves = {
    ""s,
    "plain ascii"s,
    "\"quoted\" and back\\slash and /slash"s,
    "nul\0inside\0"s,
    "\b\t\n\f\r\x01\x1f\x7f"s,
    "مرحبا بالعالم، الحفظ رقم ٣"s,
    R"({"level":3,"items":["بطارية","مفتاح"],"note":"a \"b\" c"})"s,
    "emoji \xF0\x9F\x98\x80 and U+FFFD \xEF\xBF\xBD"s,
    std::string(10000, 'x') + "\n\"tail\""s,
    // Escapes and multi-byte characters at every offset of an eight-byte word, and at the end.
    "abcdefg\"hijklmn\\o\x02pqrstuvمwxyz\xF0\x9F\x98\x80\t1234567\xE2\x82\xAC"s,
    "\xF4\x8F\xBF\xBF highest, \xEF\xBF\xBF, \xE0\xA0\x80, \xF0\x90\x80\x80 lowest of their lengths"s,
    // Never stored (texts are checked at the edge), but a damaged row must still read well:
    "cut short \xD9"s,
    "lone continuation \x80 byte"s,
    "surrogate \xED\xA0\x80 overlong \xC0\xAF"s,
    "overlong \xE0\x9F\xBF and \xF0\x8F\xBF\xBF, beyond U+10FFFF \xF4\x90\x80\x80, leads \xC1\xBF \xF5\x80"s,
    "twelve bytes then a cut four-byte \xF0\x9F\x98"s,
};

TEST(JsonTextTest, EveryTextReadsAsTheJsonLibraryWritesIt) {
    for (const std::string& text : kSaves) {
        std::string out = "prefix";
        web::JsonText::AppendString(out, text);
        EXPECT_EQ(out, "prefix" + LibraryForm(text)) << "for " << testing::PrintToString(text);
    }
}

}  // namespace
