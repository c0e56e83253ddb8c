// The account the bot makes up for a run: taken by the game's own sign-up checks, and new each
// time, so that runs against one web service never ask for the same account.
#include <gtest/gtest.h>

#include <set>

#include "bot/MadeUpAccount.h"
#include "core/Utils.h"
#include "ui/AccountFields.h"

namespace {

TEST(MadeUpAccount, IsTakenByTheSignUpFormAndDiffersFromRunToRun) {
    std::set<std::string> emails, names;
    for (int run = 0; run < 20; ++run) {
        const bot::MadeUpAccount account = bot::MadeUpAccount::New();
        EXPECT_TRUE(UI::AccountFields::Username(account.name).ok) << account.name;
        EXPECT_TRUE(UI::AccountFields::Email(account.email, "check_email").ok) << account.email;
        EXPECT_TRUE(Helpers::Utils::IsEmail(account.email)) << account.email;
        EXPECT_TRUE(UI::AccountFields::Password(account.password).ok);
        EXPECT_EQ(account.password.find(account.name), std::string::npos) << "the password is not the name";
        emails.insert(account.email);
        names.insert(account.name);
    }
    EXPECT_EQ(emails.size(), 20u);
    EXPECT_GT(names.size(), 1u);
}

}  // namespace
