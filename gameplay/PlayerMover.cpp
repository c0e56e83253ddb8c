/*
 * Turns joystick input into steps of the robot, keeps its battery and sets its animations.
 * Joystick() stores the press point, Move(position) turns the drag into a deflection for Move(x,
 * y), and that ends in Walk() or, with the shared box, in the partner carrier. The same joystick
 * call then spends energy through Consuming(), where an empty battery clears hasEnergy and so
 * closes CanMove(). Online, LateUpdate() sends energy changes to the other player, whose calls
 * arrive in ConsumingOther() and OtherEnergyDepleted(). Awake() must run first, as it derives the
 * drag range and the drain rates.
 */
#include "gameplay/PlayerMover.h"
#include "multiplayer/OnlineLevelManager.h"
#include "multiplayer/levels/TwoPlayerPhysicsPlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "api/API_Handler.h"
#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/netsync/NetworkView.h"
#include "engine/physics/CharacterController.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "gameplay/PlayerManager.h"
#include "inventory/Item.h"
#include "missions/QuestsManager.h"
#include "multiplayer/MultiPlayerManager.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Gameplay::PlayerMover)
MARVOLT_METHODS(Gameplay::PlayerMover, NotMoving, ResetEnergy)

namespace Gameplay {
namespace {

constexpr const char* kNoAnimator = "Player animator is null ";
// Downhill, the robot drops up to this many times its step to stay on the ground (a slope of
// about 70 degrees), plus a skin so that it keeps touching flat ground.
constexpr float kDownhillReach = 3;
constexpr float kGroundSkin = 0.02f;

Managers::GameManager* Game() { return Managers::GameManager::instance.Get(); }
Managers::CanvasManager* Hud() { return Managers::CanvasManager::instance.Get(); }

// Without a HUD this is false, so the robot's normal energy rates apply.
bool HudDrivesDrone() { return Hud() && Hud()->ControllingObject() == Managers::ControlObject::Drone; }

}  // namespace

void PlayerMover::Awake() {
    // Full deflection is a drag of a tenth of the screen height: 108 on a screen 1080 high.
    runningOffset = float(engine::Screen::height()) * 0.1f;
    // Both rates are energy units per second, worked out once, so later changes to the seconds
    // have no effect. With the defaults moving costs 100 / 90 * 1.125 = 1.25 a second: 100 units
    // last 80 s and the online 280 last 224 s.
    idleConsuming = 100.0f / idleSeconds;
    moveConsuming = 100.0f / moveSeconds * 1.125f;
}

void PlayerMover::Start() {
    networkView_ = GetComponent<engine::NetworkView>();
    joystickType = Managers::JoystickType::DynamicLocation;
    if (networkView_) {
        networkView_->RegisterRpc("ConsumingOther", *this, [this](float en, float max) { ConsumingOther(en, max); });
        networkView_->RegisterRpc("OtherEnergyDepleted", *this, [this] { OtherEnergyDepleted(); });
    }
    // SetBattery() picks the capacity and refills by itself, hence the return. The remote calls
    // are registered above it so that they exist on either path.
    if (Game() && Game()->GetBattery()) {
        SetBattery(*Game()->GetBattery());
        return;
    }
    if (networkView_ && IsMine()) {
        maxEnergy = kOnlineMaxEnergy;
        engine::Debug::Logf("Online Battery: {}", maxEnergy);
    }
    ResetEnergy();
}

void PlayerMover::OnEnable() {
    // The listener captures this, so OnDisable() has to remove it under the same key. This
    // celebration leaves canCelebrate alone, which belongs to charging.
    Managers::QuestsManager::questCompleteDelegate.AddListener(this, [this](const Missions::QuestSO&) {
        if (animator_) animator_->SetTrigger("Celebration");
    });
}

void PlayerMover::OnDisable() { Managers::QuestsManager::questCompleteDelegate.RemoveListener(this); }

bool PlayerMover::IsMine() const {
    // Looks the view up afresh instead of using networkView_, which is empty until Start() has
    // run.
    const engine::NetworkView* view = GetComponent<engine::NetworkView>();
    return view == nullptr || view->IsMine();
}

bool PlayerMover::CanMove() const { return !isBusy_ && !paused && !freeze && hasEnergy; }

engine::Animator* PlayerMover::AnimatorOrError() {
    if (!animator_) engine::Debug::LogError(kNoAnimator);
    return animator_.Get();
}

// --- joystick and movement -----------------------------------------------------------------

void PlayerMover::Joystick(engine::Vector2 position) {
    StopAllRoutines();
    // A frozen robot does not start its walk animation, but the press point is still stored below,
    // so a finger held until the freeze ends has a valid centre.
    if (!freeze)
        if (engine::Animator* a = AnimatorOrError()) a->SetBool("isMoving", true);
    clicking = true;
    if (Managers::AudioManager::instance) Managers::AudioManager::instance->PlayWalkSFX(true);
    joystickCenter = position;
}

void PlayerMover::Move(engine::Vector2 position) {
    if (!CanMove()) return;
    // During an automatic walk only the deflection is skipped; the energy step below is still
    // made.
    if (!overrideMove) {
        const engine::Vector2 d = position - joystickCenter;
        // Each axis is clamped on its own, giving -1 to 1. With an offset of 108, a drag of 54 to
        // the right gives x = 0.5, and one of 200 gives 1.
        const float x = std::clamp(d.x, -runningOffset, runningOffset) / runningOffset;
        const float y = std::clamp(d.y, -runningOffset, runningOffset) / runningOffset;
        Move(x, y);
    }
    Consuming(ConsumingType::Move);
}

// Ownership is the only condition checked here; CanMove() is asked by the joystick overload.
void PlayerMover::Move(float speedMulX, float speedMulY) {
    if (!IsMine()) return;
    engine::Vector3 v{speedMulX, 0, speedMulY};
    // Limits the animation blend only: a full diagonal (1, 1) has length 1.41 and is cut to 1,
    // while the step below still uses the raw speedMulY.
    if (v.Magnitude() > 1) v = v.Normalized();
    if (engine::Animator* a = AnimatorOrError()) {
        a->SetFloat("Move", v.Magnitude());
        a->SetFloat("isCarrying", carryingMagnitude);
    }
    if (Hud()) Hud()->JoystickMoving({isCarryingBox ? speedMulX : 0.0f, speedMulY});
    float y = speedMulY;
    if (y < 0) y *= 0.5f;  // backwards at half speed
    if (Managers::AudioManager::instance) Managers::AudioManager::instance->WalkSpeed(y);
    if (isCarryingBox) {
        // Carrying the online level's box with the partner: sideways only.
        if (auto* carrier = GetComponent<TwoPlayerPhysicsPlayer>()) carrier->UpdateMoving({speedMulX, 0, speedMulY});
        return;
    }
    // Sideways deflection adds nothing to the step. Before SetUpRobot() has supplied a body, the
    // root's own forward is used.
    const engine::Vector3 facing = body() ? body()->forward() : transform().forward();
    Walk(facing * (y * speed * engine::Time::deltaTime()));
}

void PlayerMover::Walk(engine::Vector3 motion) {
    auto* controller = GetComponent<engine::CharacterController>();
    if (!controller) {
        transform().Translate(motion);
        return;
    }
    controller->Move(motion);  // slides along solids and climbs the hills
    // Keeps to the ground going downhill: drops as far as a steep slope falls over the step,
    // and only if there is ground to land on within that (else it stays, e.g. over no floor).
    motion.y = 0;
    // Taken after the horizontal move, so restoring it undoes only the drop and keeps the ground
    // covered.
    const engine::Vector3 stood = transform().position();
    // A level step of 0.14 probes 0.14 * 3 + 0.02 = 0.44 down. The height was removed from motion
    // so that climbing does not lengthen the probe.
    controller->Move(engine::Vector3::down * (motion.Magnitude() * kDownhillReach + kGroundSkin));
    if (!controller->isGrounded()) transform().SetPosition(stood);
}

void PlayerMover::CheckClick(bool click) {
    if (click) return;
    clicking = false;
    if (engine::Animator* a = AnimatorOrError()) a->SetBool("isMoving", false);
    if (Managers::AudioManager::instance) Managers::AudioManager::instance->PlayWalkSFX(false);
}

void PlayerMover::Rotate(float amount) {
    if (!CanMove() || !body()) return;
    // Half deflection at 120 degrees a second and a fixed step of 0.02 s turns 1.2 degrees per
    // call.
    const float degrees = rotSpeed * amount * engine::Time::fixedDeltaTime();
    body()->SetRotation(engine::Quaternion::Euler(0, degrees, 0) * body()->rotation());
}

void PlayerMover::TurnBodyTowards(engine::Vector3 direction, float factor) {
    engine::Transform* b = body();
    direction.y = 0;
    // A direction with no horizontal part has no yaw to look along, so the body keeps its
    // rotation.
    if (!b || direction.Magnitude() < 1e-5f) return;
    const engine::Quaternion turned =
        engine::Quaternion::Slerp(b->rotation(), engine::Quaternion::LookRotation(direction), factor);
    b->SetRotation(engine::Quaternion::Euler(0, turned.eulerAngles().y, 0));
}

void PlayerMover::FixedUpdate() {
    // The factor is a share of the angle still left, so the turn slows down as the body nears
    // bodyDirection. With a 0.02 s step it is about 0.13.
    if (isBusy_) TurnBodyTowards(bodyDirection, engine::Time::fixedDeltaTime() * 2 * std::numbers::pi_v<float>);
}

engine::Routine PlayerMover::MoveToPoint(engine::Vector3 point, std::function<void()> onDone) {
    overrideMove = true;
    if (animator_) {
        animator_->SetBool("isMoving", true);
        animator_->SetFloat("Move", 1);
        animator_->SetFloat("isCarrying", carryingMagnitude);
    }
    // Arrival means within 1 unit of the point, with height counted in the distance.
    while (engine::Vector3::Distance(transform().position(), point) > 1) {
        engine::Vector3 dir = point - transform().position();
        dir = dir.Normalized();
        Move(dir.x, dir.z);
        Walk(dir * (speed * engine::Time::deltaTime()));
        TurnBodyTowards(dir, engine::Time::fixedDeltaTime() * std::numbers::pi_v<float>);
        co_await engine::NextFixedStep();
    }
    if (animator_) animator_->SetBool("isMoving", false);
    // Cleared before onDone runs, so the callback finds joystick control restored and may begin
    // another walk.
    overrideMove = false;
    if (onDone) onDone();
}

void PlayerMover::PlayerBusy(bool busy, engine::Vector3 position) {
    isBusy_ = busy;
    // Callers that pass no position turn the body towards the world origin. Ending busy leaves
    // bodyDirection as it was.
    if (busy) SetBodyDirection(position);
}

void PlayerMover::SetBodyDirection(engine::Vector3 position) {
    engine::Vector3 toward = position - transform().position();
    toward.y = 0;
    // A position straight above or below gives no heading, so the previous one stays.
    if (toward.Magnitude() > 1e-5f) bodyDirection = toward.Normalized();
}

void PlayerMover::SetUpRobot(engine::GameObject* robotBody) {
    engine::Transform* robot = robotBody ? robotBody->transform().Find("Robot") : nullptr;
    // Without a "Robot" child the given object itself is the body; null clears both body and
    // animator.
    body_ = robot ? &robot->gameObject() : robotBody;
    animator_ = body_ ? body_->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

// --- energy --------------------------------------------------------------------------------

void PlayerMover::NotMoving() { Consuming(ConsumingType::Idle); }

// A positive d drains and a negative one charges. The thresholds are tested against energy before
// d is subtracted, because they look for the step that crosses them.
void PlayerMover::Consuming(ConsumingType type) {
    if (!IsMine()) return;
    Managers::GameManager* game = Game();
    if ((game && (game->inBase || game->energyDepleted)) || freeMoving) return;
    const float step = engine::Time::fixedDeltaTime();
    float d = type == ConsumingType::Move   ? moveConsuming * step
              : type == ConsumingType::Idle ? idleConsuming * step
                                            : -chargeRate * step;
    // Replaces the rate for every type, so a move step also costs only the idle rate.
    if (HudDrivesDrone()) d = idleConsuming * step;  // no charging while the drone flies
    if (energy < maxEnergy && energy - d >= maxEnergy && canCelebrate) CelebrationAnimation();
    // Falling through 99 % arms the next celebration: with a capacity of 70 the mark is 69.3, and
    // a step from 69.31 to 69.285 crosses it. Small dips above the mark do not.
    const float rearm = 0.99f * maxEnergy;
    if (energy > rearm && energy - d <= rearm) canCelebrate = true;
    energy -= d;
    if (d < 0 && energy >= maxEnergy) {
        energy = maxEnergy;
        return;
    }
    if (energy <= 0) {
        engine::Debug::Log("Energy Depleted!");
        Api::API_Handler::LogActionEmpty("EnergyDepleted");
        energy = 0;
        // Makes later calls return at the top, so with a GameManager the depletion steps run once
        // until ResetEnergy() clears the flag.
        if (game) game->energyDepleted = true;
        EnergyDepleted();
        if (auto* avatar = GetComponent<PlayerManager>()) avatar->EnergyDepleted();
    }
    if (Hud()) Hud()->ConsumedEnergy(energy);
}

void PlayerMover::EnergyDepleted() {
    // ResetEnergy() does not set this back, so a refill alone does not let the robot move again.
    hasEnergy = false;
    if (animator_) animator_->SetTrigger("Die");
    if (!networkView_) return;
    networkView_->RPC("OtherEnergyDepleted", engine::RpcTarget::Others);
    const Managers::MultiPlayerManager* online = Managers::MultiPlayerManager::instance.Get();
    Api::API_Handler::LogActionDictionary(
        "Failed_OnlineLevel",
        std::vector<std::pair<std::string, std::string>>{{"Reason", "Battery_Depleted"},
                                                         {"RoomID", online ? online->CurrentRoomIdentifier() : std::string()},
                                                         {"Level", std::to_string(online ? online->RoomLevel() : 0)}});
}

void PlayerMover::ConsumingOther(float en, float max) {
    if (Hud()) Hud()->ConsumedEnergyOther(en, max);
}

void PlayerMover::OtherEnergyDepleted() {
    // The online level fails for both players.
    engine::Debug::Log("The other player's battery is empty");
    if (Managers::OnlineLevelManager* level = Managers::OnlineLevelManager::ins.Get()) level->EnergyDepleted();
}

void PlayerMover::LateUpdate() {
    // Compares with the last value sent, so several energy steps in one frame make one message and
    // an unchanged battery makes none.
    if (!networkView_ || energy == lastupdateEnergy) return;
    lastupdateEnergy = energy;
    const float max = Game() ? Game()->MaxEnergy() : maxEnergy;
    networkView_->RPC("ConsumingOther", engine::RpcTarget::Others, {engine::NetValue(energy), engine::NetValue(max)});
}

void PlayerMover::SetBattery(const Inventory::Item& battery) {
    // The second lookup covers a call made before Start() has filled networkView_.
    if (networkView_ || GetComponent<engine::NetworkView>()) {
        maxEnergy = kOnlineMaxEnergy;
        engine::Debug::Logf("Online Battery: {}", maxEnergy);
    } else {
        // A battery without buffs keeps the current capacity.
        if (!battery.buffs.empty()) maxEnergy = static_cast<float>(battery.buffs.front().value);
        engine::Debug::Logf("Regular Battery: {}", maxEnergy);
    }
    ResetEnergy();
}

void PlayerMover::ResetEnergy() {
    if (maxEnergy == 0) maxEnergy = energy;
    energy = maxEnergy;
    if (Game()) Game()->energyDepleted = false;
}

// --- animations ----------------------------------------------------------------------------

void PlayerMover::PickUpAnimation() {
    engine::Animator* a = AnimatorOrError();
    // Unlike the other action animations, a pickup without an animator raises no event.
    if (!a) return;
    a->SetTrigger("Pickup");
    onAction.Invoke(PlayerAction::Pickup, engine::Animator::StringToHash("Pickup"));
}

void PlayerMover::InsertFuseAnimation() {
    if (animator_) animator_->SetTrigger("InsertFuse");
    onAction.Invoke(PlayerAction::InsertFuse, 1);
}

void PlayerMover::CelebrationAnimation() {
    Managers::AudioManager::PlayCue(Managers::SFXType::FullBattery);
    if (animator_) animator_->SetTrigger("Celebration");
    // Stays off until the charge falls through the 99 % mark again, so hovering at full does not
    // repeat the cue.
    canCelebrate = false;
}

void PlayerMover::PlayDie() {
    if (animator_) animator_->SetTrigger("Die");
}

void PlayerMover::PushAnimation(bool push) {
    if (animator_) animator_->SetBool("isPushing", push);
    onAction.Invoke(PlayerAction::Push, push ? 1 : 0);
}

void PlayerMover::HeavyCarry(bool carry) {
    if (animator_) animator_->SetBool("isHeavyCarry", carry);
    onAction.Invoke(PlayerAction::HeavyCarry, carry ? 1 : 0);
}

void PlayerMover::SetHammering(bool on) {
    if (auto* avatar = GetComponent<PlayerManager>())
        if (avatar->dustParticleSystem) avatar->dustParticleSystem->SetActive(on);
    if (animator_) animator_->SetBool("isHammering", on);
}

}  // namespace Gameplay
