#pragma once
// A test that needs something the machine may lack (a display, a database, the release build,
// scene files) skips without it, except where MARVOLT_REQUIRE_ALL=1 is set (CI): there the same
// absence fails the test, so no part of the suite goes missing quietly.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string_view>

namespace testing_support {

inline bool RequireAll() {
    const char* value = ::getenv("MARVOLT_REQUIRE_ALL");
    return value != nullptr && std::string_view(value) == "1";
}

}  // namespace testing_support

// Skips (or in CI fails) the current test when `available` is false; `reason` says what is
// missing. Use it where GTEST_SKIP would go: in a test body or SetUp.
#define MARVOLT_REQUIRE(available, reason)                                              \
    do {                                                                                \
        if (!(available)) {                                                             \
            if (::testing_support::RequireAll()) FAIL() << "required here: " << reason; \
            GTEST_SKIP() << reason;                                                     \
        }                                                                               \
    } while (false)
