/*
 * Checks that a handler bound with RpcBinding::Bind runs only when a remote call's arguments fit
 * its parameters in number and type, and that a refused call leaves a log line instead. The first
 * test drives one handler through a table of argument lists, the second binds a handler for each
 * of several parameter kinds and looks at what arrived. Bind returns a callable that takes the
 * whole RemoteCallReceived, so the tests invoke it directly, with no registry between.
 */
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/netsync/RpcBinding.h"

using namespace engine;

namespace {
// The tests rely on both fixed numbers: sender 2 is read back from the raw call, and view 1
// appears in the logged refusal.
RemoteCallReceived Call(std::string method, std::vector<NetValue> args) { return {2, 1, std::move(method), std::move(args)}; }
}  // namespace

TEST(RpcBinding, TypedHandlersGetTheirArgumentsOnlyWhenEveryTypeMatches) {
    // The setting is static and outlives this test, hence the matching call at the end.
    Debug::SetEchoToStderr(false);
    LogCapture log;
    std::vector<std::pair<int, int>> quests;
    auto setQuest = RpcBinding::Bind([&](int onlineID, int robot) { quests.emplace_back(onlineID, robot); });

    struct Case {
        std::vector<NetValue> args;
        bool made;
    };
    const std::vector<Case> cases = {
        {{NetValue(3), NetValue(1)}, true},
        {{NetValue(3)}, false},                            // too few
        {{NetValue(3), NetValue(1), NetValue(2)}, false},  // too many
        {{NetValue(3.0f), NetValue(1)}, false},            // a float is not an int
        {{NetValue("3"), NetValue(1)}, false},
        {{NetValue(true), NetValue(false)}, false},
    };
    for (const Case& c : cases) {
        // Both records are emptied for each case, otherwise an earlier call or refusal would count
        // for this one.
        quests.clear();
        log.Clear();
        setQuest(Call("SetQuest", c.args));
        EXPECT_EQ(quests.size(), c.made ? 1u : 0u) << RpcBinding::Describe(c.args);
        EXPECT_EQ(log.Contains("not made"), !c.made);
    }
    setQuest(Call("SetQuest", {NetValue(3), NetValue(1.5f)}));
    EXPECT_TRUE(log.Contains("remote call 'SetQuest' on view 1 takes (int, int) but came with (int 3, float 1.5); not made"));
    Debug::SetEchoToStderr(true);
}

TEST(RpcBinding, EveryArgumentKindAndTheRawCallArrive) {
    std::string reason;
    bool carried = false;
    Vector3 where;
    int calls = 0;
    RpcBinding::Bind([&](const std::string& r) { reason = r; })(Call("MisstionFaild", {NetValue("لقد خرج الاعب الاخر")}));
    RpcBinding::Bind([&](bool carry) { carried = carry; })(Call("HeavyCarry", {NetValue(true)}));
    // The unnamed float still belongs to the signature, so the call has to bring two arguments.
    RpcBinding::Bind([&](Vector3 v, float) { where = v; })(Call("Fly", {NetValue(Vector3(1, 2, 3)), NetValue(0.5f)}));
    RpcBinding::Bind([&]() { ++calls; })(Call("LoadLevel", {}));
    std::uint32_t sender = 0;
    // A handler that takes the RemoteCallReceived itself is not matched against the arguments: it
    // runs although the call carries an int.
    RpcBinding::Bind([&](const RemoteCallReceived& call) { sender = call.sender; })(Call("Any", {NetValue(1)}));

    EXPECT_EQ(reason, "لقد خرج الاعب الاخر");
    EXPECT_TRUE(carried);
    EXPECT_EQ(where, Vector3(1, 2, 3));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sender, 2u);
}
