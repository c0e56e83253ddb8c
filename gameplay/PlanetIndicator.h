#pragma once
// One life system's entry in the planet overview of the HUD: a circle and an icon, a status
// picture and a status text, redrawn whenever the station status manager sets its status.
#include <string>

#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/PlanetStatus.h"

namespace Gameplay {

class PlanetIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::Image> circleImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> statusImage;
    Managers::PlanetStatus status = Managers::PlanetStatus::Unavailable;
    std::string progressingIcon;
    std::string healthyIcon;
    std::string brokenIcon;
    std::string unavailableIcon;
    engine::Ref<engine::Text> statusText;

    MARVOLT_FIELDS(PlanetIndicator, circleImage, iconImage, statusImage, status, progressingIcon, healthyIcon,
                   brokenIcon, unavailableIcon, statusText)

    void SetStatus(Managers::PlanetStatus newStatus);
    // Draws the status: the status picture (hidden when unavailable), the localized status text,
    // and the circle and icon white, or white at opacity 0.4 when unavailable.
    void UpdateUI();
};

}  // namespace Gameplay
