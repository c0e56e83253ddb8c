// The normal form of e-mail addresses and phone numbers that accounts are found by.
#include <gtest/gtest.h>

#include "services/web/LoginName.h"

namespace {

TEST(LoginName, NormalFormsAndRefusals) {
    struct Case {
        const char* text;
        const char* normal;  // null: refused
    };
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
        {"ada@example", nullptr},
        {"ada@example.", nullptr},
        {"a@b@example.org", nullptr},
        {"ada lovelace@example.org", nullptr},
        {"ada@.org", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto normal = web::LoginName::Normalize(c.text);
        if (c.normal) {
            ASSERT_TRUE(normal);
            EXPECT_EQ(*normal, c.normal);
        } else {
            EXPECT_FALSE(normal) << *normal;
        }
    }
}

}  // namespace
