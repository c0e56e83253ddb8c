// The ground a terrain Renderable draws, as characters stand on it.
#include <gtest/gtest.h>

#include <utility>

#include "engine/graphics/Renderable.h"
#include "engine/math/Quaternion.h"
#include "engine/math/TerrainSurface.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/runtime/World.h"

using namespace engine;

namespace {

class Terrain : public ::testing::Test {
protected:
    // A terrain of 100 × 20 × 100 metres whose middle is at `at`.
    TerrainCollider* MakeTerrain(Vector3 at, int seed = 7) {
        GameObject* ground = world.CreateGameObject("ground");
        ground->transform().SetPosition(at);
        auto* look = ground->AddComponent<Renderable>();
        look->kind = PrimitiveKind::Terrain;
        look->size = {100, 20, 100};
        look->seed = seed;
        return ground->AddComponent<TerrainCollider>();
    }
    World world;
};

// The height is the drawn mesh's: its grid corners, and flat facets between them.
TEST_F(Terrain, TheGroundIsTheDrawnMeshPlacedAndStretchedAsTheRenderable) {
    TerrainCollider* terrain = MakeTerrain({10, -2, 5});
    const float cell = 100.0f / TerrainSurface::kCells;
    const auto corner = [&](int i, int j) { return -2 + 20 * TerrainSurface::CornerHeight(i, j, 7); };
    const auto at = [&](float i, float j) { return Vector3{10 - 50 + i * cell, 100, 5 - 50 + j * cell}; };
    for (const auto& [i, j] : {std::pair{45, 8}, std::pair{10, 40}, std::pair{28, 28}, std::pair{50, 50}}) {
        EXPECT_NEAR(*terrain->GroundHeight(at(float(i), float(j))), corner(i, j), 1e-3f) << i << "," << j;
        // The middle of a cell's diagonal is halfway between the two corners it joins.
        const bool firstCut = TerrainSurface::CutsFromFirstCorner(i, j);
        const float diagonal = firstCut ? (corner(i, j) + corner(i + 1, j + 1)) / 2 : (corner(i + 1, j) + corner(i, j + 1)) / 2;
        EXPECT_NEAR(*terrain->GroundHeight(at(i + 0.5f, j + 0.5f)), diagonal, 1e-3f) << i << "," << j;
    }
    EXPECT_FALSE(terrain->GroundHeight({10 + 51, 0, 5}).has_value());  // beyond its rim
    EXPECT_FALSE(terrain->GroundHeight({10, 0, 5 - 51}).has_value());
}

TEST_F(Terrain, ACharacterIsLiftedOntoTheHillsAndOnlyLiveTerrainsCount) {
    TerrainCollider* terrain = MakeTerrain({0, 0, 0});
    GameObject* walker = world.CreateGameObject("walker");
    auto* controller = walker->AddComponent<CharacterController>();
    controller->center = {0, 1, 0};
    const Vector3 onTheRise{0, 0, 35};
    const float ground = *terrain->GroundHeight(onTheRise);
    ASSERT_GT(ground, 1.0f);
    walker->transform().SetPosition({0, 0, 30});
    EXPECT_TRUE(HasFlag(controller->Move({0, 0, 5}), CollisionFlags::Below));
    EXPECT_NEAR(walker->transform().position().y, ground, 1e-3f);
    EXPECT_TRUE(controller->isGrounded());
    // Above the ground it neither falls nor counts as standing.
    walker->transform().SetPosition(onTheRise + Vector3{0, ground + 3, 0});
    EXPECT_FALSE(HasFlag(controller->Move({0, 0, 0.01f}), CollisionFlags::Below));
    // A switched-off terrain holds nothing up.
    terrain->enabled = false;
    walker->transform().SetPosition({0, 0, 30});
    controller->Move({0, 0, 5});
    EXPECT_NEAR(walker->transform().position().y, 0, 1e-5f);
    EXPECT_FALSE(TerrainCollider::GroundUnder(world, onTheRise).has_value());
}

}  // namespace
