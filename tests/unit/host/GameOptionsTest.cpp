/*
 * Checks how a command line becomes a GameOptions. One test feeds Parse accepted arguments and
 * reads back the fields; the other feeds it arguments it must refuse and compares the error text
 * word for word. Parse gives back an empty result on refusal and puts the reason in the string
 * passed by reference, so each case uses a result and an error of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/GameOptions.h"

namespace {

using host::GameOptions;

TEST(GameOptions, ReadsEachOptionInEitherSpelling) {
    const std::vector<std::pair<std::string, std::string>> valued = {
        {"--data-dir", "/d"}, {"--assets", "/a"}, {"--settings", "s.json"}, {"--scene", "Lab"},
        {"--seconds", "2.5"}, {"--window", "800x600"}};
    // The first round passes a value as the next argument ("--window", "800x600"), the second
    // joins it with an equals sign ("--window=800x600"). Both must fill the same fields.
    for (const bool withEquals : {false, true}) {
        std::vector<std::string> args = {"--headless", "--autoplay"};
        for (const auto& [option, value] : valued) {
            if (withEquals) {
                args.push_back(option + "=" + value);
            } else {
                args.push_back(option);
                args.push_back(value);
            }
        }
        std::string error;
        auto o = GameOptions::Parse(args, error);
        ASSERT_TRUE(o) << error;
        EXPECT_TRUE(o->headless);
        EXPECT_TRUE(o->autoplay);
        EXPECT_EQ(o->dataDir, "/d");
        EXPECT_EQ(o->assetsDir, "/a");
        EXPECT_EQ(o->settingsFile, "s.json");
        EXPECT_EQ(o->scene, "Lab");
        // Comparing exactly works here because 2.5 has an exact binary form.
        EXPECT_EQ(o->seconds, 2.5);
        EXPECT_EQ(o->windowWidth, 800);
        EXPECT_EQ(o->windowHeight, 600);
        EXPECT_FALSE(o->help);
        EXPECT_FALSE(o->version);
    }
    std::string error;
    EXPECT_TRUE(GameOptions::Parse({"--version"}, error)->version);
    EXPECT_TRUE(GameOptions::Parse({"-h"}, error)->help);
    EXPECT_EQ(GameOptions::Parse({"--screenshot=shot.png"}, error)->screenshot, "shot.png");
}

TEST(GameOptions, RefusesBadCommandLinesWithTheirReason) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The last two rows hold the same pair in both orders, so the conflict must be found whichever
    // option comes first. An empty value after the equals sign counts as a bad number, not as a
    // missing value.
    const Case cases[] = {
        {{"--fly"}, "unknown option \"--fly\" (see --help)"},
        {{"--fly=high"}, "unknown option \"--fly\" (see --help)"},
        {{"--seconds"}, "option --seconds needs a value"},
        {{"--seconds=soon"}, "--seconds needs a number of seconds from 0 to 10000000, not \"soon\""},
        {{"--seconds="}, "--seconds needs a number of seconds from 0 to 10000000, not \"\""},
        {{"--seconds", "-1"}, "--seconds needs a number of seconds from 0 to 10000000, not \"-1\""},
        {{"--window=1280"}, "--window needs a size such as 1280x720 (each side 64 to 16384), not \"1280\""},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--headless", "--screenshot", "shot.png"}, "--screenshot needs the window; it cannot be used with --headless"},
        {{"--screenshot=shot.png", "--headless"}, "--screenshot needs the window; it cannot be used with --headless"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(GameOptions::Parse(c.args, error)) << testing::PrintToString(c.args);
        // The arguments are printed on failure because the loop gives no other hint of which row
        // failed.
        EXPECT_EQ(error, c.error) << testing::PrintToString(c.args);
    }
}

}  // namespace
