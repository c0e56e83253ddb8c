// The session's handling of the client's events, played here by calling its listener methods
// as the client would from Poll (the exchange with a real server is in the integration tests).
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/netsync/NetworkSession.h"
#include "engine/netsync/NetworkView.h"
#include "engine/runtime/World.h"

using namespace engine;

namespace {

// Collects, in order, what the level managers did. It is global because the scene source creates
// them out of the tests' reach, so the fixture clears it before each test.
std::vector<std::string> g_order;

// The level manager of a scene: answers "SetQuest" on its scene view.
struct LevelManager : Behaviour {
    void Awake() override {
        // Needs the view to be on the object already, which is why BuildScene adds it first.
        // Registering in Awake means the handler is in place before Start and before a call can be
        // delivered.
        GetComponent<NetworkView>()->RegisterRpc("SetQuest", *this, [this](int id, int robot) {
            g_order.push_back("SetQuest " + std::to_string(id) + " " + std::to_string(robot) + " on " + gameObject().name);
        });
    }
    void Start() override { g_order.push_back("Start " + gameObject().name); }
};

struct Scenes : SceneSource {
    std::vector<std::string> SceneNames() const override { return {"Lobby", "Multiplayer"}; }
    bool BuildScene(const std::string& name) override {
        GameObject* manager = World::Current().CreateGameObject(name + "Manager");
        // Both scenes give their manager view id 1, so a call for view 1 could be answered by
        // either one. Which manager gets it depends purely on when the call is delivered.
        manager->AddComponent<NetworkView>()->viewId = 1;
        manager->AddComponent<LevelManager>();
        return true;
    }
};

// What a networked object's copy saw at its Awake.
struct Avatar : Behaviour {
    // Stays 0 if the object has no view when it wakes.
    std::uint32_t viewAtAwake = 0;
    bool networkAtAwake = false;
    void Awake() override {
        const NetworkView* view = GetComponent<NetworkView>();
        viewAtAwake = view ? view->ViewId() : 0;
        networkAtAwake = view && view->IsNetworkObject();
    }
};

struct Recorder : RoomClientListener {
    std::vector<std::string> events;
    void OnSceneLoad(const std::string& scene) override { events.push_back("scene " + scene); }
    void OnRemoteCall(const RemoteCallReceived& call) override { events.push_back("call " + call.method); }
    void OnLeftRoom() override { events.push_back("left"); }
};

class NetworkSessionTest : public ::testing::Test {
protected:
    NetworkSessionTest() {
        // The echo switch is static and outlasts the fixture, so the destructor turns it back on
        // for the tests that follow. LogCapture still collects the messages the tests look for.
        Debug::SetEchoToStderr(false);
        g_order.clear();
        world.SetSceneSource(&scenes);
        session.AddListener(&recorder);
        session.SetPrefabFactory([this](const std::string& prefab, const Vector3& position, const Quaternion&) -> GameObject* {
            // A null return tells the session that there is no such template; it logs this and
            // creates nothing.
            if (prefab != "OnlinePlayer") return nullptr;
            GameObject* avatar = world.CreateGameObject(prefab);
            avatar->transform().SetPosition(position);
            avatar->AddComponent<Avatar>();
            return avatar;
        });
    }
    ~NetworkSessionTest() override { Debug::SetEchoToStderr(true); }

    RoomClientListener& Events() { return session; }

    LogCapture log;
    World world;
    Scenes scenes;
    // Must come after world, from which it is initialised. Of creates the session on first use,
    // and the world keeps it.
    NetworkSession& session = NetworkSession::Of(world);
    Recorder recorder;
};

}  // namespace

TEST_F(NetworkSessionTest, OneSessionPerWorld) {
    EXPECT_EQ(&NetworkSession::Of(world), &session);
    EXPECT_EQ(NetworkSession::Find(world), &session);
    World other;
    // Find only looks: a world for which Of was never called has no session, and asking does not
    // make one.
    EXPECT_EQ(NetworkSession::Find(other), nullptr);
}

TEST_F(NetworkSessionTest, EventsArrivingDuringASceneLoadReachTheNewScene) {
    world.LoadScene("Lobby");
    // The load takes effect on a tick, which also runs the Lobby manager's Start. That entry is
    // cleared below so that only the new scene's entries count.
    world.Tick(0.016f);
    // With this on, the session loads the room's scene itself; with it off, the event is only
    // passed on to the listeners, as the next test shows.
    session.automaticallySyncScene = true;
    g_order.clear();

    // One poll brings the room's scene load and, right behind it, the master's first call.
    Events().OnSceneLoad("Multiplayer");
    // The first two numbers are the calling actor and the view, followed by the method and its
    // arguments.
    Events().OnRemoteCall({1, 1, "SetQuest", {NetValue(3), NetValue(0)}});
    EXPECT_TRUE(g_order.empty()) << "held: the Lobby's manager must not answer";
    EXPECT_EQ(session.LevelLoadingProgress(), 0.0f);
    // This one tick finishes the load and then delivers the held call. The new manager's Start has
    // to come first, so that a handler never runs on an object that has not started.
    world.Tick(0.016f);

    EXPECT_EQ(world.ActiveScene().name(), "Multiplayer");
    EXPECT_EQ(g_order, (std::vector<std::string>{"Start MultiplayerManager", "SetQuest 3 0 on MultiplayerManager"}));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"scene Multiplayer", "call SetQuest"}));
    EXPECT_EQ(session.LevelLoadingProgress(), 1.0f);
}

TEST_F(NetworkSessionTest, WithoutSceneSyncTheRoomsSceneLoadIsOnlyTold) {
    world.LoadScene("Lobby");
    world.Tick(0.016f);
    Events().OnSceneLoad("Multiplayer");
    world.Tick(0.016f);
    EXPECT_EQ(world.ActiveScene().name(), "Lobby");
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"scene Multiplayer"}));
}

// Walks through three ways a call can miss: no view with that id, a view without that method, and
// a method whose argument types differ. The text "3" is not converted to an int, and a rejected
// call never reaches the handler.
TEST_F(NetworkSessionTest, CallsForAbsentViewsOrMethodsAreLoggedAndDropped) {
    world.LoadScene("Lobby");
    world.Tick(0.016f);
    Events().OnRemoteCall({2, 7, "Push", {NetValue(true)}});
    EXPECT_TRUE(log.Contains("remote call 'Push' from actor 2 for view 7, which is not here; dropped"));
    Events().OnRemoteCall({2, 1, "Push", {NetValue(true)}});
    EXPECT_TRUE(log.Contains("NetworkView 1 ('LobbyManager'): nothing here answers the remote call 'Push'"));
    Events().OnRemoteCall({2, 1, "SetQuest", {NetValue("3"), NetValue(0)}});
    EXPECT_TRUE(log.Contains("takes (int, int) but came with (string \"3\", int 0)"));
    EXPECT_EQ(g_order, std::vector<std::string>{"Start LobbyManager"}) << "no handler ran";
}

TEST_F(NetworkSessionTest, ASecondViewWithATakenIdStaysOffTheNetwork) {
    world.LoadScene("Lobby");
    world.Tick(0.016f);
    // Authored views get their id from the scene file before they wake.
    auto authored = [&](const std::string& name, int id) {
        // Inside the batch the view does not wake, so its id is set before it registers with the
        // session. Without the batch it would wake in AddComponent, before the assignment.
        world.BeginBatch();
        world.CreateGameObject(name)->AddComponent<NetworkView>()->viewId = id;
        world.EndBatch();
    };
    authored("Intruder", 1);
    EXPECT_TRUE(log.Contains("view id 1 of 'Intruder' is already used by 'LobbyManager'"));
    // The first holder keeps the id; the newcomer does not replace it.
    EXPECT_EQ(session.FindView(1)->gameObject().name, "LobbyManager");
    authored("Wrong", 1500);
    EXPECT_TRUE(log.Contains("NetworkView 1500 ('Wrong'): an authored view id must be 1 to 999"));
    EXPECT_EQ(session.FindView(1500), nullptr);
}

TEST_F(NetworkSessionTest, OtherClientsObjectsAreMadeFromTheirTemplateAndGoWithTheRoom) {
    world.LoadScene("Lobby");
    world.Tick(0.016f);
    Events().OnObjectInstantiated({2001, 2, "OnlinePlayer", Vector3(1, 0, 2), Quaternion::identity});
    Events().OnObjectInstantiated({2002, 2, "OnlinePlayer", Vector3(3, 0, 2), Quaternion::identity});
    Events().OnObjectInstantiated({2003, 2, "NoSuchTemplate", Vector3(), Quaternion::identity});
    EXPECT_TRUE(log.Contains("NetworkSession: no template 'NoSuchTemplate' for view 2003"));

    NetworkView* first = session.FindView(2001);
    ASSERT_TRUE(first);
    const Avatar* avatar = first->GetComponent<Avatar>();
    EXPECT_EQ(avatar->viewAtAwake, 2001u) << "the id is known from Awake on";
    EXPECT_TRUE(avatar->networkAtAwake);
    EXPECT_EQ(first->transform().position(), Vector3(1, 0, 2));
    EXPECT_FALSE(first->IsMine()) << "outside a room nothing is anybody's";

    // The view is gone from the session at once, without a tick.
    Events().OnObjectDestroyed({2001, 2, "OnlinePlayer", {}, {}});
    EXPECT_EQ(session.FindView(2001), nullptr);
    // A Ref turns false once its object is destroyed, so it can be tested after the tick, where a
    // plain pointer would dangle.
    Ref<NetworkView> second(session.FindView(2002));
    Events().OnLeftRoom();
    world.Tick(0.016f);
    EXPECT_FALSE(second) << "a room's objects go with the room";
    EXPECT_TRUE(session.FindView(1)) << "the scene's own view stays";
    EXPECT_TRUE(world.Find("LobbyManager"));
    EXPECT_EQ(recorder.events.back(), "left");
}
