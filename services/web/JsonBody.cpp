/*
 * Parses a body into a JSON object it owns and reads typed fields from it, reporting failure as a
 * false or empty result with a message in error. The string readers for the body call the static
 * ones, so fields of array elements get the same checks and messages.
 */
#include "services/web/JsonBody.h"

namespace web {
namespace {

std::string Quoted(const char* name) { return std::string("Field \"") + name + "\""; }

}  // namespace

std::optional<JsonBody> JsonBody::Parse(const std::string& text, std::string& error) {
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Bad syntax gives a discarded value instead of an exception; it is tested first because it is
    // not an object either and would get the wrong message.
    if (json.is_discarded()) {
        error = "Body is not valid JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "Body must be a JSON object";
        return std::nullopt;
    }
    return JsonBody(std::move(json));
}

bool JsonBody::RequiredString(const Json& object, const char* name, std::string& out, std::string& error) {
    auto found = object.find(name);
    if (found == object.end()) {
        error = Quoted(name) + " is missing";
        return false;
    }
    if (!found->is_string()) {
        error = Quoted(name) + " must be a string";
        return false;
    }
    out = found->get<std::string>();
    return true;
}

bool JsonBody::OptionalString(const Json& object, const char* name, std::string& out, std::string& error) {
    auto found = object.find(name);
    if (found == object.end() || found->is_null()) {
        // Cleared so that a value left in out by the caller does not pass for the field's.
        out.clear();
        return true;
    }
    if (!found->is_string()) {
        error = Quoted(name) + " must be a string";
        return false;
    }
    out = found->get<std::string>();
    return true;
}

bool JsonBody::RequiredString(const char* name, std::string& out, std::string& error) const {
    return RequiredString(json_, name, out, error);
}

bool JsonBody::OptionalString(const char* name, std::string& out, std::string& error) const {
    return OptionalString(json_, name, out, error);
}

bool JsonBody::RequiredArray(const char* name, const Json*& out, std::string& error) const {
    auto found = json_.find(name);
    if (found == json_.end()) {
        error = Quoted(name) + " is missing";
        return false;
    }
    if (!found->is_array()) {
        error = Quoted(name) + " must be an array";
        return false;
    }
    // Points into json_, so it must not be used once this JsonBody is gone.
    out = &*found;
    return true;
}

}  // namespace web
