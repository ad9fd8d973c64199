#pragma once
// A bomb tile: behaves as a blocker in the stack but takes no projectile damage, and a merge run is read
// from under it (GridNode::GetAllTopSimilarPieces).

#include "game/board/gameplay/Blocker.h"

namespace Zanto::Vantor {

class BombBlocker : public Blocker {};

} // namespace Zanto::Vantor
