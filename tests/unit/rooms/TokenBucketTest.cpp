/*
 * Drives a token bucket with times passed in by hand, so the test never waits for a real clock.
 */
#include <gtest/gtest.h>

#include "services/rooms/TokenBucket.h"

using rooms::TokenBucket;
using namespace std::chrono_literals;

TEST(TokenBucket, BurstsToItsCapacityThenKeepsItsRate) {
    const TokenBucket::Clock::time_point start{1h};
    // Four tokens at most, refilled at two a second: one token takes 500 ms, and after 499 ms
    // there is only 0.998 of one.
    TokenBucket bucket(4, 2, start);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(bucket.Take(1, start)) << i;
    EXPECT_FALSE(bucket.Take(1, start));
    EXPECT_FALSE(bucket.Take(1, start + 499ms));
    EXPECT_TRUE(bucket.Take(1, start + 500ms));
    EXPECT_FALSE(bucket.Take(2, start + 500ms)) << "a take larger than what is left takes nothing";
    EXPECT_DOUBLE_EQ(bucket.Tokens(start + 500ms), 0);
    EXPECT_DOUBLE_EQ(bucket.Tokens(start + 1h), 4) << "never above the capacity";
    EXPECT_DOUBLE_EQ(bucket.Tokens(start), 4) << "a clock going back refills nothing";
}
