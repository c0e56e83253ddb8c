/*
 * Runs the game's root object in a simulated world and checks how it starts, changes scenes, keeps
 * the current mission and the stations, and writes the save when it ends. The fixture resets the
 * save record, then makes a world whose scenes are built in code; a test calls MakeRoot, acts
 * through Manager() and steps frames until the effect shows in the active scene, the log or the
 * save file. MakeRoot has to come before Manager(), which reads the static GameManager::instance.
 * That instance and SaveLoad::gameData are shared static state, so the order of saving, resetting
 * and creating matters. Changes through GoToMission and ReturnToBase happen after a delay of a
 * little over half a second, while EnterLobby loads on the next frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "CoreFixture.h"
#include "api/API_Handler.h"
#include "api/PushNotificationManager.h"
#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/SaveLoad.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "gameplay/Interactive.h"
#include "gameplay/PlayerManager.h"
#include "inventory/InventoryManager.h"
#include "missions/PointsManager.h"
#include "missions/QuestSO.h"
#include "missions/QuestsManager.h"
#include "support/Frames.h"
#include "ui/Window.h"
#include "ui/hud/CanvasManager.h"

using Managers::GameManager;
using Managers::SaveLoad;
using Managers::StationType;
using Missions::QuestSO;
using Missions::QuestType;
using testing_support::StepFrames;
using testing_support::StepSeconds;

namespace {

// Twenty frames to the second. Stepping 0.5 s stays just inside the delay before a scene change,
// and stepping 1.0 s goes well past it.
constexpr float kFrame = 0.05f;

// Registers at Start, not at Awake, so the type can still be set after AddComponent, as the scene
// builders below do. A GameManager must exist by then, since the instance is used without a check.
struct Station : Gameplay::Interactive {
    StationType type = StationType::None;
    void Start() override { GameManager::instance->AddStation(type, this); }
};

// Records what the registry holds when a scene's objects wake.
struct RegistryProbe : engine::Behaviour {
    // Static, because the probe is created inside a scene build where the test holds no pointer to
    // it. -1 means that no probe has woken yet, which keeps that case apart from a probe that woke
    // and found 0 stations.
    static inline int seenStations = -1;
    void Awake() override {
        seenStations = 0;
        for (auto type : {StationType::Base, StationType::Charge, StationType::Water})
            if (GameManager::instance->GetInteractive(type)) ++seenStations;
    }
};

// The game's five scenes, each with a root object named after it; a scene may add more.
struct CodeScenes : engine::SceneSource {
    // Keyed by scene name and run after the root object is made. A test fills it before the scene
    // is loaded; names without an entry give a scene with the root alone.
    std::map<std::string, std::function<void(engine::World&)>> extra;
    std::vector<std::string> SceneNames() const override { return {"Splash", "Base_New", "Planet", "Lobby", "Multiplayer"}; }
    bool BuildScene(const std::string& name) override {
        engine::World& world = engine::World::Current();
        world.CreateGameObject(name + "Root");
        if (auto it = extra.find(name); it != extra.end()) it->second(world);
        return true;
    }
};

// The root object as the first scene makes it: every component exists before the first Awake.
engine::GameObject* MakeRoot(engine::World& world) {
    // GameManager is added first, so without the batch it would wake before the three managers it
    // looks up on the same object exist.
    world.BeginBatch();
    engine::GameObject* root = world.CreateGameObject("GameManager");
    root->AddComponent<GameManager>();
    root->AddComponent<Managers::QuestsManager>();
    root->AddComponent<Inventory::InventoryManager>();
    root->AddComponent<Managers::PointsManager>();
    world.EndBatch();
    return root;
}

// The world is made after the base has reset the save record and is destroyed in TearDown, while
// the scene source, the quests and the temporary data folder are still alive. This order matters
// because a GameManager writes the save as it ends and holds plain pointers to quests.
class GameManagerTest : public core_tests::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        world = std::make_unique<engine::World>();
        world->SetSceneSource(&scenes);
        world->CreateGameObject("API")->AddComponent<Api::API_Handler>();
    }
    void TearDown() override {
        world.reset();
    }
    GameManager& Manager() { return *GameManager::instance; }
    std::string ActiveScene() { return world->ActiveScene().name(); }
    // The fixture owns the quest and the test gets a plain pointer. Since the vector holds
    // unique_ptrs, earlier pointers stay valid when it grows.
    const QuestSO* Quest(QuestType type) {
        auto quest = std::make_unique<QuestSO>();
        quest->questType = type;
        quests.push_back(std::move(quest));
        return quests.back().get();
    }

    CodeScenes scenes;
    std::unique_ptr<engine::World> world;
    std::vector<std::unique_ptr<QuestSO>> quests;
};

}  // namespace

TEST_F(GameManagerTest, CreationLoadsTheSaveFindsTheManagersAndSurvivesSceneChanges) {
    // The flag is written to disk and then wiped from memory, so finding it true after MakeRoot
    // proves that creating the manager read the file.
    SaveLoad::gameData.welcomed = true;
    SaveLoad::Save(false);
    SaveLoad::InitializeSaveFile();

    engine::GameObject* root = MakeRoot(*world);
    EXPECT_TRUE(SaveLoad::gameData.welcomed);
    EXPECT_EQ(GameManager::instance.Get(), root->GetComponent<GameManager>());
    // No frame has been stepped yet: the managers are found while the root wakes, not at Start.
    EXPECT_EQ(Manager().GetQuestsManager(), root->GetComponent<Managers::QuestsManager>());
    EXPECT_EQ(Manager().GetinventoryManager(), root->GetComponent<Inventory::InventoryManager>());
    EXPECT_EQ(Manager().GetPointsManager(), root->GetComponent<Managers::PointsManager>());
    EXPECT_EQ(world->targetFrameRate, 60);
    EXPECT_TRUE(world->neverSleep);

    world->LoadScene("Base_New");
    StepFrames(*world, 2, kFrame);
    EXPECT_EQ(ActiveScene(), "Base_New");
    EXPECT_TRUE(GameManager::instance);
    // The three managers registered themselves when they started.
    EXPECT_EQ(SaveLoad::questsManager.Get(), Manager().GetQuestsManager());
    EXPECT_EQ(SaveLoad::inventoryManager.Get(), Manager().GetinventoryManager());
    EXPECT_EQ(SaveLoad::pointsManager.Get(), Manager().GetPointsManager());
}

TEST_F(GameManagerTest, SecondManagerDestroysItselfAndTheFirstStays) {
    engine::GameObject* first = MakeRoot(*world);
    // A mark on the first manager. It must still be set at the end, which shows that the second
    // neither replaced the first nor reset its state.
    Manager().inBase = true;
    engine::Ref<engine::GameObject> second = MakeRoot(*world);
    StepFrames(*world, 1, kFrame);
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(world->FindObjectsOfType<GameManager>().size(), 1u);
    EXPECT_EQ(GameManager::instance.Get(), first->GetComponent<GameManager>());
    EXPECT_TRUE(Manager().inBase);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));  // the second one's end wrote the record
}

TEST_F(GameManagerTest, ManagerWhoseObjectWasDestroyedCountsAsNone) {
    engine::GameObject* first = MakeRoot(*world);
    engine::Destroy(first);
    StepFrames(*world, 1, kFrame);
    // The instance reads as empty once its object is destroyed, so the next manager takes the
    // place instead of destroying itself as a duplicate.
    EXPECT_FALSE(GameManager::instance);
    engine::GameObject* next = MakeRoot(*world);
    EXPECT_EQ(GameManager::instance.Get(), next->GetComponent<GameManager>());
}

TEST_F(GameManagerTest, GoToMissionWithNullKeepsTheMissionAndLoadsThePlanetAfterTheDelay) {
    MakeRoot(*world);
    const QuestSO* build = Quest(QuestType::Build);
    // This first trip gives the manager a mission to keep. The log is cleared after the return to
    // the base, so the check for goToMission below concerns the call with null alone.
    Manager().GoToMission(build);
    StepSeconds(*world, 1.0, kFrame);
    ASSERT_EQ(ActiveScene(), "Planet");
    world->LoadScene("Base_New");
    StepFrames(*world, 1, kFrame);
    log.Clear();

    Manager().energyDepleted = true;
    Manager().GoToMission(nullptr);
    EXPECT_FALSE(Manager().energyDepleted);
    EXPECT_EQ(Manager().currentQuest, build);
    EXPECT_TRUE(Manager().IsBuildMission());
    EXPECT_FALSE(log.Contains("goToMission"));
    // Steps of 0.01 s are needed to bracket the delay between 0.54 s and 0.56 s; frames of 0.05 s
    // would be too coarse for that.
    StepFrames(*world, 54, 0.01f);  // 0.54 s
    EXPECT_EQ(ActiveScene(), "Base_New");
    StepFrames(*world, 2, 0.01f);   // 0.56 s: the load has been asked for ...
    StepFrames(*world, 1, 0.01f);   // ... and happens at the start of the next frame
    EXPECT_EQ(ActiveScene(), "Planet");
}

TEST_F(GameManagerTest, GoToMissionLogsTheMissionAndSetsTheTypeFlags) {
    MakeRoot(*world);
    // The order of the rows matters, because one manager goes through them all: Deliver after
    // Build shows that the build flag is cleared, and None after Deliver shows the same for the
    // delivery flag.
    const struct {
        QuestType type;
        bool build, deliver;
    } cases[] = {
        {QuestType::Build, true, false},   {QuestType::Deliver, false, true}, {QuestType::None, false, false},
        {QuestType::Find, false, false},   {QuestType::Fix, false, false},    {QuestType::Analyze, false, false},
        {QuestType::LockedBox, false, false},
    };
    for (const auto& c : cases) {
        log.Clear();
        Manager().GoToMission(Quest(c.type));
        EXPECT_EQ(Manager().IsBuildMission(), c.build) << int(c.type);
        EXPECT_EQ(Manager().IsDeliverMission(), c.deliver) << int(c.type);
        // The quest is logged as JSON. An id of "" and a questID of 0 are the values of a QuestSO
        // on which only the type was set.
        EXPECT_TRUE(log.Contains("goToMission : {\"id\":\"\",\"questID\":0")) << int(c.type);
    }
    // Clears the mission and both flags. The newest queued action is still goToMission afterwards,
    // so the reset itself queues nothing.
    Manager().ResestCurrentQuest();
    EXPECT_EQ(Manager().currentQuest, nullptr);
    EXPECT_FALSE(Manager().IsBuildMission());
    EXPECT_FALSE(Manager().IsDeliverMission());
    ASSERT_TRUE(Api::API_Handler::instance);
    EXPECT_EQ(Api::API_Handler::instance->QueuedActions().back().type, "goToMission");
}

// Putting a delivery down (the avatar's Drop, the destination station) clears the delivery flag
// while the mission is still the current one; picking a box up sets it again.
TEST_F(GameManagerTest, TheDeliveryFlagFollowsTheBoxWhileTheMissionStaysCurrent) {
    MakeRoot(*world);
    const QuestSO* deliver = Quest(QuestType::Deliver);
    Manager().GoToMission(deliver);
    ASSERT_TRUE(Manager().IsDeliverMission());

    // The delivery flag is kept apart from the mission and not worked out from its type: here it
    // turns false while currentQuest is still a Deliver quest.
    Manager().SetDeliverMission(false);
    EXPECT_FALSE(Manager().IsDeliverMission());
    EXPECT_FALSE(Manager().IsBuildMission());
    EXPECT_EQ(Manager().currentQuest, deliver);
    Manager().GoToMission(nullptr);  // keeps the mission and the flags as they are
    EXPECT_FALSE(Manager().IsDeliverMission());
    EXPECT_EQ(Manager().currentQuest, deliver);

    Manager().SetDeliverMission(true);
    EXPECT_TRUE(Manager().IsDeliverMission());
    Manager().GoToMission(Quest(QuestType::Build));
    Manager().SetDeliverMission(false);
    EXPECT_TRUE(Manager().IsBuildMission()) << "the delivery flag leaves the build flag alone";
}

TEST_F(GameManagerTest, SceneChangePlaysTheDoorCueMasksTheHudAndFadesTheMusic) {
    MakeRoot(*world);
    engine::GameObject* audio = world->CreateGameObject("Audio");
    auto* music = audio->AddComponent<engine::AudioSource>();
    auto* sfx = audio->AddComponent<engine::AudioSource>();
    auto* audioManager = audio->AddComponent<Managers::AudioManager>();
    audioManager->music = music;
    audioManager->sfx = sfx;
    // The sources were assigned after AudioManager had been added outside a batch, so the test
    // sets the starting level itself to give the fade something to lower.
    music->volume = Managers::AudioManager::kMusicFullLevel;
    engine::GameObject* hud = world->CreateGameObject("HUD");
    // The mask is made as a child of the HUD before CanvasManager is added, and its animator
    // stands at "In" as soon as that component exists, without a frame.
    auto* animator = world->CreateGameObject("CircleMask", &hud->transform())->AddComponent<engine::Animator>();
    hud->AddComponent<Managers::CanvasManager>();
    EXPECT_EQ(animator->currentState, "In");

    Manager().ReturnToBase();
    EXPECT_EQ(animator->currentState, "Out");
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "AudioClip is Null!!!"));  // no cue collection in this scene
    // Half a second is still within the delay, so the music has to reach silence before the scene
    // is replaced.
    StepSeconds(*world, 0.5, kFrame);
    EXPECT_EQ(music->volume, 0.0f);
    EXPECT_TRUE(log.Has(R"(POST action/log | device: test-device | json: {"type":"ReturnToBase","data":"{}"})"));
    // The entry is looked for anywhere in the queue, because the frames stepped meanwhile may
    // queue other actions and its position is not fixed.
    const auto& queued = Api::API_Handler::instance->QueuedActions();
    EXPECT_NE(std::find(queued.begin(), queued.end(), Api::LogBulkEntry{"", "ReturnToBase", "{}"}), queued.end());
}

TEST_F(GameManagerTest, LoadingWindowShowsDuringTheChangeAndHidesWhenTheSceneHasLoaded) {
    engine::GameObject* root = MakeRoot(*world);
    // The window hangs under the root object, which survives scene changes; in the scene itself it
    // would be destroyed with it before it could be seen to hide.
    engine::GameObject* loading = world->CreateGameObject("LoadingWindow", &root->transform());
    auto* canvas = loading->AddComponent<engine::Canvas>();
    auto* window = loading->AddComponent<UI::Window>();
    // Starts from the hidden state, so that startedShowing below can only come from GoToMission.
    window->EditorHide();
    Manager().loadingWindow = window;

    Manager().GoToMission(Quest(QuestType::Find));
    EXPECT_TRUE(window->startedShowing());
    EXPECT_TRUE(canvas->enabled());
    // The window is checked once more before the delay ends, then again after the scene has
    // loaded, when both the window and its canvas must be off.
    StepSeconds(*world, 0.5, kFrame);
    EXPECT_TRUE(window->startedShowing());
    StepSeconds(*world, 0.5, kFrame);
    ASSERT_EQ(ActiveScene(), "Planet");
    EXPECT_FALSE(window->startedShowing());
    EXPECT_FALSE(canvas->enabled());
}

TEST_F(GameManagerTest, AddStationTwiceKeepsTheSecondAndUnknownTypesGiveNull) {
    MakeRoot(*world);
    auto* a = world->CreateGameObject("a")->AddComponent<Station>();
    auto* b = world->CreateGameObject("b")->AddComponent<Station>();
    // The stations are added by hand and no frame is stepped, so their own Start does not register
    // them under None, and the lookup of None below finds nothing.
    Manager().AddStation(StationType::Water, a);
    Manager().AddStation(StationType::Water, b);
    EXPECT_EQ(Manager().GetInteractive(StationType::Water), b);
    EXPECT_EQ(Manager().GetInteractive(StationType::Air), nullptr);
    EXPECT_EQ(Manager().GetInteractive(StationType::None), nullptr);
}

TEST_F(GameManagerTest, StationRegistryIsEmptyWhenTheBaseBeginsAfterReturnToBase) {
    // The station types are set while the scene is being built and reach the registry when the
    // stations start. Only Planet makes stations, so whatever the probe in the base finds would be
    // left over from there.
    scenes.extra["Planet"] = [](engine::World& w) {
        w.CreateGameObject("ChargeStation")->AddComponent<Station>()->type = StationType::Charge;
        w.CreateGameObject("WaterStation")->AddComponent<Station>()->type = StationType::Water;
    };
    scenes.extra["Base_New"] = [](engine::World& w) { w.CreateGameObject("Probe")->AddComponent<RegistryProbe>(); };
    MakeRoot(*world);
    Manager().GoToMission(Quest(QuestType::Find));
    StepSeconds(*world, 1.0, kFrame);
    ASSERT_EQ(ActiveScene(), "Planet");
    ASSERT_NE(Manager().GetInteractive(StationType::Charge), nullptr);

    Manager().ReturnToBase();
    StepSeconds(*world, 0.5, kFrame);
    EXPECT_NE(Manager().GetInteractive(StationType::Charge), nullptr);  // kept until the delay ends
    // Set back to -1 just before the base loads, so the 0 expected below can only come from the
    // probe waking in the new scene. The registry must be emptied before the new scene's objects
    // wake; clearing it later could also drop stations that had just registered.
    RegistryProbe::seenStations = -1;
    StepSeconds(*world, 0.5, kFrame);
    ASSERT_EQ(ActiveScene(), "Base_New");
    EXPECT_EQ(RegistryProbe::seenStations, 0);
    EXPECT_NE(Manager().currentQuest, nullptr);  // the mission survives the return
}

TEST_F(GameManagerTest, EnterLobbyLoadsTheLobbyOnceAndNotAgain) {
    MakeRoot(*world);
    Manager().EnterLobby();
    // Unlike the other scene changes this one has no delay: the load is pending when the call
    // returns and is done after one frame.
    EXPECT_TRUE(world->SceneLoadPending());
    StepFrames(*world, 1, kFrame);
    ASSERT_EQ(ActiveScene(), "Lobby");
    // A Ref to this very object shows whether the lobby was built again. Looking it up by name
    // would not, since a rebuilt lobby has a root of the same name.
    engine::Ref<engine::GameObject> lobbyRoot = world->Find("LobbyRoot");
    Manager().EnterLobby();
    EXPECT_FALSE(world->SceneLoadPending());
    StepFrames(*world, 1, kFrame);
    EXPECT_TRUE(lobbyRoot);
}

TEST_F(GameManagerTest, DestroyingTheManagerWritesTheSave) {
    engine::GameObject* root = MakeRoot(*world);
    SaveLoad::gameData.viewedIntroVideo = true;
    engine::Destroy(root);
    // Destroy takes effect in the next frame, so nothing has been written yet; the save appears
    // once the manager really ends.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    StepFrames(*world, 1, kFrame);
    const auto saved = SaveLoad::DeserializeGameData(core_tests::ReadText(SaveFile()));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->viewedIntroVideo);
}

TEST_F(GameManagerTest, QuittingWarnsThatTheCloudWasNotUpdatedAndSavesLocally) {
    MakeRoot(*world);
    SaveLoad::gameData.welcomed = true;
    // Shutdown ends the objects without another frame, and the local save must be complete when it
    // returns. The warning is specific to quitting, where the cloud copy stays behind the local
    // one.
    world->Shutdown();
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "The game exited suddenly and the save was not sent to the cloud"));
    const auto saved = SaveLoad::DeserializeGameData(core_tests::ReadText(SaveFile()));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->welcomed);
}

TEST_F(GameManagerTest, FirstFrameReportsThePushSubscriptionAndStartsTheConfigurationFetch) {
    // The id goes to disk before the root is made, because creating the manager loads the save. It
    // comes back as the text "314" for the external user id, while the subscription id sent to the
    // server is the device id fixed by the fixture.
    SaveLoad::gameData.player.id = 314;
    SaveLoad::Save(false);
    MakeRoot(*world);
    StepFrames(*world, 1, kFrame);
    EXPECT_TRUE(log.Has("Push notification permission: true"));
    EXPECT_TRUE(log.Has(R"(Update_OneSignal_ID : {"OneSignal_ID" : "test-device"})"));
    EXPECT_EQ(Api::PushNotificationManager::GetExternalUserId(), "314");
    EXPECT_TRUE(log.Contains("The game data document is not fetched"));
}

// A scene without an avatar asks for the player every frame: the warning is written once for
// each spell without one, not once a frame, and again when a later avatar goes missing.
TEST_F(GameManagerTest, MissingPlayerIsWarnedOncePerSpellWithoutOne) {
    MakeRoot(*world);
    StepFrames(*world, 1, kFrame);
    const std::string warning = "Player Null??" "?!!!!";
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(Manager().GetCurrentPlayer(), nullptr);
    EXPECT_EQ(log.Count(warning), 1);

    engine::GameObject* avatar = world->CreateGameObject("Player");
    avatar->AddComponent<Gameplay::PlayerManager>();
    // Finding a player adds no warning but arms it again, which is why the count goes from 1 to 2
    // after the avatar is destroyed.
    for (int frame = 0; frame < 3; ++frame) EXPECT_NE(Manager().GetCurrentPlayer(), nullptr);
    EXPECT_EQ(log.Count(warning), 1);

    world->Destroy(avatar);
    // The frame lets the destruction take effect; the three calls after it form one new spell and
    // add one warning, not three.
    StepFrames(*world, 1, kFrame);
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Manager().GetCurrentPlayer(), nullptr);
    EXPECT_EQ(log.Count(warning), 2);
}
