#pragma once
// One robot the player can choose (authored). The game reads Name, body (the prefab of the
// body the avatar wears), pickCameraPosition (where the picker's preview camera stands) and
// the two paint materials; the others are authoring data. Our renderer paints flat colours, so
// a paint material is its colour: the parts of the body that take the primary or the secondary
// paint (Renderable::paintSlot) are drawn in it.
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Inventory {

struct RobotSO : engine::Asset {
    int ID = 0;
    std::string Name;
    std::string Icon;
    int Energy = 0;
    int Strength = 0;
    int Cost = 0;
    std::string body;
    std::vector<std::string> Textures;
    engine::Vector3 pickCameraPosition;
    engine::Color primaryMat = engine::Color::white;
    engine::Color secondaryMat = engine::Color::white;

    MARVOLT_FIELDS_WITH_BASE(RobotSO, engine::Asset, ID, Name, Icon, Energy, Strength, Cost, body, Textures, pickCameraPosition,
                             primaryMat, secondaryMat)
};

}  // namespace Inventory
