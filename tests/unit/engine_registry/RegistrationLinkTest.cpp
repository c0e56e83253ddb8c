// Components and assets register themselves from static initialisers in .cpp files that nothing
// else refers to. This executable names none of those types: the registrations are found only
// if the engine's libraries are linked whole, as every executable of the project links them.
#include <gtest/gtest.h>

#include "engine/data/AssetRegistry.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/World.h"

namespace {

TEST(RegistrationLinkTest, RegistrationsOfEveryEngineLibrarySurviveTheLink) {
    for (const char* name : {"Button", "Image", "Canvas", "BoxCollider", "Rigidbody", "Animator", "Camera", "VirtualCamera",
                             "AudioSource", "VideoPlayer", "NavAgent"})
        EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;
    EXPECT_NE(engine::AssetRegistry::Find("AudioClip"), nullptr);
}

TEST(RegistrationLinkTest, MethodsListedForCallsByNameSurviveTheLink) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Button");
    const auto* button = engine::ComponentRegistry::Find("Button");
    ASSERT_NE(button, nullptr);
    object->AttachComponent(button->create(), button->ticks, button->name);
    std::string problem;
    EXPECT_TRUE(engine::ComponentRegistry::Bind(*object, "Button", "Press", &problem)) << problem;
}

}  // namespace
