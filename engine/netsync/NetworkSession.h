#pragma once
// The room service in a running world: one RoomClient, pumped once a frame on the main thread,
// and the network views of the world's objects.
//
// - Poll (step 3 of the frame): the client handles what arrived; remote calls go to their
//   views, state to the views' observed components, networked objects are created and
//   destroyed, and every event reaches the session's listeners (game code listens here, not
//   on the client).
// - Render (step 7, after LateUpdate): the state of the views this client controls is sent,
//   `sendRate` times a second of real time, and everything asked during the frame goes on the
//   wire.
// - While the world has a scene load pending, the events that arrive are held and handed out
//   after the load, once the new scene's objects have woken and started. A remote call sent
//   to the level manager of a scene that is still loading here thus reaches it.
// - With `automaticallySyncScene`, a SceneLoad of the room loads that scene here, and joining
//   a room whose scene is not the active one loads it (the master loads with LoadLevel, the
//   others follow).
// - Leaving the room or losing the connection destroys the local copies of every networked
//   object, this client's own included: they belong to a room that is gone.
//
//   auto& session = engine::NetworkSession::Of(world);
//   session.AddListener(this);
//   session.Client().Connect({"127.0.0.1", 8415, "1.0"});
//   GameObject* avatar = session.Instantiate("prefabs/OnlinePlayer", spawn, Quaternion::identity);
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/net/RoomClient.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/WorldModule.h"

namespace engine {

class GameObject;
class NetworkView;
class World;

class NetworkSession : public WorldModule, public RoomClientListener {
public:
    // Makes a networked object's local copy from its template name; the default loads the
    // prefab of that id (engine::Prefabs).
    using PrefabFactory = std::function<GameObject*(const std::string& prefab, const Vector3& position, const Quaternion& rotation)>;

    explicit NetworkSession(World& world);
    ~NetworkSession() override;

    // The world's session, made and owned by the world at the first call.
    static NetworkSession& Of(World& world);
    // The world's session, or null when there is none yet.
    static NetworkSession* Find(const World& world);

    RoomClient& Client() { return *client_; }
    const RoomClient& Client() const { return *client_; }

    void AddListener(RoomClientListener* listener);
    void RemoveListener(RoomClientListener* listener);

    bool automaticallySyncScene = false;
    // State messages per second (of real time) for each view this client controls.
    float sendRate = 20;

    // Master client only: the whole room loads the scene (this client too, when the server's
    // SceneLoad comes back).
    bool LoadLevel(const std::string& scene);
    // 0 while a scene load is pending, 1 otherwise.
    float LevelLoadingProgress() const;

    void SetPrefabFactory(PrefabFactory factory) { prefabFactory_ = std::move(factory); }
    // Creates a networked object owned by this client: its copy here now, the others' when the
    // server tells them. Null (with a log line) outside a room or when the template is missing.
    GameObject* Instantiate(const std::string& prefab, const Vector3& position, const Quaternion& rotation);
    // Destroys the object here and, when it is this client's networked object and the client
    // is in a room, for the whole room. Returns whether the room was told.
    bool Destroy(GameObject& object);

    NetworkView* FindView(std::uint32_t viewId) const;

    void Poll(World& world) override;
    void Render(World& world) override;

    // Scene views register at Awake; networked objects when the session makes them.
    bool RegisterView(NetworkView& view);
    void UnregisterView(const NetworkView& view);

    // RoomClientListener: the client's events, handled here and then handed to the listeners.
    // Only the session's own client calls them (tests may, to play a server's part).
    void OnConnected() override;
    void OnDisconnected(RoomDisconnectCause cause) override;
    void OnJoinedLobby(const std::string& lobby) override;
    void OnRoomListUpdate(const std::vector<RoomInfo>& changed) override;
    void OnJoinedRoom() override;
    void OnCreateRoomFailed(RoomErrorCode code, const std::string& message) override;
    void OnJoinRoomFailed(RoomErrorCode code, const std::string& message) override;
    void OnJoinRandomFailed(RoomErrorCode code, const std::string& message) override;
    void OnLeftRoom() override;
    void OnPlayerEntered(const RoomPlayer& player) override;
    void OnPlayerLeft(const RoomPlayer& player) override;
    void OnMasterClientSwitched(const RoomPlayer& newMaster) override;
    void OnRoomPropertiesChanged(const NetProperties& changed) override;
    void OnPlayerPropertiesChanged(const RoomPlayer& player, const NetProperties& changed) override;
    void OnNicknameChanged(const RoomPlayer& player) override;
    void OnRemoteCall(const RemoteCallReceived& call) override;
    void OnObjectInstantiated(const NetworkObject& object) override;
    void OnObjectDestroyed(const NetworkObject& object) override;
    void OnSceneLoad(const std::string& scene) override;
    void OnStateReceived(const StateReceived& state) override;
    void OnOperationFailed(const OperationFailed& failure) override;

private:
    // Runs the event now, or later when events are held.
    void Deliver(std::function<void()> event);
    bool Holding() const;
    void ReleaseHeld();
    template <typename F>
    void Tell(F&& call);

    GameObject* MakeCopy(const NetworkObject& object);
    void DestroyNetworkObjects();
    void SyncSceneOnJoin();
    void SendStates();

    World& world_;
    std::unique_ptr<RoomClient> client_;
    std::vector<RoomClientListener*> listeners_;
    std::deque<std::function<void()>> held_;
    std::map<std::uint32_t, Ref<NetworkView>> views_;
    PrefabFactory prefabFactory_;
    double nextStateTime_ = 0;
};

}  // namespace engine
