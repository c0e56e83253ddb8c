#pragma once
// A RoomOutbox that keeps what the service would have sent, per client, for assertions.
#include <map>
#include <optional>
#include <vector>

#include "services/rooms/RoomOutbox.h"

namespace rooms_test {

class RecordingOutbox : public rooms::RoomOutbox {
public:
    void Send(rooms::ClientId client, const engine::RoomMessage& message) override { sent[client].push_back(message); }
    void Disconnect(rooms::ClientId client, engine::RoomDisconnectCode code) override { disconnected[client] = code; }

    // Every message of type T sent to the client, oldest first.
    template <typename T>
    std::vector<T> All(rooms::ClientId client) const {
        std::vector<T> found;
        auto it = sent.find(client);
        if (it == sent.end()) return found;
        for (const auto& m : it->second) {
            if (auto p = std::get_if<T>(&m)) found.push_back(*p);
        }
        return found;
    }
    template <typename T>
    std::optional<T> Last(rooms::ClientId client) const {
        auto found = All<T>(client);
        if (found.empty()) return std::nullopt;
        return found.back();
    }
    std::size_t Count(rooms::ClientId client) const {
        auto it = sent.find(client);
        return it == sent.end() ? 0 : it->second.size();
    }
    void Clear() { sent.clear(); }

    std::map<rooms::ClientId, std::vector<engine::RoomMessage>> sent;
    std::map<rooms::ClientId, engine::RoomDisconnectCode> disconnected;
};

}  // namespace rooms_test
