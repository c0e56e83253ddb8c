/*
 * Checks the text, callbacks, visibility and sounds of three message windows. The fixture supplies
 * a small text table, and each test wires labels into a window while it is being made, shows it by
 * key and then answers it. The windows differ in how long a callback lives: a MessageWindow drops
 * one once it has been answered and replaces both on Show, while an OKWindow keeps its callback
 * until a new one is given. The popup has no answers and is tested for its two layouts and its
 * sound channel.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "support/TextAndSoundRig.h"
#include "ui/MessageWindow.h"
#include "ui/OKWindow.h"
#include "ui/PopupWindow.h"
#include "WindowRig.h"

using testing_support::TextAndSoundRig;
using ui_test::ExpectShown;

namespace {

struct Messages : ::testing::Test {
    ui_test::WindowRig rig;
    // Built from rig.world, so rig has to stay declared above it.
    TextAndSoundRig services{rig.world,
                             {{"cancel_build_mission", "هل تريد إلغاء مهمة البناء؟"},
                              {"score_not_ready", "نتيجتك ليست جاهزة بعد."},
                              {"mission_accomplished", "أحسنت! أنجزت المهمة"}}};

    // The placeholder text lets a test tell a label the window never wrote to from one it set.
    engine::Text* Label(engine::GameObject& parent, const std::string& name) {
        auto* text = rig.world.CreateGameObject(name, &parent.transform())->AddComponent<engine::Text>();
        text->text = "authored";
        return text;
    }
};

TEST_F(Messages, AMessageWindowAnswersOnceThenForgetsItsCallbacks) {
    auto* window = rig.MakeWindow<UI::MessageWindow>(
        "MessageWindow", [&](engine::GameObject& o, UI::MessageWindow& w) { w.message = Label(o, "Title"); });
    int yes = 0, no = 0;
    // The table holds this key in lower case; the text is still found, so the lookup ignores case.
    window->Show("Cancel_Build_Mission", [&] { ++yes; }, [&] { ++no; });
    ExpectShown(*window, true);
    EXPECT_EQ(window->message->text, "هل تريد إلغاء مهمة البناء؟");
    window->Yes();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(services.MainCue(), "click");
    ExpectShown(*window, false);
    EXPECT_TRUE(window->noAction != nullptr);  // each answer clears only its own callback
    // The first Yes used up its callback, so this one finds none and must pass without a call: yes
    // stays at 1.
    window->Yes();
    EXPECT_EQ(yes, 1);
    window->No();
    EXPECT_EQ(no, 1);
    window->No();
    EXPECT_EQ(no, 1);

    // Show(msg) clears both; a key the table lacks shows an empty text.
    window->Show("cancel_build_mission", [&] { ++yes; }, [&] { ++no; });
    window->Show("no_such_key");  // already showing: the text and callbacks change, the window stays
    EXPECT_EQ(window->message->text, "");
    window->Yes();
    window->No();
    // Both counters still hold their values from the first half, so the callbacks given just
    // before the second Show were dropped unused.
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
}

TEST_F(Messages, AnAnswerThatAsksAgainKeepsItsNewCallbacks) {
    auto* window = rig.MakeWindow<UI::MessageWindow>(
        "MessageWindow", [&](engine::GameObject& o, UI::MessageWindow& w) { w.message = Label(o, "Title"); });
    int second = 0;
    // The inner Show stores a new callback while Yes is still running the old one. Yes therefore
    // has to let go of the old callback before calling it; clearing it afterwards would wipe the
    // new one, and second would stay at 0.
    window->Show("cancel_build_mission", [&] { window->Show("cancel_build_mission", [&] { ++second; }, nullptr); }, nullptr);
    window->Yes();
    ASSERT_TRUE(window->yesAction != nullptr);
    window->Yes();
    EXPECT_EQ(second, 1);
}

TEST_F(Messages, AnOKWindowWithoutANewCallbackCallsTheEarlierOneAgain) {
    auto* window = rig.MakeWindow<UI::OKWindow>(
        "OKWindow", [&](engine::GameObject& o, UI::OKWindow& w) { w.messageText = Label(o, "Text"); });
    int first = 0, second = 0;
    window->SetupMessage("score_not_ready", [&] { ++first; });
    ExpectShown(*window, true);
    EXPECT_EQ(window->messageText->text, "نتيجتك ليست جاهزة بعد.");
    window->OK();
    ExpectShown(*window, false);
    // No callback is passed, and the earlier one is kept: OK calls it again and first reaches 2. A
    // caller that wants no action here cannot get it by leaving the argument out.
    window->SetupMessage("score_not_ready");
    window->OK();
    EXPECT_EQ(first, 2);
    window->SetupMessage("score_not_ready", [&] { ++second; });
    window->OK();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(services.MainCue(), "");  // no sound
}

TEST_F(Messages, APopupShowsOneOfItsTwoLayoutsAndPlaysTheRewardCueOnTheSecondChannel) {
    engine::GameObject *main = nullptr, *secondary = nullptr;
    auto* window = rig.MakeWindow<UI::PopupWindow>("PopupWindow", [&](engine::GameObject& o, UI::PopupWindow& w) {
        main = rig.world.CreateGameObject("Main", &o.transform());
        secondary = rig.world.CreateGameObject("Secondary", &o.transform());
        w.mainPanel = main;
        w.secondaryPanel = secondary;
        w.titleText = Label(*main, "Title");
        w.subtitleText = Label(*main, "Subtitle");
        w.subtitleText2 = Label(*secondary, "Subtitle2");
    });
    // Puts a known cue on the main channel, so the check below can show that the reward sound left
    // it alone.
    services.audio().PlaySFX(Managers::SFXType::Click, false);
    // With false the secondary panel is shown and only subtitleText2 is written. The title key is
    // passed all the same, but titleText keeps its placeholder.
    window->SetupAndShow(false, "mission_accomplished", "+20 <sprite=0>");
    EXPECT_FALSE(main->activeSelf());
    EXPECT_TRUE(secondary->activeSelf());
    EXPECT_EQ(window->subtitleText2->text, "+20 <sprite=0>");
    EXPECT_EQ(window->titleText->text, "authored");
    EXPECT_EQ(services.SecondCue(), "missionComplete");
    EXPECT_EQ(services.MainCue(), "click");  // not cut off
    ExpectShown(*window, true);

    // Hidden first so the second setup opens the window afresh, now with true, which swaps the
    // panels and fills both title and subtitle.
    window->Hide();
    window->SetupAndShow(true, "mission_accomplished", "+50 <sprite=0>");
    EXPECT_TRUE(main->activeSelf());
    EXPECT_FALSE(secondary->activeSelf());
    EXPECT_EQ(window->titleText->text, "أحسنت! أنجزت المهمة");
    EXPECT_EQ(window->subtitleText->text, "+50 <sprite=0>");
}

}  // namespace
