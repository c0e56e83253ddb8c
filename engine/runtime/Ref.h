#pragma once
// A weak handle to a world object. It reads as null once the object has been destroyed, so that
// "a manager whose object has been destroyed counts as none" needs no bookkeeping in game code.
//
//   Ref<GameManager> manager = someManager;
//   if (manager) manager->DoSomething();
//   manager.IsDestroyed();   // true: it pointed at something that is gone now
#include <memory>
#include <type_traits>

#include "engine/log/Assert.h"
#include "engine/runtime/Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) token_ = static_cast<const Object*>(object)->Token();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {
        if (!other.Get()) token_ = other.RawToken();
    }

    T* Get() const { return token_ && *token_ ? static_cast<T*>(*token_) : nullptr; }
    // Dereferencing a null handle is a fault of the calling code (check it first): an assertion.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Set to an object at some point, whether or not that object still lives.
    bool IsSet() const { return token_ != nullptr; }
    // Set to an object that has been destroyed since.
    bool IsDestroyed() const { return token_ && !*token_; }
    void Reset() { token_.reset(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    const std::shared_ptr<Object*>& RawToken() const { return token_; }

private:
    T* Checked() const {
        T* object = Get();
        MARVOLT_ASSERT(object, "a Ref is dereferenced while it is null or its object is destroyed");
        return object;
    }

    std::shared_ptr<Object*> token_;
};

}  // namespace engine
