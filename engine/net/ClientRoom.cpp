/*
 * Keeps a client-side record of one room, seeded from the join snapshot and then changed by small
 * update methods. Players sit in a vector and objects in a map by view id; lookups return pointers
 * into them, so a player pointer lasts only until the next AddPlayer or RemovePlayer. The updates
 * do not cascade: removing a player leaves its objects and the master actor as they were.
 */
#include "engine/net/ClientRoom.h"

#include <algorithm>

#include "engine/net/RoomProtocol.h"

namespace engine {

// objects_ starts empty, as nothing in the snapshot fills it; objects come in through AddObject.
ClientRoom::ClientRoom(const JoinedRoom& snapshot)
    : name_(snapshot.roomName),
      maxPlayers_(snapshot.maxPlayers),
      open_(snapshot.open),
      visible_(snapshot.visible),
      properties_(snapshot.properties),
      listedKeys_(snapshot.listedProperties),
      scene_(snapshot.scene),
      localActor_(snapshot.localActor),
      masterActor_(snapshot.masterActor),
      players_(snapshot.players) {}

const RoomPlayer* ClientRoom::FindPlayer(std::uint32_t actor) const {
    auto it = std::find_if(players_.begin(), players_.end(), [actor](const RoomPlayer& p) { return p.actor == actor; });
    return it == players_.end() ? nullptr : &*it;
}

RoomPlayer* ClientRoom::MutablePlayer(std::uint32_t actor) { return const_cast<RoomPlayer*>(FindPlayer(actor)); }

const NetworkObject* ClientRoom::FindObject(std::uint32_t viewId) const {
    auto it = objects_.find(viewId);
    return it == objects_.end() ? nullptr : &it->second;
}

bool ClientRoom::IsMine(std::uint32_t viewId) const {
    // Ids below kViewIdsPerActor belong to the scene and follow the master, even without an entry
    // in objects_; 0 is excluded and goes through the lookup.
    if (viewId > 0 && viewId < RoomProtocol::kViewIdsPerActor) return IsMasterClient();
    const NetworkObject* object = FindObject(viewId);
    return object && object->owner == localActor_;
}

std::optional<std::uint32_t> ClientRoom::FreeViewId() const {
    // With 1000 ids per actor, actor 2 owns 2001 to 2999. The id is not reserved: the same one
    // comes back until AddObject stores it.
    const std::uint32_t base = localActor_ * RoomProtocol::kViewIdsPerActor;
    for (std::uint32_t id = base + 1; id < base + RoomProtocol::kViewIdsPerActor; ++id) {
        if (!objects_.count(id)) return id;
    }
    return std::nullopt;
}

void ClientRoom::MergeProperties(const NetProperties& changes) {
    for (const auto& [key, value] : changes) properties_[key] = value;
}

void ClientRoom::SetFlags(bool open, bool visible) {
    open_ = open;
    visible_ = visible;
}

void ClientRoom::AddPlayer(const RoomPlayer& player) {
    // A repeated join changes nothing, and appending keeps players in the order they were added.
    if (!FindPlayer(player.actor)) players_.push_back(player);
}

std::optional<RoomPlayer> ClientRoom::RemovePlayer(std::uint32_t actor) {
    auto it = std::find_if(players_.begin(), players_.end(), [actor](const RoomPlayer& p) { return p.actor == actor; });
    if (it == players_.end()) return std::nullopt;
    RoomPlayer removed = std::move(*it);
    players_.erase(it);
    return removed;
}

std::optional<NetworkObject> ClientRoom::RemoveObject(std::uint32_t viewId) {
    auto it = objects_.find(viewId);
    if (it == objects_.end()) return std::nullopt;
    NetworkObject removed = it->second;
    objects_.erase(it);
    return removed;
}

}  // namespace engine
