#pragma once
// Sits beside the real Camera and moves it, after every LateUpdate of the frame's game code
// that came before it, to the live virtual camera (VirtualCamera.h): position, rotation and
// field of view. When the live camera changes it blends from where the camera was, over
// `blendSeconds` of game time with an ease in and out (0 cuts at once); the first camera ever
// taken is cut to. With no virtual camera enabled the camera stays where it is.
//
// Every enabled virtual camera of the world tracks its targets each frame, so a camera that
// becomes live is already in place.
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/data/Reflect.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"

namespace engine {

class CameraBrain : public Behaviour {
public:
    float blendSeconds = 0.5f;
    MARVOLT_FIELDS(CameraBrain, blendSeconds)

    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blending_; }
    // (incoming, outgoing) when the live virtual camera changes; either may be null.
    Event<VirtualCamera*, VirtualCamera*> onCameraActivated;

    void LateUpdate() override;

private:
    void Switch(VirtualCamera* live);
    void Apply(VirtualCamera& live, float deltaTime);

    Ref<VirtualCamera> active_;
    std::vector<VirtualCamera*> virtualCameras_;  // reused every frame
    bool blending_ = false;
    float blendTime_ = 0;
    Vector3 fromPosition_;
    Quaternion fromRotation_;
    float fromFieldOfView_ = 60;
};

}  // namespace engine
