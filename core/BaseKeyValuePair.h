#pragma once
// One key and its value, as authored lists of pairs hold them (a mission's required items and
// their counts).
#include <utility>

#include "engine/data/Reflect.h"

namespace Helpers {

template <typename K, typename V>
struct BaseKeyValuePair {
    K key{};
    V value{};

    BaseKeyValuePair() = default;
    BaseKeyValuePair(K k, V v) : key(std::move(k)), value(std::move(v)) {}

    MARVOLT_FIELDS(BaseKeyValuePair, key, value)
};

}  // namespace Helpers
