/*
 * Collects one press from each player and then runs the rock push locally on each client. A press
 * goes through OnBubbleClicked on the presser's client and OtherTriggerLevel on the partner's, and
 * both add to players. The client that counts two calls DoAction, whose "OnMove" message starts
 * PushRock. _isPickedByMe stops a second press by the same player, and _moveRock a second push
 * during the first.
 */
#include "multiplayer/levels/Level1Interactive.h"

#include "api/API_Handler.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/netsync/NetworkTransform.h"
#include "engine/netsync/NetworkView.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlayerMover.h"
#include "multiplayer/LevelWindow.h"
#include "multiplayer/OnlineLevelManager.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Gameplay::Level1Interactive)
MARVOLT_METHODS(Gameplay::Level1Interactive, OnBubbleClicked)

namespace Gameplay {

using engine::Debug;
using Managers::OnlineLevelManager;

namespace {
PlayerMover* MoverOf(PlayerManager* avatar) { return avatar ? avatar->PlayerMover() : nullptr; }
}  // namespace

void Level1Interactive::Awake() {
    view_ = GetComponent<engine::NetworkView>();
    if (engine::NetworkView* view = view_.Get()) {
        // These names must match the strings given to RPC further down, and the argument lists
        // must match too.
        view->RegisterRpc("OtherTriggerLevel", *this, [this]() { OtherTriggerLevel(); });
        view->RegisterRpc("OnMove", *this, [this](bool move) { OnMove(move); });
    }
}

void Level1Interactive::Start() {
    if (OnlineLevelManager* level = OnlineLevelManager::ins.Get()) level1Window_ = level->CurrentLevelWindow();
    StartRoutine(WaitForMyPlayer());
}

// The robot may not exist yet when the level starts, so this looks again each frame; until it is
// found, OnBubbleClicked ignores presses.
engine::Routine Level1Interactive::WaitForMyPlayer() {
    for (;;) {
        OnlineLevelManager* level = OnlineLevelManager::ins.Get();
        if (level && level->GetMyPlayer()) break;
        co_await engine::EndOfFrame();
    }
    myOnlinePlayer = OnlineLevelManager::ins->GetMyPlayer();
}

bool Level1Interactive::IsMyRobot(const engine::Collider& other) const {
    if (!other.CompareTag("Player")) return false;
    // Both robots carry the "Player" tag on each client, so ownership of the network view decides
    // whose approach shows the button here.
    const engine::NetworkView* view = other.gameObject().GetComponent<engine::NetworkView>();
    return view && view->IsMine();
}

void Level1Interactive::OnTriggerEnter(engine::Collider& other) {
    if (IsMyRobot(other) && !_isPickedByMe) EnableBubble(true);
}

void Level1Interactive::OnTriggerExit(engine::Collider& other) {
    if (IsMyRobot(other)) EnableBubble(false);
}

void Level1Interactive::EnableBubble(bool show) {
    if (Managers::CanvasManager* hud = Managers::CanvasManager::instance.Get())
        hud->ShowInteractButton(
            show, [this] { OnBubbleClicked(); }, Managers::ActionType::Collect);
}

void Level1Interactive::HideLevelWindow() {
    if (UI::LevelWindow* window = level1Window_.Get()) window->Hide();
}

void Level1Interactive::OnBubbleClicked() {
    EnableBubble(false);
    if (_isPickedByMe || !myOnlinePlayer) return;
    players.push_back(myOnlinePlayer);
    // If A presses first, A's list holds one entry, so A tells the partner, freezes and waits. B's
    // list then holds A's entry, B's own press makes it two, and B goes straight to DoAction
    // without sending "OtherTriggerLevel".
    if (players.size() < 2) {
        if (engine::NetworkView* view = view_.Get()) view->RPC("OtherTriggerLevel", engine::RpcTarget::Others);
        if (PlayerMover* mover = MoverOf(myOnlinePlayer.Get())) mover->freeze = true;
        if (UI::LevelWindow* window = level1Window_.Get()) window->ShowWaiting();
    } else {
        HideLevelWindow();
        DoAction();
    }
    _isPickedByMe = true;
}

void Level1Interactive::OtherTriggerLevel() {
    if (OnlineLevelManager* level = OnlineLevelManager::ins.Get()) players.emplace_back(level->GetOtherPlayer());
    // One entry means that only the partner has pressed, so this client waits for its own player.
    // Two means that both presses crossed on the way, and then each client gets here and calls
    // DoAction.
    if (players.size() < 2) return Debug::Log("Other Click Action");
    DoAction();
}

void Level1Interactive::DoAction() {
    HideLevelWindow();
    PlayerManager* mine = myOnlinePlayer.Get();
    if (mine && player1Push) {
        engine::Vector3 at = mine->transform().position();
        // Only x is taken from the pushing place; the robot keeps its own height and depth.
        at.x = player1Push->transform().position().x;
        mine->transform().SetPosition(at);
    }
    if (PlayerMover* mover = MoverOf(mine)) mover->freeze = true;
    Debug::Logf("{} Done ", mine ? mine->gameObject().name : std::string());
    // Nothing here starts the rock directly: the sender relies on All including itself, so both
    // clients enter the push through OnMove.
    if (engine::NetworkView* view = view_.Get()) view->RPC("OnMove", engine::RpcTarget::All, {engine::NetValue(true)});
    Api::API_Handler::LogActionEmpty("StartPushingRock");
}

void Level1Interactive::OnMove(bool move) {
    Debug::Logf("OnMove=>{}", move ? "True" : "False");
    if (!move) return;
    if (_moveRock) return Debug::Log("OnMove while the rock moves already: ignored");
    _moveRock = true;
    HideLevelWindow();
    if (PlayerMover* mover = MoverOf(myOnlinePlayer.Get())) mover->PushAnimation(true);
    StartRoutine(PushRock());
}

// Moves one robot level with its pushing place in x and turns its body a little towards the
// target. It reads rock unchecked, so call it only after PushRock has tested it.
void Level1Interactive::PlaceBehindRock(PlayerManager* avatar, const engine::GameObject* place, const engine::Vector3& towards) {
    if (!avatar || !place) return;
    engine::Vector3 at = avatar->transform().position();
    at.x = place->transform().position().x;
    avatar->transform().SetPosition(at);
    PlayerMover* mover = avatar->PlayerMover();
    engine::Transform* body = mover ? mover->body() : nullptr;
    if (!body) return;
    const engine::Vector3 look = towards - rock->transform().position();
    // With the rock almost on the target there is no usable direction to look in, so the body
    // keeps its rotation.
    if (look.SqrMagnitude() < 1e-6f) return;
    // The turn is gradual: with a fixed step of 0.02 s the factor is about 0.063, so each step
    // covers some 6% of the angle left. Only the yaw is kept, which holds the robot upright.
    const engine::Quaternion turned = engine::Quaternion::Slerp(body->rotation(), engine::Quaternion::LookRotation(look),
                                                                engine::Time::fixedDeltaTime() * engine::Mathf::PI);
    body->SetRotation(engine::Quaternion::Euler(0, turned.eulerAngles().y, 0));
}

engine::Routine Level1Interactive::PushRock() {
    if (!rock || !target) {
        Debug::LogError("Level1Interactive: the rock or its target is missing");
        co_return;
    }
    const engine::Vector3 goal = target->transform().position();
    const float d0 = engine::Vector3::Distance(goal, rock->transform().position());
    float d = d0;
    // The rock moves only along +x but the distance counts all three axes, so the target must lie
    // ahead in +x and well within 0.5 of the rock's line in y and z for the loop to end.
    while (d > 0.5f) {
        const float f = engine::Mathf::Clamp((d - d0) / d0, 0.25f, 1.0f);
        rock->transform().SetPosition(rock->transform().position() +
                                      engine::Vector3::right * (pushSpeed * f * engine::Time::fixedDeltaTime()));
        PlayerManager* mine = myOnlinePlayer.Get();
        // Each client places both robots itself while the rock moves.
        if (auto* sync = mine ? mine->gameObject().GetComponent<engine::NetworkTransform>() : nullptr) sync->SetEnabled(false);
        OnlineLevelManager* level = OnlineLevelManager::ins.Get();
        // Each client puts its own robot at player1Push and the partner's at player2Push, so the
        // two screens show the robots in swapped places.
        PlaceBehindRock(mine, player1Push.Get(), goal);
        PlaceBehindRock(level ? level->GetOtherPlayer() : nullptr, player2Push.Get(), goal);
        d = engine::Vector3::Distance(goal, rock->transform().position());
        co_await engine::NextFixedStep();
    }
    _moveRock = false;
    if (PlayerMover* mover = MoverOf(myOnlinePlayer.Get())) mover->PushAnimation(false);
    // Each client that ran the push reports the goal itself; no message is sent for it.
    if (OnlineLevelManager* level = OnlineLevelManager::ins.Get()) level->GoalReached();
}

}  // namespace Gameplay
