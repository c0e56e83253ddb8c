/*
 * Turns text into a Json tree by running the parser's events into a tree builder, and a tree back
 * into text with nlohmann's dump.
 */
#include "engine/data/JsonText.h"

#include "engine/data/JsonSaxParser.h"
#include "engine/data/JsonTreeBuilder.h"

namespace engine {

bool JsonText::Parse(std::string_view text, Json& out, std::string* error) {
    // Built aside, so that a text that fails halfway leaves out as it was.
    Json root;
    JsonTreeBuilder tree(root, JsonTreeBuilder::RepeatedKeys::Merged);
    if (!JsonSaxParser::Parse(text, tree, error)) return false;
    out = std::move(root);
    return true;
}

std::string JsonText::Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string JsonText::DumpPretty(const Json& value) { return value.dump(2, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine
