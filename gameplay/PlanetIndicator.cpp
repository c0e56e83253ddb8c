/*
 * Pushes one stored status into up to four optional UI parts. SetStatus stores the value and
 * redraws at once, and UpdateUI reads nothing but that stored value, so calling it again gives the
 * same picture.
 */
#include "gameplay/PlanetIndicator.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "localization/LocalizationManager.h"

MARVOLT_COMPONENT(Gameplay::PlanetIndicator)

namespace Gameplay {
namespace {

using Managers::PlanetStatus;

const char* TextKeyOf(PlanetStatus status) {
    switch (status) {
        case PlanetStatus::Progressing: return "station_status_progressing";
        case PlanetStatus::Healthy: return "station_status_complete";
        case PlanetStatus::Broken: return "station_status_broken";
        // Unavailable leaves the switch and shares the fallback key below with values outside the
        // enum.
        case PlanetStatus::Unavailable: break;
    }
    return "station_status_missing";
}

}  // namespace

void PlanetIndicator::SetStatus(PlanetStatus newStatus) {
    status = newStatus;
    UpdateUI();
}

void PlanetIndicator::UpdateUI() {
    if (statusImage) {
        const bool shown = status != PlanetStatus::Unavailable;
        // For Unavailable the sprite keeps its last icon, because its object is switched off here.
        statusImage->gameObject().SetActive(shown);
        if (status == PlanetStatus::Progressing) statusImage->sprite = progressingIcon;
        if (status == PlanetStatus::Healthy) statusImage->sprite = healthyIcon;
        if (status == PlanetStatus::Broken) statusImage->sprite = brokenIcon;
    }
    const engine::Color tint{1, 1, 1, status == PlanetStatus::Unavailable ? 0.4f : 1.0f};
    if (circleImage) circleImage->color = tint;
    if (iconImage) iconImage->color = tint;
    if (statusText) {
        const char* key = TextKeyOf(status);
        auto* texts = Managers::LocalizationManager::instance.Get();
        // Without a localization manager the text is cleared, so the previous status does not stay
        // on screen.
        statusText->text = texts ? texts->GetLocalizedTextValue(key, "") : std::string();
    }
}

}  // namespace Gameplay
