#pragma once
// An authored list of calls without arguments (a button's onClick, a window's afterHide).
// Scene files fill the persistent part (target object, component type, method name), resolved
// into calls when the scene loads; code adds runtime listeners. Invoke calls the persistent
// calls first, then the runtime ones, each in the order they were added.
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"

namespace engine {

class Callbacks {
public:
    using Call = std::function<void()>;

    void AddListener(Call call) { runtime_.push_back(std::move(call)); }
    void AddPersistent(Call call) { persistent_.push_back(std::move(call)); }
    void RemoveAllListeners() { runtime_.clear(); }
    void ClearPersistent() { persistent_.clear(); }
    // The authored calls, for the data layer to write the list back (clones, saved scenes).
    const std::vector<Call>& PersistentCalls() const { return persistent_; }
    size_t Count() const { return persistent_.size() + runtime_.size(); }
    bool Empty() const { return Count() == 0; }

    void Invoke() const {
        // Copies: a call may change this list (a window re-arming its own afterHide).
        auto persistent = persistent_;
        auto runtime = runtime_;
        for (auto& c : persistent) c();
        for (auto& c : runtime) c();
    }

private:
    std::vector<Call> persistent_;
    std::vector<Call> runtime_;
};

}  // namespace engine
