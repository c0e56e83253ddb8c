#pragma once
// One room of the service: its settings, properties, members, master client, networked
// objects and scene. Pure state with its own rules (actor numbers, master succession, who owns
// which view); the RoomService decides who may change it and tells the clients.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/net/NetProperties.h"
#include "engine/net/NetworkObject.h"
#include "engine/net/RoomInfo.h"
#include "engine/net/RoomPlayer.h"
#include "engine/net/messages/CreateRoom.h"
#include "engine/net/messages/JoinedRoom.h"
#include "services/rooms/RoomOutbox.h"

namespace rooms {

struct RoomMember {
    ClientId client = 0;
    engine::RoomPlayer player;
};

class Room {
public:
    // `sequence` orders rooms by age: random joins fill the oldest room first.
    Room(const engine::CreateRoom& request, std::string appVersion, std::uint64_t sequence);

    const std::string& Name() const { return name_; }
    const std::string& Lobby() const { return lobby_; }
    const std::string& AppVersion() const { return appVersion_; }
    std::uint64_t Sequence() const { return sequence_; }
    std::uint8_t MaxPlayers() const { return maxPlayers_; }
    bool IsOpen() const { return open_; }
    bool IsVisible() const { return visible_; }
    bool IsFull() const { return members_.size() >= maxPlayers_; }
    bool IsEmpty() const { return members_.empty(); }
    // Joinable: open, not full, and actor numbers left to give.
    bool CanAcceptJoin() const;
    // What the lobby shows: visible, open, not full and not empty.
    bool IsListed() const;
    // Whether the lobby was last told that the room is listed; a room never listed is never
    // named to the lobby, not even as removed (a private room's name is its invite code).
    bool announcedListed = false;

    const engine::NetProperties& Properties() const { return properties_; }
    const std::vector<std::string>& ListedKeys() const { return listedKeys_; }
    bool IsListedKey(const std::string& key) const;
    void MergeProperties(const engine::NetProperties& changes);
    void SetFlags(bool open, bool visible);
    const std::string& Scene() const { return scene_; }
    void SetScene(std::string scene) { scene_ = std::move(scene); }

    // Adds a member with the next actor number (1 for the creator, who becomes master).
    std::uint32_t AddMember(ClientId client, const std::string& nickname, const engine::NetProperties& properties);
    // Removes a member and the objects it owns (their view ids are returned); when it was the
    // master, the remaining member with the lowest actor number becomes master.
    std::vector<std::uint32_t> RemoveMember(std::uint32_t actor);
    RoomMember* FindMember(std::uint32_t actor);
    const std::vector<RoomMember>& Members() const { return members_; }
    std::uint32_t MasterActor() const { return masterActor_; }

    // Views 1..999 belong to the scene (the master streams them); actor n owns n*1000+1..n*1000+999.
    static bool IsSceneView(std::uint32_t viewId);
    static bool IsViewOfActor(std::uint32_t viewId, std::uint32_t actor);
    bool ViewExists(std::uint32_t viewId) const;
    // The actor that may stream and destroy the view: the owner, or the master for scene views.
    std::uint32_t ViewController(std::uint32_t viewId) const;
    const engine::NetworkObject* FindObject(std::uint32_t viewId) const;
    const std::map<std::uint32_t, engine::NetworkObject>& Objects() const { return objects_; }
    void AddObject(const engine::NetworkObject& object) { objects_[object.viewId] = object; }
    void RemoveObject(std::uint32_t viewId) { objects_.erase(viewId); }

    bool MatchesRandomJoin(const std::string& lobby, const std::string& appVersion,
                           const engine::NetProperties& expected, std::uint8_t maxPlayers) const;
    // The lobby's view: listed properties only; `removed` when the room is no longer listed.
    engine::RoomInfo Listing() const;
    engine::JoinedRoom SnapshotFor(std::uint32_t actor) const;

private:
    std::string name_;
    std::string lobby_;
    std::string appVersion_;
    std::uint64_t sequence_;
    std::uint8_t maxPlayers_;
    bool open_;
    bool visible_;
    engine::NetProperties properties_;
    std::vector<std::string> listedKeys_;
    std::string scene_;
    std::vector<RoomMember> members_;  // in actor order
    std::uint32_t nextActor_ = 1;
    std::uint32_t masterActor_ = 0;
    std::map<std::uint32_t, engine::NetworkObject> objects_;
};

}  // namespace rooms
