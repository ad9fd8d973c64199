#pragma once
// The tile that marks a hole cell. It has no behaviour of its own; its cell is what counts.

#include "game/board/gameplay/TileBase.h"

namespace Zanto::Vantor {

class HolePiece : public TileBase {};

} // namespace Zanto::Vantor
