/*
 * Decides for each HTTP request who answers it and on which thread the work is done. Handle serves
 * the configuration document and hands portal paths on; what lies under the API prefix must carry
 * the key, then match a route, its method and a valid Device header. Ordinary endpoints then run
 * through runBlocking_, those that hash a password through runHashing_, which may refuse, and logs
 * are parsed on the spot and given to the log writer. Each path is built to call respond once,
 * either at once with an error or later from the job.
 */
#include "services/web/ServiceRouter.h"

#include <sodium.h>

#include <exception>
#include <memory>

#include "engine/data/Utf8.h"
#include "engine/log/Debug.h"
#include "services/web/ActionLogReader.h"
#include "services/web/ActionLogWriter.h"
#include "services/web/ApiEndpoints.h"
#include "services/web/ApiEnvelope.h"
#include "services/web/portal/PortalRouter.h"

namespace web {
namespace {

constexpr char kApiPrefix[] = "/api/";
constexpr std::size_t kMaxDeviceBytes = 256;

enum class Operation { Login, SignUp, Score, SaveJson, GetSave, DeleteAccount, Log, LogBulk };

// The path is kept without the API prefix and compared exactly, so "home/login/" with a final
// slash finds no route.
struct Route {
    const char* path;
    Operation operation;
    bool allowsGet;
    bool allowsPost;
};

// getSave is a GET in the game's client; POST is taken as well, as the other paths are POSTs.
const Route kRoutes[] = {
    {"home/login", Operation::Login, false, true},       {"home/signup", Operation::SignUp, false, true},
    {"home/score", Operation::Score, false, true},       {"home/saveJson", Operation::SaveJson, false, true},
    {"home/getSave", Operation::GetSave, true, true},    {"action/log", Operation::Log, false, true},
    {"action/logBulk", Operation::LogBulk, false, true}, {"home/deleteAccount", Operation::DeleteAccount, false, true},
};

const Route* FindRoute(const std::string& operation) {
    for (const Route& route : kRoutes)
        if (operation == route.path) return &route;
    return nullptr;
}

// Method names are compared as written, in capitals. A path that exists but fails here is answered
// with 405, not 404.
bool MethodAllowed(const Route& route, const std::string& method) {
    return (method == "GET" && route.allowsGet) || (method == "POST" && route.allowsPost);
}

// Runs an endpoint so that a failure still gives the client an answer. Callers send the returned
// response outside this try block, so an exception thrown while sending is not turned into a
// second response.
WebResponse Answer(const std::function<WebResponse()>& endpoint) {
    try {
        return endpoint();
    } catch (const std::exception& e) {
        // The cause goes to the operator's log only; the caller learns that it was not its fault.
        engine::Debug::LogErrorf("Request failed: {}", e.what());
        return ApiEnvelope::Error(500, "The service could not complete the request");
    }
}

// The Time header is optional here: a missing one and one that cannot be parsed both leave the
// caller without a time. HandleLogs is stricter and refuses either.
Caller CallerOf(const WebRequest& request, const std::string& device) {
    const std::string* time = request.Header("time");
    return {device, request.Address(), time ? ActionLogReader::ParseTime(*time) : std::nullopt};
}

WebResponse Stored(std::size_t count) {
    return ApiEnvelope::Ok(std::to_string(count), "Stored " + std::to_string(count) + " action(s)");
}

}  // namespace

ServiceRouter::ServiceRouter(std::string apiKey, std::string configDocument, ApiEndpoints& endpoints,
                             ActionLogWriter& logWriter, RunBlocking runBlocking, TryRunBlocking runHashing,
                             Handler portal)
    : apiKey_(std::move(apiKey)),
      configDocument_(std::move(configDocument)),
      endpoints_(endpoints),
      logWriter_(logWriter),
      runBlocking_(std::move(runBlocking)),
      runHashing_(std::move(runHashing)),
      portal_(std::move(portal)) {}

// The order of the tests matters. The configuration document and the portal come before the key
// check, so they are reached without an x-api-key header, while an unknown path under the API
// prefix gets 401 without the key and 404 only with it.
void ServiceRouter::Handle(const WebRequest& request, Respond respond) {
    if (request.path == "/marvolt.json") {
        if (request.method != "GET") return respond(ApiEnvelope::Error(405, "Use GET for /marvolt.json"));
        return respond(WebResponse{200, configDocument_});
    }
    // With no portal handler set, its paths fall through to the tests below like any other path.
    if (portal_ && PortalRouter::IsPortalPath(request.path)) return portal_(request, std::move(respond));
    if (request.path.rfind(kApiPrefix, 0) != 0) return respond(ApiEnvelope::Error(404, "Unknown path " + request.path));
    if (!KeyMatches(request)) return respond(ApiEnvelope::Error(401, "Missing or wrong x-api-key header"));
    // sizeof counts the ending zero, so 1 is taken off: "/api/" has 5 characters, and
    // "/api/home/login" becomes "home/login".
    HandleApi(request, request.path.substr(sizeof(kApiPrefix) - 1), std::move(respond));
}

// The lengths must be equal before the bytes are compared, because sodium_memcmp reads
// apiKey_.size() bytes from both sides.
bool ServiceRouter::KeyMatches(const WebRequest& request) const {
    const std::string* key = request.Header("x-api-key");
    // Compared in constant time, so the answer's timing does not tell how much of a guess was right.
    return key && key->size() == apiKey_.size() && sodium_memcmp(key->data(), apiKey_.data(), apiKey_.size()) == 0;
}

void ServiceRouter::HandleApi(const WebRequest& request, const std::string& operation, Respond respond) {
    const Route* route = FindRoute(operation);
    if (!route) return respond(ApiEnvelope::Error(404, "Unknown path " + request.path));
    if (!MethodAllowed(*route, request.method))
        return respond(ApiEnvelope::Error(405, "Method " + request.method + " is not allowed for " + request.path));
    const std::string* device = request.Header("device");
    if (!device || device->empty()) return respond(ApiEnvelope::Error(400, "Missing header: Device"));
    if (device->size() > kMaxDeviceBytes)
        return respond(ApiEnvelope::Error(400, "Header Device is longer than " + std::to_string(kMaxDeviceBytes) + " bytes"));
    // Every text that reaches storage is UTF-8 (bodies are checked by their JSON parser), so no
    // request can hand the database a value that fails the others' transaction.
    if (!engine::Utf8::IsWellFormed(*device) || device->find('\0') != std::string::npos)
        return respond(ApiEnvelope::Error(400, "Header Device must be UTF-8 text"));

    const std::string& body = request.body;
    // The jobs below capture copies of the device and the body, not references into the request,
    // so they may run after this call has returned. The endpoints are captured by reference and
    // must outlive every job.
    const std::string id = *device;
    ApiEndpoints& api = endpoints_;
    const Caller caller = CallerOf(request, id);
    // Login and SignUp take the hashing path, so their load is limited apart from the other
    // endpoints. A new Operation needs both a row in kRoutes and a case here.
    switch (route->operation) {
        case Operation::Login:
            return RunHashingEndpoint([&api, caller, body] { return api.Login(caller, body); }, std::move(respond));
        case Operation::SignUp:
            return RunHashingEndpoint([&api, caller, body] { return api.SignUp(caller, body); }, std::move(respond));
        case Operation::Score: return RunEndpoint([&api, id, body] { return api.Score(id, body); }, std::move(respond));
        case Operation::SaveJson:
            return RunEndpoint([&api, id, body] { return api.SaveJson(id, body); }, std::move(respond));
        case Operation::GetSave: return RunEndpoint([&api, id] { return api.GetSave(id); }, std::move(respond));
        case Operation::DeleteAccount:
            return RunEndpoint([&api, id, body] { return api.DeleteAccount(id, body); }, std::move(respond));
        case Operation::Log: return HandleLogs(request, false, id, std::move(respond));
        case Operation::LogBulk: return HandleLogs(request, true, id, std::move(respond));
    }
}

// runBlocking_ reports no refusal, so unlike the hashing variant this has no answer of its own to
// fall back on.
void ServiceRouter::RunEndpoint(std::function<WebResponse()> endpoint, Respond respond) {
    runBlocking_([endpoint = std::move(endpoint), respond = std::move(respond)] { respond(Answer(endpoint)); });
}

void ServiceRouter::RunHashingEndpoint(std::function<WebResponse()> endpoint, Respond respond) {
    // The job owns the responder only once it is taken; a refused job leaves it here.
    auto shared = std::make_shared<Respond>(std::move(respond));
    // True means the job was taken and will answer, so nothing more may be sent here; false means
    // it will not run, and the 503 is sent at once. Moving the responder straight into the job
    // would lose it on a refusal, as the closure is built before the outcome is known.
    if (runHashing_([endpoint = std::move(endpoint), shared] { (*shared)(Answer(endpoint)); })) return;
    (*shared)(ApiEnvelope::Error(503, "Too many sign-ins under way; try again in a moment"));
}

// Checks and parses the whole request on the calling thread, so a bad header or body is answered
// with 400 and never reaches the writer.
void ServiceRouter::HandleLogs(const WebRequest& request, bool bulk, const std::string& device, Respond respond) {
    const std::string* timeHeader = request.Header("time");
    if (!timeHeader) return respond(ApiEnvelope::Error(400, "Missing header: Time"));
    auto time = ActionLogReader::ParseTime(*timeHeader);
    if (!time) return respond(ApiEnvelope::Error(400, "Header Time must be a decimal number"));

    std::vector<ActionLogRecord> records;
    std::string error;
    // A bulk request and a single one differ only in the reader used; both fill the same list of
    // records, or set error.
    bool read = bulk ? ActionLogReader::ReadBulk(device, *time, request.body, records, error)
                     : ActionLogReader::ReadLog(device, *time, request.body, records, error);
    if (!read) return respond(ApiEnvelope::Error(400, error));
    // The answer is made here so that the writer's thread only stores and hands back.
    WebResponse ok = Stored(records.size());
    // The count for the answer had to be taken before this line, which moves the records away. The
    // callback is mutable because it moves the prepared answer out, so it can serve one call only;
    // when storing failed, that answer is dropped and the client is asked to send the logs again.
    logWriter_.Submit(std::move(records), [ok = std::move(ok), respond = std::move(respond)](bool stored) mutable {
        respond(stored ? std::move(ok) : ApiEnvelope::Error(503, "The logs could not be stored; send them again later"));
    });
}

}  // namespace web
