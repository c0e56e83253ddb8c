#pragma once
// A networked object of a room: created from a named template by its owner, who alone streams its state; destroyed when the owner leaves.
#include <cstdint>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct NetworkObject {
    std::uint32_t viewId = 0;
    std::uint32_t owner = 0;  // actor number of the creator
    std::string prefab;
    Vector3 position;
    Quaternion rotation;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.U32(m.viewId);
        w.U32(m.owner);
        w.Name(m.prefab);
        w.Position(m.position);
        w.Rotation(m.rotation);
    }
    friend bool operator==(const NetworkObject&, const NetworkObject&) = default;
};

}  // namespace engine
