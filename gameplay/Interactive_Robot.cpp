/*
 * Lets a character present one mission at a time, as a question or as a rover's hint. AfterStart
 * looks for a RoverGuide above the character and works out the current mission from what is done;
 * AQuestGotCompleted then advances it as missions complete. A press either points the rover at a
 * target or opens the dialogue. ShowQuestion and ShowYNQuestion replace that dialogue with a
 * question and set isQuestioning, which blocks new offers until a press on a Question mission
 * clears it.
 */
#include "gameplay/Interactive_Robot.h"

#include "api/API_Handler.h"
#include "core/GameManager.h"
#include "dialogue/DialogueSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/World.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlayerMover.h"
#include "missions/PointsManager.h"
#include "missions/QuestsManager.h"
#include "ui/hud/GameCanvasManager.h"

MARVOLT_COMPONENT(Gameplay::Interactive_Robot)
MARVOLT_METHODS(Gameplay::Interactive_Robot, ShowQuestion, ShowYNQuestion)

namespace Gameplay {
namespace {

Managers::CanvasManager* Hud() { return Managers::CanvasManager::instance.Get(); }

void CloseDialogueBox() {
    if (Hud())
        if (Dialogues::DialogueSystem* box = Hud()->GetDialogueSystem()) box->CloseDialogueBox();
}

// Compares by address, and two nulls do not match, so a mission without a prerequisite is not
// taken for another one without.
bool SameMission(const Missions::QuestSO* a, const Missions::QuestSO* b) { return a && b && a == b; }

}  // namespace

// Null when no ancestor carries a RoverGuide; callers use that to tell a rover from a standing
// character.
RoverGuide* Interactive_Robot::roverContraller() const { return dynamic_cast<RoverGuide*>(rover_.Get()); }

// An index past the end gives null, so callers can ask for k + 1 on the last mission.
const Missions::QuestSO* Interactive_Robot::QuestAt(size_t index) const {
    return index < quests.size() ? quests[index].Get() : nullptr;
}

// wavePoints runs parallel to quests: mission k waves at point k. A missing point is logged and
// the rover gets no call.
void Interactive_Robot::WaveAt(size_t index) {
    RoverGuide* rover = roverContraller();
    if (!rover) return;
    if (index < wavePoints.size() && wavePoints[index])
        rover->Wave(wavePoints[index]->transform().position());
    else
        engine::Debug::LogWarningf("{}: no wave point for mission {}", gameObject().name, index);
}

void Interactive_Robot::AfterStart() {
    // The search begins at the parent, so a RoverGuide on this object itself is not considered,
    // and the nearest ancestor with one wins.
    for (engine::Transform* t = transform().parent(); t && !rover_; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (dynamic_cast<RoverGuide*>(component.get())) {
                rover_ = component.get();
                break;
            }
    if (quests.empty() || !QuestAt(0)) {
        engine::Debug::LogErrorf("{}: a robot character needs at least one mission", gameObject().name);
        quest = nullptr;
        return;
    }
    quest = QuestAt(0);
    // Later entries override earlier ones. Take hints H1 requiring A and H2 requiring B, where B
    // requires A. With just A done, k = 0 moves quest on to H2; at k = 1 B is open but its own
    // prerequisite A is done, so H2 stays and the rover waves at point 1.
    for (size_t k = 0; k < quests.size(); ++k) {
        const Missions::QuestSO* m = QuestAt(k);
        if (!m) continue;
        const Missions::QuestSO* required = m->requiredQuest.Get();
        if (required && IsDone(*required)) {
            if (const Missions::QuestSO* next = QuestAt(k + 1)) quest = next;
            continue;
        }
        const Missions::QuestSO* beforeRequired = required ? required->requiredQuest.Get() : nullptr;
        if (beforeRequired && IsDone(*beforeRequired)) {
            quest = m;
            if (m->questType == Missions::QuestType::RoverHint) {
                WaveAt(k);
                ShowQuestIndicator(true);
            }
        }
    }
}

void Interactive_Robot::EnableBubble(bool show) {
    // Showing is refused during a question, but hiding still goes through, so leaving the volume
    // or finishing can clear the button.
    if (show && isQuestioning) return;
    if (bubbleImage) bubbleImage->SetEnabled(show);
    OfferInteractButton(show);
    SetHighlight(meshRenderer.Get(), kRobotFresnelProperty, show);
}

void Interactive_Robot::OnBubbleClicked() {
    if (quest && quest->questType == Missions::QuestType::RoverHint) {
        if (RoverGuide* rover = roverContraller()) {
            // The target is the object placed for the mission this hint requires. It stays null
            // without the planet HUD, without a required mission or before that object is placed,
            // and PointAtTarget is then called with null.
            engine::Transform* area = nullptr;
            if (auto* planet = dynamic_cast<Managers::GameCanvasManager*>(Hud()))
                if (const Missions::QuestSO* hinted = quest->requiredQuest.Get())
                    if (engine::GameObject* placed = planet->InstantiatedQuest(hinted->questID)) area = &placed->transform();
            rover->PointAtTarget(area);
        }
        Api::API_Handler::LogActionObj("RoverHint", *quest);
    } else if (quest && quest->questType == Missions::QuestType::Question) {
        // Cleared on each press, so a question left unanswered earlier does not keep the bubble
        // from returning.
        isQuestioning = false;
        if (Managers::GameManager::instance)
            if (PlayerManager* player = Managers::GameManager::instance->GetCurrentPlayer())
                if (PlayerMover* mover = player->PlayerMover()) mover->SetBodyDirection(transform().position());
        if (Hud())
            if (Dialogues::DialogueSystem* box = Hud()->GetDialogueSystem()) box->SetInteractionDialogue(*this);
    }
    EnableBubble(false);
}

void Interactive_Robot::ShowQuestion() {
    isQuestioning = true;
    if (auto* planet = dynamic_cast<Managers::GameCanvasManager*>(Hud()))
        planet->ShowQuestionWindow(*this);
    else
        engine::Debug::LogWarning("ShowQuestion: no planet HUD with a question window");
    CloseDialogueBox();
}

void Interactive_Robot::ShowYNQuestion() {
    isQuestioning = true;
    // The popup can be answered after the character is gone, so both answers test this reference
    // first.
    engine::Ref<Interactive_Robot> self = this;
    if (Hud())
        Hud()->ShowQuestionPopup(
            kDonationQuestionKey, [self] { if (self) self->AnswerDonation(true); },
            [self] { if (self) self->AnswerDonation(false); });
    CloseDialogueBox();
}

// Either answer records the mission as done and is logged; the points and the thanks belong to a
// yes.
void Interactive_Robot::AnswerDonation(bool donate) {
    if (donate) {
        if (Managers::GameManager::instance)
            if (Managers::PointsManager* points = Managers::GameManager::instance->GetPointsManager())
                points->AddMarvoltites(donation);
        if (Hud())
            if (Dialogues::DialogueSystem* box = Hud()->GetDialogueSystem())
                box->SetDialogue(Dialogues::Dialogue::OneLine("thank_you", /*isCharacter*/ true));
    }
    RecordDone();
    if (quest) Api::API_Handler::LogActionObj("CompletedQuest", *quest);
    Api::API_Handler::LogActionDictionary("DonateMarvoltite",
                                          std::vector<std::pair<std::string, bool>>{{"DonateMarvoltite", donate}});
}

void Interactive_Robot::RecordDone() {
    if (quest && questsManager) {
        questsManager->playerQuests.AddDoneQuest(*quest);
        // Has to follow AddDoneQuest: back() needs a non-empty list, and the last entry is taken
        // as the one just added.
        questsManager->lastDone = questsManager->playerQuests.quests.back();
    }
    InteractionDone();
    ShowQuestIndicator(false);
}

void Interactive_Robot::ShowQuestIndicator(bool show) {
    ShowMarkersAndVolume(show);
}

void Interactive_Robot::AQuestGotCompleted(const Missions::QuestSO& other) {
    if (!roverContraller()) return;
    // With the same H1, H2, A and B, completing A moves quest on to H2 at k = 0 and makes the
    // rover wave at point 1 at k = 1. Completing B then ends that hint at k = 1.
    for (size_t k = 0; k < quests.size(); ++k) {
        const Missions::QuestSO* m = QuestAt(k);
        if (!m) continue;
        const Missions::QuestSO* required = m->requiredQuest.Get();
        if (SameMission(&other, required))
            if (const Missions::QuestSO* next = QuestAt(k + 1)) quest = next;
        // The completed mission must have a prerequisite of its own, because a hint starts when
        // that prerequisite completes; the first mission of a chain had no hint to end.
        if (other.requiredQuest.Get() && SameMission(&other, required)) {
            roverContraller()->QuestCompleted();
            // A later entry whose hint starts with this same completion shows the markers again
            // further on in the loop.
            ShowQuestIndicator(false);
        } else if (required && SameMission(&other, required->requiredQuest.Get())) {
            WaveAt(k);
            ShowQuestIndicator(true);
        }
    }
}

}  // namespace Gameplay
