// The rules of the multiplayer session that hold without a room service: unlocking, room
// names, the room identifier of the logs, the single instance, and failures told to the
// screens. The exchange with the real service is in tests/integration/Multiplayer*.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/SaveLoad.h"
#include "engine/log/LogCapture.h"
#include "engine/netsync/NetworkSession.h"
#include "engine/runtime/World.h"
#include "multiplayer/MultiPlayerManager.h"
#include "support/ProcessRig.h"

using namespace engine;
using Managers::MultiPlayerManager;

namespace {

// Gives each test a fresh save with a known player name and a manager that can start connecting
// but not finish. Tests create the manager with Make, call its methods or callbacks directly, and
// read the effect from the log, the recorded outcomes or the world.
class MultiPlayerManagerTest : public ::testing::Test {
protected:
    MultiPlayerManagerTest() {
        Managers::SaveLoad::gameData = {};
        Managers::SaveLoad::gameData.player.name = "Robo";
        // A port nothing listens on: connecting starts and never ends within a test.
        rig.SetEnvironment("MARVOLT_ROOMS_PORT", "9");
    }
    // The manager is added but not started: Start, which connects, runs in the first world.Tick. A
    // test that doesn't tick works with a manager that hasn't tried to connect.
    MultiPlayerManager* Make(const std::string& name = "MultiPlayerManager") {
        return world.CreateGameObject(name)->AddComponent<MultiPlayerManager>();
    }
    // Keeps every result in order, as success flag and text, so a test can check both the latest
    // one and how many came.
    void RecordOutcomes(MultiPlayerManager& m) {
        m.OnJoinRoomCallback.AddListener(this, [this](bool ok, const std::string& text) { outcomes.emplace_back(ok, text); });
    }

    // Declared first and so destroyed last: the environment and clock stay as set until the world
    // and the log are gone.
    testing_support::ProcessRig rig;
    LogCapture log;
    World world;
    std::vector<std::pair<bool, std::string>> outcomes;
};

}  // namespace

TEST(MultiPlayerRules, ALevelOpensWhenTheOneBeforeItWasDone) {
    struct Case {
        std::vector<int> done;
        int level;
        bool open;
    };
    // A level can be played when it is the first, when it was done itself or when the one before
    // it was. Thus {3} still allows 3, while {5} doesn't allow 4. The numbers 0 and 6 lie outside
    // the levels and are refused.
    const std::vector<Case> cases = {
        {{}, 1, true},  {{}, 2, false},       {{1}, 2, true},     {{1}, 3, false}, {{2}, 3, true},
        {{3}, 3, true}, {{1, 2, 3, 4}, 5, true}, {{5}, 4, false}, {{}, 0, false},  {{}, 6, false},
    };
    for (const Case& c : cases) {
        Managers::SaveLoad::gameData.onlineDoneLevels = c.done;
        EXPECT_EQ(MultiPlayerManager::CanPlayId(c.level), c.open) << "level " << c.level;
    }
    Missions::OnlineQuestSo level3;
    level3.OnlineID = Missions::OnlineID::Level3;
    Managers::SaveLoad::gameData.onlineDoneLevels = {2};
    EXPECT_TRUE(MultiPlayerManager::CanPlay(level3));
    // Clears the shared save data, which this test changes without a fixture to reset it.
    Managers::SaveLoad::gameData.onlineDoneLevels = {};
}

TEST(MultiPlayerRules, InviteCodesAreAllDigitsAndPublicNamesCarryThePlayersName) {
    EXPECT_EQ(MultiPlayerManager::PublicRoomName("Robo", 407), "Robo_407");
    EXPECT_EQ(MultiPlayerManager::PublicRoomName("نور", 0), "نور_0");
    struct Case {
        const char* name;
        bool isPrivate;
    };
    // A name is private when the whole of it reads as a signed 32-bit integer. That is why "-12"
    // passes, while "12ab" and "17123.5" fail on the characters left over and 2147483648 fails for
    // being one above the largest value, 2147483647.
    for (const Case& c : std::vector<Case>{{"1712345678", true},
                                           {"7", true},
                                           {"-12", true},
                                           {"Robo_407", false},
                                           {"12ab", false},
                                           {"", false},
                                           {"2147483648", false},  // past 32 bits
                                           {"17123.5", false}}) {
        EXPECT_EQ(MultiPlayerManager::IsPrivateRoomName(c.name), c.isPrivate) << c.name;
    }
}

TEST_F(MultiPlayerManagerTest, TheRoomIdentifierCarriesTodaysLocalDateWithoutLeadingZeros) {
    EXPECT_EQ(MultiPlayerManager::RoomIdentifier("Robo_407", 2025, 3, 5), "Robo_407-2025-3-5");
    MultiPlayerManager* manager = Make();
    // 22:30 UTC on 4 March is already the 5th three hours east of Greenwich.
    rig.FixClock(std::chrono::seconds(1741127400));
    // Restoring the variable isn't enough, as the C library keeps the zone it last read; another
    // tzset makes it read the restored one.
    rig.AtExit([] { tzset(); });  // after TZ is back
    // POSIX zone strings count hours west of Greenwich, so -3 means three hours east, and 22:30
    // UTC becomes 01:30 on the next day.
    rig.SetEnvironment("TZ", "AST-3");
    tzset();
    EXPECT_EQ(manager->CurrentRoomIdentifier(), "-2025-3-5") << "outside a room the name part is empty";
    // The clock hasn't moved; the zone alone takes the date back to the 4th, which shows that the
    // local date is used.
    setenv("TZ", "UTC0", 1);
    tzset();
    EXPECT_EQ(manager->CurrentRoomIdentifier(), "-2025-3-4");
}

TEST_F(MultiPlayerManagerTest, ASecondManagerDestroysItselfAndTheFirstOutlivesSceneLoads) {
    MultiPlayerManager* first = Make("First");
    MultiPlayerManager* second = Make("Second");
    EXPECT_EQ(MultiPlayerManager::instance.Get(), first);
    // The Ref turns empty when its object is destroyed, so it can be tested after the tick, when
    // the raw pointer no longer can.
    Ref<MultiPlayerManager> secondRef(second);
    world.Tick(0.016f);
    EXPECT_FALSE(secondRef);
    // Being moved to the persistent scene is what lets the first manager survive scene loads.
    EXPECT_EQ(first->gameObject().scene(), &world.PersistentScene());
    EXPECT_TRUE(NetworkSession::Of(world).automaticallySyncScene) << "the room's scene loads follow the master";
    EXPECT_TRUE(log.Has("Connected=>True")) << "Start connects";
    EXPECT_EQ(log.Count("Connected=>True"), 1) << "the second one did nothing";
}

TEST_F(MultiPlayerManagerTest, AttemptsThatCannotBeSentAreToldFailedAtOnce) {
    MultiPlayerManager* manager = Make();
    GameObject* indicator = world.CreateGameObject("Connecting");
    indicator->SetActive(false);
    manager->connecting = indicator;
    RecordOutcomes(*manager);
    // Start begins to connect here and shows the indicator. No answer comes, so the attempts below
    // all meet an unconnected manager.
    world.Tick(0.016f);
    EXPECT_TRUE(indicator->activeSelf()) << "shown while connecting";

    // The missing level is reported even though there is no connection either, so that check comes
    // first.
    manager->CreatePublicRoom();
    EXPECT_EQ(outcomes.back(), std::make_pair(false, std::string("No online level was chosen")));
    Missions::OnlineQuestSo level2;
    level2.OnlineID = Missions::OnlineID::Level2;
    manager->OnlineQuest = &level2;
    manager->CreatePrivateRoom("1712345678");
    manager->JoinPrivateRoom("1712345678");
    manager->JoinPublicRoom();
    // An assertion that ends the test: one outcome from the attempt without a level and three from
    // those with one, and the loop below relies on them.
    ASSERT_EQ(outcomes.size(), 4u);
    for (std::size_t i = 1; i < outcomes.size(); ++i) {
        EXPECT_EQ(outcomes[i], std::make_pair(false, std::string("Not connected to the room service")));
    }
    // The flag is set although the join failed, and it decides what a failed random join does
    // next.
    EXPECT_TRUE(manager->ispublic) << "set by the public join";
}

TEST_F(MultiPlayerManagerTest, AFailedRandomJoinOpensAPublicRoomOnlyForAPublicJoin) {
    MultiPlayerManager* manager = Make();
    RecordOutcomes(*manager);
    Missions::OnlineQuestSo level2;
    level2.OnlineID = Missions::OnlineID::Level2;
    manager->OnlineQuest = &level2;

    // The flag hasn't been set yet, so the failure is passed on to the screens and no room is
    // opened.
    manager->OnJoinRandomFailed(RoomErrorCode::NoMatchingRoom, "No open room matches");
    EXPECT_EQ(outcomes.back(), std::make_pair(false, std::string("No open room matches")));
    EXPECT_TRUE(log.Has("OnJoinRandomFailed NoMatchingRoom No open room matches"));

    manager->ispublic = true;
    log.Clear();
    // Now the manager tries to create a room. Without a connection that fails too, and the logged
    // failure is the proof that it was tried.
    manager->OnJoinRandomFailed(RoomErrorCode::NoMatchingRoom, "No open room matches");
    EXPECT_TRUE(log.Contains("CreatePublicRoom failed")) << "it tried to open a room of its own";
}

TEST_F(MultiPlayerManagerTest, RoomListsAreStoredAndToldLeavingOutsideARoomDoesNothing) {
    MultiPlayerManager* manager = Make();
    int told = 0;
    manager->NotifyUpdateRooms.AddListener(this, [&] { ++told; });
    // The second room has no level property and is still stored and counted.
    manager->UpdateRooms({RoomInfo{"Robo_1", 1, 2, false, {{"Level", NetValue(2)}}}, RoomInfo{"Nour_2", 1, 2, false, {}}});
    EXPECT_TRUE(log.Has("UpdateRooms -> 2"));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(manager->GetRooms().size(), 2u);
    EXPECT_TRUE(log.Has("Not in lobby"));

    // Emptied so that the check for no lines at all covers just the two calls that follow.
    log.Clear();
    manager->LeaveRoom();
    manager->EnterGame();
    EXPECT_FALSE(manager->IsInRoom());
    EXPECT_TRUE(log.Lines().empty()) << "nothing to leave and no room to start";
}

// No tick is made, so Start hasn't connected; the connection logged at the end can come only from
// losing the focus. Gaining it is logged and does nothing more here.
TEST_F(MultiPlayerManagerTest, LosingTheFocusConnectsAndEveryChangeIsLogged) {
    MultiPlayerManager* manager = Make();
    manager->OnApplicationFocus(true);
    EXPECT_TRUE(log.Has("OnApplicationFocus True"));
    EXPECT_FALSE(log.Has("Connected=>True"));
    manager->OnApplicationFocus(false);
    EXPECT_TRUE(log.Has("OnApplicationFocus False"));
    EXPECT_TRUE(log.Has("Connected=>True"));
}

// A connection the service closed for staying in no room leaves the player where they are; a
// lost connection sends them to the lobby.
TEST_F(MultiPlayerManagerTest, AnIdleConnectionClosedByTheServiceLeavesTheSceneAlone) {
    MultiPlayerManager* manager = Make();
    // A copy of the name, so it still holds the old value if the active scene changes.
    const std::string scene = world.ActiveScene().name();
    manager->OnDisconnected(RoomDisconnectCause::Idle);
    EXPECT_TRUE(log.Has("OnDisconnected Idle"));
    EXPECT_EQ(world.ActiveScene().name(), scene);
    EXPECT_FALSE(world.SceneLoadPending());

    // The load is only requested at this point and no tick follows, so the test looks for a
    // pending load and not for a new scene name.
    manager->OnDisconnected(RoomDisconnectCause::ConnectionLost);
    EXPECT_TRUE(world.SceneLoadPending());
}
