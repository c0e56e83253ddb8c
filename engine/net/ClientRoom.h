#pragma once
// The client's copy of the room it is in, kept up to date by RoomClient from the server's
// events: settings, properties, players, master client, networked objects and scene.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/NetProperties.h"
#include "engine/net/NetworkObject.h"
#include "engine/net/RoomPlayer.h"
#include "engine/net/messages/JoinedRoom.h"

namespace engine {

class ClientRoom {
public:
    explicit ClientRoom(const JoinedRoom& snapshot);

    const std::string& Name() const { return name_; }
    std::uint8_t MaxPlayers() const { return maxPlayers_; }
    bool IsOpen() const { return open_; }
    bool IsVisible() const { return visible_; }
    const NetProperties& Properties() const { return properties_; }
    const std::vector<std::string>& ListedKeys() const { return listedKeys_; }
    // The scene the master loaded last for the room; empty before the first load.
    const std::string& Scene() const { return scene_; }

    std::uint32_t LocalActor() const { return localActor_; }
    std::uint32_t MasterActor() const { return masterActor_; }
    bool IsMasterClient() const { return localActor_ == masterActor_; }
    // In actor order (join order).
    const std::vector<RoomPlayer>& Players() const { return players_; }
    std::size_t PlayerCount() const { return players_.size(); }
    const RoomPlayer* FindPlayer(std::uint32_t actor) const;
    const RoomPlayer* LocalPlayer() const { return FindPlayer(localActor_); }
    const RoomPlayer* MasterClient() const { return FindPlayer(masterActor_); }

    const std::map<std::uint32_t, NetworkObject>& Objects() const { return objects_; }
    const NetworkObject* FindObject(std::uint32_t viewId) const;
    // Whether the local client controls the view: its own object, or a scene view on the master.
    bool IsMine(std::uint32_t viewId) const;
    // A view id of the local actor's range that no object uses; none when all 999 are taken.
    std::optional<std::uint32_t> FreeViewId() const;

    // Updates from the server's events.
    void MergeProperties(const NetProperties& changes);
    void SetFlags(bool open, bool visible);
    void SetScene(std::string scene) { scene_ = std::move(scene); }
    void SetMaster(std::uint32_t actor) { masterActor_ = actor; }
    void AddPlayer(const RoomPlayer& player);
    std::optional<RoomPlayer> RemovePlayer(std::uint32_t actor);
    RoomPlayer* MutablePlayer(std::uint32_t actor);
    void AddObject(const NetworkObject& object) { objects_[object.viewId] = object; }
    std::optional<NetworkObject> RemoveObject(std::uint32_t viewId);

private:
    std::string name_;
    std::uint8_t maxPlayers_;
    bool open_;
    bool visible_;
    NetProperties properties_;
    std::vector<std::string> listedKeys_;
    std::string scene_;
    std::uint32_t localActor_;
    std::uint32_t masterActor_;
    std::vector<RoomPlayer> players_;
    std::map<std::uint32_t, NetworkObject> objects_;
};

}  // namespace engine
