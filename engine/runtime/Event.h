#pragma once
// A multicast event whose listeners carry an owner identity, so that a component adds its
// listener in OnEnable and removes exactly its own in OnDisable:
//
//   QuestsManager::onQuestCompleted.AddListener(this, [this](QuestID id) { Refresh(id); });
//   QuestsManager::onQuestCompleted.RemoveListener(this);
//
// Listeners may add or remove listeners (their own or others') while the event is raised: a
// listener removed during a raise is not called afterwards, one added is called from the next raise.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(const void* owner, Listener listener) {
        listeners_.push_back({owner, std::move(listener), nextSerial_++, true});
    }
    // Removes every listener of the owner.
    void RemoveListener(const void* owner) {
        for (auto& e : listeners_)
            if (e.owner == owner) e.live = false;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : listeners_) e.live = false;
        Compact();
    }
    bool HasListener(const void* owner) const {
        return std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.live && e.owner == owner; });
    }
    int ListenerCount() const {
        return int(std::count_if(listeners_.begin(), listeners_.end(), [](const Entry& e) { return e.live; }));
    }

    void Invoke(Args... args) {
        ++raising_;
        const uint64_t last = nextSerial_;
        // Index loop: listeners added during the raise append to the vector.
        for (size_t i = 0; i < listeners_.size(); ++i) {
            if (!listeners_[i].live || listeners_[i].serial >= last) continue;
            Listener call = listeners_[i].call;  // the listener may remove itself while running
            call(args...);
        }
        --raising_;
        Compact();
    }

private:
    struct Entry {
        const void* owner;
        Listener call;
        uint64_t serial;
        bool live;
    };
    void Compact() {
        if (raising_ > 0) return;
        listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [](const Entry& e) { return !e.live; }),
                         listeners_.end());
    }

    std::vector<Entry> listeners_;
    uint64_t nextSerial_ = 0;
    int raising_ = 0;
};

}  // namespace engine
