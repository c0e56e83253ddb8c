#pragma once
// An HTTP transport whose answers the test writes. Requests are kept in the order they were
// started; an answer given with Answer is delivered at the next Poll, as the real transport
// delivers them from the world's poll point.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace api_tests {

struct ScriptedRequest {
    std::string method;
    std::string url;
    engine::HttpHeaders headers;
    std::string body;
    engine::HttpCallback callback;
    bool answered = false;

    const std::string* Header(const std::string& name) const {
        for (const auto& [key, value] : headers)
            if (key == name) return &value;
        return nullptr;
    }
};

inline engine::HttpResponse Ok(std::string body) { return {engine::HttpResult::Success, 200, "", std::move(body)}; }
inline engine::HttpResponse Status(long code, std::string reason, std::string body = "") {
    return {engine::HttpResult::ProtocolError, code, "HTTP/1.1 " + std::to_string(code) + " " + reason, std::move(body)};
}
inline engine::HttpResponse Refused() {
    return {engine::HttpResult::ConnectionError, 0, "Cannot connect to destination host", ""};
}

class ScriptedHttp : public engine::HttpTransport {
public:
    void Get(const std::string& url, const engine::HttpHeaders& headers, engine::HttpCallback callback) override {
        requests.push_back({"GET", url, headers, "", std::move(callback)});
    }
    void Post(const std::string& url, const engine::HttpHeaders& headers, std::string body,
              engine::HttpCallback callback) override {
        requests.push_back({"POST", url, headers, std::move(body), std::move(callback)});
    }
    void Poll() override {
        auto due = std::move(due_);
        due_.clear();
        for (auto& [index, response] : due) {
            // A callback may start requests, which moves the list it lives in.
            const engine::HttpCallback callback = requests[index].callback;
            callback(response);
        }
    }
    std::size_t InFlight() const override {
        std::size_t open = 0;
        for (const auto& r : requests) open += r.answered ? 0 : 1;
        return open;
    }

    // Answers request `index` (in the order started) at the next Poll.
    void Answer(std::size_t index, engine::HttpResponse response) {
        requests.at(index).answered = true;
        due_.emplace_back(index, std::move(response));
    }
    // Answers the oldest unanswered request.
    void AnswerNext(engine::HttpResponse response) {
        for (std::size_t i = 0; i < requests.size(); ++i)
            if (!requests[i].answered) return Answer(i, std::move(response));
        throw std::logic_error("no request is waiting for an answer");
    }
    const ScriptedRequest& Last() const { return requests.back(); }

    std::vector<ScriptedRequest> requests;

private:
    std::vector<std::pair<std::size_t, engine::HttpResponse>> due_;
};

}  // namespace api_tests
