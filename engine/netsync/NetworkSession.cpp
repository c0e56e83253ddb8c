/*
 * Stands between the room client and the game: client events come in through the listener
 * overrides, pass through Deliver, change the world where needed and are then repeated to the
 * session's listeners by Tell. Deliver runs an event at once or queues it in held_, so that
 * arrival order is kept across a scene load. views_ maps view ids to views, and remote calls,
 * state messages and destruction find their target there. Outgoing state takes the other way:
 * SendStates collects it from the views this client controls, and Render flushes it.
 */
#include "engine/netsync/NetworkSession.h"

#include <algorithm>

#include "engine/data/Prefabs.h"
#include "engine/log/Debug.h"
#include "engine/netsync/NetworkView.h"
#include "engine/runtime/World.h"

namespace engine {

NetworkSession::NetworkSession(World& world)
    : world_(world),
      client_(std::make_unique<RoomClient>()),
      prefabFactory_([](const std::string& prefab, const Vector3& position, const Quaternion& rotation) {
          return Prefabs::Instantiate(prefab, position, rotation);
      }) {
    client_->AddListener(this);
}

NetworkSession::~NetworkSession() { client_->RemoveListener(this); }

NetworkSession& NetworkSession::Of(World& world) {
    if (NetworkSession* session = Find(world)) return *session;
    auto session = std::make_unique<NetworkSession>(world);
    NetworkSession& made = *session;
    world.AddModule(std::move(session));
    return made;
}

NetworkSession* NetworkSession::Find(const World& world) { return world.FindModule<NetworkSession>(); }

void NetworkSession::AddListener(RoomClientListener* listener) {
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void NetworkSession::RemoveListener(RoomClientListener* listener) { std::erase(listeners_, listener); }

// A listener removed by an earlier one in the same event is not called any more.
template <typename F>
void NetworkSession::Tell(F&& call) {
    // A callback may add or remove listeners, which could invalidate an iteration over listeners_
    // itself. One added during an event is not in the copy and first hears the next event.
    const std::vector<RoomClientListener*> snapshot = listeners_;
    for (RoomClientListener* listener : snapshot) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) call(*listener);
    }
}

// --- The frame ------------------------------------------------------------------------------

void NetworkSession::Poll(World&) {
    // Older events go first: what the client reports below must not overtake those still held.
    ReleaseHeld();
    client_->Poll();
}

void NetworkSession::Render(World&) {
    SendStates();
    client_->Flush();
}

// A non-empty queue counts too: an event arriving after the load but before the queue has drained
// goes behind the older ones.
bool NetworkSession::Holding() const { return world_.SceneLoadPending() || !held_.empty(); }

void NetworkSession::Deliver(std::function<void()> event) {
    if (Holding()) {
        held_.push_back(std::move(event));
        return;
    }
    event();
}

void NetworkSession::ReleaseHeld() {
    // An event may ask for another scene load: what follows it waits for that one too.
    while (!held_.empty() && !world_.SceneLoadPending()) {
        // Taken off the queue before it runs, so a nested release would not run it twice. With A,
        // B and C held and A asking for a load, A runs now while B and C stay queued.
        std::function<void()> event = std::move(held_.front());
        held_.pop_front();
        event();
    }
}

void NetworkSession::SendStates() {
    if (!client_->InRoom() || sendRate <= 0) return;
    // Wall-clock time: a headless world may run many frames a second, the network may not.
    const double now = world_.realtimeSinceStartup();
    // The small tolerance lets a frame that falls just short of the due time through rounding
    // still send.
    if (now + 1e-9 < nextStateTime_) return;
    // Adding the interval to the planned time keeps the average rate; the max stops a burst after
    // a long pause. At sendRate 20 the interval is 0.05 s: due at 10.00 and sent at 10.02, the
    // next is due at 10.05; sent at 10.30 instead, the next is due at 10.30, so the missed sends
    // are not made up one by one.
    nextStateTime_ = std::max(nextStateTime_ + 1.0 / sendRate, now);
    for (auto& [viewId, ref] : views_) {
        NetworkView* view = ref.Get();
        if (!view || !view->isActiveAndEnabled() || !view->IsMine() || view->ObservedCount() == 0) continue;
        std::vector<NetValue> values = view->WriteState();
        if (!values.empty()) client_->SendState(viewId, std::move(values));
    }
}

// --- Views and networked objects ------------------------------------------------------------

bool NetworkSession::RegisterView(NetworkView& view) {
    // try_emplace leaves an existing entry alone. Registering the same view again succeeds, an
    // entry whose Ref has gone null is taken over, and a different live view keeps its id.
    auto [it, added] = views_.try_emplace(view.ViewId(), Ref<NetworkView>(&view));
    if (added || it->second.Get() == &view) return true;
    if (!it->second) {
        it->second = Ref<NetworkView>(&view);
        return true;
    }
    Debug::LogErrorf("NetworkSession: view id {} of '{}' is already used by '{}'; the newer view stays off the network",
                     view.ViewId(), view.gameObject().name, it->second->gameObject().name);
    return false;
}

void NetworkSession::UnregisterView(const NetworkView& view) {
    auto it = views_.find(view.ViewId());
    // A view refused as a duplicate carries the same id as the registered one, so the entry goes
    // only when it is this view's or null.
    if (it != views_.end() && (it->second.Get() == &view || !it->second)) views_.erase(it);
}

NetworkView* NetworkSession::FindView(std::uint32_t viewId) const {
    auto it = views_.find(viewId);
    return it == views_.end() ? nullptr : it->second.Get();
}

GameObject* NetworkSession::Instantiate(const std::string& prefab, const Vector3& position, const Quaternion& rotation) {
    if (!client_->InRoom()) {
        Debug::LogErrorf("NetworkSession: '{}' not instantiated: not in a room", prefab);
        return nullptr;
    }
    const std::optional<NetworkObject> object = client_->Instantiate(prefab, position, rotation);
    if (!object) return nullptr;
    GameObject* copy = MakeCopy(*object);
    // The others make theirs anyway: without a copy here the object would have no owner, so
    // it goes again at once.
    if (!copy) client_->Destroy(object->viewId);
    return copy;
}

GameObject* NetworkSession::MakeCopy(const NetworkObject& object) {
    if (FindView(object.viewId)) {
        Debug::LogErrorf("NetworkSession: a second object for view {} ('{}') was not made", object.viewId, object.prefab);
        return nullptr;
    }
    // Awake waits until the view knows its id and owner.
    world_.BeginBatch();
    GameObject* copy = prefabFactory_ ? prefabFactory_(object.prefab, object.position, object.rotation) : nullptr;
    if (copy) {
        NetworkView* view = copy->GetComponent<NetworkView>();
        // A template without a NetworkView gets one, since the session finds networked objects
        // through their views.
        if (!view) view = copy->AddComponent<NetworkView>();
        view->BecomeNetworkObject(object, *this);
        RegisterView(*view);
    }
    world_.EndBatch();
    if (!copy) Debug::LogErrorf("NetworkSession: no template '{}' for view {}", object.prefab, object.viewId);
    return copy;
}

bool NetworkSession::Destroy(GameObject& object) {
    NetworkView* view = object.GetComponent<NetworkView>();
    bool told = false;
    // Only the controlling client tells the room; for scene objects, other players' objects or
    // outside a room the destruction stays local and the result is false.
    if (view && view->IsNetworkObject() && view->IsMine() && client_->InRoom()) told = client_->Destroy(view->ViewId());
    if (view) UnregisterView(*view);
    world_.Destroy(&object);
    return told;
}

void NetworkSession::DestroyNetworkObjects() {
    for (auto it = views_.begin(); it != views_.end();) {
        NetworkView* view = it->second.Get();
        // Scene views are not the room's objects and stay registered; null entries stay too, for
        // RegisterView to take over.
        if (!view || !view->IsNetworkObject()) {
            ++it;
            continue;
        }
        world_.Destroy(&view->gameObject());
        it = views_.erase(it);
    }
}

bool NetworkSession::LoadLevel(const std::string& scene) { return client_->LoadScene(scene); }

float NetworkSession::LevelLoadingProgress() const { return world_.SceneLoadPending() ? 0.0f : 1.0f; }

void NetworkSession::SyncSceneOnJoin() {
    const ClientRoom* room = client_->Room();
    if (!automaticallySyncScene || !room || room->Scene().empty()) return;
    if (room->Scene() != world_.ActiveScene().name()) world_.LoadScene(room->Scene());
}

// --- Events ---------------------------------------------------------------------------------

void NetworkSession::OnConnected() {
    Deliver([this] { Tell([](RoomClientListener& l) { l.OnConnected(); }); });
}

void NetworkSession::OnDisconnected(RoomDisconnectCause cause) {
    Deliver([this, cause] {
        // Copies go first, so listeners are told after the cleanup.
        DestroyNetworkObjects();
        Tell([cause](RoomClientListener& l) { l.OnDisconnected(cause); });
    });
}

void NetworkSession::OnJoinedLobby(const std::string& lobby) {
    // The outer lambda holds its own copy of the argument because it may run frames later, when
    // the caller's reference may be gone. The inner one can refer to that copy, since Tell
    // finishes before the event ends. The other handlers with arguments do likewise.
    Deliver([this, lobby] { Tell([&lobby](RoomClientListener& l) { l.OnJoinedLobby(lobby); }); });
}

void NetworkSession::OnRoomListUpdate(const std::vector<RoomInfo>& changed) {
    Deliver([this, changed] { Tell([&changed](RoomClientListener& l) { l.OnRoomListUpdate(changed); }); });
}

void NetworkSession::OnJoinedRoom() {
    Deliver([this] {
        // A load asked for here does not delay this event's own listeners; events after it are
        // held until the load is done.
        SyncSceneOnJoin();
        Tell([](RoomClientListener& l) { l.OnJoinedRoom(); });
    });
}

void NetworkSession::OnCreateRoomFailed(RoomErrorCode code, const std::string& message) {
    Deliver([this, code, message] { Tell([&](RoomClientListener& l) { l.OnCreateRoomFailed(code, message); }); });
}

void NetworkSession::OnJoinRoomFailed(RoomErrorCode code, const std::string& message) {
    Deliver([this, code, message] { Tell([&](RoomClientListener& l) { l.OnJoinRoomFailed(code, message); }); });
}

void NetworkSession::OnJoinRandomFailed(RoomErrorCode code, const std::string& message) {
    Deliver([this, code, message] { Tell([&](RoomClientListener& l) { l.OnJoinRandomFailed(code, message); }); });
}

void NetworkSession::OnLeftRoom() {
    Deliver([this] {
        DestroyNetworkObjects();
        Tell([](RoomClientListener& l) { l.OnLeftRoom(); });
    });
}

void NetworkSession::OnPlayerEntered(const RoomPlayer& player) {
    Deliver([this, player] { Tell([&player](RoomClientListener& l) { l.OnPlayerEntered(player); }); });
}

void NetworkSession::OnPlayerLeft(const RoomPlayer& player) {
    Deliver([this, player] { Tell([&player](RoomClientListener& l) { l.OnPlayerLeft(player); }); });
}

void NetworkSession::OnMasterClientSwitched(const RoomPlayer& newMaster) {
    Deliver([this, newMaster] { Tell([&newMaster](RoomClientListener& l) { l.OnMasterClientSwitched(newMaster); }); });
}

void NetworkSession::OnRoomPropertiesChanged(const NetProperties& changed) {
    Deliver([this, changed] { Tell([&changed](RoomClientListener& l) { l.OnRoomPropertiesChanged(changed); }); });
}

void NetworkSession::OnPlayerPropertiesChanged(const RoomPlayer& player, const NetProperties& changed) {
    Deliver([this, player, changed] { Tell([&](RoomClientListener& l) { l.OnPlayerPropertiesChanged(player, changed); }); });
}

void NetworkSession::OnNicknameChanged(const RoomPlayer& player) {
    Deliver([this, player] { Tell([&player](RoomClientListener& l) { l.OnNicknameChanged(player); }); });
}

void NetworkSession::OnRemoteCall(const RemoteCallReceived& call) {
    Deliver([this, call] {
        // Looked up when the event runs, not when it arrived, so a view registered during the
        // scene load in between is found. Listeners hear the call even when no view takes it.
        if (NetworkView* view = FindView(call.viewId)) {
            view->Dispatch(call);
        } else {
            Debug::LogWarningf("NetworkSession: remote call '{}' from actor {} for view {}, which is not here; dropped",
                               call.method, call.sender, call.viewId);
        }
        Tell([&call](RoomClientListener& l) { l.OnRemoteCall(call); });
    });
}

void NetworkSession::OnObjectInstantiated(const NetworkObject& object) {
    Deliver([this, object] {
        // Made before the listeners are told, so they can find the copy by view id; they are told
        // even if making it failed.
        MakeCopy(object);
        Tell([&object](RoomClientListener& l) { l.OnObjectInstantiated(object); });
    });
}

void NetworkSession::OnObjectDestroyed(const NetworkObject& object) {
    Deliver([this, object] {
        // An id with no view here is passed over, as after a local Destroy, and a scene view is
        // not destroyed by this message.
        if (NetworkView* view = FindView(object.viewId); view && view->IsNetworkObject()) {
            UnregisterView(*view);
            world_.Destroy(&view->gameObject());
        }
        Tell([&object](RoomClientListener& l) { l.OnObjectDestroyed(object); });
    });
}

void NetworkSession::OnSceneLoad(const std::string& scene) {
    Deliver([this, scene] {
        if (automaticallySyncScene) world_.LoadScene(scene);
        Tell([&scene](RoomClientListener& l) { l.OnSceneLoad(scene); });
    });
}

void NetworkSession::OnStateReceived(const StateReceived& state) {
    // State is the newest picture of a view: one held through a scene load is as good as any.
    Deliver([this, state] {
        NetworkView* view = FindView(state.viewId);
        // The controlling client is the source of its view's state, so incoming state must not
        // overwrite it. State for an unknown view is dropped without a log line, unlike a remote
        // call.
        if (view && !view->IsMine()) view->ReadState(state);
        Tell([&state](RoomClientListener& l) { l.OnStateReceived(state); });
    });
}

void NetworkSession::OnOperationFailed(const OperationFailed& failure) {
    Deliver([this, failure] { Tell([&failure](RoomClientListener& l) { l.OnOperationFailed(failure); }); });
}

}  // namespace engine
