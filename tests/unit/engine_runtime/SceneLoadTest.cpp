/*
 * Drives scene loading through a World whose scenes are built in code by CodeScenes. LoadScene
 * only requests a load; the next Tick carries it out, calls BuildScene, and sceneLoaded then
 * reports the filled scene. The world must therefore be given its scene source first, and
 * expectations come after a Tick. Later cases move objects between the active scene and that of a
 * kept object, and check what outlives a load or the end of the world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"

using namespace engine;

namespace {
// The log is static, so it gathers the calls of all Marker objects in call order and outlives a
// test; a test that reads it clears it first.
struct Marker : Behaviour {
    static inline std::vector<std::string> log;
    void Awake() override { log.push_back(gameObject().name + ".Awake"); }
    void OnDestroy() override { log.push_back(gameObject().name + ".OnDestroy"); }
};

// Builds each scene with one object named after it plus one marker object.
struct CodeScenes : SceneSource {
    // The position in this list is the build index: First is 0 and Second is 1.
    std::vector<std::string> SceneNames() const override { return {"First", "Second"}; }
    bool BuildScene(const std::string& name) override {
        // BuildScene gets only a name, so the objects go to whichever World is current when the
        // load is carried out.
        World& w = World::Current();
        w.CreateGameObject(name + "Object")->AddComponent<Marker>();
        w.CreateGameObject(name + "Other")->AddComponent<Marker>();
        return true;
    }
};
}  // namespace

TEST(SceneLoading, ByNameAndIndexKeepingPersistentObjects) {
    World world;
    CodeScenes scenes;
    world.SetSceneSource(&scenes);
    std::vector<std::string> loaded;
    world.sceneLoaded.AddListener(&loaded, [&](Scene& s, LoadSceneMode) {
        loaded.push_back(s.name() + ":" + std::to_string(world.ActiveScene().objects().size()));
    });
    Marker::log.clear();

    world.LoadScene(0);
    EXPECT_TRUE(world.ActiveScene().name().empty());  // nothing happens before the next frame
    world.Tick(0.01f);
    EXPECT_EQ(world.ActiveScene().name(), "First");
    EXPECT_EQ(Marker::log, (std::vector<std::string>{"FirstObject.Awake", "FirstOther.Awake"}));

    GameObject* keep = world.Find("FirstObject");
    world.DontDestroyOnLoad(keep);
    Ref<GameObject> keptRef = keep;
    // A Ref can still be asked after the load whether its object was destroyed; a raw pointer
    // could not.
    Ref<GameObject> dropped = world.Find("FirstOther");

    SceneManager::LoadScene("Second");
    world.Tick(0.01f);
    EXPECT_EQ(world.ActiveScene().name(), "Second");
    EXPECT_EQ(world.ActiveScene().buildIndex(), 1);
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(dropped.IsDestroyed());
    // Second:2 counts just the two new objects: the kept FirstObject is no longer in the active
    // scene.
    EXPECT_EQ(loaded, (std::vector<std::string>{"First:2", "Second:2"}));
    EXPECT_EQ(Marker::log.back(), "SecondOther.Awake");
}

TEST(SceneLoading, UnknownSceneIsLoggedAndKeepsTheCurrentOne) {
    World world;
    CodeScenes scenes;
    world.SetSceneSource(&scenes);
    world.LoadScene("First");
    world.Tick(0.01f);
    LogCapture log;
    world.LoadScene("Nowhere");
    world.Tick(0.01f);
    world.LoadScene(7);
    world.Tick(0.01f);
    EXPECT_EQ(world.ActiveScene().name(), "First");
    EXPECT_TRUE(log.Has(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded: it is not in the list of scenes"));
    EXPECT_TRUE(log.Contains("build index 7"));
}

// An object put into the hand of a kept object (a carried item under a robot that survives
// scene changes) goes with that object's scene, and back when it is put down again.
TEST(SceneLoading, AReparentedObjectBelongsToItsNewParentsScene) {
    World world;
    CodeScenes scenes;
    world.SetSceneSource(&scenes);
    world.LoadScene("First");
    world.Tick(0.01f);
    GameObject* robot = world.Find("FirstObject");
    world.DontDestroyOnLoad(robot);
    GameObject* item = world.Find("FirstOther");
    // Part is not reparented itself below; its scene changes only because it hangs under item.
    GameObject* part = world.CreateGameObject("Part", &item->transform());
    Ref<GameObject> carried = item;

    item->transform().SetParent(&robot->transform(), false);
    EXPECT_EQ(item->scene(), robot->scene());
    EXPECT_EQ(part->scene(), robot->scene()) << "the whole subtree moves";
    SceneManager::LoadScene("Second");
    world.Tick(0.01f);
    EXPECT_TRUE(carried) << "carried along by the kept object";

    GameObject* station = world.Find("SecondObject");
    item->transform().SetParent(&station->transform(), false);
    EXPECT_EQ(item->scene(), &world.ActiveScene());
    SceneManager::LoadScene("First");
    world.Tick(0.01f);
    EXPECT_TRUE(carried.IsDestroyed()) << "put down, it goes with its scene";
}

// The world ends cleanly while objects of one scene hang under another scene's object.
TEST(SceneLoading, TheWorldEndsWithAnObjectUnderAKeptOne) {
    // Held by pointer so that the test can end the world at a chosen moment, with the scene source
    // still alive.
    auto world = std::make_unique<World>();
    CodeScenes scenes;
    world->SetSceneSource(&scenes);
    world->LoadScene("First");
    world->Tick(0.01f);
    GameObject* robot = world->Find("FirstObject");
    world->DontDestroyOnLoad(robot);
    world->Find("FirstOther")->transform().SetParent(&robot->transform(), false);
    world.reset();
    SUCCEED();
}
