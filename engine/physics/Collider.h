#pragma once
// A physical shape of a game object: a trigger volume (isTrigger) that reports contacts, or a
// solid that rigid bodies and character controllers cannot pass through. Subclasses give the
// shape: BoxCollider, SphereCollider, CapsuleCollider (and CharacterController, a capsule).
//
// A collider takes part in physics while its object is active in the hierarchy and `enabled`
// is set; it joins its world's PhysicsWorld on its own. Trigger contacts are reported to the
// behaviours of both objects (Behaviour::OnTriggerEnter/Stay/Exit, see PhysicsWorld.h).
// The object's tag and layer (GameObject::tag, GameObject::layer) are what queries filter on.
#include <string>
#include <string_view>

#include "engine/data/Reflect.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/WorldShape.h"
#include "engine/runtime/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    bool enabled = true;
    bool isTrigger = false;
    Vector3 center;  // in the object's local space
    MARVOLT_FIELDS(Collider, enabled, isTrigger, center)

    // The shape as it stands in the world now (transform, scale and centre applied).
    virtual WorldShape Shape() const = 0;
    Bounds bounds() const { return Shape().bounds(); }
    // The body this collider moves with: the nearest Rigidbody on this object or a parent.
    Rigidbody* attachedRigidbody() const;
    // Joined to physics, enabled and on an active object: it is seen by contacts and queries.
    bool IsLive() const;

    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;
    const std::string& name() const;

protected:
    Collider() = default;
    void OnActiveChanged(bool active) override;
    void OnDetached() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr;
};

}  // namespace engine
