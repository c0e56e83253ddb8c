#pragma once
// The network identity of a game object: which view of the room it is, who controls it, the
// remote calls it answers and the components whose state it streams.
//
// Two kinds of view:
// - scene views, authored in a scene file with a `viewId` of 1..999. Every client's copy of
//   the scene has the same ids, so a remote call on view 1 reaches the same level manager on
//   both clients. The master client controls them.
// - networked objects, made by NetworkSession::Instantiate from a named template: the id is
//   given by the session (the creator's range, see docs/rooms-protocol.md), the creator owns
//   and controls it, and every client of the room gets a copy. The id and the owner are set
//   before the copy's Awake, so IsMine() is right from the first lifecycle call.
//
// Remote calls: a behaviour registers the methods it answers, by name, with itself as owner;
// they are removed with UnregisterRpcs(owner) or when the owner is destroyed.
//
//   view->RegisterRpc("SetQuest", *this, [this](int onlineID, int robot) { SetQuest(onlineID, robot); });
//   view->RPC("SetQuest", engine::RpcTarget::Others, {engine::NetValue(3), engine::NetValue(1)});
//
// State: the view streams its observed components: every NetworkObservable component of its
// own object (in component order, found at Awake) and those added with AddObserved. Each
// component's values travel as one counted group, so a component reads exactly what its
// counterpart wrote even when the two clients observe different components after it.
//
// Outside a room no view is anybody's: IsMine() is false and RPC() sends nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/net/NetworkObject.h"
#include "engine/net/RoomPlayer.h"
#include "engine/net/RpcTarget.h"
#include "engine/net/messages/StateReceived.h"
#include "engine/netsync/NetworkObservable.h"
#include "engine/netsync/RpcRegistry.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"

namespace engine {

class NetworkSession;

class NetworkView : public Behaviour {
public:
    // Scene views: 1..999, authored. Networked objects: set by the session.
    int viewId = 0;
    MARVOLT_FIELDS(NetworkView, viewId)

    std::uint32_t ViewId() const { return static_cast<std::uint32_t>(viewId); }
    bool IsSceneView() const;
    // Made by NetworkSession::Instantiate (here or on another client).
    bool IsNetworkObject() const { return networkObject_; }
    // Whether the local client controls the view: its own networked object, or a scene view
    // on the master client.
    bool IsMine() const;
    // The actor that controls the view (the master for scene views); 0 outside a room.
    std::uint32_t OwnerActor() const;
    // That actor's player, or null.
    const RoomPlayer* Owner() const;

    template <typename F>
    void RegisterRpc(std::string method, const Object& owner, F handler) {
        rpcs_.Add(std::move(method), owner, RpcBinding::Bind(std::move(handler)));
    }
    void UnregisterRpcs(const Object& owner) { rpcs_.RemoveOwner(owner); }
    bool HasRpc(std::string_view method) const { return rpcs_.Has(method); }
    // Sends a remote call on this view; false (with a log line) outside a room or without an id.
    bool RPC(const std::string& method, RpcTarget target, std::vector<NetValue> args = {});

    // Adds a component (it must be a Component as well) to the streamed ones, once.
    void AddObserved(NetworkObservable& observable);
    void RemoveObserved(NetworkObservable& observable);
    std::size_t ObservedCount() const;

    void Awake() override;
    void OnDestroy() override;

    // --- used by NetworkSession ---------------------------------------------------------------
    void BecomeNetworkObject(const NetworkObject& object, NetworkSession& session);
    void Dispatch(const RemoteCallReceived& call);
    // The observed components' state, each as a counted group; empty when nothing is observed.
    std::vector<NetValue> WriteState();
    void ReadState(const StateReceived& state);

private:
    struct Observed {
        Ref<Component> component;
        NetworkObservable* observable;
    };
    void CollectOwnObservables();
    std::string Label() const;

    NetworkSession* session_ = nullptr;
    bool networkObject_ = false;
    std::uint32_t owner_ = 0;
    RpcRegistry rpcs_;
    std::vector<Observed> observed_;
};

}  // namespace engine
