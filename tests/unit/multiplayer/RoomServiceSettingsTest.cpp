/*
 * Checks how the room service's host, port and app version are settled from built-in defaults, a
 * JSON settings file and environment variables. The Resolve helper feeds the real resolver a text
 * and a map in place of the process environment, so the machine's own variables can't change a
 * result. One test covers the order of precedence, the other that a bad value is logged and leaves
 * the earlier one standing.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/data/Json.h"
#include "engine/log/LogCapture.h"
#include "multiplayer/RoomServiceSettings.h"

using Managers::RoomServiceSettings;

namespace {
// A null fileText stands for no settings file at all. The lookup answers nullptr for an unset
// name, as getenv does, and its pointers stay valid until this function returns, because env is
// its own copy.
RoomServiceSettings Resolve(const char* fileText, std::map<std::string, std::string> env) {
    engine::Json file;
    const engine::Json* parsed = nullptr;
    if (fileText) {
        file = engine::Json::parse(fileText);
        parsed = &file;
    }
    return RoomServiceSettings::Resolve(parsed, [&env](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    });
}
}  // namespace

TEST(RoomServiceSettings, TheEnvironmentOverridesTheFileWhichOverridesTheDefaults) {
    RoomServiceSettings settings = Resolve(nullptr, {});
    EXPECT_EQ(settings.host, "127.0.0.1");
    EXPECT_EQ(settings.port, 8415) << "the local service of scripts/play.sh";

    settings = Resolve(R"({"rooms_host":"rooms.example.org","rooms_port":5055,"rooms_app_version":"2"})", {});
    EXPECT_EQ(settings.host, "rooms.example.org");
    EXPECT_EQ(settings.port, 5055);
    EXPECT_EQ(settings.appVersion, "2");

    settings = Resolve(R"({"rooms_host":"rooms.example.org","rooms_port":5055})",
                       {{"MARVOLT_ROOMS_HOST", "10.0.0.2"}, {"MARVOLT_ROOMS_PORT", "6000"}});
    EXPECT_EQ(settings.host, "10.0.0.2");
    EXPECT_EQ(settings.port, 6000);
    // The port must also reach the settings handed to the client, not just the resolved field.
    EXPECT_EQ(settings.ClientSettings().port, 6000);
}

TEST(RoomServiceSettings, UnusableValuesAreLoggedAndKeepTheEarlierOne) {
    // The echo is switched for the whole process, so it is turned back on at the end. The checks
    // between are EXPECTs, which don't leave the test early.
    engine::Debug::SetEchoToStderr(false);
    engine::LogCapture log;
    struct Case {
        const char* file;
        std::map<std::string, std::string> env;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {R"({"rooms_port":70000})", {}, "'rooms_port' must be a port number from 1 to 65535"},
        {R"({"rooms_port":"5055"})", {}, "'rooms_port' must be a port number"},
        {R"({"rooms_port":-1})", {}, "'rooms_port' must be a port number"},
        {R"({"rooms_host":7})", {}, "'rooms_host' must be a text"},
        {R"([1,2])", {}, "the settings file is not an object"},
        {nullptr, {{"MARVOLT_ROOMS_PORT", "0"}}, "MARVOLT_ROOMS_PORT='0' is not a port"},
        {nullptr, {{"MARVOLT_ROOMS_PORT", "84x"}}, "MARVOLT_ROOMS_PORT='84x' is not a port"},
    };
    for (const Case& c : cases) {
        // Cleared per case, so a message of an earlier case can't satisfy this one.
        log.Clear();
        const RoomServiceSettings settings = Resolve(c.file, c.env);
        EXPECT_EQ(settings.port, 8415) << c.logged;
        EXPECT_EQ(settings.host, "127.0.0.1");
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
    engine::Debug::SetEchoToStderr(true);
}
