// The needs the bot reads from a mission's details: the rows' counts paired with where each
// row's thing comes from, what is still to collect, and what cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/MaterialNeeds.h"

namespace {

using bot::MaterialNeeds;

// Here "1/2" is one glass pile short, "0/1" one aluminium pile short and "3/2" already over. Each
// Collected call raises its own row by one, so glass reaches 2/2, and NextPile moves on to the
// next short row, or gives an empty string when none is left.
TEST(MaterialNeeds, CollectsShortRowsInOrderUntilEveryRowIsMet) {
    MaterialNeeds needs;
    std::string why;
    ASSERT_TRUE(needs.Read({"1/2", "0/1", "3/2"}, {"GlassShardsPile", "AluminumScrapPile", "BlueRockPile"}, why)) << why;
    EXPECT_FALSE(needs.Met());
    EXPECT_EQ(needs.NextPile(), "GlassShardsPile");
    needs.Collected("GlassShardsPile");
    EXPECT_EQ(needs.NextPile(), "AluminumScrapPile");
    needs.Collected("BlueRockPile");  // a row already met takes nothing
    needs.Collected("AluminumScrapPile");
    EXPECT_EQ(needs.NextPile(), "");
    EXPECT_TRUE(needs.Met());
}

TEST(MaterialNeeds, AToolIsBoughtNotCollected) {
    MaterialNeeds needs;
    std::string why;
    ASSERT_TRUE(needs.Read({"0/1", "0/1"}, {MaterialNeeds::kStore, "GlassShardsPile"}, why)) << why;
    EXPECT_TRUE(needs.ToolShort());
    EXPECT_EQ(needs.NextPile(), "GlassShardsPile");
    needs.Collected("GlassShardsPile");
    EXPECT_EQ(needs.NextPile(), "") << "the store's row is never a pile";
    EXPECT_FALSE(needs.Met());
    // Nothing collected can fill the store's row; a new reading with "1/1" does, and it replaces
    // the earlier counts.
    ASSERT_TRUE(needs.Read({"1/1", "1/1"}, {MaterialNeeds::kStore, "GlassShardsPile"}, why)) << why;
    EXPECT_FALSE(needs.ToolShort());
    EXPECT_TRUE(needs.Met());
}

TEST(MaterialNeeds, RowsThatCannotBeReadLeaveTheLastReadingAndSayWhy) {
    struct Case {
        std::vector<std::string> counts;
        const char* why;
    };
    // The first three cases give the wrong number of counts for two piles, the last three a second
    // count that does not parse.
    const Case cases[] = {
        {{}, "the mission's details list 0 needs, not 2"},
        {{"0/2"}, "the mission's details list 1 needs, not 2"},
        {{"0/2", "1/2", "0/2"}, "the mission's details list 3 needs, not 2"},
        {{"0/2", "two"}, "the need \"two\" cannot be read"},
        {{"0/2", "1/2x"}, "the need \"1/2x\" cannot be read"},
        {{"0/2", "-1/2"}, "the need \"-1/2\" cannot be read"},
    };
    for (const Case& c : cases) {
        MaterialNeeds needs;
        std::string why;
        // The good reading leaves only aluminium short. The bad ones that start with "0/2" would
        // make glass the next pile if their first row were stored before the failure was found.
        ASSERT_TRUE(needs.Read({"2/2", "0/1"}, {"GlassShardsPile", "AluminumScrapPile"}, why));
        EXPECT_FALSE(needs.Read(c.counts, {"GlassShardsPile", "AluminumScrapPile"}, why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(needs.NextPile(), "AluminumScrapPile") << c.why;
    }
}

}  // namespace
