/*
 * Runs the puzzle from opening to solving or quitting. SetupWindow stores the box and the
 * callback, makes the player busy and calls Show, which resets the attempt and starts the clock.
 * Buttons and keys both end in Move, which passes the command to the pins; the pins answer through
 * PinGoal, and the second lit lamp leads to Finish. From there OpenBox plays the opening and runs
 * the callback, while Close gives the player back without it.
 */
#include "gameplay/PinPuzzleController.h"

#include <chrono>
#include <string>
#include <utility>

#include "api/API_Handler.h"
#include "core/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/Interactive.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlayerMover.h"

MARVOLT_COMPONENT(Gameplay::PinPuzzleController)
MARVOLT_METHODS(Gameplay::PinPuzzleController, ResetPuzzle, Close, OpenBox, MoveRight, MoveLeft, MoveUp, MoveDown)

namespace Gameplay {
namespace {

PlayerManager* CurrentPlayer() {
    Managers::GameManager* game = Managers::GameManager::instance.Get();
    return game ? game->GetCurrentPlayer() : nullptr;
}

PlayerMover* CurrentMover() {
    PlayerManager* player = CurrentPlayer();
    return player ? player->PlayerMover() : nullptr;
}

void ShowButton(engine::Button* button, bool show) {
    if (button) button->gameObject().SetActive(show);
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The arrow keys in the order they are tested.
constexpr std::pair<const char*, MoveDirection> kArrowKeys[] = {
    {"right", MoveDirection::Right}, {"left", MoveDirection::Left}, {"up", MoveDirection::Up}, {"down", MoveDirection::Down}};

}  // namespace

void PinPuzzleController::SetupWindow(Interactive* box, std::function<void()> done) {
    interactive = box;
    onDone = std::move(done);
    if (openButton) openButton->interactable = false;
    ShowButton(restetButton.Get(), true);
    ShowButton(exitButton.Get(), true);
    // Without a box the mover's own position is passed instead.
    if (PlayerMover* mover = CurrentMover())
        mover->PlayerBusy(true, box ? box->transform().position() : mover->transform().position());
    Show();
}

void PinPuzzleController::Show() {
    // Every opening is a fresh attempt, also after a solved one: a window that took no moves
    // would leave the player stuck in front of the box.
    finished = false;
    moves = 0;
    // ResetPuzzle below adds one, so the attempt begins at 0 and only later resets are counted.
    resets = -1;
    ResetPuzzle();
    Window::Show();
    startTime = engine::UtcClock::Now();
    Api::API_Handler::LogActionEmpty("StartBoxPuzzle");
}

// Leaves isMoving alone: after a reset in mid-slide the pending StoppedMoving still clears it, so
// the next command can wait up to a quarter of a second.
void PinPuzzleController::ResetPuzzle() {
    for (const engine::Ref<Pin>& pin : pins)
        if (pin) pin->ResetPuzzle();
    rPinGoal = false;
    ColourLamp(rLight.Get(), false);
    lPinGoal = false;
    ColourLamp(lLight.Get(), false);
    moves = 0;
    resets += 1;
}

void PinPuzzleController::LateUpdate() {
    // Keys count only while the puzzle is on screen: a hidden puzzle must not solve itself.
    if (isMoving || finished || !startedShowing()) return;
    for (const auto& [key, direction] : kArrowKeys)
        if (engine::Input::GetKeyDown(key)) {
            // One key at most counts per frame: with right and up pressed together, right wins
            // because it is tested first.
            Move(direction);
            return;
        }
}

void PinPuzzleController::Move(MoveDirection direction) {
    // A slide still finishing counts as moving too, so that no pin starts from a crossing it is leaving.
    if (isMoving || finished || AnyPinSliding()) return;
    isMoving = true;
    // Moves counts pin steps, not commands: two sliding pins add 2, one sliding and one blocked
    // pin add 1.
    for (const engine::Ref<Pin>& pin : pins)
        if (pin && pin->Move(direction)) ++moves;
    // The wait also runs when neither pin had a neighbour, so a blocked command holds back the
    // next one just as long.
    Invoke(
        "StoppedMoving", [this] { StoppedMoving(); }, kMoveSeconds);
}

bool PinPuzzleController::AnyPinSliding() const {
    for (const engine::Ref<Pin>& pin : pins)
        if (pin && pin->IsSliding()) return true;
    return false;
}

void PinPuzzleController::PinGoal(PinPosition pin, bool goal) {
    if (pin == PinPosition::Left) {
        lPinGoal = goal;
        ColourLamp(lLight.Get(), goal);
    } else {
        rPinGoal = goal;
        ColourLamp(rLight.Get(), goal);
    }
    // A leaving pin reports false as its slide starts and an arriving one true as it ends, while a
    // blocked pin keeps its flag. Passing over a goal at different times therefore does not solve
    // the puzzle; both pins must stand on goals together.
    if (rPinGoal && lPinGoal) Finish();
}

void PinPuzzleController::ColourLamp(engine::Image* lamp, bool lit) const {
    if (!lamp) return;
    const engine::Color colour = lit ? engine::Color::white : wrongColor;
    lamp->color = colour;
    // GetChild(0) needs a child; a lamp without one is coloured alone.
    if (lamp->transform().childCount() == 0) return;
    if (auto* inner = lamp->transform().GetChild(0)->gameObject().GetComponent<engine::Graphic>()) inner->color = colour;
}

void PinPuzzleController::Finish() {
    engine::Debug::Log("PuzzleSolved");
    Api::API_Handler::LogActionDictionary(
        "SolvedBoxPuzzle",
        std::vector<std::pair<std::string, int>>{{"Moves", moves}, {"Resets", resets}, {"TotalSeconds", SecondsTaken()}});
    // Move and LateUpdate take no commands from here on, until Show clears the flag.
    finished = true;
    if (openButton) openButton->interactable = true;
    ShowButton(restetButton.Get(), false);
    ShowButton(exitButton.Get(), false);
}

int PinPuzzleController::SecondsTaken() const {
    // The cast drops the fraction: 59.9 seconds are logged as 59.
    return int(std::chrono::duration_cast<std::chrono::seconds>(engine::UtcClock::Now() - startTime).count());
}

void PinPuzzleController::OpenBox() {
    Hide();
    PlayerManager* player = CurrentPlayer();
    PlayerMover* mover = player ? player->PlayerMover() : nullptr;
    if (mover) mover->PickUpAnimation();
    engine::Animator* boxAnimator =
        interactive ? interactive->gameObject().GetComponentInChildren<engine::Animator>(true) : nullptr;
    engine::Debug::Log(std::string("interactive exists: ") + TrueFalse(bool(interactive)));
    engine::Debug::Log(std::string("boxAnimator exists: ") + TrueFalse(boxAnimator != nullptr));
    if (boxAnimator) boxAnimator->SetBool("Open", true);
    // The progress action belongs to the player and would run onDone at its end; without a player
    // it has to run here.
    if (!player) {
        engine::Debug::LogWarning("The locked box opened without a player; the delivery goes on at once");
        if (onDone) onDone();
        return;
    }
    engine::Ref<PlayerMover> moverRef = mover;
    // The action holds its own copy of onDone, so a later SetupWindow does not change it, and
    // tests the mover again because it may be gone after the wait.
    player->DoProgressAction(player->transform().position(), kOpenSeconds, [moverRef, done = onDone] {
        if (moverRef) moverRef->PickUpAnimation();
        if (done) done();
    });
}

void PinPuzzleController::Close() {
    Api::API_Handler::LogActionDictionary(
        "QuitBoxPuzzle", std::vector<std::pair<std::string, int>>{{"Resets", resets}, {"TotalSeconds", SecondsTaken()}});
    Hide();
    // Takes back the busy state set in SetupWindow.
    if (PlayerMover* mover = CurrentMover()) mover->PlayerBusy(false, engine::Vector3::zero);
}

}  // namespace Gameplay
