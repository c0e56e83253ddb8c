#pragma once
// Routes the requests under /parents to the portal's pages, its style sheet and its font. A
// form posted from another site is refused before anything else: its Origin (or the browser's
// Sec-Fetch-Site) must name this site. Sign-in runs on the password-hashing threads, the other
// pages on the worker threads.
#include <functional>
#include <string>

#include "services/web/WebRequest.h"
#include "services/web/WebResponse.h"

namespace web {

class PortalEndpoints;

class PortalRouter {
public:
    using RunBlocking = std::function<void(std::function<void()>)>;
    // False when the job was not taken.
    using TryRunBlocking = std::function<bool(std::function<void()>)>;

    // font: the bytes of the Arabic font the pages use; empty leaves the browser's own.
    PortalRouter(PortalEndpoints& endpoints, std::string font, RunBlocking runBlocking, TryRunBlocking runHashing);

    static bool IsPortalPath(const std::string& path);
    void Handle(const WebRequest& request, Respond respond);

    // The request comes from a page of this site (or from no browser page at all).
    static bool FromThisSite(const WebRequest& request);

private:
    void Run(std::function<WebResponse()> endpoint, Respond respond);
    WebResponse Static(const std::string& path) const;

    PortalEndpoints& endpoints_;
    std::string font_;
    RunBlocking runBlocking_;
    TryRunBlocking runHashing_;
};

}  // namespace web
