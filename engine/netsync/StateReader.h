#pragma once
// What one observed component reads back from a state message: the values its owner wrote, in
// order. A value of another type than asked, or a read past the end, is logged (naming the view
// and the component) and gives nothing, so a peer that sends something else never breaks the
// reader; the value is skipped.
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "engine/log/Debug.h"
#include "engine/netsync/NetValueCast.h"

namespace engine {

class StateReader {
public:
    // `source` names the reader in log lines ("view 2001, NetworkTransform").
    StateReader(std::span<const NetValue> values, std::string source) : values_(values), source_(std::move(source)) {}

    template <typename T>
    std::optional<T> Read() {
        const NetValue* value = Next();
        if (!value) return std::nullopt;
        if (const auto* typed = NetValueCast<T>::From(*value)) return T(*typed);
        Debug::LogErrorf("{}: state value {} has type {} where {} was expected; skipped", source_, next_,
                         NetValueTypeName(value->Type()), NetValueTypeName(NetValueCast<T>::kType));
        return std::nullopt;
    }
    std::size_t Remaining() const { return values_.size() - next_; }

private:
    const NetValue* Next();

    std::span<const NetValue> values_;
    std::string source_;
    std::size_t next_ = 0;
};

}  // namespace engine
