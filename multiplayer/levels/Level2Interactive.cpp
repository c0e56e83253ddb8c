/*
 * Coordinates the two grips on the box and starts the carrying once both are made. My press runs
 * from SetGrip through OnBubbleClicked to AfterMyGrip, while the partner's arrives as
 * OtherTriggerLevel and ends in AfterOtherGrip. Both paths add to trigger, and a grip that
 * finishes with two entries there leads to DoAction. Carrying begins only after a robot's walk to
 * its handle, because the follow-up steps run as the onDone of SetGripped.
 */
#include "multiplayer/levels/Level2Interactive.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/netsync/NetworkView.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlayerMover.h"
#include "multiplayer/LevelWindow.h"
#include "multiplayer/OnlineLevelManager.h"
#include "multiplayer/levels/GrippableHandle.h"
#include "multiplayer/levels/TheBox.h"
#include "multiplayer/levels/TwoPlayerPhysicsPlayer.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Gameplay::Level2Interactive)
MARVOLT_METHODS(Gameplay::Level2Interactive, OnBubbleClicked)

namespace Gameplay {

using engine::Debug;
using Managers::OnlineLevelManager;

namespace {
void Attach(PlayerManager* avatar, GrippableHandle* handle) {
    if (!avatar || !handle) return;
    TwoPlayerPhysicsPlayer* carrier = avatar->gameObject().GetComponent<TwoPlayerPhysicsPlayer>();
    // The carrier component is added once and reused, so a robot that grips again does not end up
    // with two.
    if (!carrier) carrier = avatar->gameObject().AddComponent<TwoPlayerPhysicsPlayer>();
    carrier->Attach(*handle);
}
}  // namespace

void Level2Interactive::Awake() {
    view_ = GetComponent<engine::NetworkView>();
    if (engine::NetworkView* view = view_.Get()) {
        view->RegisterRpc("OtherTriggerLevel", *this, [this](const std::string& grip) { OtherTriggerLevel(grip); });
        view->RegisterRpc("DoAction", *this, [this]() { DoAction(); });
    }
}

void Level2Interactive::Start() {
    if (OnlineLevelManager* level = OnlineLevelManager::ins.Get()) level2Window_ = level->CurrentLevelWindow();
}

PlayerManager* Level2Interactive::Mine() const {
    OnlineLevelManager* level = OnlineLevelManager::ins.Get();
    return level ? level->GetMyPlayer() : nullptr;
}

PlayerManager* Level2Interactive::Other() const {
    OnlineLevelManager* level = OnlineLevelManager::ins.Get();
    return level ? level->GetOtherPlayer() : nullptr;
}

void Level2Interactive::SetGrip(GrippableHandle& handle, engine::Collider& other) {
    const engine::NetworkView* robot = other.gameObject().GetComponent<engine::NetworkView>();
    if (!robot || !robot->IsMine()) return;
    // Remembers the handle my robot touched last, which is the one a later press grips. It is
    // stored even when the button is not offered because the box is already movable.
    myGrip = &handle;
    const TheBox* carried = TheBox::ins.Get();
    if (!(carried && carried->isMovable) && !handle.IsGripped()) EnableBubble(true);
}

void Level2Interactive::EnableBubble(bool show) {
    if (Managers::CanvasManager* hud = Managers::CanvasManager::instance.Get())
        hud->ShowInteractButton(
            show, [this] { OnBubbleClicked(); }, Managers::ActionType::Collect);
}

void Level2Interactive::OnBubbleClicked() {
    EnableBubble(false);
    if (std::find(trigger.begin(), trigger.end(), "Player1") != trigger.end()) return;  // gripped already
    // The entry is made at the press, not after the walk, so a second press during the walk is
    // turned away by the check above.
    trigger.push_back("Player1");
    GrippableHandle* handle = myGrip.Get();
    PlayerManager* mine = Mine();
    if (!handle || !mine) return Debug::LogError("myGrip null");
    handle->SetGripped(true, *mine, [this] { AfterMyGrip(); });
}

void Level2Interactive::AfterMyGrip() {
    PlayerManager* mine = Mine();
    Attach(mine, myGrip.Get());
    // Two entries mean that the partner's grip was announced before my walk ended. DoAction then
    // goes to both clients, and this one also starts through that message.
    if (trigger.size() > 1) {
        if (UI::LevelWindow* window = level2Window_.Get()) window->Hide();
        if (engine::NetworkView* view = view_.Get()) view->RPC("DoAction", engine::RpcTarget::All);
        return;
    }
    if (PlayerMover* mover = mine ? mine->PlayerMover() : nullptr) {
        mover->PickUpAnimation();
        // The first robot to grip is held still while it waits; DoAction releases it.
        mover->freeze = true;
    }
    if (UI::LevelWindow* window = level2Window_.Get()) window->ShowWaiting();
    if (engine::NetworkView* view = view_.Get())
        view->RPC("OtherTriggerLevel", engine::RpcTarget::Others, {engine::NetValue(myGrip ? myGrip->gameObject().name : "")});
}

void Level2Interactive::OtherTriggerLevel(const std::string& grip) {
    trigger.push_back("Player2");
    TheBox* carried = TheBox::ins.Get();
    PlayerManager* other = Other();
    if (!carried || !other) return Debug::LogError("OtherTriggerLevel: no box or no partner robot yet");
    GrippableHandle* first = carried->Handle1.Get();
    // The handle is identified by its object's name, so the two need different names. Handle1's
    // name picks Handle1; any other text, even an empty one, picks Handle2.
    otherGrip = first && first->gameObject().name == grip ? first : carried->Handle2.Get();
    if (GrippableHandle* handle = otherGrip.Get()) handle->SetGripped(true, *other, [this] { AfterOtherGrip(); });
}

void Level2Interactive::AfterOtherGrip() {
    Attach(Other(), otherGrip.Get());
    // The partner's grip alone is one entry, so nothing starts until my own press has been
    // counted.
    if (trigger.size() > 1) DoAction();
}

void Level2Interactive::DoAction() {
    Debug::Log("DoAction");
    // DoAction can arrive twice. If the partner's message comes during my walk, my AfterMyGrip
    // sends it to all and my AfterOtherGrip calls it again here; this flag lets only the first one
    // through.
    if (carrying_) return Debug::Log("DoAction while the box is carried already: ignored");
    carrying_ = true;
    // Only my own robot is unfrozen and marked as carrying; for the partner's robot this client
    // just shows the heavy carry.
    if (PlayerMover* mover = Mine() ? Mine()->PlayerMover() : nullptr) {
        mover->freeze = false;
        mover->isCarryingBox = true;
        mover->HeavyCarry(true);
    }
    if (PlayerMover* mover = Other() ? Other()->PlayerMover() : nullptr) mover->HeavyCarry(true);
    if (UI::LevelWindow* window = level2Window_.Get()) window->Hide();
    if (TheBox* carried = TheBox::ins.Get()) carried->SetMovable(true);
}

}  // namespace Gameplay
