#pragma once
// One message of every type with every field away from its default, for round trips.
#include <vector>

#include "engine/net/RoomMessage.h"

namespace rooms_test {

std::vector<engine::RoomMessage> SampleMessages();

}  // namespace rooms_test
