#pragma once
// What the parents' portal answers, one method per page or form. Every method that shows or
// changes an account's data first finds the visit by its cookie and acts for that visit's
// account only; forms must also carry the visit's form token. They block on storage (and
// SignIn on a password hash), so the router runs them on worker threads.
#include <cstdint>
#include <functional>

#include "services/web/WebRequest.h"
#include "services/web/WebResponse.h"
#include "services/web/portal/MissionTitles.h"

namespace web {

class Storage;
class PasswordSignIn;
class PortalSessions;
struct PortalSession;

class PortalEndpoints {
public:
    using TicksClock = std::function<std::int64_t()>;

    PortalEndpoints(Storage& storage, PasswordSignIn& signIn, PortalSessions& sessions, MissionTitles titles,
                    TicksClock now = nullptr);

    // GET /parents: the account's overview, or the sign-in form.
    WebResponse Home(const WebRequest& request);
    // POST /parents/signin (email, password).
    WebResponse SignIn(const WebRequest& request);
    // POST /parents/signout (form_token).
    WebResponse SignOut(const WebRequest& request);
    // GET /parents/data.json: everything kept for the account, as a download.
    WebResponse Download(const WebRequest& request);
    // GET /parents/delete: the confirmation step; POST (form_token, confirm=yes): deletes.
    WebResponse ConfirmDelete(const WebRequest& request);
    WebResponse Delete(const WebRequest& request);

    // Every portal answer carries these: a strict content policy and no caching of the pages.
    static WebResponse Html(int status, std::string body);

private:
    // The visit of a form's request whose form token matches; otherwise none, and refusal holds the answer.
    std::optional<PortalSession> FormSession(const WebRequest& request, WebResponse& refusal);
    std::optional<PortalSession> PageSession(const WebRequest& request, WebResponse& refusal);

    Storage& storage_;
    PasswordSignIn& signIn_;
    PortalSessions& sessions_;
    MissionTitles titles_;
    TicksClock now_;
};

}  // namespace web
