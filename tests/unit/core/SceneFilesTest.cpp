/*
 * Loads every shipped scene in turn and checks that the shared managers created by the first one
 * live on through all the others. The first scene builds the GameManager root with its parts,
 * along with the API, audio and localization objects. The root's address is remembered then and
 * compared after each later load, and at the end the first scene is entered again to show that no
 * second set of managers remains.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreFixture.h"
#include "api/API_Handler.h"
#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "localization/LocalizationManager.h"
#include "engine/data/SceneFileSource.h"
#include "engine/runtime/World.h"
#include "inventory/InventoryManager.h"
#include "missions/PointsManager.h"
#include "missions/QuestsManager.h"
#include "support/Frames.h"

using Managers::GameManager;

namespace {
class SceneFilesTest : public core_tests::CoreFixture {};
}  // namespace

TEST_F(SceneFilesTest, FirstSceneMakesTheRootAndTheSharedObjectsAndEverySceneLoads) {
    // Declared before the world, which is given a pointer to it, so it is destroyed after the
    // world.
    engine::SceneFileSource scenes(MARVOLT_SOURCE_ASSETS);
    // The order counts as well as the names: LoadScene(0) below picks the first entry, Splash.
    ASSERT_EQ(scenes.SceneNames(), (std::vector<std::string>{"Splash", "Base_New", "Planet", "Lobby", "Multiplayer"}));
    rig.UseShippedAssets(MARVOLT_SOURCE_ASSETS);  // as the game host reads them
    engine::World world;
    world.SetSceneSource(&scenes);
    world.LoadScene(0);
    testing_support::StepFrames(world, 1);

    ASSERT_TRUE(GameManager::instance);
    engine::GameObject& root = GameManager::instance->gameObject();
    EXPECT_EQ(root.name, "GameManager");
    EXPECT_EQ(GameManager::instance->GetQuestsManager(), root.GetComponent<Managers::QuestsManager>());
    EXPECT_NE(GameManager::instance->GetinventoryManager(), nullptr);
    EXPECT_NE(GameManager::instance->GetPointsManager(), nullptr);
    ASSERT_TRUE(Api::API_Handler::instance);
    ASSERT_TRUE(Managers::AudioManager::instance);
    ASSERT_TRUE(Managers::LocalizationManager::instance);
    EXPECT_TRUE(Managers::LocalizationManager::instance->GetIsReady());
    EXPECT_EQ(Managers::AudioManager::instance->music->gameObject().name, "Music");
    EXPECT_EQ(Managers::AudioManager::instance->sfx2->gameObject().name, "SFX2");
    EXPECT_NE(world.Find("Splash"), nullptr);
    ASSERT_TRUE(GameManager::instance->loadingWindow);
    EXPECT_EQ(GameManager::instance->loadingWindow->gameObject().name, "LoadingWindow");

    for (const char* name : {"Base_New", "Planet", "Lobby", "Multiplayer"}) {
        world.LoadScene(name);
        testing_support::StepFrames(world, 1);
        EXPECT_EQ(world.ActiveScene().name(), name);
        EXPECT_NE(world.Find(name), nullptr) << name;
        // Comparing addresses is stricter than asking whether an instance exists, which a newly
        // built replacement would also satisfy.
        EXPECT_EQ(&GameManager::instance->gameObject(), &root) << name;
        EXPECT_TRUE(Api::API_Handler::instance) << name;
        EXPECT_TRUE(Managers::AudioManager::instance) << name;
        EXPECT_TRUE(Managers::LocalizationManager::instance) << name;
    }

    // Entering the first scene again keeps the first managers.
    Api::API_Handler* api = Api::API_Handler::instance.Get();
    world.LoadScene("Splash");
    testing_support::StepFrames(world, 2);
    EXPECT_EQ(&GameManager::instance->gameObject(), &root);
    EXPECT_EQ(Api::API_Handler::instance.Get(), api);
    // Found by searching the world and not through the static instance, so a leftover duplicate
    // would be counted too.
    EXPECT_EQ(world.FindObjectsOfType<GameManager>().size(), 1u);
    // The log has been collecting since the first load, so an error from any of the scenes fails
    // here with its own text.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}
