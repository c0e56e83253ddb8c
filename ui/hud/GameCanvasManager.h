#pragma once
// The HUD of the planet scene: a CanvasManager that also keeps the registry of the mission
// objects it placed (at most one per mission identifier) so that later steps can remove them,
// and runs the air-delivery emergency and the reflection (feeling) window.
//
// At start it logs the start of play, rebuilds the planet from the finished missions
// (PlanetSetup), offers the Busy button of a running build or delivery, and starts the
// air-delivery emergency when the air reached the base but not yet the greenhouse: the HUD
// root hides, the robot moves at speed 6 without using energy, the battery alert shows, and
// closing the missions window brings back only the side buttons. The low-battery alert is
// checked every second. In the "Multiplayer" scene only the music, the alert and the log run.
#include <map>

#include "dialogue/AnalyzeWindow.h"
#include "dialogue/QuestionWindow.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "gameplay/PinPuzzleController.h"
#include "missions/QuestID.h"
#include "ui/Window.h"
#include "ui/hud/CanvasManager.h"

namespace Managers {

class GameCanvasManager : public CanvasManager {
public:
    engine::Ref<UI::Window> feelingWindow;
    // The full-screen image of the camera flash.
    engine::Ref<engine::Image> flash;
    // The robot characters' question window and the samples' analysis window.
    engine::Ref<Dialogues::QuestionWindow> questionWindow;
    engine::Ref<Dialogues::AnalyzeWindow> analyzeWindow;
    // The lock of the locked box, opened by its station.
    engine::Ref<Gameplay::PinPuzzleController> puzzleWindow;

    MARVOLT_FIELDS_WITH_BASE(GameCanvasManager, CanvasManager, feelingWindow, flash, questionWindow, analyzeWindow, puzzleWindow)

    // The air-delivery emergency is in force.
    bool emergency = false;
    // Child "BatteryAlert".
    engine::Ref<engine::GameObject> batteryAlert;

    void AddToInstantiatedQuests(Missions::QuestID id, engine::GameObject* object);
    bool IsInstantiatedQuest(Missions::QuestID id) const;
    // Destroys the registered object, or logs "Key(<id>) not found".
    void DestroyInstantiatedQuestObject(Missions::QuestID id);
    engine::GameObject* InstantiatedQuest(Missions::QuestID id) const;

    // Speeds of the robot during the emergency and after it.
    static constexpr float kEmergencySpeed = 6;
    static constexpr float kAfterEmergencySpeed = 4.5f;

    // On: the battery and the counters hide (the HUD's controls come back without them when the
    // missions window closes), the robot runs free at speed 6, the alert and the air delivery
    // show. Off: speed 4.5, energy used again, "Finish_EmergencyMission" logged.
    void TriggerEmergency(bool on);
    void ShowMissions(bool show) override;
    void ShowFeelingWindow(bool show);
    // The question window asks the robot's question; a missing window is logged.
    void ShowQuestionWindow(Gameplay::Interactive_Robot& asker);
    // The analysis window opens on the sample; a missing window is logged.
    void ShowAnalyzeWindow(Gameplay::Interactive_Analyze& sample);
    // The snapshot's flash after a wait: white fading in over about 0.1 s, held 0.1 s, fading
    // out over about 0.4 s, with the SearchComplete cue.
    engine::Routine CameraFlash(float waitBefore);
    void StartCameraFlash(float waitBefore) { StartRoutine(CameraFlash(waitBefore)); }
    void ReturnToBase();

protected:
    void AfterAwake() override;
    void AfterStart() override;

private:
    engine::Routine LowBatteryAlert();
    void ShowGauges(bool show);
    void LogStartPlaying(bool online);

    std::map<Missions::QuestID, engine::Ref<engine::GameObject>> instantiatedQuests_;
};

}  // namespace Managers
