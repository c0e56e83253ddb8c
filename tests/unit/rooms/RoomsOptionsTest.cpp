/*
 * Covers how a rooms command line becomes a set of options, or a refusal. Both tests go through
 * the Parse helper, which gives back a filled optional on success, or an empty one with the reason
 * left in the caller's string. The first test checks the values read and the defaults, the second
 * walks a table of lines that must be refused.
 */
#include <gtest/gtest.h>

#include "services/rooms/RoomsOptions.h"

using rooms::RoomsOptions;

namespace {
// Taking a vector lets a test write its arguments as a braced list. The views point at string
// literals, so they stay valid after the list is gone.
std::optional<RoomsOptions> Parse(std::vector<std::string_view> args, std::string& error) {
    return RoomsOptions::Parse(args, error);
}
}  // namespace

TEST(RoomsOptions, ReadsPortHostAndRoomLimit) {
    std::string error;
    // The same command line written "--option value" and "--option=value".
    const std::vector<std::vector<std::string_view>> spellings = {
        {"--port", "0", "--host", "0.0.0.0", "--max-rooms", "20", "--peer-timeout-ms", "1500", "--max-clients", "2048", "--coalesce-us", "0",
         "--max-per-address", "3", "--hello-deadline-ms", "800", "--lobby-timeout-s", "30", "--max-states-per-pass", "64"},
        {"--port=0", "--host=0.0.0.0", "--max-rooms=20", "--peer-timeout-ms=1500", "--max-clients=2048", "--coalesce-us=0",
         "--max-per-address=3", "--hello-deadline-ms=800", "--lobby-timeout-s=30", "--max-states-per-pass=64"}};
    // The limits, times and host here differ from the defaults checked further down, so an option
    // that was accepted but ignored would fail.
    for (const auto& args : spellings) {
        auto options = Parse(args, error);
        // ASSERT stops the test here, since the lines below dereference the optional.
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->port, 0);
        EXPECT_EQ(options->host, "0.0.0.0");
        EXPECT_EQ(options->maxRooms, 20u);
        EXPECT_EQ(options->peerTimeoutMs, 1500u);
        EXPECT_EQ(options->maxClients, 2048u);
        EXPECT_EQ(options->coalesceMicros, 0u);
        EXPECT_EQ(options->maxPerAddress, 3u);
        EXPECT_EQ(options->helloDeadlineMs, 800u);
        EXPECT_EQ(options->lobbyTimeoutSeconds, 30u);
        EXPECT_EQ(options->maxStatesPerPass, 64u);
    }

    auto options = Parse({"--port", "5055"}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->host, "127.0.0.1") << "loopback unless told otherwise";
    EXPECT_EQ(options->maxRooms, 2000u);
    // With 2000 rooms this asks for at least 4000 clients, close to the 4079 that --max-clients
    // takes at most, so the default room count can hardly grow.
    EXPECT_GE(options->maxClients, 2 * options->maxRooms) << "every room the default allows holds two players";
    EXPECT_EQ(options->maxStatesPerPass, 1024u);
    EXPECT_EQ(options->peerTimeoutMs, 10000u);
    EXPECT_EQ(options->coalesceMicros, 250u);
    EXPECT_EQ(options->maxPerAddress, 16u);
    EXPECT_EQ(options->helloDeadlineMs, 5000u);
    EXPECT_EQ(options->lobbyTimeoutSeconds, 600u);
    // These two succeed without --port, which an empty command line is refused for.
    EXPECT_TRUE(Parse({"--help"}, error)->help);
    EXPECT_TRUE(Parse({"--version"}, error)->version);
}

TEST(RoomsOptions, RefusesBadCommandLines) {
    struct Case {
        std::vector<std::string_view> args;
        const char* expectedError;
    };
    // Several rows sit one step outside a range: 65536 over 65535, 4080 over 4079, 0 under 1.
    // "80x" must not be read as 80. "--port" alone lacks a value, while "--port=" has an empty one
    // and so gets the range message.
    const std::vector<Case> cases = {
        {{}, "--port is required"},
        {{"--port"}, "--port needs a value"},
        {{"--port", "65536"}, "from 0 to 65535, not '65536'"},
        {{"--port", "-1"}, "not '-1'"},
        {{"--port", "80x"}, "not '80x'"},
        {{"--port", "1", "--max-rooms", "0"}, "from 1 to 1000000"},
        {{"--port", "1", "--verbose"}, "unknown option '--verbose'"},
        {{"--port", "1", "--peer-timeout-ms", "100"}, "from 500 to 60000, not '100'"},
        {{"--port", "1", "--max-clients", "4080"}, "from 1 to 4079, not '4080'"},
        {{"--port", "1", "--max-states-per-pass", "0"}, "from 1 to 1000000, not '0'"},
        {{"--port", "1", "--coalesce-us", "9000"}, "from 0 to 5000, not '9000'"},
        {{"--port", "1", "--max-per-address", "0"}, "from 1 to 4095, not '0'"},
        {{"--port", "1", "--hello-deadline-ms", "50"}, "from 100 to 60000, not '50'"},
        {{"--port", "1", "--lobby-timeout-s", "0"}, "from 1 to 86400, not '0'"},
        {{"--port="}, "--port needs a number from 0 to 65535, not ''"},
        {{"--port=1", "--max-rooms=lots"}, "--max-rooms needs a number from 1 to 1000000, not 'lots'"},
        {{"--port=1", "--verbose=2"}, "unknown option '--verbose'"},
    };
    for (const Case& c : cases) {
        // A fresh string for each row, so a message left by an earlier row cannot satisfy this
        // one.
        std::string error;
        EXPECT_FALSE(Parse(c.args, error));
        EXPECT_NE(error.find(c.expectedError), std::string::npos) << error;
    }
}
