// The settings window's switches and hidden tap counter, and the save progress window's outcomes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/CloudSaveProgress.h"
#include "core/SaveLoad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TextAndSoundRig.h"
#include "ui/SaveProgressWindow.h"
#include "ui/SettingsWindow.h"
#include "WindowRig.h"

namespace {

using Managers::SaveLoad;
using ui_test::ExpectShown;

// Members are built in the order they are declared: services needs rig.world, and the setup of
// settings reads confirmReset and confirmDelete, so both windows must stand above it.
struct Settings : ::testing::Test {
    ui_test::WindowRig rig;
    testing_support::TextAndSoundRig services{rig.world, {{"sending_save_progress", "جارٍ حفظ تقدمك..."}}};
    UI::Window* confirmReset = rig.MakeWindow("NewGameWindow");
    UI::Window* confirmDelete = rig.MakeWindow("DeleteWindow");
    // The setup runs inside MakeWindow's batch, before Awake, so the window wakes with its
    // buttons, sprites and confirmation windows already in place.
    UI::SettingsWindow* settings =
        rig.MakeWindow<UI::SettingsWindow>("Settings", [this](engine::GameObject& o, UI::SettingsWindow& w) {
            w.newGameWindow = confirmReset;
            w.deleteWindow = confirmDelete;
            w.musicButton = Button(o, "Music");
            w.sfxButton = Button(o, "Sound");
            w.deleteButton = Button(o, "Delete");
            w.on = "sprites/icons/yes.png";
            w.off = "sprites/icons/no.png";
        });

    // Puts the Image and the Button on one object, because Sprite finds the picture through the
    // button's own object.
    engine::Button* Button(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* o = rig.world.CreateGameObject(name, &parent.transform());
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Image>();
        return o->AddComponent<engine::Button>();
    }
    std::string Sprite(engine::Button* b) { return b->gameObject().GetComponent<engine::Image>()->sprite; }
    // Time also passes after the last tap, so calls join up: Taps(5, 0.2f) followed by Taps(1,
    // 0.2f) is six taps evenly 0.2 s apart.
    void Taps(int n, float apart) {
        for (int i = 0; i < n; ++i) {
            settings->SecretClick();
            testing_support::StepSeconds(rig.world, apart);
        }
    }
};

TEST_F(Settings, TheSwitchesShowAndKeepTheRecordsChoice) {
    // Only music is switched off here; the "yes" sprite expected for sound relies on playSfx
    // starting out true.
    SaveLoad::gameData.playMusic = false;
    settings->Show();
    EXPECT_EQ(Sprite(settings->musicButton.Get()), "sprites/icons/no.png");
    EXPECT_EQ(Sprite(settings->sfxButton.Get()), "sprites/icons/yes.png");
    EXPECT_FALSE(settings->deleteButton->gameObject().activeSelf()) << "nobody is signed in";
    settings->ToggleMusic();
    settings->ToggleSFX();
    EXPECT_TRUE(SaveLoad::gameData.playMusic);
    EXPECT_FALSE(SaveLoad::gameData.playSfx);
    EXPECT_EQ(Sprite(settings->musicButton.Get()), "sprites/icons/yes.png");
    EXPECT_EQ(Sprite(settings->sfxButton.Get()), "sprites/icons/no.png");
    // Written to the record's file at once.
    SaveLoad::gameData = {};
    // The record in memory was just replaced by a fresh one, so Load has to bring back what the
    // two toggles saved.
    SaveLoad::Load();
    EXPECT_TRUE(SaveLoad::gameData.playMusic);
    EXPECT_FALSE(SaveLoad::gameData.playSfx);

    SaveLoad::gameData.player.id = 7;
    // The delete button is checked after another Show, which looks at the player's id again even
    // though the window was never hidden.
    settings->Show();
    EXPECT_TRUE(settings->deleteButton->gameObject().activeSelf()) << "signed in: the account can be deleted";
}

TEST_F(Settings, SixQuickHiddenTapsAskForAResetThatForgetsThePlayer) {
    Taps(5, 0.2f);
    EXPECT_FALSE(confirmReset->startedShowing());
    // The sixth tap comes a full second after the first, so the half-second limit applies to each
    // gap and not to the whole series.
    Taps(1, 0.2f);
    EXPECT_TRUE(confirmReset->startedShowing());
    EXPECT_TRUE(settings->losePlayerID);
    // Closing the confirmation withdraws the request; the flag must be false again for the second
    // half of the test to see it set anew.
    settings->CloseResetGameWindow();
    EXPECT_FALSE(settings->losePlayerID);

    // A pause of more than half a second starts the count again.
    Taps(4, 0.2f);
    // With the 0.2 s that Taps leaves after its fourth tap, the gap is 0.8 s. Had the count gone
    // on, the second of the next five taps would already be the sixth.
    testing_support::StepSeconds(rig.world, 0.6);
    Taps(5, 0.2f);
    EXPECT_FALSE(settings->losePlayerID);
    Taps(1, 0.2f);
    EXPECT_TRUE(settings->losePlayerID);
}

TEST_F(Settings, TheProgressWindowReportsOnceAndAFailureOrTimeOutAsFalse) {
    auto* window =
        rig.MakeWindow<UI::SaveProgressWindow>("SaveProgress", [this](engine::GameObject& o, UI::SaveProgressWindow& w) {
            engine::GameObject* text = rig.world.CreateGameObject("Message", &o.transform());
            text->AddComponent<engine::RectTransform>();
            w.messageText = text->AddComponent<engine::Text>();
        });
    // Both passes use the same window, so the second also shows that SetupWindow can be called
    // again after a report.
    for (const bool fail : {false, true}) {
        auto progress = std::make_shared<Managers::CloudSaveProgress>();
        progress->Add("gameData");
        progress->Add("PlayerPoints");
        std::vector<bool> reports;
        window->SetupWindow("sending_save_progress", progress, [&](bool ok) { reports.push_back(ok); });
        EXPECT_EQ(window->messageText->text, "جارٍ حفظ تقدمك...");
        rig.Frames(3);
        EXPECT_TRUE(reports.empty());
        progress->UpdateProgress("gameData", true);
        // In the failing pass both entries are answered here; in the other, PlayerPoints stays
        // open until after the check that nothing was reported.
        if (fail) progress->UpdateProgress("PlayerPoints", false);
        rig.Frames(3);
        if (!fail) {
            EXPECT_TRUE(reports.empty()) << "one entry is still on its way";
        }
        if (!fail) progress->UpdateProgress("PlayerPoints", true);
        rig.Frames(3);
        // Comparing the whole list checks the count as well as the value: exactly one true in the
        // first pass and one false in the second. A report repeated on a later frame would make
        // the list longer.
        EXPECT_EQ(reports, std::vector<bool>{!fail});
        // The window lets go of the tracker once it has reported.
        EXPECT_FALSE(window->progress);
    }
    // Nothing answers for ten seconds of game time.
    auto silent = std::make_shared<Managers::CloudSaveProgress>();
    silent->Add("gameData");
    std::optional<bool> report;
    window->SetupWindow("sending_save_progress", silent, [&](bool ok) { report = ok; });
    testing_support::StepSeconds(rig.world, 9.5);
    EXPECT_FALSE(report.has_value());
    // The two steps enclose the limit: no report at 9.5 s, and one by 10.5 s.
    testing_support::StepSeconds(rig.world, 1);
    EXPECT_EQ(report, false);
    // The test never answers this entry, so its state was changed by the timeout. The test's own
    // shared pointer keeps the tracker readable after the report.
    EXPECT_EQ(*silent->StateOf("gameData"), Managers::ProgressState::Timeout);
}

}  // namespace
