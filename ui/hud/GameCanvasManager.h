#pragma once
// The HUD of the planet scene: a CanvasManager that also keeps the registry of the mission
// objects it placed (at most one per mission identifier) so that later steps can remove them,
// and runs the air-delivery emergency and the reflection (feeling) window.
//
// This version holds the registry, the emergency flag with its HUD and alert changes and its
// log, and the feeling window; the planet set-up, the low-battery alert, the camera flash and
// the question and analysis windows join with the planet HUD.
#include <map>

#include "engine/data/Reflect.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "missions/QuestID.h"
#include "ui/Window.h"
#include "ui/hud/CanvasManager.h"

namespace Managers {

class GameCanvasManager : public CanvasManager {
public:
    engine::Ref<UI::Window> feelingWindow;
    // The full-screen image of the camera flash.
    engine::Ref<engine::Image> flash;

    MARVOLT_FIELDS_WITH_BASE(GameCanvasManager, CanvasManager, feelingWindow, flash)

    // The air-delivery emergency is in force.
    bool emergency = false;
    // Child "BatteryAlert".
    engine::Ref<engine::GameObject> batteryAlert;

    void AddToInstantiatedQuests(Missions::QuestID id, engine::GameObject* object);
    bool IsInstantiatedQuest(Missions::QuestID id) const;
    // Destroys the registered object, or logs "Key(<id>) not found".
    void DestroyInstantiatedQuestObject(Missions::QuestID id);
    engine::GameObject* InstantiatedQuest(Missions::QuestID id) const;

    // On: the HUD root hides, the alert shows. Off: logs "Finish_EmergencyMission".
    void TriggerEmergency(bool on);
    void ShowFeelingWindow(bool show);
    // The snapshot's flash after a wait: white fading in over about 0.1 s, held 0.1 s, fading
    // out over about 0.4 s, with the SearchComplete cue.
    engine::Routine CameraFlash(float waitBefore);
    void StartCameraFlash(float waitBefore) { StartRoutine(CameraFlash(waitBefore)); }
    void ReturnToBase();

protected:
    void AfterAwake() override;

private:
    std::map<Missions::QuestID, engine::Ref<engine::GameObject>> instantiatedQuests_;
};

}  // namespace Managers
