/*
 * Reads a two-pin puzzle from the shapes drawn on the screen and finds the shortest list of arrows
 * that brings both pins to their goals. Read finds the board through a visible crossing, and
 * ReadBoard turns the drawn lines into a table of neighbours, one entry per crossing and arrow.
 * Solve then works on that table alone, searching over the positions of both pins together, since
 * one arrow moves both. ButtonOf names the button to press for each arrow of the answer.
 */
#include "bot/PinPuzzleSolver.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>

#include "bot/ScreenReader.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace bot {
namespace {

using Arrow = PinPuzzleSolver::Arrow;

bool StartsWith(std::string_view name, std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view name, std::string_view suffix) {
    return name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

// What a shape on the board is, told by what the layout calls it.
enum class Shape { Crossing, Line, Pin, Goal, Other };

// The prefixes are tested before the suffix, so a name that starts with "Line" and ends with "Pin"
// counts as a line.
Shape ShapeOf(std::string_view name) {
    if (StartsWith(name, "Cross")) return Shape::Crossing;
    if (StartsWith(name, "Line")) return Shape::Line;
    if (StartsWith(name, "Goal")) return Shape::Goal;
    if (EndsWith(name, "Pin")) return Shape::Pin;
    return Shape::Other;
}

struct Drawn {
    engine::Vector2 at, size;
    engine::Color colour;
};

// The squared distance is enough because results are only compared with each other. Alpha is left
// out.
float ColourDistance(const engine::Color& a, const engine::Color& b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

// The arrow that leads from one crossing to another on a straight line, seen on the screen
// (up is up).
Arrow ArrowBetween(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 way{to.x - from.x, to.y - from.y};
    // The longer axis decides, so a line drawn slightly askew still gets one clear arrow: a way of
    // (100, 3) is Right.
    if (std::abs(way.x) >= std::abs(way.y)) return way.x > 0 ? Arrow::Right : Arrow::Left;
    return way.y > 0 ? Arrow::Up : Arrow::Down;
}

}  // namespace

std::string_view PinPuzzleSolver::ButtonOf(Arrow arrow) {
    switch (arrow) {
        case Arrow::Right: return "Right";
        case Arrow::Left: return "Left";
        case Arrow::Up: return "Up";
        case Arrow::Down: return "Down";
    }
    return {};
}

std::optional<PinPuzzleSolver::Board> PinPuzzleSolver::Read(const engine::World& world) {
    // The board is what holds the crossings drawn on the screen.
    for (const engine::Image* image : world.FindObjectsOfType<engine::Image>()) {
        const engine::GameObject& object = image->gameObject();
        if (ShapeOf(object.name) != Shape::Crossing || !ScreenReader::Visible(object)) continue;
        // The first visible crossing with a parent decides the board; the others are then found
        // among that parent's children.
        if (const engine::Transform* board = object.transform().parent()) return ReadBoard(board->gameObject());
    }
    return std::nullopt;
}

// Gives the index of the closest crossing no farther than `within`, or kNone. The limit itself
// counts, and of two equally close crossings the later one wins.
int PinPuzzleSolver::CrossingNear(const Board& board, engine::Vector2 at, float within) {
    int nearest = kNone;
    float best = within;
    for (int i = 0; i < int(board.crossings.size()); ++i) {
        const engine::Vector2 c = board.crossings[size_t(i)];
        const float distance = std::hypot(c.x - at.x, c.y - at.y);
        if (distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

// Records the way in both directions, so every line can be walked from either end. A crossing
// holds one neighbour per arrow; a second line in the same direction replaces the first.
void PinPuzzleSolver::Join(Board& board, int from, int to) {
    const Arrow there = ArrowBetween(board.crossings[size_t(from)], board.crossings[size_t(to)]);
    const Arrow back = ArrowBetween(board.crossings[size_t(to)], board.crossings[size_t(from)]);
    board.next[size_t(from)][size_t(there)] = to;
    board.next[size_t(to)][size_t(back)] = from;
}

std::optional<PinPuzzleSolver::Board> PinPuzzleSolver::ReadBoard(const engine::GameObject& boardObject) {
    std::vector<Drawn> lines, pins, goals;
    Board board;
    for (const engine::Transform* child : boardObject.transform().children()) {
        const engine::GameObject& object = child->gameObject();
        const auto* rect = object.GetComponent<engine::RectTransform>();
        const auto* image = object.GetComponent<engine::Image>();
        // Shapes that are hidden or have their image switched off are not part of the puzzle as
        // the player sees it.
        if (!rect || !image || !image->enabled() || !ScreenReader::Visible(object)) continue;
        const Drawn drawn{rect->anchoredPosition, rect->sizeDelta, image->color};
        switch (ShapeOf(object.name)) {
            case Shape::Crossing: board.crossings.push_back(drawn.at); break;
            case Shape::Line: lines.push_back(drawn); break;
            case Shape::Pin: pins.push_back(drawn); break;
            case Shape::Goal: goals.push_back(drawn); break;
            case Shape::Other: break;
        }
    }
    // Solve handles exactly two pins. More than two goals are accepted, because each pin picks its
    // own by colour.
    if (pins.size() != 2 || goals.size() < 2 || board.crossings.empty()) return std::nullopt;
    // Sized only after all children are read, since lines may come before crossings in the child
    // order and need the complete list.
    board.next.assign(board.crossings.size(), {kNone, kNone, kNone, kNone});
    // A line joins the crossings at its two ends (a line drawn a little short still counts).
    for (const Drawn& line : lines) {
        // The longer side tells which way the line runs. A line of 100 by 10 at (50, 0) has its
        // ends at (0, 0) and (100, 0), and each end looks for a crossing within 25.
        const bool across = line.size.x >= line.size.y;
        const float half = (across ? line.size.x : line.size.y) / 2;
        const engine::Vector2 end{across ? half : 0, across ? 0 : half};
        const int a = CrossingNear(board, {line.at.x - end.x, line.at.y - end.y}, half / 2);
        const int b = CrossingNear(board, {line.at.x + end.x, line.at.y + end.y}, half / 2);
        // A line with a loose end, or with both ends at one crossing, joins nothing.
        if (a != kNone && b != kNone && a != b) Join(board, a, b);
    }
    // A pin stands on the crossing under it and heads for the goal of its own colour.
    for (size_t p = 0; p < 2; ++p) {
        board.pins[p] = CrossingNear(board, pins[p].at, pins[p].size.x);
        // The nearest colour is taken rather than an equal one, so a goal may be drawn in a
        // slightly different shade from its pin.
        const auto goal = std::min_element(goals.begin(), goals.end(), [&](const Drawn& a, const Drawn& b) {
            return ColourDistance(a.colour, pins[p].colour) < ColourDistance(b.colour, pins[p].colour);
        });
        board.goals[p] = CrossingNear(board, goal->at, goal->size.x);
    }
    // A pin or goal away from every crossing makes the board unreadable; Solve uses these values
    // as indices, so kNone must not get through.
    for (size_t p = 0; p < 2; ++p)
        if (board.pins[p] == kNone || board.goals[p] == kNone) return std::nullopt;
    return board;
}

std::optional<std::vector<Arrow>> PinPuzzleSolver::Solve(const Board& board) {
    using State = std::array<int, 2>;
    // The order matters: pin 0 has to stand on goal 0 and pin 1 on goal 1.
    const State goal = board.goals;
    // Breadth first over where both pins stand: the first time the goal is reached is by the
    // fewest arrows.
    std::map<State, std::pair<State, Arrow>> cameFrom;
    std::queue<State> open;
    open.push(board.pins);
    // The start is entered as its own predecessor, which marks it as seen. Its arrow is a filler
    // that is never read, because the walk back stops at the start.
    cameFrom.emplace(board.pins, std::pair{board.pins, Arrow::Right});
    while (!open.empty()) {
        const State at = open.front();
        open.pop();
        if (at == goal) {
            std::vector<Arrow> arrows;
            // Follows the predecessors from the goal to the start, which gives the arrows
            // backwards. Pins already on their goals give an empty list, which is a solution and
            // not a failure.
            for (State s = at; s != board.pins; s = cameFrom.at(s).first) arrows.push_back(cameFrom.at(s).second);
            std::reverse(arrows.begin(), arrows.end());
            return arrows;
        }
        for (int a = 0; a < kArrows; ++a) {
            State then = at;
            // Each arrow moves both pins, and a pin with no line that way stays where it is. Pins
            // do not block each other and may share a crossing.
            for (int& pin : then)
                if (const int to = board.next[size_t(pin)][size_t(a)]; to != kNone) pin = to;
            // A position already seen is not queued again, so the search ends: nine crossings
            // allow at most 9 x 9 = 81 positions.
            if (cameFrom.emplace(then, std::pair{at, Arrow(a)}).second) open.push(then);
        }
    }
    // Every position that can be reached was tried, so no list of arrows solves this board.
    return std::nullopt;
}

}  // namespace bot
