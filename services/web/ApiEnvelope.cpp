/*
 * Builds the service's JSON answers. Head makes the four leading keys and Dump turns JSON into
 * text; Envelope adds a ready result before dumping, while the Ok that takes a writer dumps the
 * head first and splices the result into the text. Both ways must give the same layout, so a
 * change to the keys has to suit both.
 */
#include "services/web/ApiEnvelope.h"

namespace web {
namespace {

// The ordered JSON type keeps keys as inserted, so the order of these assignments is the order in
// the answer.
ApiEnvelope::Json Head(bool status, int code, const std::string& message, const std::vector<std::string>& errors) {
    ApiEnvelope::Json body;
    body["Status"] = status;
    body["code"] = code;
    body["Errors"] = errors;
    body["Message"] = message;
    return body;
}

// Writes compact text. Invalid UTF-8 is replaced by U+FFFD; the default handler would throw
// instead.
std::string Dump(const ApiEnvelope::Json& body) {
    return body.dump(-1, ' ', false, ApiEnvelope::Json::error_handler_t::replace);
}

WebResponse Envelope(int httpStatus, bool status, int code, const std::string& message,
                     const std::vector<std::string>& errors, ApiEnvelope::Json result) {
    ApiEnvelope::Json body = Head(status, code, message, errors);
    body["Result"] = std::move(result);
    return {httpStatus, Dump(body)};
}

}  // namespace

WebResponse ApiEnvelope::Ok(Json result, const std::string& message) {
    return Envelope(200, true, 200, message, {}, std::move(result));
}

WebResponse ApiEnvelope::Ok(const std::string& message, const std::function<void(std::string& body)>& writeResult) {
    std::string body = Dump(Head(true, 200, message, {}));
    // Relies on the dump being compact and ending in the brace:
    // {"Status":true,...,"Message":"Saved"} loses its last character, then gets the result and a
    // new brace. What writeResult appends must be exactly one valid JSON value, since nothing
    // checks it afterwards.
    body.pop_back();  // the closing brace: "Result" goes last
    body += ",\"Result\":";
    writeResult(body);
    body += '}';
    return {200, std::move(body)};
}

WebResponse ApiEnvelope::Refused(int code, const std::string& message, const std::string& error) {
    // The nullptr becomes a JSON null, so "Result" is present in refusals too.
    return Envelope(200, false, code, message, {error}, nullptr);
}

WebResponse ApiEnvelope::Error(int status, const std::string& error) {
    return Envelope(status, false, status, Reason(status), {error}, nullptr);
}

std::string ApiEnvelope::Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 409: return "Conflict";
        case 413: return "Payload Too Large";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Error";
    }
}

}  // namespace web
