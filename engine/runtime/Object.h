#pragma once
// Base of everything the world owns (game objects and components).
//
// Every object carries a liveness token shared with the Ref<T> handles that point at it. The
// world clears the token when it really destroys the object (at the end of the frame in which
// Destroy was asked), so a handle kept by game code turns null instead of dangling.
#include <cstdint>
#include <memory>

namespace engine {

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t InstanceId() const { return id_; }
    // False once Destroy has been asked for this object (it still exists until the end of the frame).
    bool IsPendingDestroy() const { return pendingDestroy_; }
    const std::shared_ptr<Object*>& Token() const { return token_; }

protected:
    Object();

private:
    friend class World;
    friend class GameObject;
    void MarkDestroyed() { *token_ = nullptr; }

    std::shared_ptr<Object*> token_;
    uint64_t id_;
    bool pendingDestroy_ = false;
};

}  // namespace engine
