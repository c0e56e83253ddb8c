/*
 * Drives the cycle of offer, work and finish that interactive objects share. Start caches the
 * managers and picks a mission, trigger events switch the offer through EnableBubble, and DoAction
 * runs timed work on the player, whose callback passes the mission to the quests manager. The
 * completion callback there leads to InteractionDone. The finished flag gates the cycle: once it
 * is set, the EnableBubble here ignores both show and hide, so an offer has to be withdrawn first.
 */
#include "gameplay/Interactive.h"

#include "core/GameManager.h"
#include "dialogue/DialogueSystem.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlayerMover.h"
#include "missions/QuestsManager.h"
#include "ui/hud/CanvasManager.h"

namespace Gameplay {
namespace {

Managers::CanvasManager* Hud() { return Managers::CanvasManager::instance.Get(); }

}  // namespace

float Interactive::WorkSeconds(Missions::QuestType type) {
    switch (type) {
        case Missions::QuestType::Build: return kBuildWorkSeconds;
        case Missions::QuestType::Fix: return kFixWorkSeconds;
        case Missions::QuestType::Question: return kQuestionWorkSeconds;
        default: return kOtherWorkSeconds;
    }
}

void Interactive::Start() {
    if (outliner) meshRenderer = outliner->GetComponent<HighlightMaterial>();
    if (Managers::GameManager* game = Managers::GameManager::instance.Get()) {
        questsManager = game->GetQuestsManager();
        myPlayer = game->GetCurrentPlayer();
    }
    quest = nullptr;
    // The first non-null mission is the fallback and the first one not done replaces it. With A
    // and B done and C open, quest is A and then C; with all three done it stays A. IsDone reads
    // questsManager, so that is set beforehand; without it no mission counts as done.
    for (const auto& offered : quests) {
        const Missions::QuestSO* mission = offered.Get();
        if (!mission) continue;
        if (!quest) quest = mission;
        if (!IsDone(*mission)) {
            quest = mission;
            break;
        }
    }
    AfterStart();
}

void Interactive::OnEnable() {
    // The listener is keyed by this object and captures a raw this, so OnDisable has to remove it
    // under the same key.
    Managers::QuestsManager::questCompleteDelegate.AddListener(
        this, [this](const Missions::QuestSO& completed) { AQuestGotCompleted(completed); });
}

void Interactive::OnDisable() { Managers::QuestsManager::questCompleteDelegate.RemoveListener(this); }

bool Interactive::IsDone(const Missions::QuestSO& mission) const {
    return questsManager && questsManager->playerQuests.IsDone(mission);
}

void Interactive::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player") && !finished) EnableBubble(true);
}

void Interactive::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) EnableBubble(false);
}

void Interactive::EnableBubble(bool show) {
    if (finished) return;
    if (Hud() && Hud()->ControllingObject() == Managers::ControlObject::Building) return;
    if (bubbleImage) {
        if (quest && !quest->infoImage.empty()) bubbleImage->sprite = quest->infoImage;
        bubbleImage->SetEnabled(show);
    }
    OfferInteractButton(show);
    SetHighlight(meshRenderer.Get(), kFresnelProperty, show);
    // The outliner's own material was handled above. The others are tested with HasFloat first, so
    // parts without the property are passed over without a log line.
    if (outliner)
        for (HighlightMaterial* material : outliner->GetComponentsInChildren<HighlightMaterial>(true))
            if (material != meshRenderer.Get() && material->HasFloat(kFresnelProperty))
                material->SetFloat(kFresnelProperty, show ? kLitFresnel : kPlainFresnel);
}

void Interactive::OfferInteractButton(bool show) {
    if (!Hud()) return;
    if (show)
        Hud()->ShowInteractButton(true, [self = engine::Ref<Interactive>(this)] {
            // The HUD holds this callback, so the object is checked at the moment of the press.
            // The call is virtual and reaches a subclass's own action.
            if (self) self->OnBubbleClicked();
        }, actionType);
    else
        Hud()->ShowInteractButton(false, nullptr, Managers::ActionType::Collect);
}

// A null material also takes the logging branch, which is what happens for an object without an
// outliner.
void Interactive::SetHighlight(HighlightMaterial* material, const char* property, bool lit) {
    if (material && material->HasFloat(property))
        material->SetFloat(property, lit ? kLitFresnel : kPlainFresnel);
    else
        engine::Debug::Log("Property(FresnelPower) Not Found");
}

void Interactive::OnBubbleClicked() { EnableBubble(false); }

void Interactive::DoAction() {
    if (interactionType != InteractionType::Quest || !quest) return;
    // myPlayer was read in Start and stays null if the avatar appeared later, so the game manager
    // is asked again.
    PlayerManager* player = myPlayer ? myPlayer.Get()
                                     : (Managers::GameManager::instance ? Managers::GameManager::instance->GetCurrentPlayer() : nullptr);
    if (!player) {
        engine::Debug::LogWarning("DoAction: no player to do the work");
        return;
    }
    // The callback below captures this reference instead of reading quest again, so the mission
    // handed in is the one the work began with, even if quest changes meanwhile.
    const Missions::QuestSO& mission = *quest;
    const bool hammering = mission.questType == Missions::QuestType::Build || mission.questType == Missions::QuestType::Fix;
    PlayerMover* mover = player->PlayerMover();
    if (hammering) {
        if (player->dustParticleSystem) player->dustParticleSystem->transform().SetPosition(transform().position());
        if (mover) mover->SetHammering(true);
    }
    engine::Ref<Interactive> self = this;
    // Null for missions without hammering. The callback stops the hammering before it checks this
    // object, so the robot stops even when the object is gone.
    engine::Ref<PlayerMover> hammer = hammering ? mover : nullptr;
    player->DoProgressAction(transform().position(), WorkSeconds(mission.questType), [self, hammer, &mission] {
        // The hammering lasts the work; a refused build must not leave the robot hammering.
        if (hammer) hammer->SetHammering(false);
        if (!self || !self->questsManager) return;
        self->questsManager->DoQuest(*self, mission, [self] {
            if (self) self->InteractionDone();
        }, nullptr);
    });
}

void Interactive::InteractionDone() {
    // Hides the canvas found under the first child that has one, inactive ones included; canvases
    // under later children are left as they are.
    for (engine::Transform* child : transform().children())
        if (auto* canvas = child->gameObject().GetComponentInChildren<engine::Canvas>(true)) {
            canvas->gameObject().SetActive(false);
            break;
        }
    // Must come before finished is set, because the base EnableBubble would then return early and
    // leave the bubble, button and highlight on.
    EnableBubble(false);
    // Must come before Close, which offers an unfinished object again.
    finished = true;
    Close();
}

void Interactive::Close() {
    if (Hud())
        if (Dialogues::DialogueSystem* box = Hud()->GetDialogueSystem()) box->CloseDialogueBox();
    if (!finished) EnableBubble(true);
}

void Interactive::SetChildActive(std::string_view path, bool active) {
    if (engine::Transform* child = transform().Find(path)) child->gameObject().SetActive(active);
}

void Interactive::ShowMarkersAndVolume(bool show) {
    SetChildActive("Canvas-Object", show);
    SetChildActive("Gui-QuestIndicator", show);
    if (auto* volume = GetComponent<engine::Collider>()) volume->enabled = show;
}

}  // namespace Gameplay
