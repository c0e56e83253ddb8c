/*
 * Keeps the state of one room and answers questions about it without sending anything. Members
 * arrive through AddMember, which hands out rising actor numbers, and RemoveMember takes a member
 * out together with its objects and settles who is master. Listing and SnapshotFor copy the state
 * into what the lobby and a joiner are told. AddMember itself enforces no limit, so whoever admits
 * a client to an existing room asks CanAcceptJoin first.
 */
#include "services/rooms/Room.h"

#include <algorithm>

#include "engine/net/RoomProtocol.h"

namespace rooms {

using engine::RoomProtocol;

Room::Room(const engine::CreateRoom& request, std::string appVersion, std::uint64_t sequence)
    : name_(request.roomName),
      lobby_(request.lobby),
      appVersion_(std::move(appVersion)),
      sequence_(sequence),
      maxPlayers_(request.maxPlayers),
      open_(request.open),
      visible_(request.visible),
      properties_(request.properties),
      listedKeys_(request.listedProperties) {}

// Actor numbers are not given twice, so a room that has used them up takes nobody in, even with
// seats free.
bool Room::CanAcceptJoin() const { return open_ && !IsFull() && nextActor_ <= RoomProtocol::kMaxActorNumber; }

bool Room::IsListed() const { return visible_ && CanAcceptJoin() && !IsEmpty(); }

bool Room::IsListedKey(const std::string& key) const {
    return std::find(listedKeys_.begin(), listedKeys_.end(), key) != listedKeys_.end();
}

void Room::MergeProperties(const engine::NetProperties& changes) {
    for (const auto& [key, value] : changes) properties_[key] = value;
}

void Room::SetFlags(bool open, bool visible) {
    open_ = open;
    visible_ = visible;
}

std::uint32_t Room::AddMember(ClientId client, const std::string& nickname, const engine::NetProperties& properties) {
    const std::uint32_t actor = nextActor_++;
    // Appending rising numbers keeps the list in actor order, which the choice of a new master
    // relies on.
    members_.push_back({client, engine::RoomPlayer{actor, nickname, properties}});
    if (masterActor_ == 0) masterActor_ = actor;
    return actor;
}

std::vector<std::uint32_t> Room::RemoveMember(std::uint32_t actor) {
    std::erase_if(members_, [actor](const RoomMember& m) { return m.player.actor == actor; });
    std::vector<std::uint32_t> destroyed;
    for (auto it = objects_.begin(); it != objects_.end();) {
        if (it->second.owner != actor) { ++it; continue; }
        destroyed.push_back(it->first);
        it = objects_.erase(it);
    }
    // The front member has the lowest number left: when master 1 leaves actors 3 and 4 behind, 3
    // takes over. An emptied room goes back to 0, meaning no master.
    if (masterActor_ == actor) masterActor_ = members_.empty() ? 0 : members_.front().player.actor;
    return destroyed;
}

RoomMember* Room::FindMember(std::uint32_t actor) {
    auto it = std::find_if(members_.begin(), members_.end(), [actor](const RoomMember& m) { return m.player.actor == actor; });
    return it == members_.end() ? nullptr : &*it;
}

bool Room::IsSceneView(std::uint32_t viewId) { return viewId > 0 && viewId < RoomProtocol::kViewIdsPerActor; }

bool Room::IsViewOfActor(std::uint32_t viewId, std::uint32_t actor) {
    // With 1000 ids per actor, view 2005 gives 2005 / 1000 = 2 and remainder 5, so it is actor
    // 2's; view 2000 leaves no remainder and is nobody's.
    return actor != 0 && viewId / RoomProtocol::kViewIdsPerActor == actor && viewId % RoomProtocol::kViewIdsPerActor != 0;
}

bool Room::ViewExists(std::uint32_t viewId) const { return IsSceneView(viewId) || objects_.count(viewId) > 0; }

std::uint32_t Room::ViewController(std::uint32_t viewId) const {
    // Scene views store no owner, so control of them moves to a new master with nothing to update.
    if (IsSceneView(viewId)) return masterActor_;
    const engine::NetworkObject* object = FindObject(viewId);
    return object ? object->owner : 0;
}

const engine::NetworkObject* Room::FindObject(std::uint32_t viewId) const {
    auto it = objects_.find(viewId);
    return it == objects_.end() ? nullptr : &it->second;
}

bool Room::MatchesRandomJoin(const std::string& lobby, const std::string& appVersion,
                             const engine::NetProperties& expected, std::uint8_t maxPlayers) const {
    if (lobby != lobby_ || appVersion != appVersion_ || !IsListed()) return false;
    // Zero accepts any size; otherwise the limits must be equal, so asking for 4 skips a room for
    // 8.
    if (maxPlayers != 0 && maxPlayers != maxPlayers_) return false;
    // Only listed properties take part: the others are the room's own business.
    return std::all_of(expected.begin(), expected.end(), [this](const auto& entry) {
        auto it = properties_.find(entry.first);
        return IsListedKey(entry.first) && it != properties_.end() && it->second == entry.second;
    });
}

engine::RoomInfo Room::Listing() const {
    engine::RoomInfo info{name_, static_cast<std::uint8_t>(members_.size()), maxPlayers_, !IsListed(), {}};
    for (const std::string& key : listedKeys_) {
        auto it = properties_.find(key);
        // A key can be listed before the property is set; it is then left out.
        if (it != properties_.end()) info.properties.emplace(key, it->second);
    }
    return info;
}

engine::JoinedRoom Room::SnapshotFor(std::uint32_t actor) const {
    engine::JoinedRoom snapshot{name_, maxPlayers_, open_, visible_, properties_, listedKeys_, actor, masterActor_, scene_, {}};
    for (const RoomMember& m : members_) snapshot.players.push_back(m.player);
    return snapshot;
}

}  // namespace rooms
