// The shipped splash screen: the introduction on the first run (skip panel, closing by itself,
// remembered), the notices it sends, the start button, and the version label.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/SaveLoad.h"
#include "engine/data/Prefabs.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "ui/GameVersion.h"
#include "ui/SplashScene.h"
#include "ui/VersionText.h"
#include "unit/api/ApiFixture.h"

namespace {

using Managers::SaveLoad;

struct TwoScenes : engine::SceneSource {
    std::vector<std::string> SceneNames() const override { return {"Splash", "Base_New"}; }
    bool BuildScene(const std::string&) override { return true; }
};

class SplashSceneTest : public api_tests::ApiFixture {
protected:
    void SetUp() override {
        ApiFixture::SetUp();
        rig.UseAssetsFolder(MARVOLT_SOURCE_ASSETS);
        KnowService();
        world->SetSceneSource(&scenes);
    }
    void TearDown() override { events.reset(); }

    // The splash canvas as the first scene has it; one frame runs its Start.
    void MakeSplash() {
        events = std::make_unique<engine::EventSystem>(*world);
        engine::GameObject* made = engine::Instantiate("prefabs/splash/SplashCanvas");
        ASSERT_NE(made, nullptr);
        splash = made->GetComponent<UI::SplashScene>();
        ASSERT_NE(splash, nullptr);
        Frames();
    }
    // The types of the action logs sent so far, in order.
    std::vector<std::string> Sent() const {
        std::vector<std::string> bodies;
        for (const auto& r : http->requests)
            if (r.url.ends_with("action/log")) bodies.push_back(r.body);
        return bodies;
    }
    bool SentWith(const std::string& fragment) const {
        for (const std::string& body : Sent())
            if (body.find(fragment) != std::string::npos) return true;
        return false;
    }
    bool SplashShown() const { return splash->splashScreen->activeSelf(); }
    bool SkipShown() const { return splash->skipScreen->activeSelf(); }

    TwoScenes scenes;
    UI::SplashScene* splash = nullptr;
    std::unique_ptr<engine::EventSystem> events;
};

// Nobody signed in: no device report; the skip panel after 3 s, the video gone after 35 s, and
// from then on the video is remembered as seen.
TEST_F(SplashSceneTest, TheFirstRunPlaysTheIntroductionUntilItEndsByItself) {
    MakeSplash();
    EXPECT_TRUE(splash->video);
    EXPECT_FALSE(SplashShown());
    EXPECT_TRUE(SentWith("DeletedData"));
    Seconds(2.9);
    EXPECT_FALSE(SkipShown());
    Seconds(0.2);
    EXPECT_TRUE(SkipShown());
    Seconds(31.8);
    EXPECT_TRUE(splash->video) << "still playing at 34.9 s";
    Seconds(0.2);
    EXPECT_FALSE(splash->video);
    EXPECT_TRUE(SplashShown());
    EXPECT_FALSE(SkipShown());
    EXPECT_TRUE(SaveLoad::gameData.viewedIntroVideo);
    EXPECT_FALSE(SentWith("connectDevice"));
}

TEST_F(SplashSceneTest, ASignedInDeviceIsReportedAfterASecond) {
    SaveLoad::gameData.player.id = 42;
    MakeSplash();
    Seconds(0.9);
    EXPECT_FALSE(SentWith("connectDevice"));
    Seconds(0.2);
    EXPECT_TRUE(SentWith("connectDevice"));
    EXPECT_TRUE(SentWith("user_id")) << Sent().back();
}

// Skipping closes the video at once; the start button then enters the base.
TEST_F(SplashSceneTest, SkipThenStartEntersTheBase) {
    MakeSplash();
    Seconds(3.1);
    engine::UiQuery ui(*events);
    EXPECT_FALSE(ui.Click("StartButton")) << "hidden behind the video";
    ASSERT_TRUE(ui.Click("SkipButton"));
    EXPECT_FALSE(splash->video);
    EXPECT_TRUE(SplashShown());
    EXPECT_TRUE(SaveLoad::gameData.viewedIntroVideo);
    Seconds(40);
    EXPECT_TRUE(SplashShown()) << "the stopped video routine does not close anything later";

    ASSERT_TRUE(ui.Click("StartButton"));
    EXPECT_TRUE(SentWith("StartGame"));
    Frames();
    EXPECT_EQ(world->ActiveScene().name(), "Base_New");
}

TEST_F(SplashSceneTest, OnceSeenTheSplashShowsAtOnce) {
    SaveLoad::gameData.viewedIntroVideo = true;
    MakeSplash();
    EXPECT_FALSE(splash->video);
    EXPECT_TRUE(SplashShown());
    EXPECT_FALSE(SentWith("DeletedData"));
}

// The label names the version and the revision the build was made from; an authored revision
// wins over the build's.
TEST_F(SplashSceneTest, TheVersionLabelShowsTheBuildsVersionAndRevision) {
    SaveLoad::gameData.viewedIntroVideo = true;
    MakeSplash();
    const engine::Transform* label = splash->splashScreen->transform().Find("Version");
    ASSERT_NE(label, nullptr);
    const std::string shown = label->gameObject().GetComponent<engine::Text>()->text;
    EXPECT_TRUE(std::regex_match(shown, std::regex(R"(\d+\.\d+\.\d+ \(([0-9a-f]{12}|unknown)\))"))) << shown;
    EXPECT_EQ(shown, UI::GameVersion::Version() + " (" + UI::GameVersion{}.GitCommitHash() + ")");

    UI::GameVersion authored;
    authored.gitCommitHash = "release-7";
    EXPECT_EQ(authored.GitCommitHash(), "release-7");
    EXPECT_EQ(authored.Label(), UI::GameVersion::Version() + " (release-7)");
}

}  // namespace
