#pragma once
// A stable identifier of this installation, sent with web requests and analytics.
// Made once from random bytes in the form of a version-4 UUID, kept in the data folder file
// "device_id" and read back on later runs. A missing or damaged file gets a new id (logged).
// If the file cannot be written the id still holds for the rest of the run.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DeviceId {
public:
    static constexpr std::string_view kFileName = "device_id";

    static std::string Get();

    // Tests: Get() gives this id until ClearOverride().
    static void Override(std::string id);
    static void ClearOverride();
};

}  // namespace engine
