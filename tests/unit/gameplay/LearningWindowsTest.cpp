// The learning windows on the shipped planet HUD, driven by taps: the analysis of a sample, the
// feeling window's timed choice and the count window's limits.
#include <chrono>

#include "InteractiveRig.h"
#include "dialogue/CountWindow.h"
#include "engine/data/Prefabs.h"
#include "gameplay/Interactive_Analyze.h"

namespace avatar_tests {
namespace {

using namespace std::chrono_literals;

// The sample's mission, PlaneAnalyze, is in the rig's catalogue.
class LearningWindowsTest : public InteractiveRig {
protected:
    // Makes a sample with three options and the given limits on how many may be picked. options
    // and optionsNames go together by position, so the third picture is "cog". The data is set
    // before any frame is stepped, and callers rely on that.
    Gameplay::Interactive_Analyze* MakeSample(int minimum, int maximum) {
        auto* sample = MakeInteractive<Gameplay::Interactive_Analyze>("PlaneSample");
        sample->interactionType = Gameplay::InteractionType::Quest;
        sample->quests.emplace_back(std::string("PlaneAnalyze"));
        sample->data.image = "sprites/icons/sample_plane.png";
        sample->data.details = "analyze_plane_details";
        sample->data.options = {"sprites/icons/sample_fire.png", "sprites/icons/sample_drop.png", "sprites/icons/sample_cog.png"};
        sample->data.optionsNames = {"fire", "drop", "cog"};
        sample->data.minimumAnswers = minimum;
        sample->data.maximumAnswers = maximum;
        return sample;
    }
    // Collected afresh on each call in the order of the children, which follows the order of the
    // options. Take the list again after the window has been reopened.
    std::vector<engine::GameObject*> Cells() const {
        std::vector<engine::GameObject*> cells;
        for (engine::Transform* child : HudChild("AnalyzeWindow/Answers/Panel/Content")->transform().children())
            cells.push_back(&child->gameObject());
        return cells;
    }
    bool Checked(engine::GameObject* cell) const { return cell->GetComponent<UI::SelectableBtn>()->isChecked; }
    bool SubmitUsable() const {
        return HudChild("AnalyzeWindow/Answers/Panel/Analyze")->GetComponent<engine::Button>()->interactable;
    }
    // Goes the whole way by touch: the interact button, the view of the sample, then the answers,
    // with a second after each tap for the window to come up. The sample must be on offer when
    // this is called, and on success three cells are there to tap.
    void OpenAnswers() {
        Frames(3);
        ASSERT_TRUE(InteractButtonShown());
        TapHud("Controls/InteractButton");
        testing_support::StepSeconds(world, 1);
        TapHud("AnalyzeWindow/First/Panel/Analyze");
        testing_support::StepSeconds(world, 1);
        ASSERT_EQ(Cells().size(), 3u);
    }
};

TEST_F(LearningWindowsTest, WithOneAnswerAllowedASecondPickDropsTheFirstAndSubmittingCompletes) {
    MakePlanet();
    Gameplay::Interactive_Analyze* sample = MakeSample(1, 1);
    OpenAnswers();
    EXPECT_EQ(Logged("Started_PlaneAnalyze").size(), 1u);
    EXPECT_TRUE(mover->IsBusy());
    // Nothing is picked yet, so the minimum of 1 is not met.
    EXPECT_FALSE(SubmitUsable());
    std::vector<engine::GameObject*> cells = Cells();
    EXPECT_EQ(cells[0]->name, "Item sample_fire.png");
    // With a maximum of 1 the second pick is not refused; it takes the place of the first.
    Tap(*cells[0]);
    Tap(*cells[2]);
    EXPECT_FALSE(Checked(cells[0]));
    EXPECT_TRUE(Checked(cells[2]));
    EXPECT_TRUE(SubmitUsable());

    TapHud("AnalyzeWindow/Answers/Panel/Analyze");
    ASSERT_EQ(Logged("PlaneAnalyze").size(), 1u);
    // The log holds the names of the picked options. "fire" must be absent, since it had been
    // dropped before submitting.
    EXPECT_NE(Logged("PlaneAnalyze")[0].find("cog"), std::string::npos);
    EXPECT_EQ(Logged("PlaneAnalyze")[0].find("fire"), std::string::npos);
    // The answer is logged at once but the mission completes about two seconds later: open at 1.9,
    // done at 2.1.
    testing_support::StepSeconds(world, 1.9);
    EXPECT_FALSE(quests->playerQuests.IsDone(Quest("PlaneAnalyze")));
    testing_support::StepSeconds(world, 0.2);
    EXPECT_TRUE(quests->playerQuests.IsDone(Quest("PlaneAnalyze")));
    EXPECT_TRUE(sample->finished);
    EXPECT_FALSE(mover->IsBusy());
    EXPECT_FALSE(sample->GetComponent<engine::BoxCollider>()->enabled) << "the sample can no longer be touched";
}

TEST_F(LearningWindowsTest, ClosingTheSampleViewOffersItAgainAndTwoNeededAnswersKeepSubmitOffWithOne) {
    MakePlanet();
    Gameplay::Interactive_Analyze* sample = MakeSample(2, 2);
    Frames(3);
    TapHud("Controls/InteractButton");
    testing_support::StepSeconds(world, 1);
    TapHud("AnalyzeWindow/First/Panel/Close");
    // Leaving the first view is logged under its own name, finishes nothing and frees the avatar.
    EXPECT_EQ(Logged("Check_First_PlaneAnalyze").size(), 1u);
    EXPECT_FALSE(sample->finished);
    EXPECT_FALSE(mover->IsBusy());
    testing_support::StepSeconds(world, 1);
    EXPECT_TRUE(InteractButtonShown()) << "the sample is offered again";

    // Runs the full path a second time, which works only if closing left the sample in a state to
    // be offered again.
    OpenAnswers();
    std::vector<engine::GameObject*> cells = Cells();
    // Picked in the order 1, 0, 2, so that the oldest pick is not the lowest position. Dropping by
    // position would remove cell 0 and fail the checks below.
    Tap(*cells[1]);
    EXPECT_FALSE(SubmitUsable());
    Tap(*cells[0]);
    EXPECT_TRUE(SubmitUsable());
    Tap(*cells[2]);  // a third pick drops the oldest, the second option
    EXPECT_FALSE(Checked(cells[1]));
    EXPECT_TRUE(Checked(cells[0]) && Checked(cells[2]));
    EXPECT_TRUE(SubmitUsable());
}

TEST_F(LearningWindowsTest, TheFeelingChoiceIsLoggedWithTheSecondsItTook) {
    engine::UtcClock::SetFixed(engine::UtcClock::Now());
    MakePlanet();
    auto* window = HudChild("FeelingWindow")->GetComponent<UI::Window>();
    ASSERT_EQ(hud->feelingWindow.Get(), window);
    // There is nothing to confirm until a choice is made.
    EXPECT_FALSE(HudChild("FeelingWindow/Panel/Confirm")->GetComponent<engine::Button>()->interactable);
    hud->ShowFeelingWindow(true);
    testing_support::StepSeconds(world, 1);
    // 12500 ms are logged as "12.5". The second stepped after opening the window does not show in
    // the figure, so it follows this clock and not the stepped frames.
    engine::UtcClock::Advance(12500ms);
    TapHud("FeelingWindow/Panel/Choices/Happy");
    EXPECT_TRUE(HudChild("FeelingWindow/Panel/Confirm")->GetComponent<engine::Button>()->interactable);
    TapHud("FeelingWindow/Panel/Confirm");
    ASSERT_EQ(Logged("Feeling").size(), 1u);
    EXPECT_EQ(Logged("Feeling")[0], R"j({"Choice" : "Happy","Time(seconds)" : "12.5"})j");
    EXPECT_TRUE(log.Contains("Chosen: Happy"));
}

TEST_F(LearningWindowsTest, TheCountNeverPassesTheUnitsHeldOrTheBalanceAndEachUnitCostsOne) {
    MakePlanet();
    const Inventory::InventoryItem& glass = *assets.Get<Inventory::InventoryItem>("Glass");
    // Each pile holds one unit, so three calls put three units in the bag.
    ASSERT_TRUE(inventory->Collect(*assets.Get<Inventory::CollectableItem>("GlassPile")));
    ASSERT_TRUE(inventory->Collect(*assets.Get<Inventory::CollectableItem>("GlassPile")));
    ASSERT_TRUE(inventory->Collect(*assets.Get<Inventory::CollectableItem>("GlassPile")));
    // The limit is the smaller of units held and balance: 3 units with a balance of 2 give 2, and
    // with 10 give 3. The small balance comes first because its round spends nothing and leaves
    // the units for the next.
    const struct { int balance, expected; } cases[] = {{2, 2}, {10, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        // Adds the difference, so the balance is exactly the case's value whatever it was before:
        // the second round starts from 2 and adds 8.
        points->AddMarvoltites(c.balance - points->GetMarvoltites());
        auto* window =
            engine::Instantiate("prefabs/hud/windows/CountWindow", &hud->transform())->GetComponent<Dialogues::CountWindow>();
        window->SetupWindow(Inventory::Item(glass), inventory->GetItemCount(glass));
        testing_support::StepSeconds(world, 1);
        // Five taps are more than either limit, so the count has to stop by itself.
        for (int i = 0; i < 5; ++i) Tap(window->plusButton->gameObject());
        EXPECT_EQ(window->currentCount, c.expected);
        EXPECT_EQ(window->amountText->text, std::to_string(c.expected));
        EXPECT_FALSE(window->plusButton->interactable);
        if (c.balance == 2) {
            // Two taps take the count from 2 back to 0, where confirming must be off.
            Tap(window->minusButton->gameObject());
            Tap(window->minusButton->gameObject());
            EXPECT_FALSE(window->confirmButton->interactable);
            Tap(window->confirmButton->gameObject());  // nothing to confirm
            window->Close();
            testing_support::StepSeconds(world, 1);
            continue;
        }
        Tap(window->confirmButton->gameObject());
        // Confirming 3 units empties the bag, and at one each the balance goes from 10 to 7.
        EXPECT_EQ(inventory->GetItemCount(glass), 0);
        EXPECT_EQ(points->GetMarvoltites(), 7);
        testing_support::StepSeconds(world, 1);
    }
}

}  // namespace
}  // namespace avatar_tests
