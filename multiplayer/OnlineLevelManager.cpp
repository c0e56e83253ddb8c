/*
 * Runs one shared level from loading to its end, driven by remote calls between the two clients.
 * Start makes the level on the acting master; in a room, MakeLevel then sends SetQuest, and the
 * answer LoadLevel starts SetUpLevel on each client, which waits until OnlineLevel::Start has
 * stored the level object here. GoalReached, EnergyDepleted and the room callbacks do not end the
 * level themselves but send LevelCompleted or MisstionFaild to all, so both clients end it by the
 * same path. The flags setUp_ and finished_ are not reset, so one manager serves one level run.
 */
#include "multiplayer/OnlineLevelManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "api/API_Handler.h"
#include "core/GameManager.h"
#include "core/OBJExt.h"
#include "core/SaveLoad.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefabs.h"
#include "engine/log/Debug.h"
#include "engine/net/RoomClient.h"
#include "engine/netsync/NetworkSession.h"
#include "engine/netsync/NetworkView.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlayerMover.h"
#include "missions/PointsManager.h"
#include "multiplayer/LevelWindow.h"
#include "multiplayer/MultiPlayerManager.h"
#include "multiplayer/MultiPlayerSpowner.h"
#include "multiplayer/OnlineLevel.h"
#include "multiplayer/OnlinePlayerManager.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Managers::OnlineLevelManager)
MARVOLT_METHODS(Managers::OnlineLevelManager, Back, ShowInfo)

namespace Managers {

using engine::Debug;
using engine::NetValue;
using engine::RpcTarget;

namespace {
MultiPlayerManager* Session() { return MultiPlayerManager::instance.Get(); }
}  // namespace

void OnlineLevelManager::Awake() {
    // Set before the view check, so the manager can be found through ins even when it has no view
    // and the calls below are not registered.
    ins = this;
    view_ = GetComponent<engine::NetworkView>();
    engine::NetworkView* view = view_.Get();
    if (!view) {
        Debug::LogError("OnlineLevelManager: no network view beside it; the partner cannot reach it");
        return;
    }
    view->RegisterRpc("SetQuest", *this, [this](int onlineID, int robot) { SetQuest(onlineID, robot); });
    view->RegisterRpc("LoadLevel", *this, [this]() { LoadLevel(); });
    view->RegisterRpc("LevelCompleted", *this, [this]() { LevelCompleted(); });
    view->RegisterRpc("MisstionFaild", *this, [this](const std::string& reason) { MisstionFaild(reason); });
}

void OnlineLevelManager::OnEnable() { engine::NetworkSession::Of(gameObject().world()).AddListener(this); }

void OnlineLevelManager::OnDisable() {
    if (auto* session = engine::NetworkSession::Find(gameObject().world())) session->RemoveListener(this);
}

void OnlineLevelManager::Start() {
    if (engine::GameObject* overlay = loading.Get()) overlay->SetActive(true);
    MultiPlayerManager* session = Session();
    // Without a chosen quest the scene still asks for a level, the one with OnlineID 1.
    const int chosen = session && session->OnlineQuest ? static_cast<int>(session->OnlineQuest->OnlineID) : 1;
    if (ActsAsMaster(gameObject().world())) MakeLevel(chosen);
    if (engine::GameObject* map = miniMap.Get()) map->SetActive(true);
    // Alone, nobody answers the level: this client sets it up by itself.
    if (!engine::NetworkSession::Of(gameObject().world()).Client().InRoom()) LoadLevel();
}

bool OnlineLevelManager::ActsAsMaster(engine::World& world) {
    const engine::RoomClient& client = engine::NetworkSession::Of(world).Client();
    return client.IsMasterClient() || !client.InRoom();
}

engine::GameObject* OnlineLevelManager::MakeShared(engine::World& world, const std::string& prefab,
                                                   const engine::Vector3& position, const engine::Quaternion& rotation) {
    engine::NetworkSession& session = engine::NetworkSession::Of(world);
    if (session.Client().InRoom()) return session.Instantiate(prefab, position, rotation);
    return engine::Instantiate(prefab, position, rotation);
}

// Reads the OnlineID out of the template's data, so no object has to be made to learn it. The
// first OnlineLevel component that has an onlineQuest field decides, and a reference that is
// malformed or does not load gives 0.
int OnlineLevelManager::LevelOfTemplate(const std::string& prefab) {
    const engine::Json* file = engine::Prefabs::Load(prefab);
    if (!file || !file->contains("components")) return 0;
    for (const engine::Json& component : (*file)["components"]) {
        if (component.value("type", "") != "OnlineLevel" || !component.contains("onlineQuest")) continue;
        const engine::Json& ref = component["onlineQuest"];
        if (!ref.is_object() || !ref.contains("asset") || !ref["asset"].is_string()) return 0;
        const Missions::OnlineQuestSo* quest = engine::AssetRef<Missions::OnlineQuestSo>(ref["asset"].get<std::string>()).Get();
        return quest ? static_cast<int>(quest->OnlineID) : 0;
    }
    return 0;
}

void OnlineLevelManager::MakeLevel(int onlineID) {
    // Templates are matched by the OnlineID they name, so the order of onlineLevels does not
    // matter; if two name the same ID, the first one wins.
    const auto found = std::find_if(onlineLevels.begin(), onlineLevels.end(),
                                    [onlineID](const std::string& prefab) { return LevelOfTemplate(prefab) == onlineID; });
    if (found == onlineLevels.end()) {
        Debug::LogErrorf("OnlineLevelManager: no level template for online level {}", onlineID);
        return;
    }
    MakeShared(gameObject().world(), *found, engine::Vector3::zero, engine::Quaternion::identity);
    levelWindow = WindowOf(onlineID);
    if (!engine::NetworkSession::Of(gameObject().world()).Client().InRoom()) return;
    if (engine::NetworkView* view = view_.Get())
        view->RPC("SetQuest", RpcTarget::Others, {NetValue(onlineID), NetValue(SaveLoad::gameData.selectedRobotIndex)});
}

Gameplay::PlayerManager* OnlineLevelManager::GetMyPlayer() const { return player.Get(); }
Gameplay::PlayerManager* OnlineLevelManager::GetOtherPlayer() const { return otherPlayer.Get(); }

Gameplay::PlayerManager* OnlineLevelManager::MyPlayerInLevel() {
    OnlineLevelManager* level = ins.Get();
    return level ? level->GetMyPlayer() : nullptr;
}

Gameplay::PlayerManager* OnlineLevelManager::OtherPlayerInLevel() {
    OnlineLevelManager* level = ins.Get();
    return level ? level->GetOtherPlayer() : nullptr;
}

UI::LevelWindow* OnlineLevelManager::WindowOf(int onlineID) const {
    // With four windows, ID 3 gives levelWindows[2], while 0 and 5 give null.
    if (onlineID < 1 || onlineID > static_cast<int>(levelWindows.size())) return nullptr;
    return levelWindows[static_cast<std::size_t>(onlineID - 1)].Get();
}

// MakeLevel or SetQuest fills levelWindow. If ShowInfo comes earlier, the window is looked up from
// the session's quest and kept for later calls; without a quest the result is null.
UI::LevelWindow* OnlineLevelManager::CurrentLevelWindow() {
    if (!levelWindow) {
        MultiPlayerManager* session = Session();
        if (session && session->OnlineQuest) levelWindow = WindowOf(static_cast<int>(session->OnlineQuest->OnlineID));
    }
    return levelWindow.Get();
}

void OnlineLevelManager::ShowInfo() {
    if (UI::LevelWindow* window = CurrentLevelWindow()) return window->ShowInfo();
    Debug::Log("Level Window is null!!");
}

// Runs on the partner, since the master sends it to the others only. The window is stored before
// the answer goes out, and the answer goes to all, so the master too begins its set-up only once
// the partner has replied. The robot index is not used here.
void OnlineLevelManager::SetQuest(int onlineID, int) {
    Debug::Log("SetQuest");
    levelWindow = WindowOf(onlineID);
    if (engine::NetworkView* view = view_.Get()) view->RPC("LoadLevel", RpcTarget::All);
}

void OnlineLevelManager::LoadLevel() {
    if (setUp_) return Debug::LogWarning("LoadLevel again in the same level: ignored");
    setUp_ = true;
    StartRoutine(SetUpLevel());
}

engine::Routine OnlineLevelManager::SetUpLevel() {
    while (!onlineLevel) co_await engine::NextFixedStep();
    // The wait above ends when OnlineLevel::Start has set onlineLevel; dereferencing it any
    // earlier would hit an empty reference.
    OnlineLevel& level = *onlineLevel;
    const Missions::OnlineQuestSo* quest = level.onlineQuest.Get();
    Debug::Logf("initLevel=> Level{}", quest ? static_cast<int>(quest->OnlineID) : 0);
    // Avatars belong to a room; a level looked at without one has none.
    if (engine::NetworkSession::Of(gameObject().world()).Client().InRoom()) {
        if (MultiPlayerSpowner* spawner = multiPlayerSpawner.Get()) {
            spawner->player1Spawn = level.player1Spawn;
            spawner->player2Spawn = level.player2Spawn;
            spawner->Spown();
        }
        // Started without waiting for it, so the loading overlay goes away below even while the
        // avatars are still being searched for.
        StartRoutine(FindPlayers());
    }
    if (engine::GameObject* overlay = loading.Get()) overlay->SetActive(false);
}

// Searches, with a pause before each try, until at least one object tagged Player exists, then
// sorts that one result by owner and ends. If only the own avatar is found, otherPlayer stays as
// it was, so users of either reference must expect null.
engine::Routine OnlineLevelManager::FindPlayers() {
    for (int counter = 0;;) {
        co_await engine::Wait(1);
        const std::vector<engine::GameObject*> found = gameObject().world().FindGameObjectsWithTag("Player");
        if (found.empty()) {
            Debug::LogErrorf("No Players Found. ({})", ++counter);
            continue;
        }
        for (engine::GameObject* avatar : found) {
            Gameplay::PlayerManager* manager = avatar->GetComponent<Gameplay::PlayerManager>();
            if (!manager) continue;
            if (manager->IsMine()) player = manager;
            else otherPlayer = manager;
        }
        co_return;
    }
}

// --- Completion -----------------------------------------------------------------------------

void OnlineLevelManager::GoalReached() {
    if (engine::NetworkView* view = view_.Get()) view->RPC("LevelCompleted", RpcTarget::All);
}

void OnlineLevelManager::LevelCompleted() {
    const OnlineLevel* level = onlineLevel.Get();
    const Missions::OnlineQuestSo* q = level ? level->onlineQuest.Get() : nullptr;
    // This check stands before finished_ is set: a call that comes too early is dropped without
    // using up the level's one ending.
    if (!q) return Debug::LogError("LevelCompleted before the level object came: ignored");
    if (finished_) return Debug::Log("LevelCompleted again in the same level: ignored");
    // Set before the rewards and shared with MisstionFaild, so whichever result arrives first is
    // kept: a partner who leaves after the success no longer brings up the failure window.
    finished_ = true;
    if (GameManager* game = GameManager::instance.Get()) {
        if (PointsManager* points = game->GetPointsManager()) {
            points->AddPoints(q->points);
            points->AddMarvoltites(q->marvoltites);
        }
    }
    if (CanvasManager* hud = CanvasManager::instance.Get())
        hud->ShowPopup(true, false, fmt::format("+{} <sprite=0>", q->marvoltites), nullptr, "mission_accomplished");
    MultiPlayerManager* session = Session();
    const int id = static_cast<int>(q->OnlineID);
    Api::API_Handler::LogActionDictionary<std::string, std::string>(
        "CompleteOnlineLevel", {{"RoomID", session ? session->CurrentRoomIdentifier() : ""}, {"Level", std::to_string(id)}});
    // Comes before the check of the done list, so firstFinish is also set when level 5 is finished
    // again.
    if (id == 5 && session) session->firstFinish = true;
    std::vector<int>& done = SaveLoad::gameData.onlineDoneLevels;
    // The search keeps an ID from being added twice, and Save is called here only for a new one:
    // with 1 and 2 done, finishing 2 leaves the list alone, while finishing 3 appends it and
    // saves.
    if (std::find(done.begin(), done.end(), id) != done.end()) {
        Debug::Log("Level already done");
    } else {
        done.push_back(id);
        SaveLoad::Save(true);
    }
    // The session is fetched again inside the lambda, because it may be gone by the time the delay
    // is over.
    Helpers::OBJExt::PostDelay(*this, 1, [] {
        MultiPlayerManager* m = Session();
        if (!m) return;
        m->EnterLobby();
        m->LeaveRoom();
        m->showPlayAgain = true;
    });
}

// --- Failure --------------------------------------------------------------------------------

void OnlineLevelManager::MisstionFaild(const std::string& reason) {
    if (finished_) return Debug::Logf("MisstionFaild after the level ended: ignored ({})", reason);
    finished_ = true;
    Debug::Logf("MisstionFaild for => {}", reason);
    if (engine::Text* label = reasonText.Get()) label->text = reason;
    if (UI::Window* window = misstionFaild.Get()) window->Show();
    Freeze(player.Get());
    Freeze(otherPlayer.Get());
}

// Accepts a missing avatar and one without a mover, because a failure can arrive before
// FindPlayers has filled the references.
void OnlineLevelManager::Freeze(Gameplay::PlayerManager* avatar) {
    if (Gameplay::PlayerMover* mover = avatar ? avatar->PlayerMover() : nullptr) mover->freeze = true;
}

void OnlineLevelManager::EnergyDepleted() {
    if (engine::NetworkView* view = view_.Get()) view->RPC("MisstionFaild", RpcTarget::All, {NetValue(kBatteryOut)});
}

void OnlineLevelManager::OnPlayerLeft(const engine::RoomPlayer& left) {
    Debug::Logf("OnPlayerLeftRoom {}", left.nickname);
    // The partner is gone: the call to all comes back to this client alone.
    if (engine::NetworkView* view = view_.Get()) view->RPC("MisstionFaild", RpcTarget::All, {NetValue(kOtherPlayerLeft)});
    if (gameObject().world().ActiveScene().name() != MultiPlayerManager::MultiplayerScene ||
        !OnlinePlayerManager::LocalPlayerInstance)
        return;
    MultiPlayerManager* session = Session();
    const int level = session && session->OnlineQuest ? static_cast<int>(session->OnlineQuest->OnlineID) : 0;
    Api::API_Handler::LogActionDictionary<std::string, std::string>("Failed_OnlineLevel",
                                                                    {{"Reason", "Other_Player_Left"},
                                                                     {"RoomID", session ? session->CurrentRoomIdentifier() : ""},
                                                                     {"Level", std::to_string(level)}});
}

void OnlineLevelManager::OnLeftRoom() {
    // After a completed level finished_ is already set, so the call caused by leaving the room
    // then changes nothing on this client.
    if (engine::NetworkView* view = view_.Get()) view->RPC("MisstionFaild", RpcTarget::All, {NetValue(kOtherPlayerLeft)});
}

void OnlineLevelManager::Back() {
    if (MultiPlayerManager* session = Session()) session->LeaveRoom();
    // The room is left first and the lobby entered after a short delay, the reverse of the order
    // used after a completed level.
    Helpers::OBJExt::PostDelay(*this, 0.2f, [] {
        if (MultiPlayerManager* session = Session()) session->EnterLobby();
    });
}

void OnlineLevelManager::OnDestroy() {
    Debug::Log("OnlineLevelManager destroyed");
    // A newer manager may already have taken ins in its Awake; clearing it unchecked would cut
    // that one off.
    if (ins.Get() == this) ins = nullptr;
    if (Gameplay::PlayerManager* mine = player.Get()) {
        MultiPlayerManager* session = Session();
        engine::RoomClient* client = session ? &session->Client() : nullptr;
        // While the room is joined and not being left, the avatar is removed through the network
        // session; otherwise only the local object is destroyed.
        if (client && client->InRoom() && !client->IsLeaving())
            engine::NetworkSession::Of(gameObject().world()).Destroy(mine->gameObject());
        else engine::Destroy(&mine->gameObject());
    }
    // Comes after the avatar, because its removal through the session needs the room still joined.
    if (MultiPlayerManager* session = Session()) session->LeaveRoom();
}

}  // namespace Managers
