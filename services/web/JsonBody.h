#pragma once
// Reads a request body that must be one JSON object and checks its fields' types. Every failure
// comes back as a text that tells the caller what to fix ("Field \"email\" must be a string").
// Keys are matched exactly; keys the service does not know are ignored.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace web {

class JsonBody {
public:
    using Json = nlohmann::ordered_json;

    // None with error set when the text is not a JSON object.
    static std::optional<JsonBody> Parse(const std::string& text, std::string& error);

    // A string that must be present.
    bool RequiredString(const char* name, std::string& out, std::string& error) const;
    // A string that may be missing or null (read as "").
    bool OptionalString(const char* name, std::string& out, std::string& error) const;
    // An array that must be present; out points into the body.
    bool RequiredArray(const char* name, const Json*& out, std::string& error) const;

    // Reads fields of one element of an array the same way.
    static bool RequiredString(const Json& object, const char* name, std::string& out, std::string& error);
    static bool OptionalString(const Json& object, const char* name, std::string& out, std::string& error);

    const Json& Value() const { return json_; }

private:
    explicit JsonBody(Json json) : json_(std::move(json)) {}
    Json json_;
};

}  // namespace web
