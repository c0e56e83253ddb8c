#pragma once
// The HUD of the colony base ("Base_New"): the welcome window on the first visit, the robot
// picker, and the hand-over of purchases made elsewhere. It marks the game as in the base and
// ends a multiplayer connection left over from the lobby, so that a room's lost connection can
// no longer pull a player in the base into the lobby. Opened without a game manager (the scene
// started on its own), it loads the splash scene instead.
#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "ui/Window.h"
#include "ui/hud/CanvasManager.h"

namespace Managers {

class BaseCanvasManager : public CanvasManager {
public:
    // The robot picker window and the first visit's welcome.
    engine::Ref<UI::Window> customizeWindow;
    engine::Ref<UI::Window> welcomeWindow;

    MARVOLT_FIELDS_WITH_BASE(BaseCanvasManager, CanvasManager, customizeWindow, welcomeWindow)

    void ShowWelcome(bool show);
    void CloseWelcome() { ShowWelcome(false); }
    // Hides the popup and runs its callback; the HUD shows again unless the picker is open.
    void HidePopup() override;

protected:
    void AfterAwake() override;
    void AfterStart() override;
};

}  // namespace Managers
