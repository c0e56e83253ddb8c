/*
 * Checks a converter between UTF-16 units and UTF-8 bytes that also gives unpaired surrogates a
 * byte form, so that any run of 16-bit units comes back unchanged. Malformed bytes give no value
 * at all instead of a partial text. XorUnits goes from bytes to bytes, and its result must equal
 * decoding, XORing the units with a repeating key and encoding again.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Utf16Text.h"

using Managers::Utf16Text;

TEST(Utf16TextTest, EverySixteenBitUnitSurvivesTheRoundTrip) {
    std::u16string all;
    // The counter is wider than 16 bits because a char16_t would wrap from 0xFFFF to 0 and the
    // loop would not end.
    for (char32_t u = 0; u <= 0xFFFF; ++u) all += char16_t(u);  // lone surrogates included, in every order
    all += u"\xD83D\xDE80";                                       // and one real pair
    const std::string bytes = Utf16Text::ToUtf8(all);
    EXPECT_EQ(Utf16Text::FromUtf8(bytes), all);
}

TEST(Utf16TextTest, LoneSurrogatesTakeTheirThreeByteFormAndPairsTheirFourByteForm) {
    EXPECT_EQ(Utf16Text::ToUtf8(u"\xD800"), "\xED\xA0\x80");
    // The literals are split because a hex escape swallows all hex digits after it, and 'a' is
    // one.
    EXPECT_EQ(Utf16Text::ToUtf8(u"\xDFFF" "a"), "\xED\xBF\xBF" "a");
    EXPECT_EQ(Utf16Text::ToUtf8(u"\xD83D\xDE80"), "\xF0\x9F\x9A\x80");
    EXPECT_EQ(Utf16Text::ToUtf8(u"\x0645\x0631"), "\xD9\x85\xD8\xB1");  // Arabic stays plain UTF-8
}

TEST(Utf16TextTest, BytesThatAreNotUtf8AreRefused) {
    const char* cases[] = {
        "\xFF",              // never a UTF-8 byte
        "\x80",              // a continuation byte alone
        "\xC0\xAF",          // overlong
        "\xE0\x80\xAF",      // overlong
        "\xD9",              // cut off
        "\xE2\x82",          // cut off
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
        "ok\xC3(",           // a lead byte without its continuation
    };
    for (const char* bytes : cases) EXPECT_FALSE(Utf16Text::FromUtf8(bytes)) << bytes;
    EXPECT_EQ(Utf16Text::FromUtf8(""), std::u16string());
}

TEST(Utf16TextTest, XorUnitsInOnePassEqualsXoringTheUnits) {
    const std::string key = "MarvoltColony#16";
    const auto slow = [&](std::string_view bytes) {
        auto units = Utf16Text::FromUtf8(bytes).value();
        for (size_t i = 0; i < units.size(); ++i) units[i] = char16_t(units[i] ^ key[i % key.size()]);
        return Utf16Text::ToUtf8(units);
    };
    const std::string texts[] = {
        "", "plain ASCII that runs past sixteen units", "مرحبا بالعالم", "rocket 🚀 and 𝄞 clef",
        "\xED\xA0\x80 lone high, \xED\xB0\x80 lone low", "\xED\xA0\xBD\xED\xBA\x80 a pair written in two halves",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(Utf16Text::XorUnits(text, key), slow(text)) << text;
        // Units are compared, not bytes: the last text holds D83D and DE80 as two three-byte
        // forms, which encoding joins into one four-byte form.
        EXPECT_EQ(Utf16Text::FromUtf8(Utf16Text::XorUnits(Utf16Text::XorUnits(text, key).value(), key).value()),
                  Utf16Text::FromUtf8(text))
            << text;
    }
    EXPECT_FALSE(Utf16Text::XorUnits("ok\xFF", key));
}
