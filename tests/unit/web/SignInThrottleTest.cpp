// Failed sign-ins are limited per login name and per address, in windows counted in the
// database, so that services sharing a database share the limit.
#include <gtest/gtest.h>

#include "services/web/SignInThrottle.h"
#include "services/web/Storage.h"
#include "support/TestDatabase.h"

namespace {

using testing_support::TestDatabase;
using web::SignInThrottle;

// Drives SignInThrottle with a clock the test moves by hand, once per database. Failed adds to the
// counts of a login name and of an address, RetryAfter gives the remaining wait or nothing, and
// Succeeded clears the login name's count. The limits are 3 failures per account and 5 per address
// in a window of 600.
class SignInThrottleTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (!db_.Available()) GTEST_SKIP() << TestDatabase::SkipReason();
        storage_ = db_.OpenStorage();
    }
    // The clock reads now_ through this at each call, so changing now_ also moves time for a
    // throttle that already exists.
    SignInThrottle Throttle(web::Storage& storage) { return SignInThrottle(storage, limits_, [this] { return now_; }); }

    TestDatabase db_{GetParam()};
    std::unique_ptr<web::Storage> storage_;
    SignInThrottle::Limits limits_{3, 5, 600};
    std::int64_t now_ = 1'000'000;
};

TEST_P(SignInThrottleTest, AccountIsHeldBackAfterItsLimitUntilTheWindowEnds) {
    SignInThrottle throttle = Throttle(*storage_);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(throttle.RetryAfter("ada@example.org", "10.0.0.1")) << i;
        throttle.Failed("ada@example.org", "10.0.0.1");
        now_ += 10;
    }
    // The window starts at the first failure: three steps of 10 have passed, so 570 of 600 remain.
    // The unused address shows that the account's count alone holds it back.
    EXPECT_EQ(throttle.RetryAfter("ada@example.org", "10.0.0.2"), 600 - 30);
    EXPECT_FALSE(throttle.RetryAfter("eve@example.org", "10.0.0.1")) << "another account from the same address";
    now_ = 1'000'000 + 600;
    EXPECT_FALSE(throttle.RetryAfter("ada@example.org", "10.0.0.1"));
    throttle.Failed("ada@example.org", "10.0.0.1");
    EXPECT_FALSE(throttle.RetryAfter("ada@example.org", "10.0.0.1")) << "a new window counts from one";
}

TEST_P(SignInThrottleTest, AddressIsHeldBackAcrossAccounts) {
    SignInThrottle throttle = Throttle(*storage_);
    // Five different names keep each account at one failure, so only the address reaches its
    // limit.
    for (int i = 0; i < 5; ++i) throttle.Failed("user" + std::to_string(i) + "@example.org", "10.0.0.1");
    EXPECT_EQ(throttle.RetryAfter("new@example.org", "10.0.0.1"), 600);
    EXPECT_FALSE(throttle.RetryAfter("new@example.org", "10.0.0.2"));
}

TEST_P(SignInThrottleTest, SuccessClearsTheAccountsCount) {
    SignInThrottle throttle = Throttle(*storage_);
    throttle.Failed("ada@example.org", "10.0.0.1");
    throttle.Failed("ada@example.org", "10.0.0.1");
    // Without the clearing, the account would stand at four failures, over its limit of 3. The
    // address also has four, still under 5.
    throttle.Succeeded("ada@example.org");
    throttle.Failed("ada@example.org", "10.0.0.1");
    throttle.Failed("ada@example.org", "10.0.0.1");
    EXPECT_FALSE(throttle.RetryAfter("ada@example.org", "10.0.0.1"));
}

TEST_P(SignInThrottleTest, ServicesOnOneDatabaseShareTheCounts) {
    auto otherStorage = db_.OpenStorage();
    SignInThrottle first = Throttle(*storage_), second = Throttle(*otherStorage);
    first.Failed("ada@example.org", "10.0.0.1");
    second.Failed("ada@example.org", "10.0.0.2");
    first.Failed("ada@example.org", "10.0.0.3");
    // Neither throttle saw three failures itself, and no address repeats, so only a shared account
    // count can give a wait.
    EXPECT_TRUE(second.RetryAfter("ada@example.org", "10.0.0.4"));
}

INSTANTIATE_TEST_SUITE_P(Databases, SignInThrottleTest, testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
