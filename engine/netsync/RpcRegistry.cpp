/*
 * Stores handlers in registration order and runs those that match a call. Entries whose owner is
 * gone are passed over by Has and Dispatch, and erased at the next Add or RemoveOwner.
 */
#include "engine/netsync/RpcRegistry.h"

#include <algorithm>

namespace engine {

void RpcRegistry::Add(std::string method, const Object& owner, RpcBinding::Handler handler) {
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    // The raw pointer is only compared, to find an owner's entries; the Ref tells whether the
    // owner still lives.
    entries_.push_back({std::move(method), &owner, Ref<Object>(const_cast<Object*>(&owner)), std::move(handler), nextSerial_++});
}

void RpcRegistry::RemoveOwner(const Object& owner) {
    std::erase_if(entries_, [&owner](const Entry& e) { return e.ownerKey == &owner || !e.owner; });
}

bool RpcRegistry::Has(std::string_view method) const {
    return std::any_of(entries_.begin(), entries_.end(), [method](const Entry& e) { return e.method == method && e.owner; });
}

int RpcRegistry::Dispatch(const RemoteCallReceived& call) {
    // The handlers due are named first: a handler may change the registry while the call runs.
    std::vector<std::uint64_t> due;
    for (const Entry& e : entries_) {
        if (e.method == call.method && e.owner) due.push_back(e.serial);
    }
    int ran = 0;
    for (std::uint64_t serial : due) {
        // Looked up afresh by serial, since an earlier handler may have added or erased entries
        // and so moved this one.
        auto it = std::find_if(entries_.begin(), entries_.end(), [serial](const Entry& e) { return e.serial == serial; });
        if (it == entries_.end() || !it->owner) continue;
        const RpcBinding::Handler handler = it->handler;  // the entry may go while it runs
        handler(call);
        ++ran;
    }
    return ran;
}

}  // namespace engine
