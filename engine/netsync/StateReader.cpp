/*
 * Hands out a group's values in order; past the end, next_ stays put.
 */
#include "engine/netsync/StateReader.h"

namespace engine {

const NetValue* StateReader::Next() {
    if (next_ >= values_.size()) {
        Debug::LogErrorf("{}: read past the {} state values it was sent", source_, values_.size());
        return nullptr;
    }
    return &values_[next_++];
}

}  // namespace engine
