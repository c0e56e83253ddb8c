// The locked box's pin puzzle as the bot reads and solves it: on small boards of its own, and on
// the shipped puzzle window of the planet, where it presses the arrows until the box opens.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "PlanetRun.h"
#include "bot/PinPuzzleSolver.h"
#include "engine/runtime/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "gameplay/Cross.h"
#include "gameplay/PinPuzzleController.h"
#include "ui/hud/GameCanvasManager.h"

namespace {

using bot::PinPuzzleSolver;
using Arrow = PinPuzzleSolver::Arrow;

// A row of crossings from left to right, each joined to the next.
PinPuzzleSolver::Board Row(int crossings, std::array<int, 2> pins, std::array<int, 2> goals) {
    PinPuzzleSolver::Board board;
    for (int i = 0; i < crossings; ++i) {
        board.crossings.push_back({float(i) * 100, 0});
        board.next.push_back({i + 1 < crossings ? i + 1 : PinPuzzleSolver::kNone, i > 0 ? i - 1 : PinPuzzleSolver::kNone,
                              PinPuzzleSolver::kNone, PinPuzzleSolver::kNone});
    }
    board.pins = pins;
    board.goals = goals;
    return board;
}

TEST(PinPuzzleSolver, FindsTheFewestArrowsOrSaysThatNoneLead) {
    struct Case {
        std::array<int, 2> pins, goals;
        std::optional<std::vector<Arrow>> arrows;
    };
    const Case cases[] = {
        {{0, 1}, {0, 1}, std::vector<Arrow>{}},  // there already
        {{0, 1}, {1, 2}, std::vector<Arrow>{Arrow::Right}},
        // The pin at the end waits against it while the other catches up.
        {{0, 2}, {2, 2}, std::vector<Arrow>{Arrow::Right, Arrow::Right}},
        {{0, 2}, {1, 2}, std::vector<Arrow>{Arrow::Right}},
        // The two can come together but never cross: the left pin never gets right of the other.
        {{0, 2}, {2, 1}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PinPuzzleSolver::Solve(Row(3, c.pins, c.goals)), c.arrows);
}

class PinPuzzleOnPlanet : public bot_tests::PlanetRun {
protected:
    Gameplay::PinPuzzleController& Puzzle() {
        auto* hud = dynamic_cast<Managers::GameCanvasManager*>(Managers::CanvasManager::instance.Get());
        EXPECT_NE(hud, nullptr);
        EXPECT_TRUE(hud && hud->puzzleWindow);
        return *hud->puzzleWindow;
    }
};

TEST_F(PinPuzzleOnPlanet, TheLinesDrawnAreTheWaysThePinsGo) {
    Gameplay::PinPuzzleController& puzzle = Puzzle();
    puzzle.SetupWindow(nullptr, nullptr);
    Frames(60);
    const auto board = PinPuzzleSolver::Read(game->world());
    ASSERT_TRUE(board);
    std::map<std::pair<float, float>, int> index;
    for (int i = 0; i < int(board->crossings.size()); ++i)
        index[{board->crossings[size_t(i)].x, board->crossings[size_t(i)].y}] = i;
    const auto crosses = game->world().FindObjectsOfType<Gameplay::Cross>();
    ASSERT_EQ(crosses.size(), board->crossings.size());
    const Gameplay::MoveDirection directions[] = {Gameplay::MoveDirection::Right, Gameplay::MoveDirection::Left,
                                                  Gameplay::MoveDirection::Up, Gameplay::MoveDirection::Down};
    for (const Gameplay::Cross* cross : crosses) {
        const engine::Vector2 at = cross->MyRectPosition();
        const int seen = index.at({at.x, at.y});
        for (int a = 0; a < PinPuzzleSolver::kArrows; ++a) {
            const Gameplay::Cross* next = cross->Neighbour(directions[a]);
            const int drawn = board->next[size_t(seen)][size_t(a)];
            if (!next) {
                EXPECT_EQ(drawn, PinPuzzleSolver::kNone) << cross->gameObject().name << " shows a line that leads nowhere";
                continue;
            }
            ASSERT_NE(drawn, PinPuzzleSolver::kNone) << cross->gameObject().name << " has a way with no line drawn";
            EXPECT_EQ(board->crossings[size_t(drawn)].x, next->MyRectPosition().x) << cross->gameObject().name;
            EXPECT_EQ(board->crossings[size_t(drawn)].y, next->MyRectPosition().y) << cross->gameObject().name;
        }
    }
}

TEST_F(PinPuzzleOnPlanet, PressingTheArrowsItReadsOpensTheShippedBox) {
    Gameplay::PinPuzzleController& puzzle = Puzzle();
    bool opened = false;
    puzzle.SetupWindow(nullptr, [&opened] { opened = true; });
    Frames(60);
    const auto start = PinPuzzleSolver::Read(game->world());
    ASSERT_TRUE(start);
    const auto plan = PinPuzzleSolver::Solve(*start);
    ASSERT_TRUE(plan) << "the shipped puzzle has no solution";
    ASSERT_FALSE(plan->empty()) << "the pins start on their goals";
    engine::UiQuery ui(*events);
    int presses = 0;
    // Read again after every arrow, as a child looks at where the pins went.
    for (; presses < 3 * int(plan->size()) && !puzzle.finished; ++presses) {
        const auto board = PinPuzzleSolver::Read(game->world());
        ASSERT_TRUE(board);
        const auto arrows = PinPuzzleSolver::Solve(*board);
        ASSERT_TRUE(arrows && !arrows->empty());
        ASSERT_TRUE(ui.Click(PinPuzzleSolver::ButtonOf(arrows->front())));
        Frames(20);
    }
    EXPECT_TRUE(puzzle.finished);
    EXPECT_EQ(presses, int(plan->size())) << "every arrow went where the board showed";
    ASSERT_TRUE(ui.Click("Open"));
    Frames(3 * 60);
    EXPECT_TRUE(opened);
}

}  // namespace
