#pragma once
// Create a networked object on every other client. The view id must be one of the sender's own (actor * 1000 + 1..999).
#include <cstdint>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/net/RoomMessageType.h"

namespace engine {

struct InstantiateObject {
    static constexpr RoomMessageType kType = RoomMessageType::InstantiateObject;
    std::uint32_t viewId = 0;
    std::string prefab;
    Vector3 position;
    Quaternion rotation;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.U32(m.viewId);
        w.Name(m.prefab);
        w.Position(m.position);
        w.Rotation(m.rotation);
    }
    friend bool operator==(const InstantiateObject&, const InstantiateObject&) = default;
};

}  // namespace engine
