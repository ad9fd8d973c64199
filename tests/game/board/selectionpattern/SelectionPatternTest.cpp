/*
 * Runs each selection pattern, and the board's bomb query, on a built board and compares the cells
 * hit with lists written out by hand. The lists are ordered vectors, so a changed visiting order
 * fails just as a missing cell does. A table pairs a pattern factory with a start cell and its
 * expected hits, and one test walks that table on a full board. The other tests put holes in the
 * way of the rays or ask for the ring around a cell. Cells are column first, then row, with row 0
 * at the bottom.
 */
#include "game/board/selectionpattern/CrossSelectionPattern.h"
#include "game/board/selectionpattern/DiagonalSelectionPattern.h"
#include "game/board/selectionpattern/HorizontalSelectionPattern.h"
#include "game/board/selectionpattern/StarSelectionPattern.h"
#include "game/board/selectionpattern/VerticalSelectionPattern.h"
#include "tests/game/level/powerups/PowerUpTestKit.h"

#include <functional>

namespace Zanto::Vantor {
namespace {

using testkit::Cell;

class SelectionPatterns : public testkit::PowerUpBoard {
protected:
    // The start cell must have a node on the board, because the result of NodeAt is dereferenced
    // unchecked. The nodes found are turned into column and row pairs so that they compare
    // directly with the expected lists.
    std::vector<Cell> Run(BaseSelectionPattern& pattern, Gameboard& board, Cell at) {
        return Cells(
            pattern.GetAllNodes(*board.NodeAt(at.first, at.second), board.GridNodes(), {kWidth, kHeight}));
    }
};

// One row of the table: a fresh pattern from make is run from at and has to give expected, element
// by element.
struct PatternCase {
    const char* name;
    // A factory rather than a finished pattern, so the static table holds no pattern objects and
    // each run starts with a new one. The common base return type lets lambdas that build
    // different patterns share this field.
    std::function<std::unique_ptr<BaseSelectionPattern>()> make;
    Cell at;
    std::vector<Cell> expected;
};

// The flag is set while the pointer still has the derived type, before it converts to the base
// pointer on return. From (2, 2) the left form goes up-left to (1, 3) and down-right to (2, 1);
// the right form goes up-right to (2, 3) and down-left to (1, 1).
std::unique_ptr<BaseSelectionPattern> Diagonal(bool isLeft) {
    auto pattern = std::make_unique<DiagonalSelectionPattern>();
    pattern->isLeft = isLeft;
    return pattern;
}

// Worked out by hand on the staggered rows: odd rows sit half a cell to the right. (2, 2) is inside an even
// row, (2, 3) inside an odd one, (0, 7) the top-left corner.
const std::vector<PatternCase>& Cases() {
    auto horizontal = [] { return std::make_unique<HorizontalSelectionPattern>(); };
    auto vertical = [] { return std::make_unique<VerticalSelectionPattern>(); };
    auto left = [] { return Diagonal(true); };
    auto right = [] { return Diagonal(false); };
    auto cross = [] { return std::make_unique<CrossSelectionPattern>(); };
    auto star = [] { return std::make_unique<StarSelectionPattern>(); };
    // Horizontal and vertical lists include the start cell and run by rising column or row; the
    // diagonal, cross and star lists leave it out and follow each ray outwards. A vertical hit
    // takes the whole column, then every second cell of one neighbouring column: from (2, 2)
    // column 1 on the odd rows, from (2, 3) column 3 on the even ones. A ray changes column on
    // every other step: up-left from (2, 2) gives (1, 3), (1, 4), (0, 5), (0, 6) and then leaves
    // the board.
    static const std::vector<PatternCase> cases{
        {"horizontal even", horizontal, {2, 2}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        {"horizontal odd", horizontal, {2, 3}, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}},
        {"horizontal edge", horizontal, {0, 7}, {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}}},
        {"vertical even",
         vertical,
         {2, 2},
         {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {1, 1}, {1, 3}, {1, 5}, {1, 7}}},
        {"vertical odd",
         vertical,
         {2, 3},
         {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {3, 2}, {3, 0}, {3, 4}, {3, 6}}},
        {"vertical edge",
         vertical,
         {0, 7},
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 6}, {1, 4}, {1, 2}, {1, 0}}},
        {"left diagonal even", left, {2, 2}, {{1, 3}, {1, 4}, {0, 5}, {0, 6}, {2, 1}, {3, 0}}},
        {"left diagonal odd", left, {2, 3}, {{2, 4}, {1, 5}, {1, 6}, {0, 7}, {3, 2}, {3, 1}, {4, 0}}},
        {"left diagonal edge", left, {0, 7}, {{1, 6}, {1, 5}, {2, 4}, {2, 3}, {3, 2}, {3, 1}, {4, 0}}},
        {"right diagonal even", right, {2, 2}, {{2, 3}, {3, 4}, {3, 5}, {4, 6}, {4, 7}, {1, 1}, {1, 0}}},
        {"right diagonal odd", right, {2, 3}, {{3, 4}, {3, 5}, {4, 6}, {4, 7}, {2, 2}, {1, 1}, {1, 0}}},
        {"right diagonal edge", right, {0, 7}, {{0, 6}}},
        {"cross even",
         cross,
         {2, 2},
         {{1, 3},
          {1, 4},
          {0, 5},
          {0, 6},
          {2, 1},
          {3, 0},
          {2, 3},
          {3, 4},
          {3, 5},
          {4, 6},
          {4, 7},
          {1, 1},
          {1, 0}}},
        {"cross odd",
         cross,
         {2, 3},
         {{2, 4},
          {1, 5},
          {1, 6},
          {0, 7},
          {3, 2},
          {3, 1},
          {4, 0},
          {3, 4},
          {3, 5},
          {4, 6},
          {4, 7},
          {2, 2},
          {1, 1},
          {1, 0}}},
        {"cross edge", cross, {0, 7}, {{1, 6}, {1, 5}, {2, 4}, {2, 3}, {3, 2}, {3, 1}, {4, 0}, {0, 6}}},
        // Rays counter-clockwise from +x: right, up-right, up-left, left, down-left, down-right.
        {"star even",
         star,
         {2, 2},
         {{3, 2},
          {4, 2},
          {2, 3},
          {3, 4},
          {3, 5},
          {4, 6},
          {4, 7},
          {1, 3},
          {1, 4},
          {0, 5},
          {0, 6},
          {1, 2},
          {0, 2},
          {1, 1},
          {1, 0},
          {2, 1},
          {3, 0}}},
        {"star odd",
         star,
         {2, 3},
         {{3, 3},
          {4, 3},
          {3, 4},
          {3, 5},
          {4, 6},
          {4, 7},
          {2, 4},
          {1, 5},
          {1, 6},
          {0, 7},
          {1, 3},
          {0, 3},
          {2, 2},
          {1, 1},
          {1, 0},
          {3, 2},
          {3, 1},
          {4, 0}}},
        {"star edge",
         star,
         {0, 7},
         {{1, 7}, {2, 7}, {3, 7}, {4, 7}, {0, 6}, {1, 6}, {1, 5}, {2, 4}, {2, 3}, {3, 2}, {3, 1}, {4, 0}}},
    };
    return cases;
}

TEST_F(SelectionPatterns, EachPatternHitsItsCellsNearestFirstOnAFullBoard) {
    Gameboard& board = Build();
    for (const PatternCase& c : Cases()) {
        auto pattern = c.make();
        // The case name is printed on a mismatch, since all the cases share this one assertion.
        EXPECT_EQ(Run(*pattern, board, c.at), c.expected) << c.name;
    }
}

TEST_F(SelectionPatterns, AHoleMidRayIsPassedOverAndTheRayGoesOn) {
    // Seen from (2, 2), the first hole is the second cell of the up-left ray and the other is the
    // direct left neighbour, so a diagonal and a row each meet one.
    Gameboard& board = Build({{{1, 4}, {k.hole}}, {{1, 2}, {k.hole}}});
    DiagonalSelectionPattern diagonal;
    // No direction is set here, so the test also relies on the left diagonal being the default.
    // The list is the "left diagonal even" case without (1, 4); (0, 5) and (0, 6) behind the hole
    // must stay.
    EXPECT_EQ(Run(diagonal, board, {2, 2}), (std::vector<Cell>{{1, 3}, {0, 5}, {0, 6}, {2, 1}, {3, 0}}));
    HorizontalSelectionPattern row;
    EXPECT_EQ(Run(row, board, {2, 2}), (std::vector<Cell>{{0, 2}, {2, 2}, {3, 2}, {4, 2}}));
    StarSelectionPattern star;
    // The star meets both holes. Counting single cells is enough here: a hole must give 0, and the
    // cells behind the holes, (0, 5) and (0, 2), must be hit exactly once.
    const auto hits = Run(star, board, {2, 2});
    EXPECT_EQ(std::count(hits.begin(), hits.end(), Cell{1, 4}), 0);
    EXPECT_EQ(std::count(hits.begin(), hits.end(), Cell{0, 5}), 1);
    EXPECT_EQ(std::count(hits.begin(), hits.end(), Cell{0, 2}), 1);
}

TEST_F(SelectionPatterns, TheBombRingIsTheNeighboursInsideTheBoard) {
    Gameboard& board = Build();
    // The ring starts at the left neighbour and goes round clockwise, without the centre cell
    // itself. From an even row the cells above and below are in columns 1 and 2; from the odd row
    // 3 in the next check they are in columns 2 and 3.
    EXPECT_EQ(Cells(board.PowerUpCells(HelperType::BOMB, *board.NodeAt(2, 2))),
              (std::vector<Cell>{{1, 2}, {1, 3}, {2, 3}, {3, 2}, {2, 1}, {1, 1}}));
    EXPECT_EQ(Cells(board.PowerUpCells(HelperType::BOMB, *board.NodeAt(2, 3))),
              (std::vector<Cell>{{1, 3}, {2, 4}, {3, 4}, {3, 3}, {3, 2}, {2, 2}}));
    // In the corner three of the six neighbours fall away, one at column -1 and two in row 8, and
    // the rest keep their clockwise order.
    EXPECT_EQ(Cells(board.PowerUpCells(HelperType::BOMB, *board.NodeAt(0, 7))),
              (std::vector<Cell>{{1, 7}, {1, 6}, {0, 6}}));
}

} // namespace
} // namespace Zanto::Vantor
