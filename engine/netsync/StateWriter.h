#pragma once
// What one observed component writes into its view's state message, value by value.
#include <vector>

#include "engine/net/NetValue.h"

namespace engine {

class StateWriter {
public:
    void Write(const NetValue& value) { values_.push_back(value); }
    const std::vector<NetValue>& Values() const { return values_; }
    void Clear() { values_.clear(); }

private:
    std::vector<NetValue> values_;
};

}  // namespace engine
