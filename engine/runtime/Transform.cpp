/*
 * Stores each pose relative to the parent and works out world values on demand by walking up the
 * parent chain, so moving a parent needs no update of its children. The world setters convert back
 * through the inverse of the parent. Parent and child links are changed together, and no change
 * may form a cycle.
 */
#include "engine/runtime/Transform.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {
Vector3 Scale(const Vector3& a, const Vector3& b) { return Vector3(a.x * b.x, a.y * b.y, a.z * b.z); }
// A zero scale has no inverse, so that axis gives 0 instead of infinity or NaN: 6 over scale 2
// gives 3, over scale 0 gives 0.
Vector3 Unscale(const Vector3& a, const Vector3& s) {
    auto div = [](float v, float d) { return d == 0 ? 0.0f : v / d; };
    return Vector3(div(a.x, s.x), div(a.y, s.y), div(a.z, s.z));
}
}  // namespace

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

Vector3 Transform::lossyScale() const { return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_; }

void Transform::SetPosition(const Vector3& worldPosition) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

void Transform::SetRotation(const Quaternion& worldRotation) {
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRotation : worldRotation;
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }

// Scales, then rotates, then moves; InverseTransformPoint undoes these in reverse order. Local (1,
// 0, 0) with scale 2, no rotation and position (5, 0, 0) gives (7, 0, 0).
Vector3 Transform::TransformPoint(const Vector3& local) const { return position() + rotation() * Scale(lossyScale(), local); }

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Unscale(Quaternion::Inverse(rotation()) * (world - position()), lossyScale());
}

void Transform::LookAt(const Vector3& worldTarget) {
    Vector3 dir = worldTarget - position();
    // A target at the transform's own position gives no direction, so the rotation stays.
    if (dir.x == 0 && dir.y == 0 && dir.z == 0) return;
    SetRotation(Quaternion::LookRotation(dir, Vector3(0, 1, 0)));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;  // would make a cycle
    // The world pose and active state depend on the old parent, so they are read before the link
    // changes.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    bool wasActive = owner_->activeInHierarchy();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        // A scene owns whole trees, so that unloading it leaves no object under a kept one.
        if (Scene* scene = parent_->owner_->scene(); scene && scene != owner_->scene())
            owner_->world().MoveToScene(*owner_, *scene);
    }
    // The setters convert through the new parent, so parent_ must be set by now. Scale is not
    // compensated: localScale_ stays, and lossyScale follows the new parent.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    owner_->OnHierarchyChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[size_t(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        // Each pass matches one name among direct children: "A/B" finds A, then leaves "B".
        // Without a slash, substr takes all that remains.
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->gameObject().name == name) {
                next = c;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves this transform and counts as not found.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->gameObject().name == name) return c;
        if (Transform* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The range is taken after removal, so the index is the final position: with A, B, C, moving A
    // to 2 gives B, C, A, and 9 is clamped to 2.
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(int(parent_->children_.size()));
}

}  // namespace engine
