/*
 * Carries out missions, records them and works out what follows. DoQuest checks and places what a
 * mission needs, then CompletedQuest writes the record, pays the rewards and runs the follow-up
 * steps in a fixed order. Most later decisions (next mission, opened areas, repeats) are derived
 * from playerQuests, so the record must be updated before they run. Repeats come back in two ways,
 * by elapsed time from LateUpdate or by a completed ID, and both go through HandOutRepeat, whose
 * isRepeatedActive flag lets a finished mission be completed again.
 */
#include "missions/QuestsManager.h"

#include <chrono>
#include <utility>

#include "api/API_Handler.h"
#include "api/AnalyticsManager.h"
#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/OBJExt.h"
#include "core/SaveLoad.h"
#include "dialogue/Dialogue.h"
#include "dialogue/DialogueSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefabs.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/services/UtcClock.h"
#include "gameplay/Interactive.h"
#include "gameplay/PlayerManager.h"
#include "inventory/InventoryManager.h"
#include "missions/PointsManager.h"
#include "ui/hud/CanvasManager.h"
#include "ui/hud/GameCanvasManager.h"

MARVOLT_COMPONENT(Managers::QuestsManager)

namespace Managers {
namespace {

using Missions::QuestID;
using Missions::QuestLevel;
using Missions::QuestSO;
using Missions::QuestType;

// Null when there is no HUD or when the current HUD is not the planet's, so callers must check it.
GameCanvasManager* PlanetHud() { return dynamic_cast<GameCanvasManager*>(CanvasManager::instance.Get()); }

Gameplay::PlayerManager* CurrentPlayer() {
    return GameManager::instance ? GameManager::instance->GetCurrentPlayer() : nullptr;
}

bool InBase() { return GameManager::instance && GameManager::instance->inBase; }

// An empty prefab name means there is nothing to spawn and gives null, as a mission may leave its
// prefabs unset.
engine::GameObject* Spawn(const std::string& prefab) { return prefab.empty() ? nullptr : engine::Instantiate(prefab); }

}  // namespace

void QuestsManager::Start() {
    playerQuests.LoadData();
    // Published after the load call, so that code reaching the manager through SaveLoad does not
    // come before the record is read.
    SaveLoad::questsManager = this;
}

void QuestsManager::LateUpdate() { CheckRepeatedQuestTime(); }

const Missions::QuestList* QuestsManager::Catalogue() const { return questList.Get(); }

// Needs both ID and level to match; catalogue entries whose asset does not resolve are skipped.
const QuestSO* QuestsManager::GetQuest(QuestID id, QuestLevel level) const {
    if (const Missions::QuestList* list = Catalogue())
        for (const auto& ref : list->quests)
            if (const QuestSO* quest = ref.Get(); quest && quest->questID == id && quest->level == level) return quest;
    return nullptr;
}

// Ignores the level: when two definitions share the ID, the one earlier in the catalogue wins.
const QuestSO* QuestsManager::GetQuest(QuestID id) const {
    if (const Missions::QuestList* list = Catalogue())
        for (const auto& ref : list->quests)
            if (const QuestSO* quest = ref.Get(); quest && quest->questID == id) return quest;
    return nullptr;
}

// The completion popup passes this answer on as its second flag.
bool QuestsManager::IsMajorQuest(QuestID id) {
    return id == QuestID::BuildGreenhouse || id == QuestID::BuildWaterStation || id == QuestID::BuildAirStation ||
           id == QuestID::LockedBox;
}

// Decided by ID and not by quest type, so a new building mission has to be added here too, or
// FinishCarrying will not end the carrying pose for it.
bool QuestsManager::IsBuildingQuest(QuestID id) {
    switch (id) {
        case QuestID::BuildGreenhouse:
        case QuestID::BuildChargeStation1:
        case QuestID::BuildWaterStation:
        case QuestID::BuildChargeStation2:
        case QuestID::BuildAirStation:
        case QuestID::BuildChargeStation3: return true;
        default: return false;
    }
}

// onFailuer is called just for a Build mission whose materials are lacking. The types None,
// Upgrade, RoverHint and LockedBox end in the error log, and neither callback runs.
void QuestsManager::DoQuest(Gameplay::Interactive& interactive, const QuestSO& mission, std::function<void()> onDone,
                            std::function<void()> onFailuer) {
    switch (mission.questType) {
        case QuestType::Build: {
            const auto* inventory = GetComponent<Inventory::InventoryManager>();
            // A missing inventory counts as missing materials. This is a check alone;
            // CompletedQuest consumes the items later.
            if (inventory == nullptr || !inventory->HasAllItems(mission.requiredItems)) {
                if (onFailuer) onFailuer();
                return;
            }
            PlantObject(interactive, mission.questObject);
            CompletedQuest(mission, std::move(onDone));
            return;
        }
        case QuestType::Find:
        case QuestType::Fix:
        case QuestType::Question:
        case QuestType::Deliver:
        case QuestType::Analyze: CompletedQuest(mission, std::move(onDone)); return;
        default:
            engine::Debug::LogErrorf("DoQuest: {} is of type {}, which is not carried out this way; nothing is recorded",
                                     mission.id, static_cast<int>(mission.questType));
    }
}

// The three steps do not depend on one another: without a prefab the indicator is still hidden and
// the player still plays the pick-up animation.
void QuestsManager::PlantObject(Gameplay::Interactive& interactive, const std::string& prefab) {
    if (engine::GameObject* placed = Spawn(prefab)) placed->transform().SetPosition(interactive.transform().position());
    if (engine::Transform* indicator = interactive.transform().Find("Indicator")) indicator->gameObject().SetActive(false);
    if (Gameplay::PlayerManager* player = CurrentPlayer())
        if (Gameplay::PlayerMover* mover = player->PlayerMover()) mover->PickUpAnimation();
}

// In this order: (1) the planet HUD for the later steps, no repeat active any more; (2) the log
// line; (3) the record, saved with cloud; (4) the rewards; (5, 6) the popup; (7) the materials;
// (8) the end of the carrying pose; (9) the analytics event; (10) the action log; (11) the
// caller's onDone; (12) a repeat this completion brings back; (13) the listeners; (14) no current
// mission; (15) the areas and objects of the missions that have just opened; (16) the narrator line.
void QuestsManager::CompletedQuest(const QuestSO& quest, std::function<void()> onDone) {
    // A second confirmation (tapped again while the first still plays out) must not record and
    // reward the mission twice; only a mission handed out again (a repeat) is done again.
    if (playerQuests.IsDone(quest) && !isRepeatedActive) {
        // This path returns before any step has run, so the caller's onDone is not called either.
        engine::Debug::LogWarningf("{} is done already: not completed again", ToString(quest.questID));
        return;
    }
    // Must come before CheckRepeatedQuestID, which may set the flag again for the next repeat;
    // clearing it after that would cancel the new repeat.
    isRepeatedActive = false;
    engine::Debug::Log("CompletedTask=>" + ToString(quest.questID));
    playerQuests.AddDoneQuest(quest);
    // AddDoneQuest appends, so the last entry is this completion; CheckRepeatedQuestTime measures
    // the delay of a timed repeat from it.
    lastDone = playerQuests.quests.back();
    if (auto* points = GetComponent<PointsManager>()) {
        points->AddPoints(quest.points);
        points->AddMarvoltites(quest.marvoltites);
    }
    ShowCompletionPopup(quest);
    if (!quest.requiredItems.IsEmpty())
        if (auto* inventory = GetComponent<Inventory::InventoryManager>()) inventory->ConsumeAllItems(quest.requiredItems);
    FinishCarrying(quest);
    if (Api::AnalyticsManager* analytics = Api::AnalyticsManager::instance.Get())
        analytics->LogEvent("Completed Quest (" + std::to_string(static_cast<int>(quest.questID)) +
                            "): " + ToString(quest.questID));
    Api::API_Handler::LogActionObj("CompletedQuest", quest);
    if (onDone) onDone();
    CheckRepeatedQuestID(quest.questID);
    // Listeners run while GameManager still has its current mission, since the reset follows them.
    questCompleteDelegate.Invoke(quest);
    if (GameManager::instance) GameManager::instance->ResestCurrentQuest();
    // The mission is already in the record here, so those that name it as their prerequisite now
    // count as open.
    PrepareOpenedMissions();
    CheckConversation(quest);
}

// The rewards are already paid at this point, so a missing HUD costs the player the popup and
// nothing else.
void QuestsManager::ShowCompletionPopup(const QuestSO& quest) {
    GameCanvasManager* planet = PlanetHud();
    CanvasManager* hud = CanvasManager::instance.Get();
    const std::string message = fmt::format("+{} <sprite=0>", quest.marvoltites);
    if (hud == nullptr) {
        engine::Debug::LogWarningf("No HUD is shown: the completion of {} has no popup", ToString(quest.questID));
        return;
    }
    switch (quest.questID) {
        case QuestID::DeliverAirToGreenhouse:
            // Ends the emergency that the line after DeliverAirToBase started; this needs the
            // planet HUD, while the popup works on any HUD.
            if (planet) planet->TriggerEmergency(false);
            // The callback looks the HUD up again instead of capturing it, because the one shown
            // now may be gone by the time it runs.
            hud->ShowPopup(true, false, message, [] {
                if (GameCanvasManager* now = PlanetHud()) now->ShowFeelingWindow(true);
            }, "mission_accomplished");
            return;
        case QuestID::DeliverAirToBase:
            hud->ShowPopup(true, false, message, [] { Api::API_Handler::LogActionEmpty("Start_EmergencyMission"); },
                           "mission_accomplished");
            return;
        case QuestID::LockedBox:
            hud->ShowPopup(true, true, message, [] {
                if (CanvasManager* now = CanvasManager::instance.Get()) now->FinishedLastMission();
            }, "mission_accomplished_last");
            // The sound is timed from the completion and not from the popup's callback.
            Helpers::OBJExt::PostDelay(*this, kFinishMessageDelay, [] {
                if (AudioManager::instance) AudioManager::instance->PlaySFX(SFXType::FinishMessage, false);
            });
            return;
        default: hud->ShowPopup(true, IsMajorQuest(quest.questID), message, nullptr, "mission_accomplished");
    }
}

void QuestsManager::FinishCarrying(const QuestSO& quest) {
    // Delivery missions count as carrying by type, building missions by ID.
    if (!IsBuildingQuest(quest.questID) && quest.questType != QuestType::Deliver) return;
    if (Gameplay::PlayerManager* player = CurrentPlayer()) player->FinishedBuilding();
}

// Walks the whole catalogue after a completion, since one mission can open several. Spawned
// objects are noted in the HUD under their questID, which keeps a later call from spawning them
// again.
void QuestsManager::PrepareOpenedMissions() {
    if (InBase()) return;
    GameCanvasManager* hud = PlanetHud();
    const Missions::QuestList* list = Catalogue();
    if (hud == nullptr || list == nullptr) return;
    for (const auto& ref : list->quests) {
        const QuestSO* quest = ref.Get();
        if (quest == nullptr || playerQuests.IsDone(*quest)) continue;
        const QuestSO* before = quest->requiredQuest.Get();
        // A mission without a prerequisite is skipped, so the first mission of the catalogue gets
        // nothing from here.
        if (before == nullptr || !playerQuests.IsDone(*before)) continue;
        // Searches and questions have an area by type; LockedBox and DigGreenhouse are named by ID
        // and get one whatever their type.
        const bool hasArea = quest->questType == QuestType::Find || quest->questType == QuestType::Question ||
                             quest->questID == QuestID::LockedBox || quest->questID == QuestID::DigGreenhouse;
        if (hasArea && !quest->questArea.empty()) {
            if (hud->IsInstantiatedQuest(quest->questID)) continue;
            engine::Debug::Log("Instantiating quest area for: " + quest->id);
            // Noted after a successful spawn alone, so a failed one is tried again at the next
            // call.
            if (engine::GameObject* area = Spawn(quest->questArea)) hud->AddToInstantiatedQuests(quest->questID, area);
        } else if (quest->questType == QuestType::Analyze && !hud->IsInstantiatedQuest(quest->questID)) {
            engine::Debug::Log("Instantiating quest Object for: " + quest->id);
            if (engine::GameObject* sample = Spawn(quest->questObject)) hud->AddToInstantiatedQuests(quest->questID, sample);
        }
    }
}

// An empty key means that no narrator line follows the mission.
std::string QuestsManager::ConversationKey(QuestID id) {
    switch (id) {
        case QuestID::PlantFlag: return "after_flag";
        case QuestID::SearchColony: return "before_dig";
        case QuestID::BuildGreenhouse: return "after_greenhouse_build";
        case QuestID::SearchWater: return "after_water_search";
        case QuestID::BuildWaterStation: return "after_water_build";
        case QuestID::DeliverSeeds: return "after_seeds_planting";
        case QuestID::DeliverWaterToGreenhouse: return "after_water_delivery_greenhouse";
        case QuestID::SearchAir: return "after_air_search";
        case QuestID::BuildAirStation: return "after_air_build";
        case QuestID::DeliverAirToBase: return "after_air_delivery_base";
        default: return {};
    }
}

void QuestsManager::CheckConversation(const QuestSO& quest) {
    std::string key = ConversationKey(quest.questID);
    if (key.empty()) return;
    Dialogues::Dialogue line = Dialogues::Dialogue::OneLine(std::move(key), false);
    if (quest.questID == QuestID::DeliverAirToBase)
        line.afterHide.AddListener([] {
            if (GameCanvasManager* hud = PlanetHud()) hud->TriggerEmergency(true);
        });
    // The callback owns the line, because this function has returned long before the delay ends.
    // The HUD and its dialogue box are looked up when it runs.
    Helpers::OBJExt::PostDelay(*this, kConversationDelay, [line = std::move(line)] {
        CanvasManager* hud = CanvasManager::instance.Get();
        Dialogues::DialogueSystem* box = hud ? hud->GetDialogueSystem() : nullptr;
        if (box == nullptr) {
            engine::Debug::LogWarning("No dialogue box is shown: the line after the mission is skipped");
            return;
        }
        box->SetDialogue(line);
    });
}

// Picks the first mission in catalogue order that is not done and whose prerequisite is. With A
// done, B requiring A and C requiring B, the answer is B. Null means the catalogue is empty or no
// mission is open.
const QuestSO* QuestsManager::GetNextQuest() const {
    const Missions::QuestList* list = Catalogue();
    if (list == nullptr || list->quests.empty()) {
        engine::Debug::LogError("The mission catalogue is empty or missing: there is no next mission");
        return nullptr;
    }
    // The first mission has no prerequisite and the loop below passes over such missions, so an
    // empty record needs this case of its own.
    if (playerQuests.IsEmpty()) return list->quests.front().Get();
    for (const auto& ref : list->quests) {
        const QuestSO* quest = ref.Get();
        if (quest == nullptr || playerQuests.IsDone(*quest)) continue;
        const QuestSO* before = quest->requiredQuest.Get();
        // A prerequisite whose ID is None counts as met, but an unset one does not.
        if (before != nullptr && (before->questID == QuestID::None || playerQuests.IsDone(*before))) return quest;
    }
    return nullptr;
}

QuestLevel QuestsManager::GetCurrentLevel() const {
    const QuestSO* next = GetNextQuest();
    // With no next mission the last level is reported, which covers a finished story and also a
    // missing catalogue.
    return next ? next->level : QuestLevel::Six;
}

// Tells whether the mission is listed as repeatable at this level, not whether a repeat is running
// now.
bool QuestsManager::IsQuestRepeated(const QuestSO& quest) const {
    const Missions::RepeatedQuestList* repeats = repeatedQuestList.Get();
    if (repeats == nullptr) return false;
    for (const Missions::RepeatedQuest& entry : repeats->repeatedQuests)
        if (const QuestSO* repeated = entry.quest.Get();
            repeated && repeated->questID == quest.questID && repeated->level == quest.level)
            return true;
    return false;
}

// Runs each frame from LateUpdate, so the cheap checks come first and the date is parsed after
// they pass.
void QuestsManager::CheckRepeatedQuestTime() {
    const Missions::RepeatedQuestList* repeats = repeatedQuestList.Get();
    const Missions::RepeatedQuest* next = repeats ? repeats->GetNextQuestTime() : nullptr;
    if (next == nullptr) return;
    // Catches up with the record when its last entry is not the one remembered, for example after
    // the record was loaded from the file.
    if (!playerQuests.IsEmpty() && (!lastDone || !(*lastDone == playerQuests.quests.back())))
        lastDone = playerQuests.quests.back();
    // The flag also stops this from handing out the same repeat again in the next frame; it is
    // cleared when a mission completes.
    if (!lastDone || lastDone->completedAt.empty() || isRepeatedActive) return;
    const QuestSO* repeated = next->quest.Get();
    // The clock runs while the repeat's own mission is the latest one completed; finishing another
    // mission takes its place.
    if (repeated == nullptr || lastDone->questID != repeated->questID || lastDone->level != repeated->level) return;
    // An unreadable time counts as now (GetCompletedAt), so only a repeat of no delay is due;
    // it is logged once, not every frame.
    const bool unreadable = !Helpers::DateTime::ParseBinaryText(lastDone->completedAt);
    // The text itself is remembered, so a different unreadable time is logged again.
    const bool reported = unreadable && reportedUnreadableTime_ == lastDone->completedAt;
    if (unreadable) reportedUnreadableTime_ = lastDone->completedAt;
    // For a time already reported, the current time is taken directly, since GetCompletedAt would
    // log the error again.
    const Helpers::DateTime completedAt = reported ? Helpers::DateTime::Now() : lastDone->GetCompletedAt();
    const auto elapsed = engine::UtcClock::Now() - completedAt.ToTimePoint();
    // Fractions of a millisecond count: for a condition of 60000 ms, 59999.5 is still too early
    // and 60000 is due.
    if (std::chrono::duration<double, std::milli>(elapsed).count() < next->GetConditionInMilliseconds()) return;
    HandOutRepeat(*next);
}

// A repeat tied to a completed ID comes back at once, without a delay. CompletedQuest calls this
// before its listeners run.
void QuestsManager::CheckRepeatedQuestID(QuestID doneID) {
    const Missions::RepeatedQuestList* repeats = repeatedQuestList.Get();
    if (const Missions::RepeatedQuest* next = repeats ? repeats->GetNextQuestID(doneID) : nullptr) HandOutRepeat(*next);
}

void QuestsManager::HandOutRepeat(const Missions::RepeatedQuest& entry) {
    // From here CompletedQuest accepts a mission that is already in the record, and the timed
    // check pauses.
    isRepeatedActive = true;
    const QuestSO* named = entry.quest.Get();
    const QuestSO* quest = named ? GetQuest(named->questID) : nullptr;
    if (quest == nullptr) {
        engine::Debug::LogErrorf("The repeated mission \"{}\" is not in the catalogue", entry.quest.id);
        return;
    }
    engine::Debug::Log("Repeated " + quest->questTitle);
    // Listeners receive the catalogue's definition found by questID, not the one the repeat entry
    // refers to.
    onRepeat.Invoke(*quest);
}

}  // namespace Managers
