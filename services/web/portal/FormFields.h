#pragma once
// The fields of a submitted HTML form (application/x-www-form-urlencoded).
#include <map>
#include <string>
#include <string_view>

namespace web {

class FormFields {
public:
    explicit FormFields(std::string_view body);

    // The field's first value; empty when it was not sent.
    const std::string& Get(std::string_view name) const;

private:
    static std::string Decode(std::string_view text);

    std::map<std::string, std::string, std::less<>> fields_;
};

}  // namespace web
