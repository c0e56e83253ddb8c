#pragma once
// The HTTP transport of a world's web-service client, pumped once per frame at the world's poll
// point, so that every answer is handled on the main loop. The first request of a world makes a
// real one (libcurl); a test adds its own module with a scripted transport before that.
#include <memory>

#include "engine/net/HttpTransport.h"
#include "engine/runtime/WorldModule.h"

namespace engine {
class World;
}

namespace Api {

class WebRequests : public engine::WorldModule {
public:
    explicit WebRequests(std::unique_ptr<engine::HttpTransport> transport);

    // The world's module, made with the real transport if the world has none yet.
    static WebRequests& Of(engine::World& world);

    engine::HttpTransport& Transport() { return *transport_; }
    void Poll(engine::World& world) override;

private:
    std::unique_ptr<engine::HttpTransport> transport_;
};

}  // namespace Api
