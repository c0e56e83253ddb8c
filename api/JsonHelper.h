#pragma once
// A list of records as the action log carries it: {"Items":["{...}","{...}"]}, each element's
// JSON object as one string of the array, in list order. Lists of pointers (components on
// screen) are written through the pointers; a null pointer is written as "null".
#include <string>
#include <type_traits>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/Reflect.h"

namespace Api {

class JsonHelper {
public:
    struct Wrapper {
        std::vector<std::string> Items;

        MARVOLT_FIELDS(Wrapper, Items)
    };

    template <typename T>
    static std::string ToJson(const std::vector<T>& list) {
        Wrapper wrapper;
        wrapper.Items.reserve(list.size());
        for (const auto& element : list) wrapper.Items.push_back(ElementText(element));
        return engine::ToJsonText(wrapper);
    }

private:
    template <typename T>
    static std::string ElementText(const T& element) {
        if constexpr (std::is_pointer_v<T>)
            return element ? engine::ToJsonText(*element) : std::string("null");
        else
            return engine::ToJsonText(element);
    }
};

}  // namespace Api
