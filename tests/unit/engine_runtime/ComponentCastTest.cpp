// Looking components up by type gives what dynamic_cast gives, also once the answers are
// remembered: a derived type is found as its bases, a sibling never, an interface across.
#include <gtest/gtest.h>

#include "engine/runtime/World.h"

using namespace engine;

namespace {
struct Clickable {
    virtual ~Clickable() = default;
};
struct Lamp : Behaviour {};
// Clickable is not derived from Behaviour, so getting to it from a Behaviour pointer is a cast
// across the hierarchy, which needs the object's runtime type.
struct BlinkingLamp : Lamp, Clickable {};
struct Door : Behaviour, Clickable {};
}  // namespace

TEST(ComponentCast, AnswersAsDynamicCastTheFirstTimeAndEveryTimeAfter) {
    World world;
    GameObject* object = world.CreateGameObject("hall");
    Lamp* lamp = object->AddComponent<Lamp>();
    BlinkingLamp* blinking = object->AddComponent<BlinkingLamp>();
    Door* door = object->AddComponent<Door>();
    // Both passes ask the same questions, hits and misses alike. The second would catch a
    // remembered answer that was filed under the wrong pair of types, or that lost the way from a
    // Door to its Clickable part.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time == 0 ? "first look" : "remembered");
        EXPECT_EQ(ComponentCast::To<Lamp>(lamp), lamp);
        EXPECT_EQ(ComponentCast::To<Lamp>(blinking), blinking) << "a derived type is its base";
        EXPECT_EQ(ComponentCast::To<BlinkingLamp>(lamp), nullptr) << "a base is not its derived type";
        EXPECT_EQ(ComponentCast::To<Lamp>(door), nullptr) << "a sibling is not found";
        EXPECT_EQ(ComponentCast::To<Clickable>(door), static_cast<Clickable*>(door)) << "across to an interface";
        EXPECT_EQ(ComponentCast::To<Clickable>(lamp), nullptr);
        EXPECT_EQ(ComponentCast::To<const Behaviour>(door), door);
        EXPECT_EQ(ComponentCast::To<Lamp>(nullptr), nullptr);
        EXPECT_EQ(object->GetComponents<Lamp>(), (std::vector<Lamp*>{lamp, blinking}));
        // BlinkingLamp and Door are both Clickable; the one attached first is returned, and the
        // plain Lamp before them is passed over.
        EXPECT_EQ(object->GetComponent<Clickable>(), static_cast<Clickable*>(blinking));
        EXPECT_EQ(world.FindObjectsOfType<Door>(), std::vector<Door*>{door});
    }
}
