#pragma once
// The save record: the player's progress that is not kept in the inventory files, the
// completed-mission file or the preference store. SaveLoad keeps the live one and writes it
// whole; its JSON keys are the fields below, in this order.
#include <string>
#include <vector>

#include "api/GetPlayerScoreResponse.h"
#include "core/CollectedItem.h"
#include "core/HPlayer.h"
#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Managers {

struct GameData {
    // The robot's colours when the player has chosen none: (94, 153, 231) and (170, 207, 231) out of 255.
    static constexpr engine::Color kDefaultPrimaryColor{0.3686275f, 0.6f, 0.9058824f, 1.0f};
    static constexpr engine::Color kDefaultSecondaryColor{0.6666667f, 0.8117647f, 0.9058824f, 1.0f};

    bool welcomed = false;
    engine::Vector3 flagLocation{0, 0, 0};
    engine::Vector3 greenhouseLocation{0, 0, 0};
    std::vector<Inventory::CollectedItem> collectedItems;
    std::vector<int> onlineDoneLevels;
    int selectedRobotIndex = 0;
    // The JSON text of a colour ({"r":..,"g":..,"b":..,"a":..}), or empty for the default.
    std::string selectedRobotPrimaryColor;
    std::string selectedRobotSecondaryColor;
    HPlayer player;
    bool playMusic = true;
    bool playSfx = true;
    bool viewedIntroVideo = false;
    bool viewedOutroVideo = false;
    Api::GetPlayerScoreResponse myScore;

    // The stored colour, or the default when none is stored (or the stored text is not a colour).
    engine::Color GETPrimaryColor() const;
    engine::Color GETSecondaryColor() const;
    // The JSON text of the colour that GETPrimaryColor / GETSecondaryColor give.
    std::string GetPrimaryColorJson() const;
    std::string GetSecondaryColorJson() const;

    bool operator==(const GameData&) const = default;

    MARVOLT_FIELDS(GameData, welcomed, flagLocation, greenhouseLocation, collectedItems, onlineDoneLevels,
                   selectedRobotIndex, selectedRobotPrimaryColor, selectedRobotSecondaryColor, player, playMusic,
                   playSfx, viewedIntroVideo, viewedOutroVideo, myScore)
};

}  // namespace Managers
