/*
 * Ties an object to its components, its place in the hierarchy and its active state. A change of
 * the own flag or of the parent runs PropagateActive, which works from the parent's result down
 * the subtree and reports changes to the world.
 */
#include "engine/runtime/GameObject.h"

#include "engine/runtime/World.h"

namespace engine {

GameObject::GameObject(World& world, Scene& scene, std::string objectName)
    : name(std::move(objectName)), world_(&world), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() {
    // Children are owned by the scene, not by their parent: unhook them so none points here.
    for (Transform* child : transform_.children_) child->parent_ = nullptr;
    transform_.DetachFromParent();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    PropagateActive();
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component, TickFlags ticks, std::string typeName) {
    Component* raw = component.get();
    // The owner, name and list entry are set before the hooks run, so OnAttached can already use
    // gameObject() and find its siblings.
    raw->gameObject_ = this;
    raw->typeName_ = std::move(typeName);
    components_.push_back(std::move(component));
    raw->OnAttached();
    world_->ComponentAttached(*raw, ticks);
    return raw;
}

void GameObject::OnHierarchyChanged(bool) { PropagateActive(); }

void GameObject::PropagateActive() {
    Transform* parent = transform_.parent();
    // The parent's flag must be current, hence parents before children. A child under an inactive
    // parent turns inactive but keeps activeSelf_, so it returns with the parent.
    bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    bool changed = now != activeInHierarchy_;
    activeInHierarchy_ = now;
    if (changed) world_->ActiveChanged(*this, now);
    auto children = transform_.children();  // a callback may reparent
    for (Transform* child : children) child->gameObject().PropagateActive();
}

void GameObject::SetScene(Scene* scene) { scene_ = scene; }

}  // namespace engine
