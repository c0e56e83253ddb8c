#pragma once
// An ordered list of key/value pairs that authored data can hold where a map cannot be edited:
// keys need not be unique and the order is the order of insertion (or of the asset data).
// Key equality is the key type's own ==; for item definitions held by pointer that is identity.
#include <algorithm>
#include <vector>

#include "core/BaseKeyValuePair.h"
#include "engine/data/Reflect.h"

namespace Helpers {

template <typename K, typename V>
class KeyValueList {
public:
    using Pair = BaseKeyValuePair<K, V>;

    std::vector<Pair> list;

    // Authored as {"list":[{"key":..,"value":..}, ...]}.
    MARVOLT_FIELDS(KeyValueList, list)

    bool IsEmpty() const { return list.empty(); }
    int Count() const { return static_cast<int>(list.size()); }

    void Add(K key, V value) { list.emplace_back(std::move(key), std::move(value)); }
    void Clear() { list.clear(); }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(list.size());
        for (const Pair& p : list) keys.push_back(p.key);
        return keys;
    }

    // Removes the very pair given (by address), and only when some pair carries its key: a copy
    // of a pair, or a pair of another list, removes nothing.
    void Remove(const Pair& removed) {
        if (!HasItem(removed.key)) return;
        auto it = std::find_if(list.begin(), list.end(), [&](const Pair& p) { return &p == &removed; });
        if (it != list.end()) list.erase(it);
    }

    // The caller keeps index inside 0 .. Count() - 1.
    Pair& GetIndex(int index) { return list.at(static_cast<size_t>(index)); }
    const Pair& GetIndex(int index) const { return list.at(static_cast<size_t>(index)); }

    // The first pair with the key, or null. The pointer is good until the list changes.
    const Pair* GetItem(const K& key) const {
        auto it = std::find_if(list.begin(), list.end(), [&](const Pair& p) { return p.key == key; });
        return it == list.end() ? nullptr : &*it;
    }
    bool HasItem(const K& key) const { return GetItem(key) != nullptr; }
};

}  // namespace Helpers
