#pragma once
// The JSON forms of records, from the one declaration of their fields (Reflect.h).
//
//   struct CollectedItem {
//       int collectableID = 0;
//       std::string completedAt;
//       MARVOLT_FIELDS(CollectedItem, collectableID, completedAt)
//   };
//   std::string text = engine::ToJsonText(item);      // {"collectableID":3,"completedAt":"6383"}
//   CollectedItem back;
//   std::string error;
//   if (!engine::FromJsonText(text, back, &error)) Debug::LogWarning("Error parsing loaded data: " + error);
//
// JsonCodec.h lists the form of every supported type. Reading:
// - missing keys keep the values already in the object (its defaults); unknown keys are ignored;
// - ReadOptions::caseInsensitiveKeys matches keys without regard to case;
// - a field whose value has the wrong type keeps its value and the other fields are read: the
//   read succeeds, and FromJsonText's *error names the skipped fields (empty if none). With
//   ReadOptions::strict such a read fails;
// - a value that is not the type's form at the top (an array where a record is expected) fails;
// - FromJsonText never throws, and leaves `out` unchanged when it returns false.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/data/JsonCodec.h"
#include "engine/data/JsonText.h"
#include "engine/data/JsonTextWriter.h"

namespace engine {

template <typename T>
Json ToJson(const T& value, const WriteContext& ctx = {}) {
    return JsonCodec<T>::Write(value, ctx);
}

// Reads in place with a caller's context (scene loading: references, error reports).
template <typename T>
bool FromJson(const Json& json, T& out, ReadContext& ctx) {
    return JsonCodec<T>::Read(json, out, ctx);
}

// Reads over `out`. Copyable types are read into a copy, so that a failed strict read leaves
// `out` unchanged; others (components) are read in place.
template <typename T>
bool FromJson(const Json& json, T& out, const ReadOptions& options = {}) {
    ReadContext ctx(options);
    if constexpr (std::is_copy_assignable_v<T>) {
        T copy = out;
        if (!JsonCodec<T>::Read(json, copy, ctx)) return false;
        out = std::move(copy);
        return true;
    } else {
        return JsonCodec<T>::Read(json, out, ctx);
    }
}

// Compact text: {"a":1,"b":"x"}, keys in declaration order. The same text as
// JsonText::Dump(ToJson(value)), written without the tree.
template <typename T>
std::string ToJsonText(const T& value) {
    JsonTextWriter text;
    json_detail::WriteValue(value, text, WriteContext{});
    return text.Take();
}

template <typename T>
bool FromJsonText(std::string_view text, T& out, std::string* error = nullptr, const ReadOptions& options = {}) {
    static_assert(std::is_copy_assignable_v<T>, "FromJsonText reads into a copy: the type must be copyable");
    try {
        {
            JsonEvents events;
            if (!events.Parse(text, error)) return false;
            // Most texts hold every value plainly in its field's form: they are read from the
            // events at once, and nothing is reported.
            ReadContext ctx(options);
            T copy = out;
            if (json_detail::ReadValue(events, copy, ctx) && ctx.ErrorCount() == 0) {
                if (error) error->clear();
                out = std::move(copy);
                return true;
            }
        }
        // The others (a wrong value, a key given twice or in another case) are read through the
        // tree, whose rules decide what is kept and what is reported. The text is parsed again
        // rather than the tree built from the events, which are freed first: a hostile text may
        // be large.
        Json json;
        if (!JsonText::Parse(text, json, error)) return false;  // out of memory
        ReadContext ctx(options);
        T copy = out;
        const bool read = JsonCodec<T>::Read(json, copy, ctx);
        if (error) *error = ctx.Describe();
        if (!read) return false;
        out = std::move(copy);
        return true;
    } catch (const std::exception& e) {  // out of memory
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace engine
