/*
 * Picks the endpoint for a method and path and decides on which thread it runs. Handle answers the
 * style sheet, the font, cross-site posts and unknown paths directly, so they take no worker.
 * Other requests become a job that holds its own copy of the request, runs the endpoint through
 * Answer and then calls respond once. The endpoints object is captured by reference and must
 * outlive the jobs still running.
 */
#include "services/web/portal/PortalRouter.h"

#include <exception>
#include <memory>

#include "engine/log/Debug.h"
#include "services/web/portal/PortalEndpoints.h"
#include "services/web/portal/PortalPage.h"

namespace web {
namespace {

constexpr char kStyleSheetPath[] = "/parents/portal.css";
constexpr char kFontPath[] = "/parents/NotoSansArabic-Regular.ttf";

// Turns an exception into a 500 page, so the browser still gets an answer; the details go to the
// log and not to the page.
WebResponse Answer(const std::function<WebResponse()>& endpoint) {
    try {
        return endpoint();
    } catch (const std::exception& e) {
        engine::Debug::LogErrorf("Portal request failed: {}", e.what());
        return PortalEndpoints::Html(500, PortalPage::Refused("تعذّر إكمال الطلب. حاول مرة أخرى بعد قليل."));
    }
}

// Starts from Html to keep the other headers and replaces the last one, which must be
// Cache-Control, so that browsers may keep the asset for a day (86400 seconds).
WebResponse Asset(std::string body, const char* contentType) {
    WebResponse response = PortalEndpoints::Html(200, std::move(body));
    response.contentType = contentType;
    response.headers.back() = {"Cache-Control", "public, max-age=86400"};
    return response;
}

}  // namespace

PortalRouter::PortalRouter(PortalEndpoints& endpoints, std::string font, RunBlocking runBlocking, TryRunBlocking runHashing)
    : endpoints_(endpoints), font_(std::move(font)), runBlocking_(std::move(runBlocking)), runHashing_(std::move(runHashing)) {}

// Matches whole path segments: "/parents" and "/parents/x" belong to the portal, "/parentsx" does
// not.
bool PortalRouter::IsPortalPath(const std::string& path) { return path == "/parents" || path.rfind("/parents/", 0) == 0; }

// Both headers must agree when present. A Sec-Fetch-Site of "same-site" or "cross-site" is refused
// at once; otherwise Origin, if sent, must be http or https followed by exactly the Host value,
// port included. An Origin of "null" matches neither form, and an Origin without a Host is
// refused.
bool PortalRouter::FromThisSite(const WebRequest& request) {
    if (const std::string* site = request.Header("sec-fetch-site"); site && *site != "same-origin" && *site != "none")
        return false;
    const std::string* origin = request.Header("origin");
    if (!origin) return true;
    const std::string* host = request.Header("host");
    if (!host) return false;
    return *origin == "http://" + *host || *origin == "https://" + *host;
}

void PortalRouter::Handle(const WebRequest& request, Respond respond) {
    const std::string& path = request.path;
    const bool get = request.method == "GET";
    const bool post = request.method == "POST";
    if (get && (path == kStyleSheetPath || path == kFontPath)) return respond(Static(path));
    if (post && !FromThisSite(request))
        return respond(PortalEndpoints::Html(403, PortalPage::Refused("رُفض نموذج أُرسل من موقع آخر.")));
    PortalEndpoints& api = endpoints_;
    if (post && path == "/parents/signin") {
        // respond is needed in two places, by the job and by the 503 answer when the job is not
        // taken, so both share one copy. Only one of them ever calls it.
        auto shared = std::make_shared<Respond>(std::move(respond));
        if (runHashing_([&api, request, shared] { (*shared)(Answer([&] { return api.SignIn(request); })); })) return;
        return (*shared)(PortalEndpoints::Html(503, PortalPage::SignIn("الخدمة مشغولة الآن. حاول مرة أخرى بعد لحظة.")));
    }
    std::function<WebResponse()> endpoint;
    if (get && (path == "/parents" || path == "/parents/")) endpoint = [&api, request] { return api.Home(request); };
    else if (post && path == "/parents/signout") endpoint = [&api, request] { return api.SignOut(request); };
    else if (get && path == "/parents/data.json") endpoint = [&api, request] { return api.Download(request); };
    else if (get && path == "/parents/delete") endpoint = [&api, request] { return api.ConfirmDelete(request); };
    else if (post && path == "/parents/delete") endpoint = [&api, request] { return api.Delete(request); };
    // Reached also by a known path with the wrong method, such as GET on the sign-out address.
    if (!endpoint) return respond(PortalEndpoints::Html(404, PortalPage::Refused("لا توجد صفحة بهذا العنوان.")));
    Run(std::move(endpoint), std::move(respond));
}

void PortalRouter::Run(std::function<WebResponse()> endpoint, Respond respond) {
    runBlocking_([endpoint = std::move(endpoint), respond = std::move(respond)] { respond(Answer(endpoint)); });
}

// Handle passes only the two asset paths, so whatever is not the style sheet is the font. Without
// font bytes the 404 makes the browser fall back to sans-serif.
WebResponse PortalRouter::Static(const std::string& path) const {
    if (path == kStyleSheetPath) return Asset(std::string(PortalPage::StyleSheet()), "text/css; charset=utf-8");
    if (font_.empty()) return PortalEndpoints::Html(404, PortalPage::Refused("لا يوجد خط."));
    return Asset(font_, "font/ttf");
}

}  // namespace web
