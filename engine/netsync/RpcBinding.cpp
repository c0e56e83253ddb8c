/*
 * Formats argument types, or typed values, as bracketed comma-separated lists, so that
 * RpcBinding's mismatch log can show what a handler takes beside what arrived; no arguments give
 * "()".
 */
#include "engine/netsync/RpcBinding.h"

namespace engine {

std::string RpcBinding::Describe(const std::vector<NetValueType>& types) {
    std::vector<std::string> names;
    for (NetValueType type : types) names.emplace_back(NetValueTypeName(type));
    return fmt::format("({})", fmt::join(names, ", "));
}

std::string RpcBinding::Describe(const std::vector<NetValue>& values) {
    std::vector<std::string> texts;
    for (const NetValue& value : values) texts.push_back(fmt::format("{} {}", NetValueTypeName(value.Type()), value.ToString()));
    return fmt::format("({})", fmt::join(texts, ", "));
}

}  // namespace engine
