#pragma once
// A maximum search over a list by an integer projection.
#include <stdexcept>
#include <vector>

namespace Helpers {

class ListExt {
public:
    // The element with the largest projected value; among equal largest values the first in list
    // order. Asking on an empty list is an error of the caller (std::invalid_argument "Empty list").
    template <typename T, typename Projection>
    static const T& FindMaxItem(const std::vector<T>& list, Projection projection) {
        if (list.empty()) throw std::invalid_argument("Empty list");
        const T* best = &list.front();
        int bestValue = projection(*best);
        for (const T& element : list) {
            const int value = projection(element);
            if (value > bestValue) {
                best = &element;
                bestValue = value;
            }
        }
        return *best;
    }
};

}  // namespace Helpers
