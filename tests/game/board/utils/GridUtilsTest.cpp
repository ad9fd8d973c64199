/*
 * Fixes the arithmetic of a grid with staggered rows by worked values: neighbours, world
 * positions, adjacency, range and flat index. A cell is an integer vector with its column in x and
 * its row in z. Whether that row is even or odd decides which columns of the next rows touch it,
 * so most checks come in pairs for the two kinds of row.
 */
#include "game/board/utils/GridUtils.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <vector>

using Zanto::Vantor::GridUtils;

namespace {

// Compares each component with a small tolerance, since sums of steps such as 1.05 and 0.93 are
// not exact in float.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

} // namespace

TEST(GridUtils, NeighboursComeLeftThenRoundClockwiseAndOddRowsLeanRight) {
    EXPECT_EQ(GridUtils::CalculateNeighboursCoordinates({2, 0, 0}),
              (std::vector<glm::ivec3>{{1, 0, 0}, {1, 0, 1}, {2, 0, 1}, {3, 0, 0}, {2, 0, -1}, {1, 0, -1}}));
    EXPECT_EQ(GridUtils::CalculateNeighboursCoordinates({2, 0, 1}),
              (std::vector<glm::ivec3>{{1, 0, 1}, {2, 0, 2}, {3, 0, 2}, {3, 0, 1}, {3, 0, 0}, {2, 0, 0}}));
    // Only the parity of the row counts, so row 4 shares its offsets with row 0, and row 7 with
    // row 1.
    EXPECT_EQ(GridUtils::GetNeighbours(4), GridUtils::GetNeighbours(0));
    EXPECT_EQ(GridUtils::GetNeighbours(7), GridUtils::GetNeighbours(1));
}

TEST(GridUtils, WorldPositionsOfTheDefaultBoard) {
    const glm::vec2 cellSize{1.0f, 1.0f};
    const glm::vec2 offset{0.05f, -0.07f};
    // Five columns, eight rows and the spawner row.
    ExpectNear(GridUtils::CalculateWorldPosition(0, 0, cellSize, offset, 5, 9), {-2.1f, 0.0f, -4.5f});
    // Columns are 1 + 0.05 apart and centred on zero, so the outer two of five lie at 2 * 1.05 =
    // 2.1 on either side.
    ExpectNear(GridUtils::CalculateWorldPosition(4, 0, cellSize, offset, 5, 9), {2.1f, 0.0f, -4.5f});
    // An odd row moves half a cell right, from -2.1 to -1.6. Rows are 1 - 0.07 = 0.93 apart, so
    // row 1 lies at -3.57 and row 8 at -4.5 + 8 * 0.93 = 2.94.
    ExpectNear(GridUtils::CalculateWorldPosition(0, 1, cellSize, offset, 5, 9), {-1.6f, 0.0f, -3.57f});
    ExpectNear(GridUtils::CalculateWorldPosition(2, 8, cellSize, offset, 5, 9), {0.0f, 0.0f, 2.94f});
}

TEST(GridUtils, AdjacencyFollowsTheRowOfTheFirstCell) {
    EXPECT_TRUE(GridUtils::AreNodesAdjacent({2, 0, 1}, {3, 0, 2}));
    // The same step of one column right and one row up is adjacent from an odd row but not from an
    // even one, whose upper neighbours are columns 1 and 2 here.
    EXPECT_FALSE(GridUtils::AreNodesAdjacent({2, 0, 0}, {3, 0, 1}));
    EXPECT_TRUE(GridUtils::AreNodesAdjacent({2, 0, 0}, {1, 0, 1}));
    EXPECT_FALSE(GridUtils::AreNodesAdjacent({2, 0, 0}, {2, 0, 0}));
    EXPECT_FALSE(GridUtils::AreNodesAdjacent({2, 0, 0}, {2, 0, 2}));
    // The y coordinate takes part too.
    EXPECT_FALSE(GridUtils::AreNodesAdjacent({2, 0, 0}, {3, 1, 0}));
}

TEST(GridUtils, AdjacencyIsSymmetricOverEveryPairOfAFiveByNineBoard) {
    std::vector<glm::ivec3> cells;
    for (int z = 0; z < 9; ++z)
        for (int x = 0; x < 5; ++x)
            cells.push_back({x, 0, z});
    int pairs = 0;
    for (const glm::ivec3& a : cells) {
        for (const glm::ivec3& b : cells) {
            const bool ab = GridUtils::AreNodesAdjacent(a, b);
            EXPECT_EQ(ab, GridUtils::AreNodesAdjacent(b, a))
                << "(" << a.x << "," << a.z << ") and (" << b.x << "," << b.z << ")";
            // The loops meet each pair in both orders, and a cell paired with itself must add
            // nothing. Five cells with two links each to the next row lose one at the side, which
            // leaves 9 per gap, so the total is 2 * (36 + 72) = 216.
            pairs += ab ? 1 : 0;
        }
    }
    // Every neighbour pair of the board, counted both ways: 4 along each row, 9 across each row gap.
    EXPECT_EQ(pairs, 2 * (9 * 4 + 8 * 9));
}

TEST(GridUtils, TheSpawnerRowLiesOutsideTheRange) {
    const glm::ivec2 size{5, 8};
    EXPECT_TRUE(GridUtils::IsCoordinateInRange(0, 0, size));
    EXPECT_TRUE(GridUtils::IsCoordinateInRange(4, 7, size));
    // Both upper bounds are exclusive: with eight rows, row 7 is the last inside.
    EXPECT_FALSE(GridUtils::IsCoordinateInRange(2, 8, size));
    EXPECT_FALSE(GridUtils::IsCoordinateInRange(5, 0, size));
    EXPECT_FALSE(GridUtils::IsCoordinateInRange(-1, 3, size));
    EXPECT_FALSE(GridUtils::IsCoordinateInRange(0, -1, size));
    // Row times width plus column: 2 * 5 + 3 = 13.
    EXPECT_EQ(GridUtils::Convert2DTo1D_AlongY({3, 2}, 5), 13);
}

TEST(GridUtils, AButtonCentreWithoutAButtonIsZeroAndSaysSo) {
    engine::testing::Harness h;
    EXPECT_EQ(GridUtils::GetButtonCenter(nullptr), glm::vec3(0.0f));
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "Button not assigned!"));
}
