#pragma once
// The score window: the learner's six life-skill ratings from the web service, each a row of up
// to three stars with a word of praise ("good", "very_good", "excellent"); the lit stars pulse
// in a wave, a quarter second apart. Pressing a row opens its details: the skill's name, what it
// measures and its stars.
//
// Rows and keys go in skill order: communication, decision making, critical thinking, self
// awareness, self control, problem solving. A rating is 0 to 3; a service answer with another
// number is logged and shown at the nearest end, never read past the star rows.
#include <array>
#include <string>
#include <vector>

#include "api/GetPlayerScoreResponse.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Window.h"

namespace UI {

class PlayerScoreWindow : public Window {
public:
    static constexpr int kSkills = 6;
    static constexpr int kMaxRating = 3;
    // How far behind the first star the second and third stars pulse, in seconds.
    static constexpr float kStarDelay = 0.25f;

    std::string star, starEmpty;
    // One row per skill, three star images as its children; its parent holds "ScoreText".
    std::vector<engine::Ref<engine::RectTransform>> kpiStars;
    engine::AnimationCurve curve;
    engine::Ref<Window> detailsWindow;
    std::vector<engine::Ref<engine::Image>> detailsStars;
    engine::Ref<engine::Text> detailsTitleText, detailsText;
    // By rating 0 to 3.
    std::vector<engine::Color> starColors;
    std::vector<std::string> kpiKeys{"communication_skill", "decision_skill", "creativity_skill",
                                     "compassion_skill",    "control_skill",  "flexibility_skill"};
    std::vector<std::string> kpiDetailsKeys{"communication_skill_details", "decision_skill_details", "creativity_skill_details",
                                            "compassion_skill_details",    "control_skill_details",  "flexibility_skill_details"};
    float starsAnimMultiplier = 1;
    MARVOLT_FIELDS_WITH_BASE(PlayerScoreWindow, Window, star, starEmpty, kpiStars, curve, detailsWindow, detailsStars,
                             detailsTitleText, detailsText, starColors, kpiKeys, kpiDetailsKeys, starsAnimMultiplier)

    Api::GetPlayerScoreResult myScore;
    std::vector<engine::Ref<engine::Image>> firstStars, secondStars, thirdStars;
    bool isSetup = false;

    using Window::Show;
    // Shows the stored ratings, or asks the service for them first.
    void Show() override;
    void SetupScore(const Api::GetPlayerScoreResponse& response);
    void ChooseKPI(int kpi);
    void Close();
    // The rating of a skill by its row, 0 outside the six rows.
    int RatingOf(int kpi) const;
    // The ratings in row order.
    static std::array<int, kSkills> InRowOrder(const Api::GetPlayerScoreResult& score);

    // The authored calls of the six rows.
    void ChooseKPI0() { ChooseKPI(0); }
    void ChooseKPI1() { ChooseKPI(1); }
    void ChooseKPI2() { ChooseKPI(2); }
    void ChooseKPI3() { ChooseKPI(3); }
    void ChooseKPI4() { ChooseKPI(4); }
    void ChooseKPI5() { ChooseKPI(5); }

private:
    void SetKPI(int index, int score);
    engine::Routine StarPulse();
    void Pulse(const std::vector<engine::Ref<engine::Image>>& stars, float at) const;
    std::string Localized(const std::string& key) const;

    engine::RoutineHandle pulse_;
};

}  // namespace UI
