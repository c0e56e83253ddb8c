/*
 * Reads a mission's allowed flag area from the JSON of its area template, without creating any
 * object from it, and on Begin switches the HUD to placing and logs that area. The centre is the
 * template's own position, the size comes from its first child.
 */
#include "ui/hud/FlagPlacement.h"

#include "engine/data/Json.h"
#include "engine/data/Prefabs.h"
#include "engine/log/Debug.h"
#include "missions/QuestSO.h"
#include "ui/hud/CanvasManager.h"

namespace Managers {
namespace {

// A transform value of an object entry of a prefab file ("position", "scale"), or the fallback.
engine::Vector3 TransformValue(const engine::Json& entry, const char* key, engine::Vector3 fallback) {
    if (entry.is_object() && entry.contains("transform") && entry["transform"].contains(key))
        engine::FromJson(entry["transform"][key], fallback);
    return fallback;
}

}  // namespace

FlagPlacement::Area FlagPlacement::AreaOf(const Missions::QuestSO& quest) {
    // An empty questArea skips the load and ends in the same warning and empty area as a file that
    // cannot be read.
    const engine::Json* file = quest.questArea.empty() ? nullptr : engine::Prefabs::Load(quest.questArea);
    if (!file || !file->is_object()) {
        engine::Debug::LogWarningf("The area of {} cannot be read; the flag has nowhere to stand", quest.id);
        return {};
    }
    Area area;
    area.center = TransformValue(*file, "position", {});
    if (file->contains("children") && (*file)["children"].is_array() && !(*file)["children"].empty()) {
        // The child's y scale is dropped: {4, 1, 6} gives a range of {4, 6}. A child without a
        // scale counts as 1 by 1.
        const engine::Vector3 scale = TransformValue((*file)["children"][0], "scale", {1, 1, 1});
        area.range = {scale.x, scale.z};
    }
    return area;
}

void FlagPlacement::Begin(const Missions::QuestSO& quest) {
    if (CanvasManager::instance) CanvasManager::instance->PlaceObject(true);
    const Area area = AreaOf(quest);
    engine::Debug::Logf("Placing {} inside ({}, {}) wide {} deep {}", quest.id, area.center.x, area.center.z, area.range.x,
                        area.range.y);
}

}  // namespace Managers
