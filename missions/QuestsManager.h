#pragma once
// Runs the mission flow over the catalogue and the completed-mission record: carries out a
// mission for the object that offers it, completes it (records, pays, consumes, shows, logs,
// tells every listener, prepares the missions that have just opened, schedules the narrator
// line that follows), answers which mission comes next, and hands out repeated missions.
// Sits beside GameManager on the root object for the whole run; registers itself in SaveLoad
// and loads the record at Start.
//
// Major missions (the popup's major form): BuildGreenhouse, BuildWaterStation, BuildAirStation,
// LockedBox. Building missions, which end the avatar's carrying pose with every Deliver mission:
// BuildGreenhouse, BuildChargeStation1, BuildWaterStation, BuildChargeStation2, BuildAirStation,
// BuildChargeStation3.
//
// Repeats: a Time entry of the repeated-mission list hands its mission out again (onRepeat) once
// the newest completed entry is that mission and is at least timeCondition hours old; a Quest
// entry right after its idCondition mission completes. isRepeatedActive blocks the time check
// until the next completion of any mission; it is not saved, so after a restart a repeat whose
// delay has passed is handed out again in the first frame.
#include <functional>
#include <optional>
#include <string>

#include "engine/data/AssetRef.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Event.h"
#include "missions/CompletedQuest.h"
#include "missions/PlayerQuests.h"
#include "missions/QuestList.h"
#include "missions/RepeatedQuestList.h"

namespace Gameplay {
class Interactive;
}

namespace Managers {

class QuestsManager : public engine::Behaviour {
public:
    using OnQuestComplete = engine::Event<const Missions::QuestSO&>;
    // Raised at every completion; the HUD, the interactive objects and the mover listen while enabled.
    static inline OnQuestComplete questCompleteDelegate;

    // Seconds from a completion to its narrator line.
    static constexpr float kConversationDelay = 2.0f;
    // Seconds from the last mission's popup to its fanfare.
    static constexpr float kFinishMessageDelay = 0.2f;

    // Scene settings: the catalogue ("QuestList") and the repeated missions ("RepeatedQuestList").
    engine::AssetRef<Missions::QuestList> questList;
    engine::AssetRef<Missions::RepeatedQuestList> repeatedQuestList;
    // Prefabs the avatar carries during a build mission and a delivery mission.
    std::string toolsBox = "prefabs/missions/ToolsBox";
    std::string seedBox = "prefabs/missions/SeedBox";

    MARVOLT_FIELDS(QuestsManager, questList, repeatedQuestList, toolsBox, seedBox)

    // The newest entry of the record, refreshed at each completion and by the time check.
    std::optional<Missions::CompletedQuest> lastDone;
    Missions::PlayerQuests playerQuests;
    bool isRepeatedActive = false;
    // Called with the mission when a repeat is handed out (the stations that offer it add themselves).
    engine::Event<const Missions::QuestSO&> onRepeat;

    void Start() override;
    // The time check of repeated missions, after the frame's other updates.
    void LateUpdate() override;

    // The first definition of the catalogue with the id and level (or any level), or null.
    const Missions::QuestSO* GetQuest(Missions::QuestID id, Missions::QuestLevel level) const;
    const Missions::QuestSO* GetQuest(Missions::QuestID id) const;

    // Carries out a mission for the object that offers it: a Build mission needs all its
    // materials (else onFailuer, nothing recorded) and places its building; Find, Fix, Question,
    // Deliver and Analyze complete at once. Any other type is an error of the caller: one error
    // line, nothing recorded.
    void DoQuest(Gameplay::Interactive& interactive, const Missions::QuestSO& mission, std::function<void()> onDone,
                 std::function<void()> onFailuer);
    // A copy of the prefab at the object's world position with the prefab's own rotation; hides
    // the object's child "Indicator"; the current player plays its pick-up animation.
    void PlantObject(Gameplay::Interactive& interactive, const std::string& prefab);
    // Completes a mission: the sixteen steps in the .cpp.
    void CompletedQuest(const Missions::QuestSO& quest, std::function<void()> onDone);
    // Schedules the narrator line that follows some missions, two seconds later.
    void CheckConversation(const Missions::QuestSO& quest);
    // The first mission of the catalogue with an empty record; otherwise the first not done whose
    // prerequisite is done (or is a definition of id None); none when everything is done.
    const Missions::QuestSO* GetNextQuest() const;
    // The level of the next mission; once every mission is done, the last level, Six.
    Missions::QuestLevel GetCurrentLevel() const;
    static bool IsMajorQuest(Missions::QuestID id);
    static bool IsBuildingQuest(Missions::QuestID id);
    // The narrator line that follows a completed mission, or empty.
    static std::string ConversationKey(Missions::QuestID id);

    bool IsQuestRepeated(const Missions::QuestSO& quest) const;
    void CheckRepeatedQuestTime();
    void CheckRepeatedQuestID(Missions::QuestID doneID);

private:
    const Missions::QuestList* Catalogue() const;
    void ShowCompletionPopup(const Missions::QuestSO& quest);
    void FinishCarrying(const Missions::QuestSO& quest);
    void PrepareOpenedMissions();
    void HandOutRepeat(const Missions::RepeatedQuest& entry);

    // The completedAt text last reported as unreadable, so that the per-frame check logs it once.
    std::string reportedUnreadableTime_;
};

}  // namespace Managers
