/*
 * Drives toggles by pointer taps, clicks by object name and direct calls, and checks both their
 * state and the events they raise. Choices builds three toggles in one group and ticks the world
 * once, because the group picks its initial choice in that step. Tests that check the change
 * record clear it after this setup, so it holds only what their own actions caused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiQuery.h"
#include "UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// Three choices in a group, each with a check mark; every change is recorded as "name=on".
struct Choices : UiFixture {
    GameObject* canvas = MakeCanvas("Canvas");
    ToggleGroup* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    // Built on the base's events, which already exists because a base is constructed before the
    // members of the derived struct.
    UiQuery query{events};

    Choices() {
        for (int i = 0; i < 3; ++i) {
            GameObject* o = MakeBox("Choice" + std::to_string(i), canvas, 100, 100 + 100.0f * i, 200, 80);
            auto* t = o->AddComponent<Toggle>();
            GameObject* check = MakeBox("Check", o, 0, 0, 20, 20);
            // The mark lies over the choice's lower-left corner; out of raycasting, it leaves the
            // choice's own box as the target there.
            check->GetComponent<Image>()->raycastTarget = false;
            t->graphic = check->GetComponent<Image>();
            t->SetGroup(group);
            // The listener keeps this fixture's address, so a Choices has to stay where it was
            // constructed.
            t->onValueChanged.AddListener(this, [this, o](bool on) { changes.push_back(o->name + "=" + (on ? "on" : "off")); });
            toggles.push_back(t);
        }
        world.Tick(0.02f);  // the group starts: one choice must be on
    }
    std::vector<bool> States() const {
        std::vector<bool> out;
        for (Toggle* t : toggles) out.push_back(t->isOn);
        return out;
    }
};

TEST(ToggleGroup, StartsWithTheFirstChoiceOnWhenNoneIs) {
    Choices ui;
    EXPECT_EQ(ui.States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(ui.toggles[0]->graphic->enabled());
    EXPECT_FALSE(ui.toggles[1]->graphic->enabled());
}

TEST(ToggleGroup, TurningOneOnTurnsTheOthersOff) {
    Choices ui;
    ui.changes.clear();
    EXPECT_TRUE(ui.query.Click("Choice2"));
    EXPECT_EQ(ui.States(), (std::vector<bool>{false, false, true}));
    // The order matters: the old choice reports off before the new one reports on.
    EXPECT_EQ(ui.changes, (std::vector<std::string>{"Choice0=off", "Choice2=on"}));
    EXPECT_FALSE(ui.toggles[0]->graphic->enabled());
    EXPECT_TRUE(ui.toggles[2]->graphic->enabled());
    EXPECT_EQ(ui.group->ActiveToggles(), (std::vector<Toggle*>{ui.toggles[2]}));
}

TEST(ToggleGroup, TheChoiceThatIsOnStaysOnUnlessSwitchingOffIsAllowed) {
    Choices ui;
    ui.changes.clear();
    // Clicking the choice that is already on changes nothing and raises no event.
    ui.query.Click("Choice0");
    EXPECT_EQ(ui.States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(ui.changes.empty());

    ui.group->allowSwitchOff = true;
    ui.query.Click("Choice0");
    EXPECT_EQ(ui.States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(ui.changes, (std::vector<std::string>{"Choice0=off"}));
}

TEST(ToggleGroup, SettingFromCodeKeepsTheGroupExclusiveAndMayStayQuiet) {
    Choices ui;
    ui.changes.clear();
    // The quiet setter silences the whole exchange: Choice0 goes off as a consequence, and that is
    // not reported either.
    ui.toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(ui.States(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(ui.changes.empty());
    // Clears even the last choice, which a click could not do, and does notify.
    ui.group->SetAllTogglesOff();
    EXPECT_EQ(ui.States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(ui.changes, (std::vector<std::string>{"Choice1=off"}));
}

TEST(Toggle, WithoutAGroupAClickFlipsIt) {
    UiFixture ui;
    GameObject* canvas = ui.MakeCanvas("Canvas");
    auto* t = ui.MakeBox("Music", canvas, 0, 0, 100, 100)->AddComponent<Toggle>();
    std::vector<bool> seen;
    t->onValueChanged.AddListener(&seen, [&](bool on) { seen.push_back(on); });
    ui.Tap({50, 50});
    ui.Tap({50, 50});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    t->interactable = false;
    ui.Tap({50, 50});
    EXPECT_EQ(seen.size(), 2u);
}

TEST(ToggleGroup, AToggleThatLeavesTheGroupIsNoLongerTurnedOff) {
    Choices ui;
    ui.toggles[2]->SetGroup(nullptr);
    // States go from on, off, off to on, off, on: outside the group, Choice2 leaves Choice0 alone.
    // Turning Choice1 on then clears only Choice0.
    ui.toggles[2]->SetIsOn(true);
    ui.toggles[1]->SetIsOn(true);
    EXPECT_EQ(ui.States(), (std::vector<bool>{false, true, true}));
    // A disabled member is out of the group until it is enabled again.
    ui.toggles[0]->SetEnabled(false);
    ui.toggles[1]->SetIsOn(false);  // the only member on: refused
    EXPECT_TRUE(ui.toggles[1]->isOn);
}

}  // namespace
