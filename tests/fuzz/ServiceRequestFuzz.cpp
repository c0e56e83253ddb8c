// The web service's requests as its router takes them, over a real SQLite store: the first byte
// picks the operation and how the headers are set, the rest is the body (and, for some inputs,
// the Device header). Whatever arrives, every request is answered exactly once, with a status
// the service documents and, for the game's operations, a JSON body.
#include <chrono>
#include <future>
#include <memory>

#include "engine/data/JsonText.h"
#include "services/web/ActionLogWriter.h"
#include "services/web/ApiEndpoints.h"
#include "services/web/PasswordHasher.h"
#include "services/web/PasswordSignIn.h"
#include "services/web/ServiceRouter.h"
#include "services/web/SignInThrottle.h"
#include "services/web/Storage.h"
#include "support/FuzzInput.h"

namespace {

constexpr char kKey[] = "0123456789abcdef0123456789abcdef";
constexpr const char* kOperations[] = {"home/login", "home/signup",  "home/score",     "home/saveJson",
                                       "home/getSave", "action/log", "action/logBulk", "home/none"};

// One service over a store of its own; made again now and then so that the store stays small.
struct Service {
    std::unique_ptr<web::Storage> storage;
    web::PasswordHasher hasher{web::PasswordHasher::Minimal()};
    std::unique_ptr<web::SignInThrottle> throttle;
    std::unique_ptr<web::PasswordSignIn> signIn;
    std::unique_ptr<web::ActionLogWriter> writer;
    std::unique_ptr<web::ApiEndpoints> endpoints;
    std::unique_ptr<web::ServiceRouter> router;

    explicit Service(const std::string& file) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        storage = web::Storage::Open(file);
        if (!storage) std::abort();
        throttle = std::make_unique<web::SignInThrottle>(*storage, web::SignInThrottle::Limits{});
        writer = std::make_unique<web::ActionLogWriter>(*storage);
        signIn = std::make_unique<web::PasswordSignIn>(*storage, hasher, *throttle);
        endpoints = std::make_unique<web::ApiEndpoints>(*storage, hasher, *signIn);
        auto inline_ = [](std::function<void()> job) { job(); };
        router = std::make_unique<web::ServiceRouter>(kKey, R"({"api_url":"http://h/api/"})", *endpoints, *writer, inline_,
                                                      [](std::function<void()> job) { return job(), true; });
    }
};

bool Documented(int status) {
    for (int s : {200, 400, 401, 403, 404, 405, 409, 413, 429, 503})
        if (status == s) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Quiet();
    if (size == 0) return 0;
    static std::unique_ptr<Service> service;
    static int runs = 0;
    if (!service || ++runs % 5000 == 0) {
        service.reset();
        service = std::make_unique<Service>((fuzzing::Folder() / "service.db").string());
    }
    const std::uint8_t pick = data[0];
    const std::string operation = kOperations[pick & 7];
    std::string rest(fuzzing::Text(data + 1, size - 1));
    web::WebRequest request;
    request.method = (pick & 0x40) ? "PUT" : (operation == "home/getSave" ? "GET" : "POST");
    request.path = "/api/" + operation;
    request.remote = "127.0.0.1:1";
    request.headers = {{"content-type", "application/json"}, {"time", "638500000000000000"}, {"x-api-key", kKey}};
    // Some inputs bring their own Device header: its bytes up to the first newline.
    if (pick & 0x08) {
        const auto cut = rest.find('\n');
        request.headers["device"] = rest.substr(0, cut);
        rest = cut == std::string::npos ? "" : rest.substr(cut + 1);
    } else {
        request.headers["device"] = "fuzz-device";
    }
    if (pick & 0x10) request.headers.erase("time");
    if (pick & 0x20) request.headers["x-api-key"] = "wrong";
    request.body = std::move(rest);

    std::promise<web::WebResponse> answer;
    int answers = 0;
    service->router->Handle(request, [&](web::WebResponse response) {
        if (++answers == 1) answer.set_value(std::move(response));
    });
    auto future = answer.get_future();
    if (future.wait_for(std::chrono::seconds(20)) != std::future_status::ready) std::abort();
    const web::WebResponse response = future.get();
    if (answers != 1 || !Documented(response.status)) std::abort();
    engine::Json body;
    if (response.contentType == "application/json" && !engine::JsonText::Parse(response.body, body)) std::abort();
    return 0;
}
