#pragma once
// Base of the heads-up display of every playable scene; gameplay code reaches the live HUD
// through the static `instance`. The newest HUD always wins: a HUD created while another is
// registered destroys the older one's object.
//
// This version holds the registration, the scene-change mask and the start-up hooks; the HUD's
// controls and windows join with the HUD.

#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"

namespace Managers {

class CanvasManager : public engine::Behaviour {
public:
    static inline engine::Ref<CanvasManager> instance;

    void Awake() override;
    void Start() override;

    // Plays "In" (true) or "Out" (false) on the animator of the scene-change mask, the child
    // "CircleMask". A HUD without that child (or its animator) has no mask to play.
    void ChangingScene(bool fadeIn);

protected:
    // Called at the end of creation; the base version refreshes the counters of the points manager.
    virtual void AfterAwake();
    // Called at the end of the first-frame start; the base version does nothing.
    virtual void AfterStart() {}
};

}  // namespace Managers
