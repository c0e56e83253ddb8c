// The score window fed by the real service: the ratings it draws are the ones the service
// computes from the actions the game logged.
#include <optional>
#include <string>

#include "ApiClientFixture.h"
#include "core/SaveLoad.h"
#include "engine/data/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PlayerScoreWindow.h"

namespace {

using Api::API_Handler;
using namespace api_client_tests;

class ScoreWindowTest : public ApiClientFixture {
protected:
    void SetUp() override {
        ApiClientFixture::SetUp();
        rig.UseAssetsFolder(MARVOLT_SOURCE_ASSETS);
        StartService();
        KnowService();
    }
    // The lit stars of a row and its praise.
    std::pair<int, std::string> Row(const UI::PlayerScoreWindow& window, int index) const {
        const engine::Transform& stars = window.kpiStars[std::size_t(index)]->transform();
        int lit = 0;
        for (int i = 0; i < stars.childCount(); ++i)
            if (stars.GetChild(i)->gameObject().GetComponent<engine::Image>()->sprite == window.star) ++lit;
        return {lit, stars.parent()->Find("ScoreText")->gameObject().GetComponent<engine::Text>()->text};
    }
};

TEST_F(ScoreWindowTest, TheWindowDrawsTheRatingsTheServiceComputes) {
    std::optional<bool> signedUp;
    API_Handler::CreateUser([&](bool ok, const std::string&) { signedUp = ok; }, "Ada", "ada@example.org", "secret1");
    ASSERT_TRUE(FramesUntil([&] { return signedUp.has_value(); }));
    ASSERT_EQ(signedUp, true);
    // Three answers right of four (75 %: two stars) and three feelings told (two stars).
    for (int i = 0; i < 3; ++i) API_Handler::LogActionEmpty("CorrectAnswer");
    API_Handler::LogActionEmpty("WrongAnswer");
    for (int i = 0; i < 3; ++i) API_Handler::LogActionEmpty("Feeling");
    ASSERT_TRUE(FramesUntil([&] { return StoredLogs().size() == 7; }, 120));

    auto* window = engine::Instantiate("prefabs/hud/windows/PlayerScoreWindow")->GetComponent<UI::PlayerScoreWindow>();
    ASSERT_NE(window, nullptr);
    window->Show();
    ASSERT_TRUE(FramesUntil([&] { return window->isSetup; }));
    EXPECT_EQ(Row(*window, 2), (std::pair<int, std::string>{2, "very_good"})) << "critical thinking";
    EXPECT_EQ(Row(*window, 3), (std::pair<int, std::string>{2, "very_good"})) << "self-awareness";
    for (int row : {0, 1, 4, 5}) EXPECT_EQ(Row(*window, row).first, 0) << row;
}

}  // namespace
