// The normal form of e-mail addresses and phone numbers that accounts are found by.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "services/web/CaseFolding.h"
#include "services/web/LoginName.h"

namespace {

// Normalize returns an empty optional for a text that is neither an address nor a number. Accounts
// are found by the result, so two spellings of one login have to give the same bytes.
TEST(LoginName, NormalFormsAndRefusals) {
    struct Case {
        const char* text;
        const char* normal;  // null: refused
    };
    // Six digits pass while five are refused, as are twenty-one. A plus sign may only lead. The
    // three Arabic digits near the end take six bytes in UTF-8 and are still refused, so the
    // length is counted in digits and not in bytes.
    const Case cases[] = {
        {"ada@example.org", "ada@example.org"},
        {"  Ada@Example.ORG ", "ada@example.org"},
        {"+9660501234567", "+9660501234567"},
        {"+966 050-123-4567", "+9660501234567"},
        {"(050) 1234567", "0501234567"},
        {"123456", "123456"},
        {"12345", nullptr},
        {"+123456789012345678901", nullptr},
        {"05012a4567", nullptr},
        {"050+1234567", nullptr},
        {"", nullptr},
        {"@example.org", nullptr},
        {"ada@", nullptr},
        {"user@localhost", "user@localhost"},
        {"\"john doe\"@example.org", "\"john doe\"@example.org"},
        {"first.last+tag@mail.example.com", "first.last+tag@mail.example.com"},
        {"Ada <ada@example.org>", nullptr},
        {"ada..x@example.org", nullptr},
        {"ada@example.", nullptr},
        {"a@b@example.org", nullptr},
        {"ada lovelace@example.org", nullptr},
        {"ada@.org", nullptr},
        // Digits as Arabic, Persian and full-width keyboards type them.
        {"+\u0669\u0666\u0666 \u0665\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667", "+966501234567"},
        {"\u06f0\u06f9\u06f1\u06f2-\u06f3\u06f4\u06f5\u06f6\u06f7\u06f8", "0912345678"},
        {"\uff10\uff15\uff10\uff11\uff12\uff13\uff14\uff15\uff16\uff17", "0501234567"},
        {"\u0665\u0660\u0661", nullptr},
        // Case folded in full Unicode, not only in ASCII.
        {"\u00c4DA@Example.org", "\u00e4da@example.org"},
        {"\u00e4da@example.org", "\u00e4da@example.org"},
        {"STRASSE@example.org", "strasse@example.org"},
        {"stra\u00dfe@example.org", "strasse@example.org"},
        {"\u0414\u0410\u0428\u0410@\u043f\u0440\u0438\u043c\u0435\u0440.\u0440\u0444",
         "\u0434\u0430\u0448\u0430@\u043f\u0440\u0438\u043c\u0435\u0440.\u0440\u0444"},
        {"\xff@example.org", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto normal = web::LoginName::Normalize(c.text);
        // The assertion comes before the dereference, because reading an empty optional is
        // undefined. It also ends the test, so later cases do not run.
        if (c.normal) {
            ASSERT_TRUE(normal);
            EXPECT_EQ(*normal, c.normal);
        } else {
            // The text after << is evaluated only when the check fails, and then the optional
            // holds a value.
            EXPECT_FALSE(normal) << *normal;
        }
    }
}

// The table the folding is made from is Unicode's own, entry for entry.
TEST(CaseFolding, TableIsUnicodesFullCaseFolding) {
    std::ifstream file("/usr/share/unicode/CaseFolding.txt");
    ASSERT_TRUE(file) << "needs Debian's unicode-data (scripts/setup.sh installs it)";
    std::vector<web::CaseFolding::Entry> expected;
    for (std::string line; std::getline(file, line);) {
        // Comment lines become empty here and are skipped below, as they have no fields.
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        std::string code, status, mapping;
        if (!std::getline(fields, code, ';') || !std::getline(fields, status, ';') || !std::getline(fields, mapping, ';'))
            continue;
        // Splitting at the semicolon leaves the space before the status. C and F together make up
        // full folding; S is the one-character alternative to F, and T is for Turkic languages.
        if (status != " C" && status != " F") continue;
        // The unused places stay zero. The line "00DF; F; 0073 0073;" becomes code 0xDF with
        // {0x73, 0x73, 0}.
        web::CaseFolding::Entry entry{char32_t(std::stoul(code, nullptr, 16)), {0, 0, 0}};
        std::istringstream units(mapping);
        std::string unit;
        for (int i = 0; units >> unit; ++i) entry.folded[i] = char32_t(std::stoul(unit, nullptr, 16));
        expected.push_back(entry);
    }
    // Equal sizes come first, since the loop indexes both tables by the same number. Entries are
    // compared by position, so the table has to keep the order of the file.
    ASSERT_EQ(web::CaseFolding::kTableSize, expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& entry = web::CaseFolding::kTable[i];
        ASSERT_EQ(std::uint32_t(entry.code), std::uint32_t(expected[i].code)) << i;
        for (int k = 0; k < 3; ++k) ASSERT_EQ(std::uint32_t(entry.folded[k]), std::uint32_t(expected[i].folded[k])) << std::hex << std::uint32_t(entry.code);
    }
}

}  // namespace
