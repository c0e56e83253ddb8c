// The authored world as the game reads it: the robot bodies the avatar wears and the two
// playable scenes, loaded headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "CoreFixture.h"
#include "engine/camera/Camera.h"
#include "engine/data/Prefabs.h"
#include "engine/data/SceneFileSource.h"
#include "engine/graphics/Atmosphere.h"
#include "engine/graphics/Renderable.h"
#include "engine/runtime/World.h"
#include "support/Frames.h"
#include "ui/BaseScreen.h"

namespace {

// The paint slots of a robot's parts.
constexpr int kNoPaint = 0, kPrimary = 1, kSecondary = 2;

class WorldContent : public core_tests::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        rig.UseShippedAssets(MARVOLT_SOURCE_ASSETS);  // as the game host reads them
    }
    // The scenes' own problems; the web client's answer on a machine without the service (the
    // planet logs the start of play) is not one of them.
    void ExpectNoProblemsLogged() {
        for (const auto& line : log.Lines()) {
            if (line.text == "API URL was not initialized") continue;
            EXPECT_TRUE(line.level != engine::LogLevel::Error && line.level != engine::LogLevel::Warning) << line.text;
        }
    }
};

TEST_F(WorldContent, EveryRobotBodyHasTheAvatarsPartsAndTwoPaints) {
    engine::World world;
    for (const char* id : {"prefabs/robots/Robot1", "prefabs/robots/Robot2", "prefabs/robots/Robot3"}) {
        SCOPED_TRACE(id);
        engine::GameObject* body = engine::Prefabs::Instantiate(id);
        ASSERT_NE(body, nullptr);
        // The avatar takes the body's first child as the animated robot.
        ASSERT_GT(body->transform().childCount(), 0);
        engine::Transform* robot = body->transform().GetChild(0);
        EXPECT_EQ(robot->gameObject().name, "Robot");
        for (const char* part : {"CarrySpawnPoint", "FollowPoint", "Gui-Player"})
            EXPECT_NE(robot->Find(part), nullptr) << part << " must be a child of Robot";
        // One colour per paint slot, so that the robot looks the same before and after the
        // player first picks its colours; and a robot about 1.2 m tall.
        std::map<int, std::vector<engine::Color>> paints;
        float top = 0;
        for (engine::Renderable* r : body->GetComponentsInChildren<engine::Renderable>()) {
            paints[r->paintSlot].push_back(r->color);
            const engine::Vector3 centre = r->transform().TransformPoint(r->center);
            top = std::max(top, centre.y + 0.5f * r->size.y * r->transform().lossyScale().y);
        }
        for (int slot : {kPrimary, kSecondary}) {
            ASSERT_FALSE(paints[slot].empty()) << "no part wears paint " << slot;
            for (const engine::Color& c : paints[slot]) EXPECT_EQ(c, paints[slot].front()) << "paint " << slot;
        }
        EXPECT_FALSE(paints[kNoPaint].empty()) << "a neutral chassis under the paint";
        EXPECT_EQ(paints.size(), 3u) << "a paint slot other than 0, 1 and 2";
        EXPECT_GT(top, 1.0f);
        EXPECT_LT(top, 1.6f);
    }
    ExpectNoProblemsLogged();
}

TEST_F(WorldContent, ThePlayableScenesLoadWithACameraLightAndThePlayersPlace) {
    engine::SceneFileSource scenes(MARVOLT_SOURCE_ASSETS);
    engine::World world;
    world.SetSceneSource(&scenes);
    // As the game does: the first scene makes the managers that the playable scenes rely on.
    // What they say about a test machine without a service is theirs, not the scenes'.
    world.LoadScene(0);
    testing_support::StepFrames(world, 1);
    log.Clear();
    for (const char* name : {"Base_New", "Planet"}) {
        SCOPED_TRACE(name);
        world.LoadScene(name);
        testing_support::StepFrames(world, 2);
        ASSERT_EQ(world.ActiveScene().name(), name);
        engine::Camera* camera = engine::Camera::MainOf(world);
        ASSERT_NE(camera, nullptr);
        EXPECT_NE(engine::Atmosphere::Of(world), nullptr);
        engine::GameObject* player = world.FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        // The spawn is in front of the camera, a few metres away, and on the floor.
        const engine::Vector3 seen = camera->WorldToViewportPoint(player->transform().position() + engine::Vector3{0, 0.6f, 0});
        EXPECT_GT(seen.z, 3.0f);
        EXPECT_LT(seen.z, 12.0f);
        EXPECT_NEAR(seen.x, 0.5f, 0.15f);
        EXPECT_GT(seen.y, 0.05f);
        EXPECT_LT(seen.y, 0.5f);
        EXPECT_NEAR(player->transform().position().y, 0.0f, 1e-4f);
        if (std::string(name) != "Base_New") continue;
        // Along the base's wall, one terminal for each thing it opens; the door knows where
        // the camera turns when it opens.
        std::set<UI::BaseScreenType> opens;
        for (UI::BaseScreen* terminal : world.FindObjectsOfType<UI::BaseScreen>()) {
            opens.insert(terminal->screenType);
            if (terminal->screenType == UI::BaseScreenType::Door) {
                EXPECT_TRUE(terminal->screenPoint);
            }
        }
        EXPECT_EQ(opens, (std::set<UI::BaseScreenType>{UI::BaseScreenType::Mission, UI::BaseScreenType::Customize,
                                                        UI::BaseScreenType::Door, UI::BaseScreenType::Multiplayer,
                                                        UI::BaseScreenType::PlayerScore}));
    }
    ExpectNoProblemsLogged();
}

}  // namespace
