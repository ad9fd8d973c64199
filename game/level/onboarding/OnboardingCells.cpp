#include "game/level/onboarding/OnboardingCells.h"

#include "engine/storage/ConfigError.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/utils/GridUtils.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>

namespace Zanto::Vantor::Onboardings {
namespace {

int Sign(int v) {
    return (v > 0) - (v < 0);
}

std::string Text(glm::ivec2 c) {
    return fmt::format("({}, {})", c.x, c.y);
}

} // namespace

engine::Task<> WaitForTutorialStart(double delay) {
    co_await engine::Delay(delay);
    // A large start layout may still be falling in through the spawners: holding the cells now would stop
    // its last rows in the spawner row.
    while (Gameboard* building = Gameboard::Instance.Get()) {
        if (building->State() != Gameboard::BoardState::BUSY) break;
        co_await engine::NextFrame();
    }
}

glm::ivec2 ReadCell(const engine::AssetReader& reader, std::string_view field) {
    const auto values = reader.Array(field);
    if (values.size() != 2) reader.Fail(field, "a cell is written as [column, row]");
    return {values[0].AsInt(), values[1].AsInt()};
}

bool AreNeighbours(glm::ivec2 a, glm::ivec2 b) {
    const glm::ivec3 offset{b.x - a.x, 0, b.y - a.y};
    const auto& neighbours = GridUtils::GetNeighbours(a.y);
    return std::find(neighbours.begin(), neighbours.end(), offset) != neighbours.end();
}

void CheckTapPairs(const engine::AssetReader& entry) {
    const auto pairs = entry.OptionalArray("pieceCoordinates");
    if (pairs.empty()) entry.Fail("pieceCoordinates", "the tap tutorial needs at least one pair of cells");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const glm::ivec2 a = ReadCell(pairs[i], "pieceACoordinate");
        const glm::ivec2 b = ReadCell(pairs[i], "pieceBCoordinate");
        // The player swipes from A onto B: a pair that is not side by side can never be played.
        if (!AreNeighbours(a, b))
            entry.Fail("pieceCoordinates[" + std::to_string(i) + "]",
                       "cells " + Text(a) + " and " + Text(b) + " are not neighbours");
    }
}

void CheckSwipePairs(const engine::AssetReader& entry) {
    const auto pairs = entry.OptionalArray("pieceCoordinates");
    if (pairs.empty()) entry.Fail("pieceCoordinates", "the swipe tutorial needs at least one pair of cells");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const glm::ivec2 start = ReadCell(pairs[i], "startPieceCoordinate");
        const glm::ivec2 target = ReadCell(pairs[i], "targetCoordinate");
        const std::string field = "pieceCoordinates[" + std::to_string(i) + "]";
        // The hand walks one step at a time with fixed column and row signs; every step must be a swipe
        // the player can make, and the walk must end on the target instead of passing it.
        const glm::ivec2 step{Sign(target.x - start.x), Sign(target.y - start.y)};
        if (step == glm::ivec2(0)) entry.Fail(field, "start and target are the same cell " + Text(start));
        const int steps = std::max(std::abs(target.x - start.x), std::abs(target.y - start.y));
        glm::ivec2 cell = start;
        for (int s = 0; s < steps; ++s) {
            const glm::ivec2 next = cell + step;
            if (!AreNeighbours(cell, next))
                entry.Fail(field, "the step from " + Text(cell) + " to " + Text(next) + " is not a swipe");
            cell = next;
        }
        if (cell != target)
            entry.Fail(field, "the walk from " + Text(start) + " does not reach " + Text(target));
    }
}

void CheckOnBoard(const engine::AssetReader& entry, const std::string& field, glm::ivec2 cell, int width,
                  int height) {
    if (width <= 0 || height <= 0) return;
    if (cell.x < 0 || cell.y < 0 || cell.x >= width || cell.y >= height)
        throw engine::ConfigError(entry.File(), field,
                                  "cell " + Text(cell) + " is off the level's " + std::to_string(width) +
                                      "x" + std::to_string(height) + " board");
}

} // namespace Zanto::Vantor::Onboardings
