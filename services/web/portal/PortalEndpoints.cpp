/*
 * Each portal answer here is a whole page, a redirect or a download, built by finding the visit,
 * reading or changing storage, and wrapping the result in Html, which sets the shared headers.
 * Data pages look up the visit through PageSession, and the sign-out and delete forms through
 * FormSession; on failure both return nothing and fill refusal, which the caller sends back
 * unchanged. Home and SignIn do without them because they must also serve a browser that has no
 * visit yet. Once a visit is found, the account id comes from it and not from the request.
 */
#include "services/web/portal/PortalEndpoints.h"

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "services/web/ActionLogReader.h"
#include "services/web/PasswordSignIn.h"
#include "services/web/Storage.h"
#include "services/web/portal/FormFields.h"
#include "services/web/portal/LearnerOverview.h"
#include "services/web/portal/PortalPage.h"
#include "services/web/portal/PortalSessions.h"

namespace web {
namespace {

// One text for an unknown login and a wrong password, so the page does not tell which of the two
// was wrong.
constexpr char kWrongCredentials[] = "البريد الإلكتروني أو رقم الهاتف أو كلمة المرور غير صحيحة.";
constexpr char kSignedOut[] = "انتهت جلستك أو لم تسجّل الدخول. سجّل الدخول من جديد.";
constexpr char kBadForm[] = "لم يُقبل هذا النموذج: افتح الصفحة من جديد وحاول مرة أخرى.";

// Status 303 makes the browser fetch the location with GET, so reloading the page that follows
// does not send the form again.
WebResponse SeeOther(const std::string& location) {
    WebResponse response = PortalEndpoints::Html(303, "");
    response.headers.emplace_back("Location", location);
    return response;
}

// Uses ordered_json so that the keys appear in the download in the order they are added here;
// plain json would sort them by name.
nlohmann::ordered_json ToJson(const AccountData& data) {
    nlohmann::ordered_json json;
    json["account"] = {{"user_id", data.account.id},
                       {"login", data.account.login},
                       {"name", data.account.name},
                       {"created_at", data.createdAt}};
    json["devices"] = data.devices;
    // Set to an array before the loop so that an account without saves still shows "saves": []
    // instead of lacking the key.
    json["saves"] = nlohmann::ordered_json::array();
    for (const SaveEntry& entry : data.saves) json["saves"].push_back({{"key", entry.key}, {"data", entry.data}});
    json["action_logs"] = nlohmann::ordered_json::array();
    for (const LoggedAction& action : data.actions) {
        nlohmann::ordered_json log = {{"type", action.type}, {"data", action.data}, {"device", action.device}};
        // Times are written as strings because many JSON readers keep numbers as doubles, which
        // are exact only up to 2^53, and tick values are larger than that. An action without a
        // time of its own gets null.
        log["time"] = action.actionTime ? nlohmann::ordered_json(std::to_string(*action.actionTime)) : nullptr;
        log["request_time"] = std::to_string(action.requestTime);
        log["received_at"] = action.receivedAt;
        json["action_logs"].push_back(std::move(log));
    }
    return json;
}

}  // namespace

PortalEndpoints::PortalEndpoints(Storage& storage, PasswordSignIn& signIn, PortalSessions& sessions, MissionTitles titles,
                                 TicksClock now)
    : storage_(storage), signIn_(signIn), sessions_(sessions), titles_(std::move(titles)), now_(std::move(now)) {
    // An empty clock means the real one; passing a function instead fixes the time that Home hands
    // to Gather.
    if (!now_) now_ = [] { return ActionLogReader::NowTicks(); };
}

// Cache-Control must stay the last header: the router's Asset replaces headers.back() to let the
// style sheet and font be cached. A header added after it here would be overwritten instead, and
// the assets would keep no-store.
WebResponse PortalEndpoints::Html(int status, std::string body) {
    WebResponse response{status, std::move(body), "text/html; charset=utf-8"};
    response.headers = {
        {"Content-Security-Policy",
         "default-src 'none'; style-src 'self'; font-src 'self'; img-src 'self'; form-action 'self'; "
         "frame-ancestors 'none'; base-uri 'none'"},
        {"X-Content-Type-Options", "nosniff"},
        {"X-Frame-Options", "DENY"},
        // Not "no-referrer": with it, browsers send "Origin: null" on form posts, which the cross-site check refuses.
        {"Referrer-Policy", "same-origin"},
        {"Cache-Control", "no-store"},
    };
    return response;
}

// On failure refusal holds a 401 with the sign-in form; on success refusal is left untouched.
std::optional<PortalSession> PortalEndpoints::PageSession(const WebRequest& request, WebResponse& refusal) {
    auto session = sessions_.Find(request);
    if (!session) refusal = Html(401, PortalPage::SignIn(kSignedOut));
    return session;
}

// Checks the cookie first, since the expected form token is known only from the session. A missing
// or different token gives 403, and the visit itself stays open.
std::optional<PortalSession> PortalEndpoints::FormSession(const WebRequest& request, WebResponse& refusal) {
    auto session = PageSession(request, refusal);
    if (!session) return std::nullopt;
    if (!PortalSessions::SameToken(FormFields(request.body).Get("form_token"), session->formToken)) {
        refusal = Html(403, PortalPage::Refused(kBadForm));
        return std::nullopt;
    }
    return session;
}

// Having no visit is normal here, so the form comes with status 200 and no message, unlike
// PageSession's 401. The same happens when the visit is known but its account no longer exists.
WebResponse PortalEndpoints::Home(const WebRequest& request) {
    auto session = sessions_.Find(request);
    if (!session) return Html(200, PortalPage::SignIn(""));
    auto account = storage_.AccountById(session->accountId);
    if (!account) return Html(200, PortalPage::SignIn(""));
    return Html(200, PortalPage::Overview(LearnerOverview::Gather(storage_, titles_, *account, now_()), session->formToken));
}

WebResponse PortalEndpoints::SignIn(const WebRequest& request) {
    FormFields form(request.body);
    auto outcome = signIn_.Try(form.Get("email"), form.Get("password"), request.Address());
    if (outcome.retryAfterSeconds) {
        // Rounds up to whole minutes so that the page does not promise too short a wait: 60
        // seconds give 1, 61 give (61 + 59) / 60 = 2. The response field keeps the exact seconds.
        const std::int64_t minutes = (*outcome.retryAfterSeconds + 59) / 60;
        WebResponse response = Html(429, PortalPage::SignIn("محاولات دخول خاطئة كثيرة. يمكنك المحاولة من جديد بعد دقائق عددها " +
                                                            std::to_string(minutes) + "."));
        response.retryAfterSeconds = *outcome.retryAfterSeconds;
        return response;
    }
    // Returns before End, so a failed attempt leaves an earlier visit of this browser signed in.
    if (!outcome.account) return Html(401, PortalPage::SignIn(kWrongCredentials));
    // A sign-in over an earlier one ends the earlier: its cookie is replaced and could only linger.
    sessions_.End(request);
    auto started = sessions_.Start(outcome.account->id);
    WebResponse response = SeeOther("/parents");
    response.headers.emplace_back("Set-Cookie", started.setCookie);
    return response;
}

// Needs the form token, so a bare link cannot sign a parent out. End both forgets the stored visit
// and supplies the cookie value that clears the browser's copy.
WebResponse PortalEndpoints::SignOut(const WebRequest& request) {
    WebResponse refusal;
    if (!FormSession(request, refusal)) return refusal;
    WebResponse response = SeeOther("/parents");
    response.headers.emplace_back("Set-Cookie", sessions_.End(request));
    return response;
}

WebResponse PortalEndpoints::Download(const WebRequest& request) {
    WebResponse refusal;
    auto session = PageSession(request, refusal);
    if (!session) return refusal;
    auto data = storage_.AllDataOf(session->accountId);
    // The account can disappear between the session lookup and this read; the answer is then the
    // same as for a lost visit.
    if (!data) return Html(401, PortalPage::SignIn(kSignedOut));
    // Texts are kept byte for byte; a byte that is not UTF-8 is shown as U+FFFD rather than failing the download.
    WebResponse response = Html(200, ToJson(*data).dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    // Html labels its body as text/html, so the type has to be replaced for the browser to treat
    // this as JSON.
    response.contentType = "application/json; charset=utf-8";
    response.headers.emplace_back("Content-Disposition", "attachment; filename=\"marvolt-account.json\"");
    return response;
}

WebResponse PortalEndpoints::ConfirmDelete(const WebRequest& request) {
    WebResponse refusal;
    auto session = PageSession(request, refusal);
    if (!session) return refusal;
    return Html(200, PortalPage::ConfirmDelete(session->formToken));
}

WebResponse PortalEndpoints::Delete(const WebRequest& request) {
    WebResponse refusal;
    auto session = FormSession(request, refusal);
    if (!session) return refusal;
    // The checkbox's "required" binds only the browser, so the value is checked again here.
    // Anything but "yes" shows the confirmation page again and deletes nothing.
    if (FormFields(request.body).Get("confirm") != "yes") return Html(200, PortalPage::ConfirmDelete(session->formToken));
    storage_.DeleteAccount(session->accountId);
    engine::Debug::Logf("Account {} deleted from the parents' portal", session->accountId);
    WebResponse response = Html(200, PortalPage::Deleted());
    // The id was copied into session before the deletion, so ending the visit last does not affect
    // the log line above.
    response.headers.emplace_back("Set-Cookie", sessions_.End(request));
    return response;
}

}  // namespace web
