/*
 * Turns a service answer into lit, coloured and pulsing star rows, and fills the details window
 * for a chosen row. Show and SetupScore call each other: without ratings, Show takes the saved
 * score or requests one; SetupScore stores it, sets isSetup and calls Show again, which then goes
 * straight to the base window. SetKPI sorts the star images into three lists by position, and the
 * StarPulse routine scales each list with its own delay. The row number links ratings, star rows
 * and text keys, so their orders must stay the same.
 */
#include "ui/PlayerScoreWindow.h"

#include <algorithm>

#include "api/API_Handler.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "localization/LocalizationManager.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(UI::PlayerScoreWindow)
MARVOLT_METHODS(UI::PlayerScoreWindow, Close, ChooseKPI0, ChooseKPI1, ChooseKPI2, ChooseKPI3, ChooseKPI4, ChooseKPI5)

namespace UI {
namespace {

using Managers::SaveLoad;

// Used only in the warning about a rating out of range; the order must match InRowOrder.
constexpr const char* kSkillNames[PlayerScoreWindow::kSkills] = {"communication",  "decision_making", "critical_thinking",
                                                                 "self_awareness", "self_control",    "problem_solving"};

// Null when the row has too few children or the child has no image, so callers test the result.
engine::Image* StarOf(const engine::RectTransform& row, int position) {
    engine::Transform* child = position < row.transform().childCount() ? row.transform().GetChild(position) : nullptr;
    return child ? child->gameObject().GetComponent<engine::Image>() : nullptr;
}

const char* PraiseKey(int rating) {
    switch (rating) {
        case 1: return "good";
        case 2: return "very_good";
        case 3: return "excellent";
        default: return nullptr;
    }
}

}  // namespace

// The single place that maps the answer's named fields to row numbers; SetupScore and RatingOf
// both rely on it.
std::array<int, PlayerScoreWindow::kSkills> PlayerScoreWindow::InRowOrder(const Api::GetPlayerScoreResult& score) {
    return {score.communication,  score.decision_making, score.critical_thinking,
            score.self_awareness, score.self_control,    score.problem_solving};
}

int PlayerScoreWindow::RatingOf(int kpi) const {
    if (kpi < 0 || kpi >= kSkills) return 0;
    // Clamped again because myScore keeps the service's raw numbers: 5 gives 3 and -1 gives 0.
    return std::clamp(InRowOrder(myScore)[std::size_t(kpi)], 0, kMaxRating);
}

std::string PlayerScoreWindow::Localized(const std::string& key) const {
    Managers::LocalizationManager* texts = Managers::LocalizationManager::instance.Get();
    // Without a localization manager the key itself is shown, so the text is not blank.
    return texts ? texts->GetLocalizedTextValue(key, "") : key;
}

void PlayerScoreWindow::Show() {
    engine::Debug::Logf("isSetup = {}", isSetup);
    if (!isSetup) {
        const Api::GetPlayerScoreResponse& saved = SaveLoad::gameData.myScore;
        if (saved.Status) {
            engine::Debug::Log("Ready");
            SetupScore(saved);
            return;  // SetupScore shows the window
        }
        engine::Debug::Log("Not Ready");
        engine::Ref<PlayerScoreWindow> self = this;
        // The window opens below without ratings while the request runs. The callback ignores its
        // bool and judges by the stored Status; the Ref covers a window that is gone by then.
        Api::API_Handler::GetPlayerScore([self](bool) {
            // Only a score that arrived: a failed request must not ask again and again.
            if (!SaveLoad::gameData.myScore.Status) {
                engine::Debug::LogWarning("No score has arrived; the score window stays without ratings");
                return;
            }
            if (self) self->SetupScore(SaveLoad::gameData.myScore);
        });
    }
    Window::Show();
}

void PlayerScoreWindow::SetupScore(const Api::GetPlayerScoreResponse& response) {
    if (response.Status) {
        // A second setup starts over: two pulses on their own clocks would make the stars flicker.
        StopRoutine(pulse_);
        firstStars.clear();
        secondStars.clear();
        thirdStars.clear();
        myScore = response.Result;
        const std::array<int, kSkills> ratings = InRowOrder(myScore);
        for (int i = 0; i < kSkills; ++i) {
            const int rating = ratings[std::size_t(i)];
            if (rating < 0 || rating > kMaxRating)
                engine::Debug::LogWarningf("The score's {} rating {} is outside 0 to {}; {} is shown", kSkillNames[i], rating,
                                           kMaxRating, std::clamp(rating, 0, kMaxRating));
            // SetKPI uses the score both as a number of stars and as an index into starColors, so
            // it must get 0 to 3.
            SetKPI(i, std::clamp(rating, 0, kMaxRating));
        }
        isSetup = true;
    }
    // With a score stored, isSetup is already true here, so Show opens the window without another
    // request and does not come back to this method.
    Show();
    // Needed as well as the stop above, which is skipped when the response holds no score;
    // StarPulse has no end of its own.
    StopRoutine(pulse_);
    pulse_ = StartRoutine(StarPulse());
}

// Expects a score from 0 to 3. With 2, the first two stars get the lit sprite and starColors[2],
// the label shows the text for "very_good", and the second star joins secondStars while the third
// stays out of thirdStars.
void PlayerScoreWindow::SetKPI(int index, int score) {
    if (index >= int(kpiStars.size()) || !kpiStars[std::size_t(index)]) {
        engine::Debug::LogWarningf("The score window has no star row {}", index);
        return;
    }
    const engine::RectTransform& row = *kpiStars[std::size_t(index)];
    // A colour list too short for the score falls back to white.
    const engine::Color color = std::size_t(score) < starColors.size() ? starColors[std::size_t(score)] : engine::Color::white;
    for (int i = 0; i < score; ++i)
        if (engine::Image* lit = StarOf(row, i)) {
            lit->sprite = star;
            lit->color = color;
        }
    engine::Transform* parent = row.transform().parent();
    engine::Transform* label = parent ? parent->Find("ScoreText") : nullptr;
    if (auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr) {
        const char* praise = PraiseKey(score);
        // A rating of 0 has no praise, and the label is emptied so that no earlier word stays.
        text->text = praise ? Localized(praise) : std::string();
    }
    if (engine::Image* first = StarOf(row, 0)) firstStars.emplace_back(first);
    if (engine::Image* second = StarOf(row, 1); second && score >= 2) secondStars.emplace_back(second);
    if (engine::Image* third = StarOf(row, 2); third && score >= 3) thirdStars.emplace_back(third);
}

void PlayerScoreWindow::Pulse(const std::vector<engine::Ref<engine::Image>>& stars, float at) const {
    // The curve gives the change from normal size: a value of 0.2 with a multiplier of 1 makes a
    // scale of 1.2.
    const float scale = 1 + starsAnimMultiplier * curve.Evaluate(at);
    for (const engine::Ref<engine::Image>& image : stars)
        if (image) image->transform().SetLocalScale({scale, scale, scale});
}

engine::Routine PlayerScoreWindow::StarPulse() {
    // Looping before the start matters too: at clock 0 the second stars are evaluated at -0.25 and
    // the third at -0.5.
    curve.preWrapMode = curve.postWrapMode = engine::CurveWrapMode::Loop;
    for (float clock = 0;; clock += engine::Time::fixedDeltaTime()) {
        co_await engine::NextFixedStep();
        Pulse(firstStars, clock);
        Pulse(secondStars, clock - kStarDelay);
        Pulse(thirdStars, clock - 2 * kStarDelay);
    }
}

void PlayerScoreWindow::ChooseKPI(int kpi) {
    if (!isSetup) return;
    // Both key lists come from scene data and may differ in length, so each is checked before it
    // is indexed.
    const bool known = kpi >= 0 && kpi < int(kpiKeys.size()) && kpi < int(kpiDetailsKeys.size());
    if (!known) engine::Debug::LogWarningf("The score window has no skill {}", kpi);
    if (detailsTitleText) detailsTitleText->text = known ? Localized(kpiKeys[std::size_t(kpi)]) : std::string();
    if (detailsText) detailsText->text = known ? Localized(kpiDetailsKeys[std::size_t(kpi)]) : std::string();
    const int rating = RatingOf(kpi);
    // A rating of 2 fills images 0 and 1 and empties image 2; an unknown skill rates 0, so all of
    // them are emptied.
    for (std::size_t i = 0; i < detailsStars.size(); ++i)
        if (detailsStars[i]) detailsStars[i]->sprite = int(i) < rating ? star : starEmpty;
    if (detailsWindow) detailsWindow->Show();
}

void PlayerScoreWindow::Close() {
    // Closing goes through the canvas manager; the window does not hide itself here.
    if (Managers::CanvasManager::instance) Managers::CanvasManager::instance->ShowPlayerScore(false);
}

}  // namespace UI
