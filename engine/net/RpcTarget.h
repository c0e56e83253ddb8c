#pragma once
// Who receives a remote call. All includes the sender (its copy comes back through the
// server, in order with everything else); Others excludes it.
#include <cstdint>

namespace engine {

enum class RpcTarget : std::uint8_t {
    All = 0,
    Others = 1,
    MasterClient = 2,
};

}  // namespace engine
