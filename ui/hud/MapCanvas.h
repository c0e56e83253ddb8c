#pragma once
// The minimap: markers above the world's objects, seen from the minimap camera. On the small map
// a marker farther than maxDistance (on the ground plane) from the camera is drawn on the rim,
// at maxDistance + 0.01 in its own direction, so the player sees where it lies; a marker back
// inside goes back to its own place. The large map shows every marker where it stands.
//
// In online play the local player's marker and camera come from the current avatar at start.
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "ui/hud/GUI_Indicator.h"

namespace Managers {

class MapCanvas : public engine::Behaviour {
public:
    static inline engine::Ref<MapCanvas> instance;
    // A marker nearer to its place than this is left where it is.
    static constexpr float kSettleDistance = 0.1f;
    // How far past maxDistance a clamped marker is drawn.
    static constexpr float kRimOffset = 0.01f;

    // The minimap camera (its transform is what counts).
    engine::Ref<engine::GameObject> minimapCamTransform;
    float maxDistance = 1;
    MARVOLT_FIELDS(MapCanvas, minimapCamTransform, maxDistance)

    bool isLarge = false;
    std::vector<GUI_Indicator> guiIndicators;
    engine::Ref<engine::GameObject> onlinePlayerIndicator;
    float onlinePlayerIndicatorHeight = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    void AddIndicator(engine::Transform& indicator);
    void SwitchMap(bool toLarge);
    void SetupOnlinePlayer(engine::GameObject* indicator, engine::GameObject* cam);
    // The authored calls of the map's enlarge and shrink buttons.
    void SwitchToLarge() { SwitchMap(true); }
    void SwitchToSmall() { SwitchMap(false); }

    float FlatDistanceFromCam(const engine::Vector3& v) const;
    // Puts a far marker on the rim, or a near one back in its place.
    void AdjustPosition(GUI_Indicator& indicator, const engine::Vector3& position);
    static engine::Vector3 FlatPosition(engine::Vector3 v) { return {v.x, 0, v.z}; }
    static engine::Vector3 FlatPosition(const engine::Transform& t) { return FlatPosition(t.position()); }
};

}  // namespace Managers
