#pragma once
// The lock of the locked box: a window with two pins on a grid of crossings. Every move command
// (the four arrow buttons or the arrow keys) steps both pins one crossing the same way, each only
// where its crossing has a neighbour that way. A pin on a goal crossing lights its lamp (white;
// an unlit lamp shows the wrong colour); when both lamps are lit the puzzle is solved, the reset
// and exit buttons go and the open button opens the box, which hands the delivery on.
//
// After a command further commands wait a quarter of a second (the pins' slide). Moves (pin
// steps), resets and the time taken are logged: "StartBoxPuzzle" on opening, "SolvedBoxPuzzle"
// or "QuitBoxPuzzle" at the end. A new attempt starts whenever the window is shown.
#include <functional>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/runtime/Ref.h"
#include "engine/services/UtcClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameplay/MoveDirection.h"
#include "gameplay/Pin.h"
#include "gameplay/PinPosition.h"
#include "ui/Window.h"

namespace Gameplay {

class Interactive;

class PinPuzzleController : public UI::Window {
public:
    // Seconds after a command before the next one is taken.
    static constexpr float kMoveSeconds = 0.25f;
    // Seconds of the avatar's work on the box once it is unlocked.
    static constexpr float kOpenSeconds = 1.5f;

    std::vector<engine::Ref<Pin>> pins;
    // The lamps of the right and the left pin; each colours its first child with it.
    engine::Ref<engine::Image> rLight;
    engine::Ref<engine::Image> lLight;
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Button> restetButton;
    engine::Ref<engine::Button> exitButton;
    // An unlit lamp; a lit one is white.
    engine::Color wrongColor{1, 0.08627451f, 0.345098f, 1};
    MARVOLT_FIELDS_WITH_BASE(PinPuzzleController, UI::Window, pins, rLight, lLight, openButton, restetButton, exitButton,
                             wrongColor)

    bool isMoving = false;
    bool rPinGoal = false;
    bool lPinGoal = false;
    bool finished = false;
    // Pin steps and presses of the reset button in this attempt.
    int moves = 0;
    int resets = 0;
    std::function<void()> onDone;
    engine::Ref<Interactive> interactive;
    engine::UtcClock::TimePoint startTime;

    void LateUpdate() override;

    // Opens the puzzle on the locked box; onDone runs once the box is open.
    void SetupWindow(Interactive* box, std::function<void()> onDone);
    using Window::Show;
    // A new attempt: pins at their start, lamps unlit, no moves, no resets.
    void Show() override;
    void ResetPuzzle();
    // Leaves unsolved.
    void Close();
    void OpenBox();

    void MoveRight() { Move(MoveDirection::Right); }
    void MoveLeft() { Move(MoveDirection::Left); }
    void MoveUp() { Move(MoveDirection::Up); }
    void MoveDown() { Move(MoveDirection::Down); }
    void Move(MoveDirection direction);
    void StoppedMoving() { isMoving = false; }
    // A pin arrived on (true) or left (false) a goal crossing.
    void PinGoal(PinPosition pin, bool goal);
    void Finish();

private:
    void ColourLamp(engine::Image* lamp, bool lit) const;
    // Whole seconds since the window opened.
    int SecondsTaken() const;
    bool AnyPinSliding() const;
};

}  // namespace Gameplay
