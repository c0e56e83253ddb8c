#pragma once
// A robot character: it asks a mission's question (the planet HUD's question window), asks for
// a donation (a yes/no popup) or, riding a rover, gives a hint by pointing at a mission's area.
// Its mission moves along its list as missions complete. The rover is found among the parents
// at start (RoverGuide); without one the character asks but never waves or points.
//
// Donation: yes adds `donation` to the currency (−80 takes 80 away) and thanks the player; yes
// and no both record the mission as done and log "CompletedQuest" and "DonateMarvoltite".
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "gameplay/Interactive.h"
#include "gameplay/RoverGuide.h"

namespace Gameplay {

class Interactive_Robot : public Interactive {
public:
    static constexpr const char* kDonationQuestionKey = "question_3_ui";

    // The currency change when the player agrees to donate.
    int donation = -80;
    // Where the rover waves, one per entry of the mission list.
    std::vector<engine::Ref<engine::GameObject>> wavePoints;
    MARVOLT_FIELDS_WITH_BASE(Interactive_Robot, Interactive, donation, wavePoints)

    bool isQuestioning = false;
    RoverGuide* roverContraller() const;

    void EnableBubble(bool show) override;
    void OnBubbleClicked() override;
    // Opens the question window on this robot (also the window's retry).
    void ShowQuestion();
    // The donation question; bound in the character's dialogue data.
    void ShowYNQuestion();
    // Both answers of the donation question.
    void AnswerDonation(bool donate);
    // The robot's mission is over: recorded as done (the question given up, the donation).
    void RecordDone();
    void ShowQuestIndicator(bool show);

protected:
    void AfterStart() override;
    void AQuestGotCompleted(const Missions::QuestSO& completed) override;

private:
    const Missions::QuestSO* QuestAt(size_t index) const;
    void WaveAt(size_t index);

    engine::Ref<engine::Component> rover_;
};

}  // namespace Gameplay
