// The power-station levels 3 to 5 as they ship: the stations light their fuse holders and the
// power supply's lamps place by place, the fuses and the boxes count to each level's
// TotalDeliverCount, and every level holds enough fuses, items and slots to be finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/Prefabs.h"
#include "gameplay/PlayerBox.h"
#include "missions/OnlineQuestSo.h"
#include "multiplayer/OnlineLevel.h"
#include "multiplayer/levels/FusePowerStation.h"
#include "multiplayer/levels/Level3Interactive.h"
#include "multiplayer/levels/Level3Manager.h"
#include "multiplayer/levels/Level4Interactive.h"
#include "multiplayer/levels/Level4PowerStation.h"
#include "unit/missions/MissionRig.h"

namespace {

using engine::GameObject;
using Gameplay::FusePowerStation;

// Fixture for tests on the shipped level prefabs, built on MissionRig, which supplies the rig,
// assets, world and log members used below.
class PowerStationLevelsTest : public mission_tests::MissionRig {
protected:
    // The base rig has to stand before the assets folder is set and loaded. A failed load is fatal
    // here, so gtest skips the test body instead of running it without prefabs.
    void SetUp() override {
        MissionRig::SetUp();
        rig.UseAssetsFolder(MARVOLT_SOURCE_ASSETS);
        ASSERT_TRUE(assets.Load(MARVOLT_SOURCE_ASSETS));
    }
    // The level object as the master makes it, after its first frame.
    GameObject* MakeLevel(int level) {
        // The prefab name is put together from the number, so level 3 loads
        // prefabs/online/OnlineLevel3.
        GameObject* made = engine::Instantiate("prefabs/online/OnlineLevel" + std::to_string(level));
        testing_support::StepFrames(world, 1);
        return made;
    }
    // Gives null when no child has this path; the holder loop below asserts on that before it uses
    // the object.
    static GameObject* Find(GameObject* root, const std::string& path) {
        engine::Transform* found = root->transform().Find(path);
        return found ? &found->gameObject() : nullptr;
    }
    // Reads the target from the level's own quest data, the number that fuses, places, boxes and
    // items are compared with.
    static int DeliverCount(GameObject* level) {
        return level->GetComponent<Managers::OnlineLevel>()->onlineQuest->TotalDeliverCount;
    }
};

// Where the fuse holder of place n is: level 3's stand apart, level 5's are the places.
struct FuseLevel {
    int level;
    // Path without its number; the test appends 1 to 4, which gives for example
    // PowerStation/fuseholder1.
    const char* holderName;
};
// A level listed here runs through both fuse tests. Level 4 is left out because it works with
// boxes and has its own test.
const FuseLevel kFuseLevels[] = {{3, "PowerStation/fuseholder"}, {5, "PowerStation/fuseholder"}};

TEST_F(PowerStationLevelsTest, EachPlacedFuseLightsItsHolderAndThreeOfThemAPowerSupplyLamp) {
    // One fuse drop and what must change with it. Lamp 1 comes on with the first fuse, lamp 3 with
    // the second and lamp 2 with the fourth; the third and the fifth light no new lamp.
    struct Step {
        int place;    // the place the fuse goes to
        int newLamp;  // the power supply's lamp it lights (0: none)
    };
    // Places fill in order; the fifth fuse finds them all taken and goes to the first again.
    const Step steps[] = {{1, 1}, {2, 3}, {3, 0}, {4, 2}, {1, 0}};
    for (const FuseLevel& f : kFuseLevels) {
        SCOPED_TRACE("level " + std::to_string(f.level));
        GameObject* level = MakeLevel(f.level);
        ASSERT_NE(level, nullptr);
        auto* station = Find(level, "PowerStation")->GetComponent<FusePowerStation>();
        ASSERT_NE(station, nullptr);
        std::vector<GameObject*> holders;
        // Holder names count from 1 and the vector from 0, hence the place - 1 in the lookups
        // below.
        for (int i = 1; i <= 4; ++i) {
            holders.push_back(Find(level, f.holderName + std::to_string(i)));
            ASSERT_NE(holders.back(), nullptr);
            EXPECT_FALSE(station->IsLit(holders.back())) << "off at start: " << i;
        }
        for (int lamp = 1; lamp <= 3; ++lamp) EXPECT_FALSE(station->IsPowerSupplyLit(lamp));

        // Grows over the steps, so each drop also proves that lamps lit earlier stay lit and the
        // others stay dark.
        std::vector<int> litLamps;
        for (const Step& step : steps) {
            SCOPED_TRACE("fuse to place " + std::to_string(step.place));
            GameObject* fuse = world.CreateGameObject("LooseFuse");
            // Has to be asked before Drop, because the drop takes this place and moves the station
            // on to the next one.
            EXPECT_EQ(station->GetDropLocation(), station->dropLocations[static_cast<size_t>(step.place - 1)].Get());
            station->Drop(fuse);
            EXPECT_FALSE(fuse->activeSelf()) << "the fuse itself goes into the station";
            // The place's first child is taken to be the fuse model, so the prefab must keep it in
            // front.
            EXPECT_TRUE(station->dropLocations[static_cast<size_t>(step.place - 1)]
                            ->transform()
                            .children()
                            .front()
                            ->gameObject()
                            .activeSelf())
                << "its place shows the fuse model";
            EXPECT_TRUE(station->IsLit(holders[static_cast<size_t>(step.place - 1)]));
            if (step.newLamp) litLamps.push_back(step.newLamp);
            for (int lamp = 1; lamp <= 3; ++lamp)
                EXPECT_EQ(station->IsPowerSupplyLit(lamp), std::find(litLamps.begin(), litLamps.end(), lamp) != litLamps.end())
                    << "lamp " << lamp;
        }
        engine::Destroy(level);
        testing_support::StepFrames(world, 1);
    }
}

// Levels 3 and 5 share Level3Manager and Level3Interactive, so one test covers both. It first
// checks that the prefab is wired completely, then counts fuses up to the goal.
TEST_F(PowerStationLevelsTest, TheFusesOfBothPlayersTogetherReachTheLevelsCount) {
    for (const FuseLevel& f : kFuseLevels) {
        SCOPED_TRACE("level " + std::to_string(f.level));
        GameObject* level = MakeLevel(f.level);
        auto* manager = level->GetComponent<Gameplay::Level3Manager>();
        ASSERT_NE(manager, nullptr);
        const std::vector<Gameplay::Level3Interactive*> fuses = level->GetComponentsInChildren<Gameplay::Level3Interactive>();
        const int needed = DeliverCount(level);
        EXPECT_EQ(needed, 4);
        // Fatal on purpose: the loop below indexes the first needed fuses and would run past the
        // end with fewer.
        ASSERT_GE(static_cast<int>(fuses.size()), needed) << "enough fuses lie in the level";
        EXPECT_EQ(static_cast<int>(Find(level, "PowerStation")->GetComponent<FusePowerStation>()->dropLocations.size()), needed)
            << "one place for each fuse the level needs";
        // Each fuse must point to the manager of its own level and have a station set, also the
        // spare ones that the count below doesn't use.
        for (Gameplay::Level3Interactive* fuse : fuses) {
            EXPECT_EQ(fuse->manager.Get(), manager);
            EXPECT_TRUE(fuse->targetStation);
        }
        // Drops what was logged while the level was made, so the goal message can only come from
        // the calls below.
        log.Clear();
        // The partner places the odd ones, the player the even ones; only the last one counts up.
        for (int i = 0; i < needed; ++i) {
            // The text is matched as the manager logs it. Checked before each add, it must still
            // be absent after three of the four fuses.
            EXPECT_FALSE(log.Contains("Misstion Done")) << "after " << i;
            // i counts from 0: fuses 0 and 2 go in as the partner's, 1 and 3 as the player's.
            // Neither side reaches 4 alone, so the goal depends on the manager adding both
            // together.
            if (i % 2) manager->AddCollectedByMe(*fuses[static_cast<size_t>(i)]);
            else manager->AddCollectedByOther(*fuses[static_cast<size_t>(i)]);
        }
        EXPECT_TRUE(log.Has("Misstion Done=>" + std::to_string(needed)));
        engine::Destroy(level);
        testing_support::StepFrames(world, 1);
    }
}

// Fills both boxes item by item, then hands them to the station, which must wait for the second
// one.
TEST_F(PowerStationLevelsTest, LevelFoursBoxesFillToTheCountAndTheStationWantsBoth) {
    GameObject* level = MakeLevel(4);
    const int needed = DeliverCount(level);
    EXPECT_EQ(needed, 3);
    const std::vector<Gameplay::PlayerBox*> boxes = level->GetComponentsInChildren<Gameplay::PlayerBox>();
    // Fatal because boxes[0] and boxes[1] are used directly at the end.
    ASSERT_EQ(boxes.size(), 2u) << "one box for each robot";
    const std::vector<Gameplay::Level4Interactive*> items = level->GetComponentsInChildren<Gameplay::Level4Interactive>();
    auto* station = Find(level, "PowerStation")->GetComponent<Gameplay::Level4PowerStation>();
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->totalBoxes, 2);
    for (Gameplay::PlayerBox* box : boxes) {
        SCOPED_TRACE(box->gameObject().name);
        EXPECT_EQ(box->TotalDeliverCount(), needed);
        EXPECT_GE(static_cast<int>(box->dropLocations.size()), needed);
        EXPECT_EQ(box->targetStation.Get(), station);
        // Items belong to a box through their manager reference. Counting per box matters: six
        // items in the level would not do if five of them belonged to the same box.
        const auto own = std::count_if(items.begin(), items.end(), [box](auto* item) { return item->manager.Get() == box; });
        EXPECT_GE(own, needed) << "enough items for the box";
        EXPECT_EQ(box->FilledSlots(), 0) << "empty at start";
        for (int i = 1; i <= needed; ++i) {
            // With three needed, the box must not be full at 0, 1 or 2 items and must be full
            // right after the third.
            EXPECT_FALSE(box->isFull) << "before item " << i;
            GameObject* item = world.CreateGameObject("Item");
            box->Drop(item);
            EXPECT_FALSE(item->activeSelf());
            EXPECT_EQ(box->FilledSlots(), i);
        }
        EXPECT_TRUE(box->isFull);
    }

    log.Clear();
    station->Drop(&boxes[0]->gameObject());
    EXPECT_FALSE(boxes[0]->gameObject().activeSelf());
    EXPECT_FALSE(log.Contains("goal is reached")) << "one box is not enough";
    // The same box again must not raise the count from 1 to 2, or one player could reach the goal
    // alone.
    station->Drop(&boxes[0]->gameObject());
    EXPECT_EQ(station->drops.size(), 1u) << "a box counts once";
    station->Drop(&boxes[1]->gameObject());
    EXPECT_EQ(station->drops.size(), 2u);
    // Without a level scene around it the station can only say that it would report the goal.
    EXPECT_TRUE(log.Contains("no online level manager to tell that the goal is reached")) << "the second box reaches the goal";
}

}  // namespace
