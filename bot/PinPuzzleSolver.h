#pragma once
// The lock of the locked box, solved as a child solves it: by looking at the board. The board
// draws its crossings as dots ("Cross_..."), the ways between them as straight lines
// ("Line_..."), the two pins as coloured discs ("...Pin") and each pin's goal as a ring of the
// pin's colour ("Goal_..."). Every arrow moves both pins one crossing that way, each only where a
// line leads on; the pins must stand on their goals together.
//
//   if (auto board = PinPuzzleSolver::Read(world)) moves = PinPuzzleSolver::Solve(*board);
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace bot {

class PinPuzzleSolver {
public:
    // The arrows, in the order of their neighbours in `Board::next`.
    enum class Arrow { Right, Left, Up, Down };
    static constexpr int kArrows = 4;
    static constexpr int kNone = -1;

    struct Board {
        std::vector<engine::Vector2> crossings;
        // For each crossing, the crossing a line leads to on each arrow (kNone where no line goes).
        std::vector<std::array<int, kArrows>> next;
        // Where the two pins stand, and the goal of each one's colour (crossing indices).
        std::array<int, 2> pins{kNone, kNone};
        std::array<int, 2> goals{kNone, kNone};
    };

    // The board of the puzzle window on the screen, or nothing while none is shown (or it shows
    // fewer than two pins and two goals).
    static std::optional<Board> Read(const engine::World& world);
    static std::optional<Board> ReadBoard(const engine::GameObject& board);

    // The fewest arrows that bring both pins onto their goals together: empty when they stand
    // there, nothing when no order of arrows can.
    static std::optional<std::vector<Arrow>> Solve(const Board& board);

    // The name of the arrow's button on the puzzle window.
    static std::string_view ButtonOf(Arrow arrow);

private:
    static int CrossingNear(const Board& board, engine::Vector2 at, float within);
    static void Join(Board& board, int from, int to);
};

}  // namespace bot
