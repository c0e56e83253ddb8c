#pragma once
// Base of the heads-up display of every playable scene; gameplay code reaches the live HUD
// through the static `instance`. The newest HUD always wins: a HUD created while another is
// registered destroys the older one's object.
//
// This version holds the registration, the scene-change mask, the points and currency counters,
// the mission popup, the inventory gauge, the HUD toggle, the end-of-game switch and the
// mission-completed refresh of the station indicators; the joystick, the energy bars, the
// interact button and the other windows join with the HUD.
#include <functional>
#include <string>

#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "missions/StationStatusManager.h"
#include "ui/PopupWindow.h"
#include "ui/OKWindow.h"
#include "ui/Window.h"
#include "ui/hud/ActionType.h"

namespace Missions {
struct QuestSO;
}
namespace Dialogues {
class DialogueSystem;
}

namespace Managers {

class CanvasManager : public engine::Behaviour {
public:
    static inline engine::Ref<CanvasManager> instance;
    // Seconds the mission popup stays up.
    static constexpr float kPopupSeconds = 2.0f;

    engine::Ref<engine::Text> pointsText;
    engine::Ref<engine::Text> marvoltitesText;
    // Root of the controls hidden while a window is open.
    engine::Ref<engine::GameObject> hud;
    engine::Ref<StationStatusManager> stationStatusManager;
    // The end-of-game window, made under the sibling canvas "Canvas-Map" on first use.
    std::string finishWindowPrefab;
    // The single interact button; its image shows the action's icon.
    engine::Ref<engine::Button> interactButton;
    // The joystick's base.
    engine::Ref<engine::GameObject> virtualJoystick;
    // The score window, made under "Canvas-Map" on first use, and the OK message of a score that
    // has not arrived yet, made under the HUD on first use.
    std::string playerScorePrefab;
    std::string okMessagePrefab;

    MARVOLT_FIELDS(CanvasManager, pointsText, marvoltitesText, hud, stationStatusManager, finishWindowPrefab,
                   interactButton, virtualJoystick, playerScorePrefab, okMessagePrefab)

    // Found among the HUD's children at creation ("PopupWindow", "InventoryWindow", "MissionsWindow").
    engine::Ref<UI::PopupWindow> popupWindow;
    engine::Ref<UI::Window> inventoryWindow;
    engine::Ref<UI::Window> finishWindow;
    engine::Ref<UI::Window> missionWindow;
    engine::Ref<UI::Window> playerScoreWindow;
    engine::Ref<UI::OKWindow> okMessageWindow;
    ActionType lastActionType = ActionType::None;
    // Run when the popup hides; it stays stored after it runs.
    std::function<void()> popupHideCallback;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Plays "In" (true) or "Out" (false) on the animator of the scene-change mask, the child
    // "CircleMask". A HUD without that child (or its animator) has no mask to play.
    void ChangingScene(bool fadeIn);

    // The dialogue box: the child "Dialogue", or else the first dialogue box found below the HUD.
    Dialogues::DialogueSystem* GetDialogueSystem();
    // Shows or hides the side-button bar (the child "SideButtons", absent in some HUDs). The
    // avatar's pause, which goes with it, joins with the player avatar.
    void ShowHideSideButtons(bool show);
    engine::GameObject* sideButtons() const { return sideButtons_.Get(); }

    // The mission popup: with show, the message and title for two seconds, then HidePopup (the
    // current HUD's version) and afterHide; without, HidePopup at once. The HUD hides meanwhile.
    void ShowPopup(bool show, bool isMajor, std::string message, std::function<void()> afterHide, std::string titleKey);
    virtual void HidePopup();
    // Shows or hides the HUD's controls and side buttons.
    void ToggleHUD(bool show);
    // The gauge of the material inventory under "SideButtons"/"InventoryButton": "Bar" and "Text".
    void UpdateInventoryUI();
    // "MissionsButton" gives way to "PlayerScoreButton" under the side buttons.
    void SwitchToScoreButton();
    // The last mission is done: the score button and the end-of-game window.
    void FinishedLastMission();
    void ShowFinishWindow(bool show);
    // A mission was completed: the station indicators, and their badge for the missions that
    // change a station.
    void AQuestGotCompleted(const Missions::QuestSO& quest);

    // Offers the interact button bound to the action, or hides it. A Busy button stays until a
    // Place request replaces it. The action icons and what the hiding re-offers (a running build
    // or delivery, another object the robot touches) join with the HUD.
    void ShowInteractButton(bool show, std::function<void()> action, ActionType type);
    void ShowHideJoystick(bool show);
    // The missions window with the Show or Hide cue; the HUD's controls hide meanwhile.
    virtual void ShowMissions(bool show);
    // The robot picker: the HUD's controls and its pointer hit tester are off while it shows.
    void ShowPicker(bool show, UI::Window* customizeWindow);
    // The score window; before a usable score has arrived, the message "score_not_ready".
    void ShowPlayerScore(bool show);

protected:
    // Called at the end of creation; the base version refreshes the counters of the points manager.
    virtual void AfterAwake();
    // Called at the end of the first-frame start; the base version does nothing.
    virtual void AfterStart() {}

private:
    engine::GameObject* Child(std::string_view path) const;
    // A window made from a prefab under a parent (the HUD's sibling "Canvas-Map" when asked and
    // present, else the HUD's own parent or the HUD), or null if the prefab is missing.
    engine::GameObject* MakeFromPrefab(const std::string& prefab, bool underMapCanvas);

    engine::Ref<Dialogues::DialogueSystem> dialogueSystem_;
    engine::Ref<engine::GameObject> sideButtons_;
};

}  // namespace Managers
