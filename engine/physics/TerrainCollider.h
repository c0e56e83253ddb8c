#pragma once
// Solid ground shaped as the terrain that the Renderable (kind terrain) of the same object draws,
// so that the robot stands on the hills it is shown on: CharacterController::Move lifts a
// character out of it like out of any solid. Its shape is read from that Renderable (size,
// centre, seed and the object's transform), so drawn and stood-on ground cannot drift apart.
// It is not a Collider: rigid bodies, triggers and queries do not see it, only characters do.
//
// Scene files name it "TerrainCollider" with the field enabled.
#include <optional>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Component.h"

namespace engine {

class World;

class TerrainCollider : public Component {
public:
    bool enabled = true;
    MARVOLT_FIELDS(TerrainCollider, enabled)

    ~TerrainCollider() override;

    // The world height of the ground under the point, if the point lies over this terrain.
    std::optional<float> GroundHeight(Vector3 point) const;
    // The highest ground under the point of the live terrains of a world.
    static std::optional<float> GroundUnder(const World& world, Vector3 point);

protected:
    void OnAttached() override;
    void OnDetached() override;

private:
    bool IsLive() const;
    void Unlist();
};

}  // namespace engine
