#pragma once
// A RoomClient with a listener that records every event, for the room service tests, and a
// pump that polls clients until a condition holds (or a generous deadline passes).
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/net/RoomClient.h"

namespace rooms_it {

struct RoomsEvents : engine::RoomClientListener {
    int connected = 0, joinedLobby = 0, joinedRoom = 0, leftRoom = 0;
    std::vector<engine::RoomDisconnectCause> disconnects;
    std::vector<std::vector<engine::RoomInfo>> roomLists;
    std::vector<engine::RoomErrorCode> createFailed, joinFailed, randomFailed;
    std::vector<engine::RoomPlayer> entered, left, masters;
    std::vector<engine::NetProperties> roomProperties;
    std::vector<std::pair<engine::RoomPlayer, engine::NetProperties>> playerProperties;
    std::vector<engine::RemoteCallReceived> calls;
    std::vector<engine::NetworkObject> instantiated, destroyed;
    std::vector<std::string> scenes;
    std::vector<engine::StateReceived> states;
    std::vector<engine::OperationFailed> failures;

    void OnConnected() override { ++connected; }
    void OnDisconnected(engine::RoomDisconnectCause cause) override { disconnects.push_back(cause); }
    void OnJoinedLobby(const std::string&) override { ++joinedLobby; }
    void OnRoomListUpdate(const std::vector<engine::RoomInfo>& changed) override { roomLists.push_back(changed); }
    void OnJoinedRoom() override { ++joinedRoom; }
    void OnCreateRoomFailed(engine::RoomErrorCode code, const std::string&) override { createFailed.push_back(code); }
    void OnJoinRoomFailed(engine::RoomErrorCode code, const std::string&) override { joinFailed.push_back(code); }
    void OnJoinRandomFailed(engine::RoomErrorCode code, const std::string&) override { randomFailed.push_back(code); }
    void OnLeftRoom() override { ++leftRoom; }
    void OnPlayerEntered(const engine::RoomPlayer& p) override { entered.push_back(p); }
    void OnPlayerLeft(const engine::RoomPlayer& p) override { left.push_back(p); }
    void OnMasterClientSwitched(const engine::RoomPlayer& p) override { masters.push_back(p); }
    void OnRoomPropertiesChanged(const engine::NetProperties& c) override { roomProperties.push_back(c); }
    void OnPlayerPropertiesChanged(const engine::RoomPlayer& p, const engine::NetProperties& c) override {
        playerProperties.emplace_back(p, c);
    }
    void OnRemoteCall(const engine::RemoteCallReceived& call) override { calls.push_back(call); }
    void OnObjectInstantiated(const engine::NetworkObject& o) override { instantiated.push_back(o); }
    void OnObjectDestroyed(const engine::NetworkObject& o) override { destroyed.push_back(o); }
    void OnSceneLoad(const std::string& scene) override { scenes.push_back(scene); }
    void OnStateReceived(const engine::StateReceived& s) override { states.push_back(s); }
    void OnOperationFailed(const engine::OperationFailed& f) override { failures.push_back(f); }
};

struct RoomsPeer {
    explicit RoomsPeer(std::string nickname) {
        client.AddListener(&events);
        client.SetNickname(nickname);
    }
    engine::RoomClient client;
    RoomsEvents events;
};

// Polls every peer until `done` holds; false when the deadline passes first. The deadline only
// bounds a failing test: a passing one returns as soon as the traffic has arrived.
inline bool PumpUntil(std::initializer_list<RoomsPeer*> peers, const std::function<bool()>& done,
                      std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < end) {
        for (RoomsPeer* peer : peers) peer->client.Poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace rooms_it
