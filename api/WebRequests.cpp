/*
 * Gives each world one HTTP transport: Of finds the world's module or adds one on first use, and
 * Poll hands the world's call on to the transport.
 */
#include "api/WebRequests.h"

#include <utility>

#include "engine/net/HttpClientTransport.h"
#include "engine/runtime/World.h"

namespace Api {

WebRequests::WebRequests(std::unique_ptr<engine::HttpTransport> transport) : transport_(std::move(transport)) {}

WebRequests& WebRequests::Of(engine::World& world) {
    if (auto* existing = world.FindModule<WebRequests>()) return *existing;
    auto made = std::make_unique<WebRequests>(std::make_unique<engine::HttpClientTransport>());
    // The reference is taken before the move, because `made` no longer holds the module
    // afterwards.
    WebRequests& module = *made;
    world.AddModule(std::move(made));
    return module;
}

void WebRequests::Poll(engine::World& world) { transport_->Poll(); }

}  // namespace Api
