#pragma once
// One of the pin puzzle's two pins. It stands on a crossing of the grid and, on a move command,
// slides to the neighbouring crossing that way if there is one. Leaving a goal crossing unlights
// its lamp at the start of the slide; arriving on one lights it at the end.
//
// The pin and the crossings are children of the same board, so that their anchored positions
// are comparable.
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/Cross.h"
#include "gameplay/MoveDirection.h"
#include "gameplay/PinPosition.h"

namespace Gameplay {

class PinPuzzleController;

class Pin : public engine::Behaviour {
public:
    engine::Ref<PinPuzzleController> puzzleController;
    PinPosition pinPosition = PinPosition::Right;
    // The crossing the pin stands on; in the layout, its start crossing.
    engine::Ref<Cross> currentCross;
    // Carried from the layout; the slide's speed follows from its length instead.
    float moveSpeed = 1;
    MARVOLT_FIELDS(Pin, puzzleController, pinPosition, currentCross, moveSpeed)

    // The start crossing, remembered at creation.
    engine::Ref<Cross> origCross;
    bool atGoal = false;

    void Awake() override;

    // Back on the start crossing. Its lamp is the controller's business.
    void ResetPuzzle();
    // Starts the slide to the neighbour that way and says true; without a neighbour the pin is
    // set exactly on its crossing and it says false.
    bool Move(MoveDirection direction);
    // A slide is under way.
    bool IsSliding() const { return sliding_; }

private:
    // The slide: the pin arrives after an eighth of a second, the slide ends after a quarter.
    engine::Routine Move(engine::Ref<Cross> targetCross);
    void PlaceOn(const Cross& cross);

    engine::Ref<engine::RectTransform> rect_;
    bool sliding_ = false;
};

}  // namespace Gameplay
