#pragma once
// A part of a game object. Plain components hold data (a collider, a rectangle); behaviours
// (Behaviour.h) take part in the frame loop.
#include <string>

#include "engine/runtime/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    // The registered type name (the one scene files use); empty for unregistered types.
    const std::string& TypeName() const { return typeName_; }

    template <typename T> T* GetComponent() const;

protected:
    Component() = default;

    // Called by the owner when it becomes active or inactive in the hierarchy, after behaviours
    // have had their OnEnable/OnDisable. Plain components (colliders, UI) use it to join or leave
    // their subsystem.
    virtual void OnActiveChanged(bool active) {}
    // Called right after the component is attached (fields may still be loading from a file).
    virtual void OnAttached() {}
    // Called when the component is about to be removed for good.
    virtual void OnDetached() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    std::string typeName_;
};

}  // namespace engine
