// Passwords become salted argon2id hashes that only the same password verifies.
#include <gtest/gtest.h>

#include "services/web/PasswordHasher.h"

namespace {

TEST(PasswordHasher, HashIsArgon2idSaltedAndVerifiesOnlyThePassword) {
    web::PasswordHasher hasher(web::PasswordHasher::Minimal());
    auto first = hasher.Hash("correct horse");
    auto second = hasher.Hash("correct horse");
    ASSERT_TRUE(first && second);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(first->rfind("$argon2id$", 0), 0u) << *first;
    EXPECT_EQ(first->find("correct horse"), std::string::npos);
    // The salt is drawn anew for each hash and kept inside it, so equal passwords give different
    // texts that both verify.
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(hasher.Verify(*first, "correct horse"));
    EXPECT_TRUE(hasher.Verify(*second, "correct horse"));
    EXPECT_FALSE(hasher.Verify(*first, "correct horsE"));
    EXPECT_FALSE(hasher.Verify(*first, ""));
}

// Damaged input has to give false and not throw. The second case would pass if the two texts were
// simply compared.
TEST(PasswordHasher, DamagedHashNeverVerifies) {
    web::PasswordHasher hasher(web::PasswordHasher::Minimal());
    EXPECT_FALSE(hasher.Verify("", "x"));
    EXPECT_FALSE(hasher.Verify("plain text", "plain text"));
    EXPECT_FALSE(hasher.Verify(std::string(500, '$'), "x"));
}

}  // namespace
