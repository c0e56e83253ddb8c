// The shipped score window fed by the web service's score answer (on a scripted transport):
// the six rows of stars, the praise, the pulse of the lit stars, a row's details opened by a
// press, and answers that are wrong in form or in range.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/SaveLoad.h"
#include "engine/data/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "ui/PlayerScoreWindow.h"
#include "unit/api/ApiFixture.h"

namespace {

using api_tests::Ok;
using Managers::SaveLoad;
using UI::PlayerScoreWindow;

constexpr const char* kStar = "sprites/icons/star.png";
constexpr const char* kEmpty = "sprites/icons/star_empty.png";

// A score answer with the ratings in the service's field order.
std::string ScoreAnswer(const std::string& result) {
    return R"({"Status":true,"code":200,"Errors":[],"Message":"Score","Result":)" + result + "}";
}

class PlayerScoreWindowTest : public api_tests::ApiFixture {
protected:
    void SetUp() override {
        ApiFixture::SetUp();
        rig.UseAssetsFolder(MARVOLT_SOURCE_ASSETS);
        KnowService();
        events = std::make_unique<engine::EventSystem>(*world);
        world->BeginBatch();
        engine::GameObject* screen = world->CreateGameObject("Screen");
        screen->AddComponent<engine::RectTransform>();
        screen->AddComponent<engine::Canvas>();
        engine::GameObject* made = engine::Instantiate("prefabs/hud/windows/PlayerScoreWindow", &screen->transform());
        world->EndBatch();
        ASSERT_NE(made, nullptr);
        window = made->GetComponent<PlayerScoreWindow>();
        ASSERT_NE(window, nullptr);
        Frames();
    }
    void TearDown() override { events.reset(); }

    // What a row shows: its lit stars (star sprite in the row's colour) and its praise.
    struct RowView {
        int lit;
        std::string praise;
        bool operator==(const RowView&) const = default;
    };
    RowView Row(int index) const {
        const engine::RectTransform& stars = *window->kpiStars[std::size_t(index)];
        int lit = 0;
        for (int i = 0; i < stars.transform().childCount(); ++i)
            if (stars.transform().GetChild(i)->gameObject().GetComponent<engine::Image>()->sprite == kStar) ++lit;
        const engine::Transform* label = stars.transform().parent()->Find("ScoreText");
        return {lit, label->gameObject().GetComponent<engine::Text>()->text};
    }
    engine::Image* StarAt(int row, int position) const {
        return window->kpiStars[std::size_t(row)]->transform().GetChild(position)->gameObject().GetComponent<engine::Image>();
    }

    PlayerScoreWindow* window = nullptr;
    std::unique_ptr<engine::EventSystem> events;
};

// communication 0, decision 1, critical thinking 3, self awareness 2, self control 1, problem
// solving 2: the rows follow the window's skill order, not the answer's field order.
TEST_F(PlayerScoreWindowTest, TheSixRatingsOfTheServiceFillTheRowsInSkillOrder) {
    window->Show();
    EXPECT_TRUE(log.Has("Not Ready"));
    http->AnswerNext(Ok(ScoreAnswer(R"({"critical_thinking":3,"problem_solving":2,"communication":0,)"
                                    R"("self_awareness":2,"decision_making":1,"self_control":1})")));
    Frames();
    ASSERT_TRUE(window->isSetup);
    const std::array<RowView, 6> expected{
        {{0, ""}, {1, "good"}, {3, "excellent"}, {2, "very_good"}, {1, "good"}, {2, "very_good"}}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Row(i), expected[std::size_t(i)]) << "row " << i;
    // A row's lit stars share the colour of its rating; unlit ones keep their own.
    EXPECT_EQ(StarAt(3, 0)->color, window->starColors[2]);
    EXPECT_EQ(StarAt(3, 1)->color, window->starColors[2]);
    EXPECT_NE(StarAt(3, 2)->color, window->starColors[2]);
    EXPECT_TRUE(window->startedShowing());
}

// The first star of every row pulses, rated 0 or not; the second and third only when lit, and
// a quarter and a half second behind.
TEST_F(PlayerScoreWindowTest, TheLitStarsPulseInAWave) {
    SaveLoad::gameData.myScore.Status = true;
    SaveLoad::gameData.myScore.Result = {.critical_thinking = 3, .communication = 0};
    window->Show();
    EXPECT_TRUE(log.Has("Ready"));
    EXPECT_EQ(window->firstStars.size(), 6u);
    EXPECT_EQ(window->secondStars.size(), 1u);
    EXPECT_EQ(window->thirdStars.size(), 1u);
    Seconds(0.3);
    const float t = float(world->time()) - world->fixedDeltaTime();  // the pulse's clock lags by one step
    auto scaleOf = [&](int row, int position) { return StarAt(row, position)->transform().localScale().x; };
    const float first = scaleOf(2, 0), second = scaleOf(2, 1), third = scaleOf(2, 2);
    EXPECT_NEAR(scaleOf(0, 0), first, 1e-6) << "a row rated 0 pulses its first star too";
    EXPECT_GT(first, 1.0f);
    EXPECT_NE(first, second);
    EXPECT_NEAR(second, 1 + window->curve.Evaluate(t - 0.25f), 0.02f);
    EXPECT_NEAR(third, 1 + window->curve.Evaluate(t - 0.5f), 0.02f);
    EXPECT_FLOAT_EQ(scaleOf(0, 1), 1.0f) << "an unlit star stays still";

    // The HUD sets the window up at every press of the score button: still one pulse.
    window->SetupScore(SaveLoad::gameData.myScore);
    window->SetupScore(SaveLoad::gameData.myScore);
    EXPECT_EQ(window->firstStars.size(), 6u);
    EXPECT_EQ(window->thirdStars.size(), 1u);
    Seconds(0.2);
    const float since = 0.2f - world->fixedDeltaTime();
    EXPECT_NEAR(scaleOf(2, 0), 1 + window->curve.Evaluate(since), 0.02f) << "one clock, started by the last setup";
}

// Pressing a row opens its details: the skill's name, what it measures and its stars.
TEST_F(PlayerScoreWindowTest, PressingARowShowsWhatTheSkillMeasures) {
    engine::UiQuery ui(*events);
    EXPECT_FALSE(ui.Click("Skill2"));  // not reachable while the window is hidden
    window->ChooseKPI(2);
    EXPECT_FALSE(window->detailsWindow->startedShowing()) << "no ratings, no details";

    SaveLoad::gameData.myScore.Status = true;
    SaveLoad::gameData.myScore.Result = {.critical_thinking = 2};
    window->Show();
    Frames(30);
    ASSERT_TRUE(ui.Click("Skill2"));
    EXPECT_TRUE(window->detailsWindow->startedShowing());
    EXPECT_EQ(window->detailsTitleText->text, "creativity_skill") << "the key stays; its text names the skill";
    EXPECT_EQ(window->detailsText->text, "creativity_skill_details");
    std::vector<std::string> stars;
    for (const auto& image : window->detailsStars) stars.push_back(image->sprite);
    EXPECT_EQ(stars, (std::vector<std::string>{kStar, kStar, kEmpty}));

    window->ChooseKPI(7);  // no such row: three empty stars, no text, no crash
    stars.clear();
    for (const auto& image : window->detailsStars) stars.push_back(image->sprite);
    EXPECT_EQ(stars, (std::vector<std::string>{kEmpty, kEmpty, kEmpty}));
    EXPECT_EQ(window->detailsTitleText->text, "");
    EXPECT_TRUE(log.Has("The score window has no skill 7"));
}

// A rating outside 0 to 3 is logged and drawn at the nearest end; an answer that is not a score
// leaves the window empty and asks no more.
TEST_F(PlayerScoreWindowTest, AnAnswerOutOfRangeOrOutOfFormLeavesASafeWindow) {
    window->Show();
    http->AnswerNext(Ok("<html>Bad Gateway</html>"));
    Frames();
    EXPECT_FALSE(window->isSetup);
    EXPECT_TRUE(log.Has("The score answer is not a score; the stored score stays"));
    EXPECT_TRUE(log.Has("No score has arrived; the score window stays without ratings"));
    EXPECT_EQ(Row(0), (RowView{0, ""}));
    const std::size_t asked = http->requests.size();
    Frames(10);
    EXPECT_EQ(http->requests.size(), asked) << "a failed score is not asked for again and again";

    window->Show();
    http->AnswerNext(Ok(ScoreAnswer(R"({"critical_thinking":9,"problem_solving":-4,"communication":3,)"
                                    R"("self_awareness":0,"decision_making":0,"self_control":0})")));
    Frames();
    ASSERT_TRUE(window->isSetup);
    EXPECT_EQ(Row(2), (RowView{3, "excellent"}));
    EXPECT_EQ(Row(5), (RowView{0, ""}));
    EXPECT_TRUE(log.Has("The score's critical_thinking rating 9 is outside 0 to 3; 3 is shown"));
    EXPECT_TRUE(log.Has("The score's problem_solving rating -4 is outside 0 to 3; 0 is shown"));
}

}  // namespace
