/*
 * Carries the game's requests to its web service and brings the answers back on callbacks. An
 * operation finds the registered handler, turns its request record into JSON text and passes it
 * through Send, SendText and SendRoutine, which waits for the answer and gives the finished
 * Exchange to a judging function. Awake has to register the handler, and FetchGameData has to
 * accept a configuration document, before SendRoutine transmits. Account and score answers are
 * checked and written to SaveLoad::gameData before their callbacks hear of success. Cloud saves
 * are queued per key in savesInFlight_, and a logged action whose request did not succeed is
 * handed to BatchLog.
 */
#include "api/API_Handler.h"

#include <chrono>
#include <memory>

#include "api/AnalyticsManager.h"
#include "api/BatchLog.h"
#include "api/ClientSettings.h"
#include "api/CreateUserRequest.h"
#include "api/CreateUserResponse.h"
#include "api/GameDataJson.h"
#include "api/GetPlayerScoreRequest.h"
#include "api/GetPlayerScoreResponse.h"
#include "api/GetSaveResponse.h"
#include "api/LoginRequest.h"
#include "api/LoginResponse.h"
#include "api/SendSaveRequest.h"
#include "api/SendSaveResponse.h"
#include "api/WebRequests.h"
#include "core/DateTime.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Utf8.h"
#include "engine/runtime/World.h"
#include "engine/services/DeviceId.h"
#include "engine/services/UtcClock.h"

MARVOLT_COMPONENT(Api::API_Handler)

namespace Api {
namespace {

using Managers::SaveLoad;

// Keys whose values never reach the log.
constexpr std::string_view kHiddenKey = "password";
constexpr std::string_view kHiddenValue = "***";

// Works depth first and rebuilds each object without its null members. Null elements of an array
// stay, so the positions of the others do not shift: {"a":null,"b":[null,{"c":null}]} becomes
// {"b":[null,{}]}.
void DropNullMembers(engine::Json& json) {
    if (json.is_object()) {
        engine::Json kept = engine::Json::object();
        for (auto& [key, value] : json.get_ref<engine::Json::object_t&>()) {
            if (value.is_null()) continue;
            DropNullMembers(value);
            engine::json_detail::AppendMember(kept, key, std::move(value));
        }
        // The values were moved out of json one by one above, so the old object is hollow by now
        // and has to be replaced as a whole.
        json = std::move(kept);
    } else if (json.is_array()) {
        for (auto& element : json) DropNullMembers(element);
    }
}

// The search also finds nothing in an empty string, so empty text counts as blank.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// The account answers are read with exact key matching; a wrong value keeps its default.
template <typename T>
bool ReadAccountAnswer(const std::string& body, T& out) {
    // The order matters: Status is looked at only after the body has been read into out. A
    // well-formed answer with a false Status fails just like an unreadable one, and out may then
    // be partly filled, so callers use it only on true.
    return !body.empty() && engine::FromJsonText(body, out) && out.Status;
}

}  // namespace

void API_Handler::Awake() {
    if (instance) return;
    instance = this;
    // A new registration starts the process-wide state over (a test's new world, not a second
    // handler: that one returned above).
    const std::string origin = ClientSettings::Current().ServiceOrigin();
    // The flag is static and outlives a handler. Left true, it would end FetchGameData's loop
    // before the first fetch and let SendRoutine send to the default address set below.
    gameApiUrlUpdated = false;
    // This default has no closing slash, while SendRoutine joins url and path directly. It is not
    // used for a request, because the flag above holds requests back until JudgeGameData has
    // replaced it.
    url = origin + "/api";
    portalURL = origin + "/parents";
    batchLog = gameObject().AddComponent<BatchLog>();
    // The instance lasts for the whole run: its routines and queue outlive every scene.
    engine::DontDestroyOnLoad(&gameObject());
}

// The warning is all this does about a missing handler. An operation that takes a callback must
// still report the failure itself when it gets null, or its caller would wait for good.
API_Handler* API_Handler::Live(std::string_view what) {
    if (instance) return instance.Get();
    engine::Debug::LogWarningf("No API_Handler is running: {}", what);
    return nullptr;
}

// --- configuration ----------------------------------------------------------------------------

void API_Handler::GetGameData() {
    if (ClientSettings::Current().config_url.empty()) {
        // Retrying could never succeed: there is nowhere to fetch from.
        engine::Debug::LogWarningf("The game data document is not fetched: no address is set (\"config_url\" in the "
                                   "settings file, or {})",
                                   ClientSettings::kConfigUrlVariable);
        return;
    }
    // Calling this again after a success fetches nothing, since the routine tests
    // gameApiUrlUpdated before its first request.
    StartRoutine(FetchGameData());
}

// Lambdas are made outside the routines: GCC 12 can destroy a lambda temporary that captures
// a routine's local twice.
std::shared_ptr<API_Handler::Exchange> API_Handler::Begin(engine::HttpTransport& http, bool post, const std::string& address,
                                                          const engine::HttpHeaders& headers, std::string body) {
    // The exchange is shared by the delivery function and the waiting routine. If the routine goes
    // away first, a late answer still has a valid place to be written to.
    auto exchange = std::make_shared<Exchange>();
    auto deliver = [exchange](const engine::HttpResponse& r) {
        exchange->response = r;
        // Set after the response is stored, because this flag is what the waiting side goes by.
        exchange->done = true;
    };
    if (post)
        http.Post(address, headers, std::move(body), std::move(deliver));
    else
        http.Get(address, headers, std::move(deliver));
    return exchange;
}

engine::WaitRequest API_Handler::Finished(std::shared_ptr<const Exchange> exchange) {
    // The condition holds its own share of the exchange, so the flag it polls stays valid for as
    // long as the wait lasts.
    return engine::Until([exchange = std::move(exchange)] { return exchange->done; });
}

engine::Routine API_Handler::FetchGameData() {
    // The shared flag is tested on each round, so a success reached by another run of this routine
    // ends this one too.
    while (!gameApiUrlUpdated) {
        // Read anew for each attempt, so a changed setting is used at the next retry.
        const std::string address = ClientSettings::Current().config_url;
        engine::Debug::Log("GET url: " + address);
        const std::shared_ptr<Exchange> exchange =
            Begin(WebRequests::Of(gameObject().world()).Transport(), false, address, {}, {});
        co_await Finished(exchange);
        JudgeGameData(address, exchange->response);
        // Leaves before the retry message and the wait, which are meant for a failed attempt only.
        if (gameApiUrlUpdated) co_return;
        engine::Debug::Logf("Retrying to get api URL in {}", updateGameDataFrequency);
        co_await engine::Wait(updateGameDataFrequency);
    }
}

// Each early return leaves url, portalURL and the flag as they were, and FetchGameData takes the
// unchanged flag as the sign to try again.
void API_Handler::JudgeGameData(const std::string& address, const engine::HttpResponse& response) {
    using engine::HttpResult;
    if (response.result == HttpResult::ConnectionError) {
        engine::Debug::LogErrorf("{} Error While Sending({}): {}", address, response.statusCode, response.error);
        return;
    }
    if (response.result != HttpResult::Success) {
        engine::Debug::LogWarningf("Error {} | uwr.result = {}: {}", address, RequestResultName(response.result),
                                   response.error);
        return;
    }
    // Answers are written to the log file: damaged UTF-8 is repaired first.
    engine::Debug::Logf("{} Received: {}", address, engine::Utf8::Sanitize(response.body));
    GameDataJson document;
    // An empty api_url is refused together with unreadable text. That check is also what makes
    // url.back() below valid, as it needs at least one character.
    if (!engine::FromJsonText(response.body, document, nullptr, {.strict = true}) || document.api_url.empty()) {
        engine::Debug::LogWarningf("{} is not a readable configuration document: it needs a text \"api_url\"", address);
        return;
    }
    url = document.api_url;
    // Request paths carry no leading slash. A base ending in "v1" becomes "v1/", and adding
    // "home/login" then gives "v1/home/login"; a base that already ends in a slash is left alone.
    if (url.back() != '/') url += '/';
    // The portal address is optional: without one, the default from Awake stays in use.
    if (!document.portal_url.empty()) portalURL = document.portal_url;
    // Raised last, when both addresses are in place, since it opens the way for requests in
    // SendRoutine.
    gameApiUrlUpdated = true;
}

// --- the request frame --------------------------------------------------------------------------

void API_Handler::Send(bool post, std::string_view path, const engine::Json& body,
                       std::function<void(const Exchange&)> judge, NotSentCallback notSent) {
    // A GET ignores body and goes out with empty text. A post gets two texts, one to transmit and
    // one to log, which differ when LoggedForm has hidden a value.
    std::string json = post ? engine::JsonText::Dump(body) : std::string();
    std::string logged = post ? LoggedForm(body, json) : std::string();
    SendText(post, path, std::move(json), std::move(logged), std::move(judge), std::move(notSent));
}

void API_Handler::SendText(bool post, std::string_view path, std::string json, std::string logged,
                           std::function<void(const Exchange&)> judge, NotSentCallback notSent) {
    // The original is moved into the routine's arguments below. If the routine cannot start, that
    // one is gone, and this copy is what can still report the failure.
    NotSentCallback ifNotStarted = notSent;
    if (StartRoutine(SendRoutine(post, std::string(path), std::move(json), std::move(logged), std::move(judge),
                                 std::move(notSent))))
        return;
    engine::Debug::LogWarningf("{}: {} is not sent", InactiveError, path);
    // This runs inside the caller's own call, so notSent can arrive before the request method has
    // returned. Code that prepares state for the answer must do so before sending.
    if (ifNotStarted) ifNotStarted(InactiveError);
}

// The parameters are taken by value because the routine is suspended while it waits and goes on
// long after the caller's strings and views may have ended.
engine::Routine API_Handler::SendRoutine(bool post, std::string path, std::string json, std::string loggedJson,
                                         std::function<void(const Exchange&)> judge, NotSentCallback notSent) {
    const std::string device = engine::DeviceId::Get();
    // The request is logged before the address check below, so this line in the log shows that a
    // request was asked for, not that it was sent.
    if (post)
        engine::Debug::Logf("POST {} | device: {} | json: {}", path, device, loggedJson.empty() ? json : loggedJson);
    else
        engine::Debug::Logf("GET {} | device: {}", path, device);
    if (!gameApiUrlUpdated) {
        engine::Debug::LogWarning(NotInitializedError);
        // On this path judge is not called; notSent takes its place as the one report to the
        // caller.
        if (notSent) notSent(NotInitializedError);
        co_return;
    }
    // Taken once, so that the header and exchange->time hold the same text. OnLogActionDone later
    // passes that text to the queue as the time of the attempt.
    const std::string time = TimeHeaderValue();
    const engine::HttpHeaders headers{{"Content-Type", "application/json"},
                                      {"Device", device},
                                      {"Time", time},
                                      {"x-api-key", ClientSettings::Current().api_key}};
    // The full address is built here, before path is moved into the exchange below.
    const std::shared_ptr<Exchange> exchange =
        Begin(WebRequests::Of(gameObject().world()).Transport(), post, url + path, headers, std::move(json));
    // These fields are filled in after the request has begun. That works because the delivery
    // function writes only response and done, and the judge reads the rest after the wait.
    exchange->path = std::move(path);
    exchange->loggedJson = std::move(loggedJson);
    exchange->time = time;
    co_await Finished(exchange);
    if (judge) judge(*exchange);
}

// Chooses by the transport outcome alone: a successful exchange reaches onSuccess even with an
// empty body or a refusing Status, which the answer handlers check themselves.
void API_Handler::JudgeRaw(const Exchange& done, const TextCallback& onSuccess, const TextCallback& onFailure) {
    if (auto error = JudgeOutcome(done, true)) {
        if (onFailure) onFailure(*error);
    } else if (onSuccess) {
        onSuccess(done.response.body);
    }
}

// Callers must test whether a text is present, not whether it is empty: a failure with an empty
// error text is still a failure, and only Success gives nullopt.
std::optional<std::string> API_Handler::JudgeOutcome(const Exchange& done, bool withJson) {
    const engine::HttpResponse& r = done.response;
    switch (r.result) {
        case engine::HttpResult::Success:
            engine::Debug::Logf("{} Received: {}", done.path, engine::Utf8::Sanitize(r.body));
            return std::nullopt;
        case engine::HttpResult::ConnectionError:
            engine::Debug::LogErrorf("{} Error While Sending({}): {}", done.path, r.statusCode, r.error);
            return r.error;
        // Takes in every result other than the two above, so a result kind added later is reported
        // as a warning and a failure.
        default:
            if (withJson)
                engine::Debug::LogWarningf("Error {} | uwr.result = {}: {} | {}", done.path, RequestResultName(r.result),
                                           r.error, done.loggedJson);
            else
                engine::Debug::LogWarningf("Error {} | uwr.result = {}: {}", done.path, RequestResultName(r.result),
                                           r.error);
            return r.error;
    }
}

// Decode relies on the three outcomes. JSON null, from a blank body or the literal null, leaves
// both Value and Error unset; nullopt becomes DeserializeError; anything else is read into the
// record.
std::optional<engine::Json> API_Handler::ParseTypedBody(const std::string& body) {
    if (IsBlank(body)) return engine::Json();
    engine::Json json;
    if (!engine::JsonText::Parse(body, json)) return std::nullopt;
    DropNullMembers(json);
    return json;
}

// Only the top level of the body is searched, so a request record has to keep its password there.
// The change is made on a copy, as body belongs to the caller: {"email":"a","password":"b"} is
// logged as {"email":"a","password":"***"}.
std::string API_Handler::LoggedForm(const engine::Json& body, const std::string& text) {
    if (!body.is_object() || !body.contains(kHiddenKey)) return text;
    engine::Json hidden = body;
    hidden[std::string(kHiddenKey)] = kHiddenValue;
    return engine::JsonText::Dump(hidden);
}

std::string API_Handler::TimeHeaderValue() {
    const auto sinceEpoch = engine::UtcClock::Now().time_since_epoch();
    // One tick is a ten-millionth of a second, and a smaller remainder is cut off. A time 1.5
    // seconds after the clock's epoch gives 15,000,000 ticks, to which UnixEpochTicks is added.
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return std::to_string(Helpers::DateTime::UnixEpochTicks + ticks.count());
}

// --- account, score and cloud save ------------------------------------------------------------

void API_Handler::Login(const std::string& _email, const std::string& _password, AccountCallback onSuccess) {
    API_Handler* self = Live("the sign-in is not sent");
    if (!self) {
        if (onSuccess) onSuccess(false, "No API_Handler is running");
        return;
    }
    // Kept for OnLoginAnswer, which takes the e-mail from here and not from the service's answer.
    self->_tempEmail = _email;
    self->loginCallback = std::move(onSuccess);
    self->PostRequest(
        LoginRequest{_email, _password}, "home/login", [self](const std::string& body) { self->OnLoginAnswer(body); },
        [self](const std::string& error) {
            engine::Debug::Log("OnLoginFailure");
            // The callback is copied before it is called, so it may start another sign-in, and so
            // replace the slot, without destroying the function that is running.
            if (auto callback = self->loginCallback) callback(false, error);
        });
}

void API_Handler::OnLoginAnswer(const std::string& body) {
    // Copied for the same reason as in the failure path: the slot may be overwritten while the
    // callback runs.
    const AccountCallback callback = loginCallback;
    LoginResponse response;
    if (!ReadAccountAnswer(body, response)) {
        // The exchange itself succeeded, but the service refused or its answer was unreadable, so
        // the body is the only text there is to show.
        if (callback) callback(false, body);
        return;
    }
    auto& player = SaveLoad::gameData.player;
    // The name comes from the service and is held to the save record's byte limit before it is
    // stored.
    player.name = std::string(engine::Utf8::Prefix(response.Result.name, Managers::HPlayer::kMaxNameBytes));
    player.email = _tempEmail;
    player.id = response.Result.user_id;
    // Saved before the callback runs, so the callback finds the account in the record. The false
    // keeps this save local, while a sign-up passes true to upload as well.
    SaveLoad::Save(false);
    engine::Debug::Logf("Login Successful! UserID: {}", player.id);
    if (callback) callback(true, "");
    // Comes after the id is stored and the caller is told; there may be no analytics manager,
    // hence the test.
    if (AnalyticsManager::instance) AnalyticsManager::instance->Check();
}

void API_Handler::CreateUser(AccountCallback onSuccess, const std::string& username, const std::string& email,
                             const std::string& password) {
    API_Handler* self = Live("the sign-up is not sent");
    if (!self) {
        if (onSuccess) onSuccess(false, "No API_Handler is running");
        return;
    }
    self->_tempEmail = email;
    // Kept because OnCreateUserAnswer takes only the user id from the answer and fills in the name
    // and e-mail from what was typed.
    self->_tempUsername = username;
    self->createUserCallback = std::move(onSuccess);
    self->PostRequest(
        CreateUserRequest{username, email, password}, "home/signup",
        [self](const std::string& body) { self->OnCreateUserAnswer(body); },
        [self](const std::string& error) {
            if (auto callback = self->createUserCallback) callback(false, error);
        });
}

void API_Handler::OnCreateUserAnswer(const std::string& body) {
    const AccountCallback callback = createUserCallback;
    CreateUserResponse response;
    if (!ReadAccountAnswer(body, response)) {
        if (callback) callback(false, body);
        return;
    }
    // From here the order is that of OnLoginAnswer: fill the record, save, call back, then let
    // analytics check.
    auto& player = SaveLoad::gameData.player;
    player.name = _tempUsername;
    player.email = _tempEmail;
    player.id = response.Result.user_id;
    SaveLoad::Save(true);
    engine::Debug::Logf("User Created Successfully. userID: {}", player.id);
    if (callback) callback(true, "");
    if (AnalyticsManager::instance) AnalyticsManager::instance->Check();
}

void API_Handler::GetPlayerScore(ResultCallback onSuccess) {
    API_Handler* self = Live("the score is not asked for");
    if (!self) {
        if (onSuccess) onSuccess(false);
        return;
    }
    self->getPlayerScoreCallback = std::move(onSuccess);
    // The callback carries only a yes or no, so the error text is dropped here; JudgeOutcome has
    // already logged a failed exchange.
    self->PostRequest(
        GetPlayerScoreRequest{}, "home/score", [self](const std::string& body) { self->OnScoreAnswer(body); },
        [self](const std::string&) {
            if (auto callback = self->getPlayerScoreCallback) callback(false);
        });
}

void API_Handler::OnScoreAnswer(const std::string& body) {
    const ResultCallback callback = getPlayerScoreCallback;
    GetPlayerScoreResponse response;
    if (!ReadAccountAnswer(body, response)) {
        engine::Debug::LogWarning("The score answer is not a score; the stored score stays");
        if (callback) callback(false);
        return;
    }
    engine::Debug::Log("Received Player Score");
    // Has to come before the move below, so that the record never holds a score outside the save's
    // limits.
    response.KeepWithinSaveLimits();
    // Replaces the stored score as a whole. The failure path returns earlier and leaves the old
    // one untouched.
    SaveLoad::gameData.myScore = std::move(response);
    SaveLoad::Save(true);
    if (callback) callback(true);
}

namespace {

// The account notices go out once, with empty data; nobody waits for their answer.
void SendNotice(std::string_view type) {
    // Uses the form of PostRequest without a callback and not LogAction, whose completion step is
    // what would put a failed notice in the queue.
    if (API_Handler* self = API_Handler::instance.Get())
        self->PostRequest(LogActionRequest{std::string(type), ""}, "action/log");
    else
        engine::Debug::LogWarningf("No API_Handler is running: the notice {} is not sent", type);
}

}  // namespace

void API_Handler::SignOut() { SendNotice("SignOut"); }
void API_Handler::DeletedData() { SendNotice("DeletedData"); }
void API_Handler::DeleteAccount(ResultCallback onDone) {
    API_Handler* self = Live("the account is not deleted");
    if (!self) {
        if (onDone) onDone(false);
        return;
    }
    // Either the answer or the failure function may have to report, so both share one callback. It
    // is not kept in a member slot, so two deletions under way each keep their own.
    auto done = std::make_shared<ResultCallback>(std::move(onDone));
    self->PostRequest(
        GetPlayerScoreRequest{}, deleteAccountAction,
        [done](const std::string& body) {
            CreateUserResponse response;  // the same envelope: {"user_id"} on success
            // A deletion counts only when the answer can be read and its Status is true; an empty
            // body is reported as not deleted.
            const bool deleted = ReadAccountAnswer(body, response);
            if (deleted)
                engine::Debug::Logf("Account deleted. userID: {}", response.Result.user_id);
            else
                engine::Debug::LogErrorf("Account not deleted: {}", body);
            if (*done) (*done)(deleted);
        },
        [done](const std::string& error) {
            engine::Debug::LogErrorf("Account not deleted: {}", error);
            if (*done) (*done)(false);
        });
}

void API_Handler::SendSave(std::string_view key, std::string_view value, ResultCallback onDone) {
    API_Handler* self = Live(fmt::format("the cloud save of {} is not sent", key));
    if (!self) {
        if (onDone) onDone(false);
        return;
    }
    // An entry for the key means that a send is under way. Say A is in flight when B and then C
    // arrive: C replaces B, both callbacks are kept, and once A has answered only C is sent, with
    // its result going to both.
    if (auto waiting = self->savesInFlight_.find(key); waiting != self->savesInFlight_.end()) {
        waiting->second.value = std::string(value);
        if (onDone) waiting->second.callbacks.push_back(std::move(onDone));
        return;
    }
    std::vector<ResultCallback> callbacks;
    if (onDone) callbacks.push_back(std::move(onDone));
    self->StartSendSave(std::string(key), std::string(value), std::move(callbacks));
}

void API_Handler::StartSendSave(std::string key, std::string value, std::vector<ResultCallback> callbacks) {
    // The new entry has no value, which means in flight with nothing waiting. It must exist before
    // PostRequest, which can report a failure during the call: the function below then removes the
    // entry, and marking the key afterwards would block it for good.
    savesInFlight_[key];  // marks the key as being sent
    // The answer may come when the handler no longer exists, so the function below holds a Ref it
    // can test and not a plain pointer.
    engine::Ref<API_Handler> handler = this;
    PostRequest<SendSaveRequest, SendSaveResponse>(
        SendSaveRequest{key, std::move(value)}, cloudSavePostAction,
        [handler, key, callbacks = std::move(callbacks)](const ValueOrError<SendSaveResponse>& result) {
            // Status is not looked at. A blank answer sets neither Value nor Error and therefore
            // counts as failed.
            const bool ok = result.Value.has_value();
            engine::Debug::Logf("SendSave result: {}", ok ? "True" : "False");
            std::optional<WaitingSave> next;
            if (API_Handler* self = handler.Get()) {
                if (auto it = self->savesInFlight_.find(key); it != self->savesInFlight_.end()) {
                    // The waiting save is moved out first, because erasing the entry destroys it.
                    // Without a waiting value, next stays empty and the key is free again.
                    if (it->second.value) next = std::move(it->second);
                    self->savesInFlight_.erase(it);
                }
            }
            // These callbacks belong to the send that has just answered; those that came with the
            // waiting value travel on with it.
            for (const auto& callback : callbacks) callback(ok);
            // The handler is tested again because the callbacks above run outside code that may
            // have ended it. The waiting value goes out even if the send before it failed.
            if (next && handler) handler->StartSendSave(key, std::move(*next->value), std::move(next->callbacks));
        });
}

void API_Handler::GetSave(DoneCallback<GetSaveResult> callback) {
    API_Handler* self = Live("the cloud save is not fetched");
    if (!self) {
        ValueOrError<GetSaveResult> result;
        result.Error = "No API_Handler is running";
        if (callback) callback(result);
        return;
    }
    self->cloudSaveCallback = std::move(callback);
    self->GetRequest<GetSaveResponse>(cloudSaveGetAction, [self](const ValueOrError<GetSaveResponse>& result) {
        engine::Debug::Logf("GetSave result: {}", result.Value ? "True" : "False");
        const DoneCallback<GetSaveResult> slot = self->cloudSaveCallback;
        // With no callback given, the result has been logged and there is nothing more to do.
        if (!slot) return;
        // The caller wants the entries without the service's envelope, so the outcome is repacked
        // field by field. On a failure Value stays unset, while the kind, time and text are passed
        // on.
        ValueOrError<GetSaveResult> handed;
        if (result.Value) handed.Value = result.Value->Result;
        handed.UwrResult = result.UwrResult;
        handed.RequestTime = result.RequestTime;
        handed.Error = result.Error;
        slot(handed);
    });
}

// --- the action log -----------------------------------------------------------------------------

void API_Handler::LogAction(std::string_view type, std::string_view data) {
    API_Handler* self = Live(fmt::format("the action {} is not logged", type));
    if (!self) return;
    // The request is kept by the completion function as well, since OnLogActionDone needs it again
    // to queue an action that failed.
    LogActionRequest request{std::string(type), std::string(data)};
    self->PostRequest<LogActionRequest, LogActionResponse>(
        request, "action/log", [self, request](const ValueOrError<LogActionResponse>& result) {
            self->OnLogActionDone(result, request);
        });
}

void API_Handler::LogActionEmpty(std::string_view type) { LogAction(type, "{}"); }

std::string API_Handler::DictionaryText(const std::vector<std::pair<std::string, std::string>>& data) {
    // The text of a JSON string without its quotes.
    auto escaped = [](const std::string& text) {
        // Dump does the escaping and adds one quote at each end, which are then cut off. The three
        // characters a"b are dumped as six, "a\"b", and the middle four, a\"b, are kept.
        const std::string quoted = engine::JsonText::Dump(engine::Json(text));
        return quoted.substr(1, quoted.size() - 2);
    };
    // An empty list passes the loop untouched and gives {}, the same text that LogActionEmpty
    // sends.
    std::string text = "{";
    for (size_t i = 0; i < data.size(); ++i) {
        if (i > 0) text += ',';
        text += '"' + escaped(data[i].first) + "\" : \"" + escaped(data[i].second) + '"';
    }
    return text + "}";
}

void API_Handler::OnLogActionDone(const ValueOrError<LogActionResponse>& result, const LogActionRequest& request) {
    // Goes by the transport result and not by Error: an action that was answered with an
    // unreadable body counts as delivered and is not queued a second time. A request that was
    // never sent has no time, so its entry gets an empty one.
    if (result.UwrResult != RequestResult::Success && batchLog) batchLog->AddEntry(request, result.RequestTime.value_or(""));
}

void API_Handler::LogActionBulk(const LogBulkRequest& request, DoneCallback<LogBulkResponse> onDone) {
    LogActionBulk(engine::ToJsonText(request), std::move(onDone));
}

void API_Handler::LogActionBulk(std::string bodyText, DoneCallback<LogBulkResponse> onDone) {
    // A bulk body holds no password: it is logged as it is sent, without a copy of its own.
    SendText(true, logBulkAction, std::move(bodyText), {}, Typed<LogBulkResponse>(onDone),
             NotSent<LogBulkResponse>(onDone));
}

std::vector<LogBulkEntry> API_Handler::QueuedActions() const {
    std::vector<LogBulkEntry> entries;
    if (!batchLog) return entries;
    // The entries are copied, so the caller's list does not follow later changes to the queue.
    for (const auto& item : batchLog->queue) entries.push_back(item.entry);
    return entries;
}

}  // namespace Api
