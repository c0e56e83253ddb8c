/*
 * Holds the non-template parts of the codecs: reading the number members of the math types, and
 * writing and reading lists of authored calls. A call is written as its target's reference plus
 * two names. It is read back in two passes: the first checks each entry's form and looks up its
 * object, the second binds the names through ComponentRegistry. An array replaces the old calls
 * only after both.
 */
#include "engine/data/JsonCodec.h"

#include <array>

#include "engine/data/ComponentRegistry.h"

namespace engine {
namespace json_detail {

const ObjectScope& ScopeOf(const ObjectScope* scope) {
    // A default ObjectScope stands for the world, for reads and writes that were given no scope.
    static const ObjectScope world;
    return scope ? *scope : world;
}

bool ReadFloats(const Json& json, std::initializer_list<std::pair<const char*, float*>> members, ReadContext& ctx) {
    if (!json.is_object()) return ctx.Fail("an object", json);
    ctx.WarnUnknownKeys(json, [&](auto&& visit) {
        for (const auto& member : members) visit(member.first, *member.second);
    });
    // Values gather here and are copied out only once all have been read, so one wrong member
    // leaves every target as it was. A missing member keeps its value: {"y":2} over x 1, y 5 gives
    // 1 and 2. The array has room for four members, so no longer list may be passed.
    std::array<float, 4> read{};
    size_t i = 0;
    for (const auto& [key, target] : members) {
        read[i] = *target;
        if (const Json* value = ctx.Member(json, key))
            if (!ctx.At(key, [&] { return JsonCodec<float>::Read(*value, read[i], ctx); })) return false;
        ++i;
    }
    i = 0;
    for (const auto& member : members) *member.second = read[i++];
    return true;
}

}  // namespace json_detail

namespace {

// An authored call as written: the object it targets, the component type and the method.
struct CallEntry {
    Object* target = nullptr;
    std::string component;
    std::string method;
};

bool ReadCallEntry(const Json& json, CallEntry& entry, ReadContext& ctx) {
    const Json* component = ctx.Member(json, "component");
    const Json* method = ctx.Member(json, "method");
    if (!json.is_object() || !component || !component->is_string() || !method || !method->is_string())
        return ctx.Fail("a call {\"object\":\"path\",\"component\":\"Type\",\"method\":\"Name\"}", json);
    if (!json_detail::ScopeOf(ctx.scope()).Read(json, ctx, entry.target)) return false;
    entry.component = component->get<std::string>();
    entry.method = method->get<std::string>();
    return true;
}

}  // namespace

Json JsonCodec<Callbacks>::Write(const Callbacks& callbacks, const WriteContext& ctx) {
    Json out = Json::array();
    for (const Callbacks::Call& call : callbacks.PersistentCalls()) {
        const MethodCall* method = call.target<MethodCall>();
        if (!method) continue;  // added by code: not part of the authored list
        Json entry = json_detail::ScopeOf(ctx.scope).Write(method->target.Get());
        if (entry.is_null()) continue;  // the target is gone or cannot be named from here
        entry["component"] = method->componentType;
        entry["method"] = method->method;
        out.push_back(std::move(entry));
    }
    return out;
}

bool JsonCodec<Callbacks>::Read(const Json& json, Callbacks& out, ReadContext& ctx) {
    if (json.is_null()) {
        out.ClearPersistent();
        return true;
    }
    if (!json.is_array()) return ctx.Fail("an array of calls", json);
    std::vector<CallEntry> entries(json.size());
    // One malformed entry fails the whole list here, while out is still untouched.
    for (size_t i = 0; i < json.size(); ++i)
        if (!ctx.At(i, [&] { return ReadCallEntry(json[i], entries[i], ctx); })) return false;

    // The list is well formed; calls whose target cannot be found are left out with a warning.
    std::vector<MethodCall> calls;
    for (size_t i = 0; i < entries.size(); ++i) {
        // A path that led to a component stands for the object it sits on.
        GameObject* target = json_detail::ReferenceAs<GameObject>(entries[i].target);
        if (!target) continue;  // ObjectScope::Read has warned about the path
        std::string problem;
        // A name that does not bind costs only its own call: of three entries with one bad, two
        // are added.
        if (auto call = ComponentRegistry::Bind(*target, entries[i].component, entries[i].method, &problem))
            calls.push_back(std::move(*call));
        else
            ctx.At(i, [&] {
                ctx.Warn(problem);
                return true;
            });
    }
    out.ClearPersistent();
    for (MethodCall& call : calls) out.AddPersistent(std::move(call));
    return true;
}

}  // namespace engine
