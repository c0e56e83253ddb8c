// The minimap's markers: clamped to the rim of the small map, back in place when near, left
// alone on the large map; and a marker without a map says so.
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/runtime/World.h"
#include "support/Frames.h"
#include "ui/hud/AddGuiIndicator.h"
#include "ui/hud/MapCanvas.h"

namespace {

using engine::Vector3;
using Managers::MapCanvas;

// A world with a minimap camera above x = 10, z = 10 and a map whose limit is 20, so along x the
// limit lies at 30. The tests' expected places are worked out from these numbers.
class MapCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        cam = world.CreateGameObject("MinimapCam");
        cam->transform().SetPosition({10, 30, 10});  // the camera's height does not count
        map = world.CreateGameObject("Canvas-Map")->AddComponent<MapCanvas>();
        map->minimapCamTransform = cam;
        map->maxDistance = 20;
    }
    // A marker at a world place, under a parent object as markers sit above their objects.
    engine::GameObject* Marker(Vector3 at) {
        // Each marker gets an owner of its own, so destroying the owner takes exactly one marker
        // with it.
        engine::GameObject* owner = world.CreateGameObject("Station");
        engine::GameObject* marker = world.CreateGameObject("Indicator", &owner->transform());
        marker->transform().SetPosition(at);
        marker->AddComponent<Managers::AddGuiIndicator>();
        return marker;
    }
    void Frames(int n) { testing_support::StepFrames(world, n); }

    engine::World world;
    engine::LogCapture log;
    engine::GameObject* cam = nullptr;
    MapCanvas* map = nullptr;
};

struct ClampCase {
    const char* what;
    Vector3 at;
    Vector3 drawnAt;
};

TEST_F(MapCanvasTest, FarMarkersAreDrawnOnTheRimAndNearOnesWhereTheyStand) {
    // Distance is measured flat, in x and z, and a marker beyond 20 is drawn at 20.01 from the
    // camera with its height kept. Along x that is 10 + 20.01 = 30.01, along negative z 10 - 20.01
    // = -10.01, and on the diagonal each axis gets 20.01 * 0.7071, about 14.15. A marker at
    // exactly 20 is not moved.
    const std::vector<ClampCase> cases = {
        {"inside", {15, 2, 10}, {15, 2, 10}},
        {"exactly at the limit", {30, 2, 10}, {30, 2, 10}},
        {"just past the limit", {30.001f, 2, 10}, {30.01f, 2, 10}},
        {"far off along z, keeping its height", {10, 5, -90}, {10, 5, -10.01f}},
        {"far off on a diagonal", {110, 0, 110}, {10 + 20.01f * 0.70710678f, 0, 10 + 20.01f * 0.70710678f}},
    };
    std::vector<engine::GameObject*> markers;
    for (const ClampCase& c : cases) markers.push_back(Marker(c.at));
    Frames(2);
    ASSERT_EQ(map->guiIndicators.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const Vector3 p = markers[i]->transform().position();
        // The tolerance is finer than the 0.009 between 30.001 and 30.01, so the case just past
        // the limit really tells a clamped marker from an untouched one.
        EXPECT_NEAR(p.x, cases[i].drawnAt.x, 1e-3);
        EXPECT_NEAR(p.y, cases[i].drawnAt.y, 1e-3);
        EXPECT_NEAR(p.z, cases[i].drawnAt.z, 1e-3);
    }
}

TEST_F(MapCanvasTest, AMarkerComesBackWhenTheCameraComesNearAndTheLargeMapShowsAllInPlace) {
    engine::GameObject* marker = Marker({60, 1, 10});
    Frames(2);
    EXPECT_NEAR(marker->transform().position().x, 30.01f, 1e-3);

    // The camera is now 10 away from x = 60. The marker returning there proves that its true place
    // is remembered, since its transform had been overwritten with the rim position.
    cam->transform().SetPosition({50, 30, 10});  // the player drove towards it
    Frames(1);
    EXPECT_NEAR(marker->transform().position().x, 60, 1e-3);

    // Now 110 away on the other side, so the rim is at -50 + 20.01 = -29.99.
    cam->transform().SetPosition({-50, 30, 10});
    Frames(1);
    EXPECT_NEAR(marker->transform().position().x, -29.99f, 1e-3);
    // Checked before another frame runs: SwitchMap itself puts the markers back, without waiting
    // for an update.
    map->SwitchMap(true);
    EXPECT_NEAR(marker->transform().position().x, 60, 1e-3) << "the large map shows it where it stands";
    Frames(3);
    EXPECT_NEAR(marker->transform().position().x, 60, 1e-3) << "and does not clamp";
    map->SwitchMap(false);
    Frames(1);
    EXPECT_NEAR(marker->transform().position().x, -29.99f, 1e-3);

    // Destroying the parent removes the marker too, but its entry stays in guiIndicators, as the
    // count of 1 shows. Code that walks the list must therefore expect entries whose object is
    // gone.
    engine::Destroy(&marker->transform().parent()->gameObject());
    Frames(2);  // a marker gone from the world is skipped
    EXPECT_EQ(map->guiIndicators.size(), 1u);
}

TEST_F(MapCanvasTest, AMarkerWithoutAMapSaysSo) {
    engine::Destroy(&map->gameObject());
    Frames(1);
    // The static pointer is cleared by hand before the marker is made, so the marker starts with
    // no map to register with.
    MapCanvas::instance = nullptr;
    Marker({0, 0, 0});
    Frames(1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "MapCanvas.instance is null"));
}

}  // namespace
