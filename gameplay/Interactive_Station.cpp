/*
 * Turns one mission pointer, quest, into what the station shows and what a press on it does.
 * AfterStart derives the state from the missions already done, AQuestGotCompleted moves it on as
 * others complete, and OnBubbleClicked branches first on the game's delivery mode and then on the
 * mission's type. Agreed repairs and builds run through DoAction and InteractionDone, while
 * snapshots and deliveries wait on the player's progress action and then call DoQuest. The
 * progress and button callbacks hold a Ref to the station and test it, because the station may be
 * destroyed while they wait.
 */
#include "gameplay/Interactive_Station.h"

#include <fmt/format.h>

#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "dialogue/DialogueSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefabs.h"
#include "engine/log/Debug.h"
#include "engine/runtime/World.h"
#include "gameplay/PlacebleObject.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlayerMover.h"
#include "inventory/InventoryManager.h"
#include "missions/QuestsManager.h"
#include "ui/hud/GameCanvasManager.h"

MARVOLT_COMPONENT(Gameplay::Interactive_Station)
MARVOLT_METHODS(Gameplay::Interactive_Station, DoAction)

namespace Gameplay {
namespace {

using Managers::ActionType;
using Managers::StationType;
using Missions::QuestID;
using Missions::QuestLevel;
using Missions::QuestSO;
using Missions::QuestType;

Managers::GameManager* Game() { return Managers::GameManager::instance.Get(); }
Managers::CanvasManager* Hud() { return Managers::CanvasManager::instance.Get(); }
PlayerManager* Player() { return Game() ? Game()->GetCurrentPlayer() : nullptr; }

// There is no default case, so a compiler can warn when a new kind has no name here; a value
// outside the enum gives "Unknown".
const char* StationTypeName(StationType type) {
    switch (type) {
        case StationType::None: return "None";
        case StationType::Base: return "Base";
        case StationType::Charge: return "Charge";
        case StationType::Greenhouse: return "Greenhouse";
        case StationType::Water: return "Water";
        case StationType::Air: return "Air";
        case StationType::LockedBox: return "LockedBox";
    }
    return "Unknown";
}

bool Is(const QuestSO* quest, QuestID id) { return quest && quest->questID == id; }
// Compares addresses, so a different mission object with the same id does not match. A mission
// that requires nothing gives false, since a null pointer never equals the address of other.
bool RequiredIs(const QuestSO& quest, const QuestSO& other) { return quest.requiredQuest.Get() == &other; }

}  // namespace

// The repeat listener captures the bare this pointer, so it has to be removed before the station
// goes.
void Interactive_Station::OnDestroy() {
    if (questsManager) questsManager->onRepeat.RemoveListener(this);
}

// Without a game manager or an inventory the answer is false, which leads callers to the missions
// window instead of the yes/no line.
bool Interactive_Station::HasItemsFor(const QuestSO& mission) const {
    const Inventory::InventoryManager* inventory = Game() ? Game()->GetinventoryManager() : nullptr;
    return inventory && inventory->HasAllItems(mission.requiredItems);
}

bool Interactive_Station::IsEmergencyStation() const {
    return stationType == StationType::Air || stationType == StationType::Greenhouse;
}

// A matching destination counts only while the delivery mode is on, so this turns false as soon as
// PressDuringDelivery switches the mode off.
bool Interactive_Station::IsDeliveryDestination() const {
    const Managers::GameManager* game = Game();
    return game && game->IsDeliverMission() && game->currentQuest && game->currentQuest->deliveryDestination == stationType;
}

// --- start ----------------------------------------------------------------------------------

void Interactive_Station::AfterStart() {
    // The cast gives null under any other kind of HUD, and the emergency handling that reads gcm
    // is then skipped.
    gcm = dynamic_cast<Managers::GameCanvasManager*>(Hud());
    if (Game() && stationType != StationType::None && stationType != StationType::Charge) Game()->AddStation(stationType, this);
    // Once the search is done, the station carries on with the level-one repair of the charge
    // station.
    if (Is(quest, QuestID::SearchCharge) && IsDone(*quest)) {
        quest = questsManager ? questsManager->GetQuest(QuestID::FixChargeStation, QuestLevel::One) : nullptr;
        actionType = ActionType::Fix;
        const bool fixed = quest && IsDone(*quest);
        // Has to run before the quest is cleared below, because it returns at once on a null
        // quest. A repaired station could then not be broken again by a repeated mission.
        CheckRepeated();
        if (fixed) {
            quest = nullptr;
            finished = true;
        }
    }
    // A charge station counts as broken from its search mission on. The greenhouse and the water
    // station break only once the required mission is done, which gives them at start the same
    // state that AQuestGotCompleted would set during play.
    if (quest && !IsDone(*quest)) {
        if (Is(quest, QuestID::SearchCharge) || Is(quest, QuestID::FixChargeStation)) {
            SetChildActive("Canvas-Object", true);
            StopCharging();
            CreateSmoke(quest);
        } else if ((Is(quest, QuestID::FixGreenHouse) || Is(quest, QuestID::FixWaterStation)) && quest->requiredQuest.Get() &&
                   IsDone(*quest->requiredQuest.Get())) {
            Break();
        }
    }
    if (quest && quest->questType == QuestType::Deliver) {
        LogDelivery();
        const bool delivering = Game() && Game()->IsDeliverMission();
        // The marker belongs where the player has to go next: the source while no delivery is
        // under way, the destination once the mode is on.
        const StationType end = delivering ? quest->deliveryDestination : quest->deliveryFrom;
        const QuestSO* required = quest->requiredQuest.Get();
        if (!IsDone(*quest) && (!required || IsDone(*required)) && end == stationType) {
            engine::Debug::Log(gameObject().name + "; ShowQuestIndicator");
            ShowQuestIndicator(true);
            actionType = ActionType::Collect;
        }
    }
    if (quest && quest->questType == QuestType::Find) actionType = ActionType::Camera;
    // During play completed missions switch this marker; at start it is taken from the HUD's
    // emergency flag.
    if (IsEmergencyStation() && dangerImage && gcm && gcm->emergency) dangerImage->SetActive(true);
}

void Interactive_Station::LogDelivery() const {
    const bool delivering = Game() && Game()->IsDeliverMission();
    engine::Debug::Log(fmt::format("{}; IsDeliverMission: {}, deliveryFrom: {}", gameObject().name, delivering ? "True" : "False",
                                   StationTypeName(quest->deliveryFrom)));
}

// Listens only for missions the manager reports as repeated. When one returns, the listener puts
// it back in quest and clears finished, without which EnableBubble would keep ignoring the player,
// then shows the station as broken again.
void Interactive_Station::CheckRepeated() {
    if (!quest || !questsManager || !questsManager->IsQuestRepeated(*quest)) return;
    questsManager->onRepeat.AddListener(this, [this](const QuestSO& returned) {
        quest = &returned;
        finished = false;
        SetChildActive("Canvas-Object", true);
        StopCharging();
        CreateSmoke(&returned);
    });
}

// --- offering -------------------------------------------------------------------------------

void Interactive_Station::EnableBubble(bool show) {
    if (finished || (Hud() && Hud()->ControllingObject() == Managers::ControlObject::Building)) return;
    // During the emergency the bubble image keeps the visibility it had. It is read before the
    // base call and put back after it, so the rest of the base behaviour still applies.
    const bool keepBubble = IsEmergencyStation() && gcm && gcm->emergency && bubbleImage;
    const bool bubbleWas = keepBubble && bubbleImage->enabled();
    Interactive::EnableBubble(show);
    if (keepBubble) bubbleImage->SetEnabled(bubbleWas);
    // The Place request is the one that replaces the HUD's Busy button of the delivery.
    if (show && IsDeliveryDestination() && Hud())
        Hud()->ShowInteractButton(
            true,
            [self = engine::Ref<Interactive_Station>(this)] {
                if (self) self->OnBubbleClicked();
            },
            ActionType::Place);
}

// --- the press ------------------------------------------------------------------------------

void Interactive_Station::OnBubbleClicked() {
    const QuestSO* current = Game() ? Game()->currentQuest : nullptr;
    // With no current mission both Is tests are false, so the base sends the robot home then too.
    if (stationType == StationType::Base && Game() && !Is(current, QuestID::DeliverAirToBase) &&
        !Is(current, QuestID::LockedBox)) {
        Game()->ReturnToBase();
        return;
    }
    // The delivery mode outranks the station's own mission: while it is on, a press does not reach
    // PressForQuest.
    if (Game() && Game()->IsDeliverMission()) PressDuringDelivery();
    else PressForQuest();
    EnableBubble(false);
}

void Interactive_Station::PressDuringDelivery() {
    // Kept for the callback, so the mission completed after the wait is the one current at the
    // press, even if the game's current mission has changed by then.
    const QuestSO* delivery = Game()->currentQuest;
    if (!delivery || delivery->deliveryDestination != stationType) {
        PlayMainDialogue();
        return;
    }
    PlayerManager* player = Player();
    if (player && player->PlayerMover()) player->PlayerMover()->PickUpAnimation();
    ShowQuestIndicator(false);
    // Switched off before the wait, so a second press during that second is not taken as another
    // delivery.
    Game()->SetDeliverMission(false);
    Managers::AudioManager::PlayCue(Managers::SFXType::PlaceObject);
    if (!player) return;
    engine::Ref<Interactive_Station> self = this;
    player->DoProgressAction(transform().position(), kDeliverSeconds, [self, delivery] {
        if (!self || !self->questsManager) return;
        self->questsManager->DoQuest(
            *self, *delivery,
            [self] {
                if (self) self->ShowQuestIndicator(false);
            },
            nullptr);
    });
}

void Interactive_Station::PressForQuest() {
    if (!quest) {
        engine::Debug::LogError(gameObject().name + ": the station has no mission to offer");
        return;
    }
    switch (quest->questType) {
        case QuestType::None:
            // DigGreenhouse is the one mission of this type that reacts; a press for another does
            // nothing.
            if (Is(quest, QuestID::DigGreenhouse)) StartDigging();
            break;
        case QuestType::Build:
            // Both conditions are needed: with every material but outside the build mode, the
            // press still opens the missions window.
            if (HasItemsFor(*quest) && Game() && Game()->IsBuildMission()) {
                FirstLine().isYNQuestion = true;
                PlayMainDialogue();
            } else {
                ShowMissionsOn(*quest);
            }
            break;
        case QuestType::Find: {
            FirstLine().isYNQuestion = false;
            PlayerManager* player = Player();
            if (!player) break;
            player->TakeSnapShot(transform().position());
            engine::Ref<Interactive_Station> self = this;
            // The searched mission is captured, so DoQuest completes it even if quest changes
            // during the 1.5 s. The next mission is asked for in DoQuest's own callback, and
            // SetNewQuest then offers it here.
            const QuestSO* searched = quest;
            player->DoProgressAction(transform().position(), kSnapshotSeconds, [self, searched] {
                if (!self || !self->questsManager) return;
                self->questsManager->DoQuest(
                    *self, *searched,
                    [self] {
                        if (self && self->questsManager) self->SetNewQuest(self->questsManager->GetNextQuest());
                    },
                    nullptr);
            });
            break;
        }
        case QuestType::Fix: OfferFix(); break;
        case QuestType::Question: PlayMainDialogue(); break;
        case QuestType::Deliver: HandOverDelivery(); break;
        default:
            engine::Debug::LogError(
                fmt::format("{}: a station does not offer missions of type {}", gameObject().name, int(quest->questType)));
            break;
    }
}

void Interactive_Station::StartDigging() {
    if (!HasItemsFor(*quest)) {
        ShowMissionsOn(*quest);
        return;
    }
    if (!PlacebleObject::instance) {
        engine::Debug::LogWarning("The planet has no PlacebleObject: the greenhouse cannot be placed");
        return;
    }
    engine::Ref<Interactive_Station> self = this;
    // The callback brings the interact button back with this station's action, and pressing it
    // runs OnBubbleClicked again.
    PlacebleObject::instance->StartPlacing(*quest, [self] {
        if (self && Hud())
            Hud()->ShowInteractButton(
                true,
                [self] {
                    if (self) self->OnBubbleClicked();
                },
                self->actionType);
    });
    // Keeps the button away while the greenhouse is being placed, until the callback above shows
    // it again.
    if (Hud()) Hud()->ShowInteractButton(false, nullptr, ActionType::Collect);
}

void Interactive_Station::HandOverDelivery() {
    // The locked box opens with the planet HUD's pin puzzle first; the box is handed over once
    // it is open. Without that window (another HUD) it is handed over at once.
    if (stationType == StationType::LockedBox) {
        if (PlayerManager* player = Player(); player && player->PlayerMover())
            player->PlayerMover()->SetBodyDirection(transform().position());
        auto* planet = dynamic_cast<Managers::GameCanvasManager*>(Hud());
        if (PinPuzzleController* puzzle = planet ? planet->puzzleWindow.Get() : nullptr) {
            engine::Ref<Interactive_Station> self = this;
            puzzle->SetupWindow(this, [self] {
                if (self) self->GiveDelivery();
            });
            // Leaves here because the callback hands the box over; falling through would give it
            // away before the puzzle is solved.
            return;
        }
    }
    GiveDelivery();
}

// Tests quest again, since the puzzle's callback can arrive long after the press. If the
// destination is not found, the player still carries the box but no marker is shown.
void Interactive_Station::GiveDelivery() {
    if (!quest) return;
    auto* target = dynamic_cast<Interactive_Station*>(Game() ? Game()->GetInteractive(quest->deliveryDestination) : nullptr);
    if (PlayerManager* player = Player()) player->Carry(deliveryObjectPrefab, quest);
    if (target) target->ShowQuestIndicator(true);
}

void Interactive_Station::PlayMainDialogue() {
    if (Dialogues::DialogueSystem* box = Hud() ? Hud()->GetDialogueSystem() : nullptr) box->SetInteractionDialogue(*this);
}

// The reference points into the vector, so use it at once and do not keep it across a change to
// conversations.
Dialogues::Conversation& Interactive_Station::FirstLine() {
    if (mainDialogue.conversations.empty()) mainDialogue.conversations.emplace_back();
    return mainDialogue.conversations.front();
}

// The bag is checked afresh on each call, and the flag and the text change together. With all
// items the line asks "fix_station"; with one missing it falls back to the mission's own text key
// and is not played.
void Interactive_Station::OfferFix() {
    const bool has = HasItemsFor(*quest);
    FirstLine().isYNQuestion = has;
    FirstLine().sentance = has ? "fix_station" : quest->questTextKey;
    if (has) PlayMainDialogue();
    else ShowMissionsOn(*quest);
}

void Interactive_Station::ShowMissionsOn(const QuestSO& mission) {
    if (Hud()) Hud()->ShowMissions(true, mission.questID);
}

// --- the work -------------------------------------------------------------------------------

void Interactive_Station::DoAction() {
    // Hidden before the work starts, so the station cannot be touched again while it runs.
    ShowQuestIndicator(false);
    Interactive::DoAction();
    // InteractionDone stops this sound for the same two mission types, so a type added here has to
    // be added there.
    if (quest && (quest->questType == QuestType::Build || quest->questType == QuestType::Fix))
        Managers::AudioManager::PlayCue(Managers::SFXType::Repair, true);
}

void Interactive_Station::InteractionDone() {
    // Kept before the base call, which may move quest on to another mission; everything below
    // concerns the one just finished.
    const QuestSO* done = quest;
    Interactive::InteractionDone();
    if (!done) return;
    PlayerMover* mover = Player() ? Player()->PlayerMover() : nullptr;
    const bool repaired = done->questType == QuestType::Fix;
    if ((done->questType == QuestType::Build || repaired) && mover) mover->SetHammering(false);
    if (done->questType == QuestType::Build || repaired)
        if (Managers::AudioManager* audio = Managers::AudioManager::instance.Get()) audio->StopSFXLoop();
    if (repaired) {
        status = StationStatus::Working;
        if (smoke) engine::Destroy(smoke.Get());
        // CreateSmoke does nothing while smoke is set, so clearing it lets a repeated mission make
        // new smoke.
        smoke = nullptr;
    }
    if (Is(done, QuestID::FixChargeStation)) ChargeAgain();
    // Stays last, because it destroys the station's own object.
    if (Managers::QuestsManager::IsBuildingQuest(done->questID)) engine::Destroy(&gameObject());
}

// --- the story moves on ---------------------------------------------------------------------

void Interactive_Station::SetNewQuest(const QuestSO* newQuest) {
    // Null is accepted and leaves the station with nothing to offer; the action type and the
    // dialogue line stay as they were.
    quest = newQuest;
    if (!quest) return;
    if (quest->questType == QuestType::Fix) actionType = ActionType::Fix;
    if (quest->questType == QuestType::Build) actionType = ActionType::Place;
    // The dialogue box looks its lines up itself: the line keeps the text key.
    FirstLine().sentance = quest->questTextKey;
    // Comes after the text key is stored, because OfferFix may replace it with "fix_station". A
    // repair is offered at once, without waiting for a press.
    if (quest->questType == QuestType::Fix) OfferFix();
    // Only prepares the line; the press checks the items and the build mode again.
    if (quest->questType == QuestType::Build) FirstLine().isYNQuestion = HasItemsFor(*quest);
    CheckRepeated();
}

void Interactive_Station::AQuestGotCompleted(const QuestSO& other) {
    if (!quest) return;
    if (&other == quest) ShowQuestIndicator(false);
    if (!questsManager) {
        questsManager = Game() ? Game()->GetQuestsManager() : nullptr;
        engine::Debug::LogWarning("questsManager was null!!");
    }
    // The first unfinished mission in the list becomes the offer; if all are done, quest stays as
    // it is. This has to come before opensNow: with A just completed and B next and requiring A,
    // quest becomes B here and opensNow is true.
    for (const auto& offered : quests)
        if (const QuestSO* mission = offered.Get(); mission && !IsDone(*mission)) {
            quest = mission;
            break;
        }
    const bool opensNow = RequiredIs(*quest, other) && !IsDone(*quest);
    // Depends on which mission was completed, not on the one offered here.
    if (IsEmergencyStation() && dangerImage) {
        if (other.questID == QuestID::DeliverAirToGreenhouse) dangerImage->SetActive(false);
        if (other.questID == QuestID::DeliverAirToBase) dangerImage->SetActive(true);
    }
    if (stationType == StationType::Greenhouse && Is(quest, QuestID::FixGreenHouse) && opensNow) Break();
    if (stationType == StationType::Water) {
        if (Is(quest, QuestID::FixWaterStation) && opensNow) {
            Break();
        } else if (Is(quest, QuestID::DeliverWaterToGreenhouse) && opensNow) {
            status = StationStatus::Working;
            actionType = ActionType::Collect;
            ShowQuestIndicator(true);
        }
    }
    // Both deliveries make the air station a collection point, but only the greenhouse one also
    // sets it to working.
    if (stationType == StationType::Air && opensNow) {
        if (Is(quest, QuestID::DeliverAirToBase)) {
            actionType = ActionType::Collect;
            ShowQuestIndicator(true);
        } else if (Is(quest, QuestID::DeliverAirToGreenhouse)) {
            actionType = ActionType::Collect;
            ShowQuestIndicator(true);
            status = StationStatus::Working;
        }
    }
}

// --- broken and working -----------------------------------------------------------------------

void Interactive_Station::Break() {
    status = StationStatus::Broken;
    actionType = ActionType::Fix;
    ShowQuestIndicator(true);
    // The smoke comes from the current mission's area, so quest must already be the repair mission
    // when Break is called.
    CreateSmoke(quest);
}

// Does nothing on a station without the child, so AfterStart need not check the kind first.
void Interactive_Station::StopCharging() {
    engine::Transform* charger = transform().Find("ChargeStation");
    if (!charger) return;
    if (engine::Transform* indicator = charger->Find("Indicator")) indicator->gameObject().SetActive(false);
    charger->gameObject().tag = "Untagged";
}

// Undoes both halves of StopCharging; a change to one needs the same change in the other.
void Interactive_Station::ChargeAgain() {
    engine::Transform* charger = transform().Find("ChargeStation");
    if (!charger) return;
    if (engine::Transform* indicator = charger->Find("Indicator")) indicator->gameObject().SetActive(true);
    charger->gameObject().tag = "ChargeStation";
}

// Makes at most one smoke at a time, and none for a mission without an area.
void Interactive_Station::CreateSmoke(const QuestSO* mission) {
    if (smoke || !mission || mission->questArea.empty()) return;
    smoke = engine::Instantiate(mission->questArea, &transform());
    // Centres the copy on the station, whatever offset the area was saved with.
    if (smoke) smoke->transform().SetLocalPosition(engine::Vector3::zero);
}

}  // namespace Gameplay
