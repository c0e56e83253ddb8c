/*
 * Resolves the stored colour texts to colours, with a default for an empty or unreadable one. The
 * JSON getters write out the resolved colour instead of passing the stored text on, so the default
 * comes out as JSON too.
 */
#include "core/GameData.h"

#include "engine/data/Json.h"
#include "engine/log/Debug.h"

namespace Managers {
namespace {

engine::Color StoredOrDefault(const std::string& stored, engine::Color fallback) {
    if (stored.empty()) return fallback;
    engine::Color color = fallback;
    std::string error;
    if (!engine::FromJsonText(stored, color, &error, {.strict = true})) {
        engine::Debug::LogWarningf("The stored robot colour \"{}\" is not a colour ({}); using the default", stored, error);
        // Returns the fallback, not color, so nothing a failed parse may have written gets out.
        return fallback;
    }
    return color;
}

}  // namespace

engine::Color GameData::GETPrimaryColor() const { return StoredOrDefault(selectedRobotPrimaryColor, kDefaultPrimaryColor); }

engine::Color GameData::GETSecondaryColor() const {
    return StoredOrDefault(selectedRobotSecondaryColor, kDefaultSecondaryColor);
}

std::string GameData::GetPrimaryColorJson() const { return engine::ToJsonText(GETPrimaryColor()); }

std::string GameData::GetSecondaryColorJson() const { return engine::ToJsonText(GETSecondaryColor()); }

}  // namespace Managers
