#pragma once
// The remote calls a network view answers: handlers by method name, each registered by an
// owner (the behaviour that answers), so that a behaviour removes exactly its own and a
// destroyed owner is never called. A method may have several handlers; they run in the order
// they were registered.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/netsync/RpcBinding.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Ref.h"

namespace engine {

class RpcRegistry {
public:
    void Add(std::string method, const Object& owner, RpcBinding::Handler handler);
    void RemoveOwner(const Object& owner);
    bool Has(std::string_view method) const;
    // Calls every handler of the call's method whose owner still lives; how many ran. Handlers
    // may register and remove handlers meanwhile: one removed is not called any more, one
    // added runs from the next call on.
    int Dispatch(const RemoteCallReceived& call);

private:
    struct Entry {
        std::string method;
        const Object* ownerKey;
        Ref<Object> owner;
        RpcBinding::Handler handler;
        std::uint64_t serial;
    };

    std::vector<Entry> entries_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
