#pragma once
// What the board tutorials share: waiting for the board before they start, and reading and checking the
// cell coordinates of their designer fields. Holding and freeing cells are the board's own operations.

#include "engine/async/Task.h"
#include "engine/storage/AssetReader.h"

#include <glm/glm.hpp>
#include <string>

namespace Zanto::Vantor {
class Gameboard;
class GridNode;
} // namespace Zanto::Vantor

namespace Zanto::Vantor::Onboardings {

// A board tutorial's start: `delay` seconds of game time, then until the board has built its start layout.
engine::Task<> WaitForTutorialStart(double delay);

// A cell coordinate written as [column, row].
glm::ivec2 ReadCell(const engine::AssetReader& reader, std::string_view field);
// Whether `b` is one of the six neighbours of `a`.
bool AreNeighbours(glm::ivec2 a, glm::ivec2 b);

// Load-time checks of the tutorials' cell lists; they throw ConfigError naming the entry's field.
void CheckTapPairs(const engine::AssetReader& entry);
void CheckSwipePairs(const engine::AssetReader& entry);
// Throws ConfigError naming `field` when the cell is off a width x height board.
void CheckOnBoard(const engine::AssetReader& entry, const std::string& field, glm::ivec2 cell, int width,
                  int height);

} // namespace Zanto::Vantor::Onboardings
