#pragma once
// A real marvolt-rooms for a test, on a free loopback port, and the settings that point a
// RoomClient at it.
//
//   testing_support::RoomsProcess rooms;
//   ASSERT_TRUE(rooms.Started()) << rooms.Error();
//   client.Connect(rooms.ClientSettings());
#include <string>
#include <vector>

#include "engine/net/RoomClient.h"
#include "support/ServiceProcess.h"

namespace testing_support {

class RoomsProcess {
public:
    explicit RoomsProcess(std::vector<std::string> extraArgs = {});

    bool Started() const { return process_.Started(); }
    const std::string& Error() const { return process_.Error(); }
    int Port() const { return process_.Port(); }
    // All the server wrote so far (its log lines included).
    std::string Output() const { return process_.Output(); }
    int Stop() { return process_.Stop(); }
    engine::RoomClient::Settings ClientSettings(const std::string& appVersion = "test") const;

private:
    ServiceProcess process_;
};

}  // namespace testing_support
