/*
 * Keeps the small map's markers in view: each frame it measures every registered marker from the
 * minimap camera and either clamps it to the rim or puts it back. Markers enter through
 * AddIndicator, which records their places, and Start supplies the camera this needs. Enlarging
 * the map restores the markers once and then stops the per-frame pass.
 */
#include "ui/hud/MapCanvas.h"

#include "core/GameManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/PlayerManager.h"
#include "multiplayer/MultiPlayerManager.h"

MARVOLT_COMPONENT(Managers::MapCanvas)
MARVOLT_METHODS(Managers::MapCanvas, SwitchToLarge, SwitchToSmall)

namespace Managers {
void MapCanvas::Awake() { instance = this; }

void MapCanvas::Start() {
    Gameplay::PlayerManager* player = GameManager::instance ? GameManager::instance->GetCurrentPlayer() : nullptr;
    // Offline, a camera already set in the scene data is kept; online, the current avatar's camera
    // replaces it.
    if (!MultiPlayerManager::instance) {
        // The map canvas is a prefab of its own and cannot name the avatar's minimap camera.
        if (!minimapCamTransform && player) minimapCamTransform = player->mapCam;
        return;
    }
    engine::Debug::Log("Setting Online Player Up");
    if (player) SetupOnlinePlayer(player->mapIndicator.Get(), player->mapCam.Get());
}

void MapCanvas::AddIndicator(engine::Transform& indicator) {
    guiIndicators.push_back({&indicator.gameObject(), indicator.position(), indicator.localPosition()});
}

void MapCanvas::SetupOnlinePlayer(engine::GameObject* indicator, engine::GameObject* cam) {
    onlinePlayerIndicator = indicator;
    if (indicator) onlinePlayerIndicatorHeight = indicator->transform().localPosition().y;
    minimapCamTransform = cam;
}

float MapCanvas::FlatDistanceFromCam(const engine::Vector3& v) const {
    // With no camera the distance is 0, which counts as near, so AdjustPosition does not reach for
    // a missing camera as long as maxDistance is not negative.
    return minimapCamTransform ? engine::Vector3::Distance(FlatPosition(v), FlatPosition(minimapCamTransform->transform())) : 0;
}

void MapCanvas::AdjustPosition(GUI_Indicator& indicator, const engine::Vector3& position) {
    engine::Transform& marker = indicator.indicatorTransform->transform();
    if (FlatDistanceFromCam(position) > maxDistance) {
        const engine::Vector3 cam = FlatPosition(minimapCamTransform->transform());
        // With the camera at x = 0, a marker at x = 5 and maxDistance 1, the direction is (1, 0,
        // 0) and the marker is drawn at x = 1.01. Its height is kept from the recorded position.
        engine::Vector3 rim = cam + (FlatPosition(position) - cam).Normalized() * (maxDistance + kRimOffset);
        rim.y = position.y;
        marker.SetPosition(rim);
    } else if (engine::Vector3::Distance(marker.localPosition(), indicator.origLocalPosition) > kSettleDistance) {
        marker.SetLocalPosition(indicator.origLocalPosition);
    }
}

void MapCanvas::Update() {
    if (!minimapCamTransform || isLarge) return;
    // The recorded position is measured, not the marker's present one; a marker already on the rim
    // would otherwise be judged by its rim place.
    for (GUI_Indicator& indicator : guiIndicators)
        if (indicator.indicatorTransform) AdjustPosition(indicator, indicator.origPosition);
}

void MapCanvas::SwitchMap(bool toLarge) {
    isLarge = toLarge;
    if (!toLarge) return;
    // Update does nothing while the map is large, so clamped markers must be put back here or they
    // would stay on the rim. Shrinking needs no such step, as the next Update clamps them again.
    for (GUI_Indicator& indicator : guiIndicators)
        if (indicator.indicatorTransform) indicator.indicatorTransform->transform().SetLocalPosition(indicator.origLocalPosition);
    if (onlinePlayerIndicator) onlinePlayerIndicator->transform().SetLocalPosition({0, onlinePlayerIndicatorHeight, 0});
}

}  // namespace Managers
