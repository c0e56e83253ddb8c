#pragma once
// A named object of a scene with a tag, an active flag, a transform and its components.
// Objects are owned by their scene (Scene.h); code creates them through the world
// (World::CreateGameObject, Instantiate) and ends them with World::Destroy.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/ComponentCast.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Transform.h"

namespace engine {

class Scene;
class World;

// What a component needs from the frame loop, decided where its type is known.
struct TickFlags {
    bool update = false;
    bool fixedUpdate = false;
    bool lateUpdate = false;
};

class GameObject : public Object {
public:
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    World& world() const { return *world_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component), TicksOf<T>(), "");
        return raw;
    }
    // Attaches a component made elsewhere (the component registry of scene files).
    Component* AttachComponent(std::unique_ptr<Component> component, TickFlags ticks, std::string typeName);

    template <typename T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast::To<T>(c.get())) return t;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast::To<T>(c.get())) out.push_back(t);
        return out;
    }
    // Searches this object and its descendants depth first.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy_)
            if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T> T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <typename T>
    static TickFlags TicksOf() {
        if constexpr (std::is_base_of_v<Behaviour, T>)
            return {BehaviourTicks<T>::update, BehaviourTicks<T>::fixedUpdate, BehaviourTicks<T>::lateUpdate};
        else
            return {};
    }

private:
    friend class World;
    friend class Scene;
    friend class Transform;
    GameObject(World& world, Scene& scene, std::string name);

    template <typename T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (includeInactive || activeInHierarchy_)
            for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children()) child->gameObject().CollectInChildren<T>(out, includeInactive);
    }
    // Recomputes activeInHierarchy for this subtree and tells components that changed.
    void OnHierarchyChanged(bool wasActive);
    void PropagateActive();
    void SetScene(Scene* scene);

    World* world_;
    Scene* scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

template <typename T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }

}  // namespace engine
