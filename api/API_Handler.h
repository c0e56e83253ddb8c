#pragma once
// The game's one client of its web service. The first API_Handler created registers itself as
// `instance` and adds the bulk log queue (BatchLog) to its object; a later one leaves it in place
// and does nothing. Every operation below goes to that shared instance and returns at once.
//
// The service's base address comes from a configuration document (its address is a setting,
// ClientSettings) that GetGameData fetches, again every 10 seconds until it succeeds. Until then
// every request fails at once with "API URL was not initialized" and nothing is sent.
//
// Each request is a routine on this behaviour: it logs itself, sends with the four headers
// ("Content-Type", "Device", "Time", "x-api-key"), waits for the answer without blocking the
// frame (the HTTP transport is pumped by the world, WebRequests) and is judged on the main loop:
//   - the raw form hands the caller the body (success) or the HTTP client's error text;
//   - the typed forms hand a ValueOrError<TOut>, decoded with keys matched without regard to
//     case; a body that is not TOut's form gives "Failed to deserialize JSON response".
// Failures never raise: they reach the callbacks. The access key is never logged, nor any
// password (a body's "password" value is logged as "***").
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "api/GetSaveResult.h"
#include "api/JsonHelper.h"
#include "api/LogActionRequest.h"
#include "api/LogActionResponse.h"
#include "api/LogBulkEntry.h"
#include "api/LogBulkRequest.h"
#include "api/LogBulkResponse.h"
#include "api/TavlenApiResponse.h"
#include "api/ValueOrError.h"
#include "engine/data/Json.h"
#include "engine/log/Debug.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/HttpTransport.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"

namespace Api {

class BatchLog;

class API_Handler : public engine::Behaviour {
public:
    // How every typed answer is read: a body that is not JSON, or not TOut's form, is an error;
    // an empty one gives nothing. Public so that the answer fuzz target reads exactly this way.
    template <typename TOut>
    static void Decode(const std::string& body, ValueOrError<TOut>& result) {
        const auto json = ParseTypedBody(body);
        if (json && json->is_null()) return;
        TOut value{};
        if (json && engine::FromJson(*json, value, kTypedReadOptions))
            result.Value = std::move(value);
        else
            result.Error = std::string(DeserializeError);
    }

    using TextCallback = std::function<void(const std::string&)>;
    // Sign-in and sign-up: whether it worked, and the text to show for a failure.
    using AccountCallback = std::function<void(bool ok, const std::string& text)>;
    using ResultCallback = std::function<void(bool ok)>;
    template <typename T>
    using DoneCallback = std::function<void(const ValueOrError<T>&)>;

    static constexpr std::string_view NotInitializedError = "API URL was not initialized";
    static constexpr std::string_view InactiveError = "The API_Handler's object is inactive";
    static constexpr std::string_view DeserializeError = "Failed to deserialize JSON response";
    static constexpr std::string_view cloudSavePostAction = "home/saveJson";
    static constexpr std::string_view cloudSaveGetAction = "home/getSave";
    static constexpr std::string_view logBulkAction = "action/logBulk";
    static constexpr std::string_view deleteAccountAction = "home/deleteAccount";

    // --- process-wide state ------------------------------------------------------------------
    static inline engine::Ref<API_Handler> instance;
    // True once the configuration document has been read; nothing is sent before.
    static inline bool gameApiUrlUpdated = false;
    // Seconds between two attempts to fetch the configuration document.
    static inline float updateGameDataFrequency = 10;
    // The service's base address: the settings' default ("/api" on the document's host) until
    // the document gives `api_url`, always ending in "/" from then on.
    static inline std::string url;
    // The parents' portal: "/parents" on the document's host until the document gives `portal_url`.
    static inline std::string portalURL;

    // --- per-instance state ------------------------------------------------------------------
    engine::Ref<BatchLog> batchLog;
    std::string _tempEmail;
    std::string _tempUsername;
    // One slot per kind: a second request of a kind made before the first has answered takes
    // both answers.
    AccountCallback createUserCallback;
    AccountCallback loginCallback;
    DoneCallback<GetSaveResult> cloudSaveCallback;
    ResultCallback getPlayerScoreCallback;

    void Awake() override;

    // --- configuration -----------------------------------------------------------------------
    // Learns the base address (the game manager starts it at its first frame).
    void GetGameData();
    void UpdateGameData() { GetGameData(); }

    // --- account, score and cloud save ---------------------------------------------------------
    // POST "home/login". onSuccess(true, "") once the save record holds the account; otherwise
    // (false, the service's answer body or the HTTP client's error text).
    static void Login(const std::string& _email, const std::string& _password, AccountCallback onSuccess);
    // POST "home/signup" (note: the callback comes first). As Login; also uploads the record.
    static void CreateUser(AccountCallback onSuccess, const std::string& username, const std::string& email,
                           const std::string& password);
    // POST "home/score"; on success the save record's myScore holds the answer (saved locally
    // and to the cloud).
    static void GetPlayerScore(ResultCallback onSuccess);
    // Account notices to "action/log" with empty data; their answers are ignored, never queued.
    static void SignOut();
    static void DeletedData();
    // POST "home/deleteAccount": the service deletes the signed-in account with everything it
    // keeps of it, and the device is signed in to nobody afterwards. onDone(true) only when the
    // service says so; a failure (not reached, not signed in) changes nothing there.
    static void DeleteAccount(ResultCallback onDone);
    // POST "home/saveJson"; onDone(true) when the service answered with a readable envelope
    // (whatever its Status). Uploads are independent: each keeps its own callback.
    static void SendSave(std::string_view key, std::string_view value, ResultCallback onDone = nullptr);
    // GET "home/getSave"; the callback gets the entries, or the failure with its kind and text.
    static void GetSave(DoneCallback<GetSaveResult> callback);

    // --- the action log ------------------------------------------------------------------------
    // POST "action/log"; an action that is not delivered goes to the bulk queue.
    static void LogAction(std::string_view type, std::string_view data);
    // LogAction(type, "{}").
    static void LogActionEmpty(std::string_view type);
    // The record's JSON text (every declared field, in order) as the data.
    template <engine::Reflected T>
    static void LogActionObj(std::string_view type, const T& data) {
        const std::string text = engine::ToJsonText(data);
        engine::Debug::Logf("{} : {}", type, text);
        LogAction(type, text);
    }
    // The map text {"key" : "value","key2" : "value2"} in the pairs' order: every value quoted,
    // whole numbers in decimal, yes/no as "True"/"False". Keys and values are escaped as JSON
    // strings, so a quote or a backslash inside one keeps the text valid JSON.
    template <typename K, typename V>
    static void LogActionDictionary(std::string_view type, const std::vector<std::pair<K, V>>& data) {
        std::vector<std::pair<std::string, std::string>> texts;
        texts.reserve(data.size());
        for (const auto& [key, value] : data) texts.emplace_back(Text(key), Text(value));
        const std::string text = DictionaryText(texts);
        engine::Debug::Logf("{} : {}", type, text);
        LogAction(type, text);
    }
    static std::string DictionaryText(const std::vector<std::pair<std::string, std::string>>& data);
    // JsonHelper::ToJson of the list as the data.
    template <typename T>
    static void LogActionList(std::string_view type, const std::vector<T>& data) {
        const std::string text = JsonHelper::ToJson(data);
        engine::Debug::Logf("{} : {}", type, text);
        LogAction(type, text);
    }
    // Hands an action that was not delivered to the queue, with the "Time" of that attempt.
    void OnLogActionDone(const ValueOrError<LogActionResponse>& result, const LogActionRequest& request);
    // POST "action/logBulk" (the queue's resend).
    void LogActionBulk(const LogBulkRequest& request, DoneCallback<LogBulkResponse> onDone);
    // The same with the body already written (the queue keeps each entry's text, so that choosing
    // a bulk builds no tree): {"logs":[...]}, as ToJsonText of a LogBulkRequest.
    void LogActionBulk(std::string bodyText, DoneCallback<LogBulkResponse> onDone);

    // The queued actions, oldest first (empty without a queue).
    std::vector<LogBulkEntry> QueuedActions() const;

    // --- the request frame ---------------------------------------------------------------------
    // One finished exchange, as the judging sees it.
    struct Exchange {
        std::string path;
        std::string loggedJson;  // the body as logged (passwords hidden); empty for GET and bulks
        std::string time;        // the "Time" header sent
        engine::HttpResponse response;
        bool done = false;
    };

    // Raw form: onSuccess gets the body, onFailure the error text (the caller must give it).
    template <typename TIn>
    void PostRequest(const TIn& input, std::string_view method, TextCallback onSuccess, TextCallback onFailure) {
        const engine::Json body = engine::ToJson(input);
        Send(true, method, body,
             [onSuccess, onFailure](const Exchange& done) { JudgeRaw(done, onSuccess, onFailure); },
             [onFailure](std::string_view error) {
                 if (onFailure) onFailure(std::string(error));
             });
    }
    // Typed form: onDone (may be empty) gets the ValueOrError built by HandleUwr.
    template <typename TIn, typename TOut>
    void PostRequest(const TIn& input, std::string_view method, DoneCallback<TOut> onDone) {
        Send(true, method, engine::ToJson(input), Typed<TOut>(onDone), NotSent<TOut>(onDone));
    }
    // Posts and ignores the answer.
    template <typename TIn>
    void PostRequest(const TIn& input, std::string_view method) {
        PostRequest<TIn, TavlenApiResponse<std::string>>(input, method, nullptr);
    }
    template <typename TOut>
    void GetRequest(std::string_view method, DoneCallback<TOut> onDone) {
        Send(false, method, engine::Json(), Typed<TOut>(onDone), NotSent<TOut>(onDone));
    }

    // Judges a finished request for the typed forms and calls onDone (if given) with the result.
    template <typename TOut>
    static void HandleUwr(const Exchange& request, const DoneCallback<TOut>& onDone) {
        ValueOrError<TOut> result;
        result.UwrResult = request.response.result;
        result.RequestTime = request.time;
        if (auto error = JudgeOutcome(request, false))
            result.Error = std::move(*error);
        else
            Decode(request.response.body, result);
        if (onDone) onDone(result);
    }

private:
    // Cloud saves of one key go one at a time: two sends of a key in flight together may be
    // stored in either order, and the older value would win. A value given while its key is
    // being sent waits here (a newer one replaces it) and goes when the send in flight answers;
    // every waiting callback is told the result of the send that carried the newest value.
    struct WaitingSave {
        std::optional<std::string> value;
        std::vector<ResultCallback> callbacks;
    };
    std::map<std::string, WaitingSave, std::less<>> savesInFlight_;
    void StartSendSave(std::string key, std::string value, std::vector<ResultCallback> callbacks);

    static constexpr engine::ReadOptions kTypedReadOptions{.caseInsensitiveKeys = true, .strict = true};

    template <typename T>
    static std::string Text(const T& value) {
        if constexpr (std::is_same_v<T, bool>)
            return value ? "True" : "False";
        else if constexpr (std::is_arithmetic_v<T>)
            return fmt::format("{}", value);
        else
            return std::string(value);
    }
    template <typename TOut>
    static std::function<void(const Exchange&)> Typed(DoneCallback<TOut> onDone) {
        return [onDone = std::move(onDone)](const Exchange& done) { HandleUwr<TOut>(done, onDone); };
    }
    // Told why a request got no answer to judge.
    using NotSentCallback = std::function<void(std::string_view error)>;
    template <typename TOut>
    static NotSentCallback NotSent(DoneCallback<TOut> onDone) {
        return [onDone = std::move(onDone)](std::string_view error) {
            ValueOrError<TOut> result;
            result.Error = std::string(error);
            if (onDone) onDone(result);
        };
    }

    // Logs the request and, once the address is known, sends it and judges the answer. When it
    // cannot (the address is not known yet, or the handler's object is inactive and can start
    // nothing) it calls notSent with the reason, so that no caller is left waiting for good.
    void Send(bool post, std::string_view path, const engine::Json& body, std::function<void(const Exchange&)> judge,
              NotSentCallback notSent);
    // Send with the body's text and its logged form given (a GET has neither; an empty logged
    // form logs the body itself).
    void SendText(bool post, std::string_view path, std::string json, std::string logged,
                  std::function<void(const Exchange&)> judge, NotSentCallback notSent);
    engine::Routine SendRoutine(bool post, std::string path, std::string json, std::string loggedJson,
                                std::function<void(const Exchange&)> judge, NotSentCallback notSent);
    static std::shared_ptr<Exchange> Begin(engine::HttpTransport& http, bool post, const std::string& address,
                                           const engine::HttpHeaders& headers, std::string body);
    static engine::WaitRequest Finished(std::shared_ptr<const Exchange> exchange);
    engine::Routine FetchGameData();
    void JudgeGameData(const std::string& address, const engine::HttpResponse& response);
    static void JudgeRaw(const Exchange& done, const TextCallback& onSuccess, const TextCallback& onFailure);
    // Logs the outcome in the frame's words; the error text for anything but Success.
    static std::optional<std::string> JudgeOutcome(const Exchange& done, bool withJson);
    // The body as JSON with null members of objects left out (they keep the record's
    // defaults), JSON null for a blank body, none if the body is not JSON.
    static std::optional<engine::Json> ParseTypedBody(const std::string& body);
    static std::string LoggedForm(const engine::Json& body, const std::string& text);
    static std::string TimeHeaderValue();
    // The live instance, or null with a warning naming what could not be done.
    static API_Handler* Live(std::string_view what);

    void OnLoginAnswer(const std::string& body);
    void OnCreateUserAnswer(const std::string& body);
    void OnScoreAnswer(const std::string& body);
};

}  // namespace Api
