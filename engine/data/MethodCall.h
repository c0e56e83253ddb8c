#pragma once
// One authored call of a Callbacks list: a method of a component called by name. The list keeps
// the call object itself, so that the data layer can write the list back (clones, saved scenes).
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace engine {

struct MethodCall {
    using Invoke = void (*)(Component&);

    Ref<Component> target;
    std::string componentType;  // as the file names it
    std::string method;
    Invoke invoke = nullptr;

    // Does nothing once the target component has been destroyed.
    void operator()() const {
        if (Component* component = target.Get()) invoke(*component);
    }
};

}  // namespace engine
