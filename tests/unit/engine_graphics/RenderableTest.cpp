// The list of renderables the renderer walks each frame instead of searching the scene: a
// renderable is in it from the moment it is attached until it is removed, whichever way it
// goes, so the list never holds a freed component.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/graphics/Renderable.h"
#include "engine/runtime/World.h"

namespace {

using engine::Renderable;

bool Listed(const Renderable* r) {
    const auto& all = Renderable::All();
    return std::find(all.begin(), all.end(), r) != all.end();
}

TEST(Renderable, IsListedFromAttachUntilItsComponentOrObjectIsDestroyed) {
    engine::World world;
    engine::GameObject* a = world.CreateGameObject("a");
    engine::GameObject* b = world.CreateGameObject("b");
    auto* ra = a->AddComponent<Renderable>();
    auto* rb = b->AddComponent<Renderable>();
    EXPECT_TRUE(Listed(ra));
    EXPECT_TRUE(Listed(rb));

    world.Destroy(ra);
    world.Tick(0.02f);
    EXPECT_FALSE(Listed(ra));
    EXPECT_TRUE(Listed(rb));

    world.Destroy(b);
    world.Tick(0.02f);
    EXPECT_FALSE(Listed(rb));
}

TEST(Renderable, AnInactiveOneStaysListedAndItsWorldsTeardownUnlistsIt) {
    const size_t before = Renderable::All().size();
    auto world = std::make_unique<engine::World>();
    engine::GameObject* o = world->CreateGameObject("hidden");
    auto* r = o->AddComponent<Renderable>();
    o->SetActive(false);
    EXPECT_TRUE(Listed(r)) << "the renderer skips inactive ones itself";
    world.reset();
    EXPECT_EQ(Renderable::All().size(), before);
}

}  // namespace
