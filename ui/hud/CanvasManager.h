#pragma once
// Base of the heads-up display of every playable scene. Gameplay code never touches the HUD's
// controls; it calls these operations through the static `instance`. The newest HUD always
// wins: a HUD created while another is registered destroys the older one's object.
//
// The HUD owns the single context-sensitive interact button (its icon from the ActionsSpritesSO
// table; a Busy button stays until a Place request replaces it), the virtual joystick (hidden
// with no stick, fixed at its layout place while a building is placed, or under the finger),
// the energy bars with their percentage texts (low below 15 %: the low sprite, a red-pink text
// and the LowBattery cue; exactly 15 % changes nothing), the points and currency counters, the
// side buttons, the pause menu, the yes/no popup, the collect popup, the "CircleMask"
// scene-change mask and the windows that sit on the HUD canvas.
//
// Children found by name at creation: "Dialogue", "SideButtons" (with "InventoryButton"/"Bar"
// and "Text", "MissionsButton", "PlayerScoreButton", "YesNoButtons"), "PauseMenu",
// "InventoryWindow", "MissionsWindow", "MapWindow", "PopupWindow", "CollectPopupWindow" (with
// "Panel"/"Image" and "Text"), "MessageWindow" ("Panel"/"Title", "Panel"/"Buttons"/"Yes" and
// "No"), "CircleMask" (an animator with the states "In" and "Out") and "JoystickStick" under the
// joystick. A missing child leaves its part out.
#include <functional>
#include <string>

#include "engine/data/AssetRef.h"
#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/QuestID.h"
#include "missions/StationStatusManager.h"
#include "ui/OKWindow.h"
#include "ui/PlayerScoreWindow.h"
#include "ui/PopupWindow.h"
#include "ui/Window.h"
#include "ui/hud/ActionType.h"
#include "ui/hud/ActionsSpritesSO.h"
#include "ui/hud/ControlObject.h"
#include "ui/hud/JoystickType.h"

namespace Missions {
struct QuestSO;
}
namespace Dialogues {
class DialogueSystem;
}
namespace Gameplay {
class DroneController;
class PlayerManager;
class PlayerMover;
}  // namespace Gameplay

namespace Managers {

class QuestsManager;

class CanvasManager : public engine::Behaviour {
public:
    static inline engine::Ref<CanvasManager> instance;
    // Seconds the mission popup and the collect popup stay up.
    static constexpr float kPopupSeconds = 2.0f;
    // Below this energy percentage the battery is low.
    static constexpr float kLowEnergyPercentage = 15;
    // The percentage text's colour while the battery is low.
    static constexpr engine::Color kLowEnergyTextColor{1, 0, 0.4666667f, 1};
    // Seconds after the interact button hides before the avatar's surroundings are checked again.
    static constexpr float kReofferDelay = 0.1f;

    engine::Ref<engine::Image> energyBar;
    engine::Ref<engine::Text> energyText;
    // The joystick's base; its child "JoystickStick" is the knob.
    engine::Ref<engine::RectTransform> virtualJoystick;
    engine::Ref<engine::Text> pointsText;
    engine::Ref<engine::Text> marvoltitesText;
    // Root of the controls hidden while a window is open.
    engine::Ref<engine::GameObject> hud;
    engine::Ref<engine::Button> interactButton;
    engine::AssetRef<ActionsSpritesSO> actionsSprites;
    std::string energyGoodSprite;
    std::string energyLowSprite;
    engine::Ref<StationStatusManager> stationStatusManager;
    engine::Ref<UI::Window> sourceInfoWindow;
    // Window prefabs made on first use: the OK message under the HUD, the score and the
    // end-of-game windows under the sibling canvas "Canvas-Map".
    std::string okMessagePrefab;
    std::string playerScorePrefab;
    std::string finishWindowPrefab;
    // Played (activated) when the closing video ends.
    engine::Ref<engine::GameObject> confetti_ps;
    engine::Ref<engine::Image> energyBarOther;
    engine::Ref<engine::Text> energyTextOther;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> playerNameOther;
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;

    MARVOLT_FIELDS(CanvasManager, energyBar, energyText, virtualJoystick, pointsText, marvoltitesText, hud, interactButton,
                   actionsSprites, energyGoodSprite, energyLowSprite, stationStatusManager, sourceInfoWindow, okMessagePrefab,
                   playerScorePrefab, finishWindowPrefab, confetti_ps, energyBarOther, energyTextOther, playerName,
                   playerNameOther, graphicRaycaster)

    // Found among the HUD's children at creation.
    engine::Ref<engine::RectTransform> stick;
    engine::Ref<UI::Window> pauseMenu;
    engine::Ref<UI::Window> inventoryWindow;
    engine::Ref<UI::Window> missionWindow;
    engine::Ref<UI::Window> mapWindow;
    engine::Ref<UI::PopupWindow> popupWindow;
    engine::Ref<UI::Window> collectPopupWindow;
    // Taken at start.
    engine::Ref<QuestsManager> questsManager;
    engine::Ref<Gameplay::PlayerManager> myPlayer;

    engine::Vector2 fixedJoystickPos;
    float maxEnergy = 0;
    float previousEnergyPercentage = 100;
    float otherPreviousEnergyPercentage = 100;
    bool isLowBattery = false;
    bool paused = false;
    ControlObject controllingObject = ControlObject::Player;
    ActionType lastActionType = ActionType::Collect;
    // Run when the popup hides; it stays stored after it runs.
    std::function<void()> popupHideCallback;
    // Run when the source-info window hides; it stays stored after it runs.
    std::function<void()> savedAction;
    engine::Ref<UI::PlayerScoreWindow> playerScoreWindow;
    engine::Ref<UI::Window> finishWindow;
    engine::Ref<UI::OKWindow> okMessageWindow;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The dialogue box: the child "Dialogue", or else the first dialogue box found below the HUD.
    Dialogues::DialogueSystem* GetDialogueSystem();
    engine::GameObject* sideButtons() const { return sideButtons_.Get(); }
    // "SideButtons"/"YesNoButtons": the placement's confirm and cancel.
    engine::GameObject* YesNoButtons() const;
    ControlObject ControllingObject() const { return controllingObject; }
    // The current player's drone, once launched.
    Gameplay::DroneController* Drone() const;
    // The last drawn energy percentage, to the nearest whole number.
    int EnergyPercentage() const;
    engine::Button* InteractButton() const { return interactButton.Get(); }

    // --- the interact button, the HUD and the energy ---
    void ShowInteractButton(bool show, std::function<void()> action, ActionType type);
    // The HUD's controls and side buttons, and the avatar's pause (paused while hidden).
    void ToggleHUD(bool show);
    void ShowHideSideButtons(bool show);
    void ShowHideJoystick(bool show);
    void ConsumedEnergy(float amount);
    void ConsumedEnergyOther(float amount, float max);

    // --- popups ---
    // The mission popup: with show, the message and title for two seconds, then HidePopup (the
    // current HUD's version) and afterHide; without, HidePopup at once. The HUD hides meanwhile.
    void ShowPopup(bool show, bool isMajor, std::string message, std::function<void()> afterHide, std::string titleKey);
    virtual void HidePopup();
    // "+amount" with the sprite, or (amount 0 or a message) the message alone, for two seconds.
    // The caller starts the routine.
    engine::Routine ShowCollectPopup(std::string sprite, int amount, std::string msg);
    // The yes/no popup with a localized question.
    void ShowQuestionPopup(const std::string& message, std::function<void()> yesAction, std::function<void()> noAction);
    // Asks whether to abandon the running build or delivery and start the planet afresh.
    void CancelBuildMission();
    void CancelDeliveryMission();

    // --- windows ---
    virtual void ShowMissions(bool show);
    void ShowMissions(bool show, Missions::QuestID questID);
    void ShowInventory(bool show);
    void ShowMap(bool show);
    void ShowSourceInfoWindow(bool show, std::function<void()> callback);
    // The robot picker: the HUD's controls, its pointer hit tester and the follow camera are off
    // while it shows.
    void ShowPicker(bool show, UI::Window* customizeWindow);
    // The score window; before a usable score has arrived, the message "score_not_ready".
    void ShowPlayerScore(bool show);
    void ShowPlayerScoreWindow(bool show);
    void FinishedLastMission();
    void ShowFinishWindow(bool show);
    void FinishedOutroVideo();
    void SwitchToScoreButton();
    void OnPauseClicked();
    void Restart();
    // The side buttons' and windows' own calls (authored calls take no arguments).
    void OpenMissions() { ShowMissions(true); }
    void CloseMissions() { ShowMissions(false); }
    void OpenMap() { ShowMap(true); }
    void CloseMap() { ShowMap(false); }
    void OpenInventory() { ShowInventory(true); }
    void CloseInventory() { ShowInventory(false); }
    void OpenPlayerScore() { ShowPlayerScore(true); }
    void ClosePlayerScore() { ShowPlayerScore(false); }
    // Plays "In" (true) or "Out" (false) on the animator of "CircleMask".
    void ChangingScene(bool fadeIn);

    // --- the joystick ---
    void MovingJoystick(engine::Vector2 position);
    void OnJoystickRelease();
    // Draws the knob at the deflection × 100.
    void JoystickMoving(engine::Vector2 position);
    void PlaceObject(bool begin);
    // 1 hidden (CenterOfScreen), 2 fixed at its layout place, 3 under the finger; else nothing.
    void PickJoystickType(int i);
    void ControlDrone();

    // --- counters and indicators ---
    // "خبرة: " + points and the currency, then the joystick hides.
    void UpdateUI();
    void WriteCounters(int points, int marvoltites);
    void UpdateInventoryUI();
    // Redraws the inventory window's material list (after items were thrown away).
    void UpdateInventorySlots();
    void UpdatePlanetIndicators();
    // A mission was completed: the station indicators, and their badge for the missions that
    // change a station.
    void AQuestGotCompleted(const Missions::QuestSO& quest);

protected:
    // Called at the end of creation; the base version refreshes the counters of the points manager.
    virtual void AfterAwake();
    // Called at the end of the first-frame start; the base version does nothing.
    virtual void AfterStart() {}
    Gameplay::PlayerMover* Mover() const;
    // Whether an online level is being played (its HUD keeps its side buttons to itself).
    static bool InOnlineLevel();
    engine::GameObject* Child(std::string_view path) const;

private:
    // Redraws one energy bar and its low state; returns the new percentage, or -1 (with a
    // warning) for a battery without capacity.
    float DrawEnergy(engine::Image* bar, engine::Text* text, float amount, float max, bool& low);
    void AskToAbandon(const std::string& key);
    // The pointer hit tester set in the scene, else the HUD canvas's own.
    engine::GraphicRaycaster* HitTester() const;
    void ShowWindow(UI::Window* window, bool show);
    // A window made from a prefab under the HUD, or under the sibling canvas "Canvas-Map" when
    // asked and present (else the HUD's parent); null if the prefab is missing.
    engine::GameObject* MakeFromPrefab(const std::string& prefab, bool underMapCanvas);

    engine::Ref<Dialogues::DialogueSystem> dialogueSystem_;
    engine::Ref<engine::GameObject> sideButtons_;
    bool otherIsLow_ = false;
};

}  // namespace Managers
