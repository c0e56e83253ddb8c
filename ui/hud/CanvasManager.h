#pragma once
// Base of the heads-up display of every playable scene; gameplay code reaches the live HUD
// through the static `instance`. The newest HUD always wins: a HUD created while another is
// registered destroys the older one's object.
//
// This version holds the registration, the scene-change mask and the start-up hooks; the HUD's
// controls and windows join with the HUD.

#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace Dialogues {
class DialogueSystem;
}

namespace Managers {

class CanvasManager : public engine::Behaviour {
public:
    static inline engine::Ref<CanvasManager> instance;

    void Awake() override;
    void Start() override;

    // Plays "In" (true) or "Out" (false) on the animator of the scene-change mask, the child
    // "CircleMask". A HUD without that child (or its animator) has no mask to play.
    void ChangingScene(bool fadeIn);

    // The dialogue box: the child "Dialogue", or else the first dialogue box found below the HUD.
    Dialogues::DialogueSystem* GetDialogueSystem();
    // Shows or hides the side-button bar (the child "SideButtons", absent in some HUDs). The
    // avatar's pause, which goes with it, joins with the player avatar.
    void ShowHideSideButtons(bool show);
    engine::GameObject* sideButtons() const { return sideButtons_.Get(); }

protected:
    // Called at the end of creation; the base version refreshes the counters of the points manager.
    virtual void AfterAwake();
    // Called at the end of the first-frame start; the base version does nothing.
    virtual void AfterStart() {}

private:
    engine::Ref<Dialogues::DialogueSystem> dialogueSystem_;
    engine::Ref<engine::GameObject> sideButtons_;
};

}  // namespace Managers
