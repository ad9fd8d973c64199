#pragma once
// What the board tutorials need of the board and of their designer fields: pointing the player at one
// cell (every other cell busy), freeing the board again, and reading and checking cell coordinates.

#include "engine/storage/AssetReader.h"

#include <glm/glm.hpp>
#include <string>

namespace Zanto::Vantor {
class Gameboard;
class GridNode;
} // namespace Zanto::Vantor

namespace Zanto::Vantor::Onboardings {

// Marks every cell busy except the one at `coordinate` and returns it; none (every cell busy) when it is
// not on the board.
GridNode* OnboardingSelectPiece(Gameboard& board, glm::ivec2 coordinate);
void SetAllPiecesBusy(Gameboard& board, bool busy);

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
