/*
 * Builds the world box from half extents: a size of 2 at scale 3 gives 3 on either side.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Transform.h"

namespace engine {

WorldShape BoxCollider::Shape() const {
    const Transform& t = transform();
    return WorldShape::Box(t.TransformPoint(center), t.rotation(), Vector3::Scale(size, t.lossyScale()) * 0.5f);
}

MARVOLT_COMPONENT(BoxCollider)

}  // namespace engine
