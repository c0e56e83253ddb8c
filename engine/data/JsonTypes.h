#pragma once
// The JSON value type of the data layer and the options of reading. Include Json.h to convert.
#include <nlohmann/json.hpp>

namespace engine {

// Objects keep their keys in insertion order, so that records are written in declaration order.
using Json = nlohmann::ordered_json;

struct ReadOptions {
    // Keys match without regard to case (an exact match wins over a case-folded one).
    bool caseInsensitiveKeys = false;
    // A field whose value has the wrong type makes the whole read fail. Without it the field
    // keeps the value it had (its default) and the other fields are read; the read succeeds.
    bool strict = false;
    // Authored data (scene, prefab and asset files) rather than a save or a service answer: a
    // key that names no field is reported, and so is an asset reference (AssetRef.h), which the
    // loader then looks up once every asset is known. Wrong values are reported either way.
    bool authored = false;
};

}  // namespace engine
