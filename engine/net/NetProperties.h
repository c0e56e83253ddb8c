#pragma once
// A table of custom properties (room or player). Ordered by key, so its encoding is stable.
#include <map>
#include <string>

#include "engine/net/NetValue.h"

namespace engine {

using NetProperties = std::map<std::string, NetValue>;

}  // namespace engine
