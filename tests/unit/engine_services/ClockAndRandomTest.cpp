/*
 * Checks a clock that can be fixed, stepped or advanced, and a seedable integer generator. Both
 * are reached through static functions, so their settings are shared by the whole process: the
 * clock fixture resets after each test, and the sequence test seeds again before it repeats a
 * draw.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/services/RandomSource.h"
#include "engine/services/UtcClock.h"

using engine::RandomSource;
using engine::UtcClock;
using namespace std::chrono_literals;

namespace {

UtcClock::TimePoint Epoch() { return UtcClock::TimePoint{}; }

class UtcClockTest : public ::testing::Test {
protected:
    void TearDown() override { UtcClock::Reset(); }
};

}  // namespace

TEST_F(UtcClockTest, UnixSecondsCutOffTheFraction) {
    UtcClock::SetFixed(Epoch() + 1s);
    EXPECT_EQ(UtcClock::UnixSeconds(), 1);
    // 1.999 s gives 1; rounding to the nearest second would give 2.
    UtcClock::SetFixed(Epoch() + 1999ms);
    EXPECT_EQ(UtcClock::UnixSeconds(), 1);
    UtcClock::SetFixed(Epoch() + 1700000000s + 500ms);
    EXPECT_EQ(UtcClock::UnixSeconds(), 1700000000);
    EXPECT_EQ(UtcClock::UnixSeconds(), 1700000000);   // fixed stays fixed
}

TEST_F(UtcClockTest, SteppedAndAdvancedTimes) {
    // A read returns the current time and then moves it on by 5 s, whichever function reads: 10,
    // 15, then 20 from Now.
    UtcClock::SetStepped(Epoch() + 10s, 5s);
    EXPECT_EQ(UtcClock::UnixSeconds(), 10);
    EXPECT_EQ(UtcClock::UnixSeconds(), 15);
    EXPECT_EQ(UtcClock::Now(), Epoch() + 20s);
    UtcClock::SetFixed(Epoch() + 100s);
    UtcClock::Advance(30s);
    EXPECT_EQ(UtcClock::UnixSeconds(), 130);
}

TEST_F(UtcClockTest, ResetGoesBackToTheRealClock) {
    UtcClock::SetFixed(Epoch());
    UtcClock::Reset();
    const auto before = std::chrono::system_clock::now();
    const auto now = UtcClock::Now();
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, 5s);
}

TEST(RandomSourceTest, StaysInsideTheHalfOpenRange) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = RandomSource::Range(-3, 7);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 7);
        seen.insert(value);
    }
    // The range holds ten values, -3 to 6, and 2000 even draws leave practically no chance of
    // missing one.
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(RandomSource::Range(4, 5), 4);
    EXPECT_EQ(RandomSource::Range(5, 5), 5);
    // An empty or reversed range yields its first argument.
    EXPECT_EQ(RandomSource::Range(9, 2), 9);
    // The width of this range does not fit in an int, so subtracting the bounds as ints would
    // overflow.
    const int wide = RandomSource::Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

TEST(RandomSourceTest, ASeedRepeatsTheSequence) {
    auto draw = [] {
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) values.push_back(RandomSource::Range(0, 1000000));
        return values;
    };
    RandomSource::Seed(42);
    const auto first = draw();
    RandomSource::Seed(42);
    EXPECT_EQ(draw(), first);
    RandomSource::Seed(43);
    EXPECT_NE(draw(), first);
}
