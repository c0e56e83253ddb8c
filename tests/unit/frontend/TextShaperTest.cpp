#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/text/FontLibrary.h"
#include "frontend/text/TextShaper.h"

using frontend::FontLibrary;
using frontend::FontSlot;
using frontend::ShapedText;
using frontend::TextShaper;

namespace {

FontLibrary& Fonts() {
    static FontLibrary fonts(std::string(MARVOLT_SOURCE_ASSETS) + "/fonts");
    return fonts;
}

// The clusters (byte offsets in the text) of each line's glyphs from left to right.
std::vector<std::vector<uint32_t>> VisualClusters(const ShapedText& shaped) {
    std::vector<std::vector<uint32_t>> lines;
    for (const auto& line : shaped.lines) {
        lines.emplace_back();
        for (const auto& g : line.glyphs) lines.back().push_back(g.cluster);
    }
    return lines;
}

struct ShapingCase {
    const char* name;
    const char* text;
    float maxWidth;
    bool rightToLeft;
    std::vector<std::vector<uint32_t>> clusters;  // per line, left to right
};

// Byte offsets: each Arabic letter and Arabic-Indic digit takes two bytes, ASCII one.
const ShapingCase kCases[] = {
    // Five letters, five joined glyphs, the first letter drawn rightmost.
    {"JoinedWord", "مرحبا", 0, true, {{8, 6, 4, 2, 0}}},
    // Lam followed by alef is one ligature glyph.
    {"LamAlef", "لا", 0, true, {{0}}},
    {"LamAlefInWord", "سلام", 0, true, {{6, 2, 0}}},
    // Western digits keep their left-to-right order inside a right-to-left paragraph and sit
    // to the left of the word they follow.
    {"ArabicThenWesternDigits", "عدد 123", 0, true, {{7, 8, 9, 6, 4, 2, 0}}},
    {"ArabicIndicDigits", "عدد ١٢٣", 0, true, {{7, 9, 11, 6, 4, 2, 0}}},
    // A number alone still reads as part of an Arabic paragraph.
    {"DigitsAlone", "١٢٣", 0, true, {{0, 2, 4}}},
    // The percent sign written first is read first: it stands right of the number.
    {"PercentBeforeWesternNumber", "%15", 0, true, {{1, 2, 0}}},
    {"PercentBeforeArabicIndicNumber", "%١٥", 0, true, {{1, 3, 0}}},
    // The currency icon tag is one glyph. Read from the right: the sign, the amount, the icon.
    {"SpriteTag", "+25 <sprite=0>", 0, true, {{4, 3, 1, 2, 0}}},
    // Embedded Latin runs left to right, left of the Arabic it follows.
    {"EmbeddedLatin", "لعبة Go", 0, true, {{9, 10, 8, 6, 4, 2, 0}}},
    {"LatinParagraph", "Hi", 0, false, {{0, 1}}},
    {"LineFeed", "با\nتا", 0, true, {{2, 0}, {7, 5}}},
    {"EmptyLineBetweenParagraphs", "ب\n\nت", 0, true, {{0}, {}, {4}}},
};

class ShapingTable : public testing::TestWithParam<ShapingCase> {};

TEST_P(ShapingTable, GlyphsInVisualOrder) {
    const ShapingCase& c = GetParam();
    ASSERT_TRUE(Fonts().Has(FontSlot::Arabic) && Fonts().Has(FontSlot::Latin));
    TextShaper shaper(Fonts());
    const ShapedText& shaped = shaper.Shape(c.text, 32, c.maxWidth);
    EXPECT_EQ(shaped.rightToLeft, c.rightToLeft);
    EXPECT_EQ(VisualClusters(shaped), c.clusters);
}

INSTANTIATE_TEST_SUITE_P(Frontend, ShapingTable, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

std::vector<uint32_t> GlyphIds(const ShapedText& shaped) {
    std::vector<uint32_t> ids;
    for (const auto& line : shaped.lines)
        for (const auto& g : line.glyphs) ids.push_back(g.glyph);
    return ids;
}

TEST(TextShaper, JoinedLettersTakeTheirContextualForms) {
    TextShaper shaper(Fonts());
    const uint32_t isolated = GlyphIds(shaper.Shape("ب", 32, 0)).at(0);
    const std::vector<uint32_t> joined = GlyphIds(shaper.Shape("ببب", 32, 0));
    ASSERT_EQ(joined.size(), 3u);
    // Visual order: final (leftmost), medial, initial (rightmost); all differ from the isolated form.
    EXPECT_NE(joined[0], isolated);
    EXPECT_NE(joined[1], isolated);
    EXPECT_NE(joined[2], isolated);
    EXPECT_NE(joined[0], joined[2]);
}

TEST(TextShaper, LettersMissingFromTheArabicFontComeFromTheLatinOne) {
    TextShaper shaper(Fonts());
    const auto& line = shaper.Shape("ب %5 A", 32, 0).lines.at(0);
    for (const auto& g : line.glyphs) {
        const bool latin = g.cluster == 3 || g.cluster == 6;  // "%" and "A"
        EXPECT_EQ(g.font, latin ? FontSlot::Latin : FontSlot::Arabic) << "cluster " << g.cluster;
    }
}

TEST(TextShaper, SpriteTagIsASquareIconBoxWithItsIndex) {
    TextShaper shaper(Fonts());
    const auto& glyphs = shaper.Shape("<sprite=12>", 40, 0).lines.at(0).glyphs;
    ASSERT_EQ(glyphs.size(), 1u);
    EXPECT_EQ(glyphs[0].sprite, 12);
    EXPECT_FLOAT_EQ(glyphs[0].advance, 40.0f);
}

TEST(TextShaper, UnknownOrBrokenTagsAreShownAsWritten) {
    TextShaper shaper(Fonts());
    EXPECT_EQ(shaper.Shape("<q>", 32, 0).GlyphCount(), 3u);
    EXPECT_EQ(shaper.Shape("<color=#12>", 32, 0).GlyphCount(), 11u);
    EXPECT_EQ(shaper.Shape("<sprite=>", 32, 0).GlyphCount(), 9u);
}

TEST(TextShaper, ColourTagsColourWhatTheyEncloseAndStyleTagsAreDropped) {
    TextShaper shaper(Fonts());
    const auto& glyphs = shaper.Shape("<b>a<color=#ff0000>b<color=#00ff0080>c</color>d</color>e</b>", 32, 0).lines.at(0).glyphs;
    ASSERT_EQ(glyphs.size(), 5u);
    const uint32_t expected[] = {0, 0xFF0000FF, 0x00FF0080, 0xFF0000FF, 0};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(glyphs[i].color, expected[i]) << "glyph " << i;
}

TEST(TextShaper, WithoutRichTextTagsAreShownAsWritten) {
    TextShaper shaper(Fonts());
    EXPECT_EQ(shaper.Shape("<sprite=0>", 32, 0, {.richText = false}).GlyphCount(), 10u);
}

TEST(TextShaper, ARightToLeftLabelRunsRightToLeftEvenWhenItStartsInLatin) {
    TextShaper shaper(Fonts());
    EXPECT_FALSE(shaper.Shape("Go لعبة", 32, 0).rightToLeft);
    const ShapedText& forced = shaper.Shape("Go لعبة", 32, 0, {.rightToLeft = true});
    EXPECT_TRUE(forced.rightToLeft);
    // "Go" is read first, so it stands rightmost.
    EXPECT_EQ(forced.lines.at(0).glyphs.back().cluster, 1u);
}

TEST(TextShaper, MarksSitOnTheirLetterWithoutWidth) {
    TextShaper shaper(Fonts());
    const float bare = shaper.Shape("ب", 32, 0).width;
    const ShapedText& marked = shaper.Shape("بَ", 32, 0);
    EXPECT_EQ(marked.GlyphCount(), 2u);
    EXPECT_NEAR(marked.width, bare, 0.01f);
}

TEST(TextShaper, WrapsAtSpacesWithinTheWidthKeepingReadingOrder) {
    TextShaper shaper(Fonts());
    const std::string text = "هذه جملة طويلة تلتف على عدة أسطر داخل العنوان";
    const float full = shaper.Shape(text, 32, 0).width;
    const float width = full / 3;
    const ShapedText& wrapped = shaper.Shape(text, 32, width);
    ASSERT_GE(wrapped.lines.size(), 3u);
    uint32_t previousFirst = 0;
    for (size_t i = 0; i < wrapped.lines.size(); ++i) {
        const auto& line = wrapped.lines[i];
        EXPECT_LE(line.width, width) << "line " << i;
        ASSERT_FALSE(line.glyphs.empty());
        // Right to left: the line's first character in reading order is its rightmost glyph,
        // and lines follow each other in reading order.
        const uint32_t first = line.glyphs.back().cluster;
        if (i > 0) {
            EXPECT_GT(first, previousFirst);
        }
        previousFirst = first;
        EXPECT_NE(text[line.glyphs.front().cluster], ' ') << "a space at the end of line " << i;
        EXPECT_NE(text[line.glyphs.back().cluster], ' ') << "a space at the start of line " << i;
    }
    EXPECT_EQ(wrapped.lines[0].glyphs.back().cluster, 0u);
}

TEST(TextShaper, AWordWiderThanTheLabelIsCutInside) {
    TextShaper shaper(Fonts());
    const std::string word = "بببببببببببببببببببب";
    const float width = shaper.Shape(word, 32, 0).width / 4;
    const ShapedText& cut = shaper.Shape(word, 32, width);
    EXPECT_GE(cut.lines.size(), 4u);
    EXPECT_EQ(cut.GlyphCount(), 20u);
    for (const auto& line : cut.lines) EXPECT_LE(line.width, width);
}

TEST(TextShaper, MalformedBytesBecomeReplacementCharacters) {
    TextShaper shaper(Fonts());
    const ShapedText& shaped = shaper.Shape(std::string("\xff\xc3 ب"), 32, 0);
    ASSERT_EQ(shaped.lines.size(), 1u);
    EXPECT_EQ(shaped.GlyphCount(), 4u);
}

TEST(TextShaper, AnUnchangedLabelIsFoundInTheCache) {
    TextShaper shaper(Fonts());
    const ShapedText* first = &shaper.Shape("مرحبا", 32, 300);
    const ShapedText* again = &shaper.Shape(std::string("مرحبا"), 32, 300.4f);
    EXPECT_EQ(first, again);
    EXPECT_EQ(shaper.LayoutsComputed(), 1u);
    shaper.Shape("مرحبا", 33, 300);
    shaper.Shape("مرحبا", 32, 200);
    EXPECT_EQ(shaper.LayoutsComputed(), 3u);
    EXPECT_EQ(shaper.CachedLayouts(), 3u);
}

TEST(TextShaper, MissingFontFolderIsLoggedAndDrawsNothing) {
    FontLibrary none("/nonexistent-font-folder");
    EXPECT_FALSE(none.Has(FontSlot::Arabic));
    TextShaper shaper(none);
    EXPECT_EQ(shaper.Shape("مرحبا", 32, 0).GlyphCount(), 0u);
}

}  // namespace
