#pragma once
// What one pass of the room service took off the network, in arrival order, before it is
// handled. It holds at most `maxSheddable` sheddable items (state updates, whose newer copy
// makes the older worthless): one more drops the oldest of them. Everything else (requests,
// remote calls, connections and disconnections) is always kept, so an overloaded server
// loses stale positions, never a remote call or a player.
#include <cstddef>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace rooms {

template <typename Item>
class SheddingQueue {
public:
    // `discard` is given every item that is shed, to free what it holds.
    explicit SheddingQueue(std::size_t maxSheddable, std::function<void(Item&)> discard = {})
        : maxSheddable_(maxSheddable), discard_(std::move(discard)) {}

    void Push(Item item, bool sheddable) {
        entries_.push_back(Entry{std::move(item), false});
        if (!sheddable) return;
        sheddable_.push_back(entries_.size() - 1);
        if (sheddable_.size() <= maxSheddable_) return;
        Entry& oldest = entries_[sheddable_.front()];
        sheddable_.pop_front();
        oldest.shed = true;
        if (discard_) discard_(oldest.item);
        ++shedTotal_;
    }

    // Hands every kept item to `handle`, oldest first, and empties the queue.
    template <typename Handle>
    void TakeAll(Handle&& handle) {
        for (Entry& entry : entries_) {
            if (!entry.shed) handle(entry.item);
        }
        entries_.clear();
        sheddable_.clear();
    }

    // Items shed since the queue was made.
    std::size_t ShedTotal() const { return shedTotal_; }

private:
    struct Entry {
        Item item;
        bool shed;
    };

    std::size_t maxSheddable_;
    std::function<void(Item&)> discard_;
    std::vector<Entry> entries_;
    std::deque<std::size_t> sheddable_;  // positions in entries_ of the sheddable items still kept
    std::size_t shedTotal_ = 0;
};

}  // namespace rooms
