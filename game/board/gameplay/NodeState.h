#pragma once
// The states a board cell can be in. Kept apart from GridNode so the plain board rules (searches, the
// refill generator) can read cells through a GridView without knowing about scene components.

#include <cstdint>

namespace Zanto::Vantor {

enum class NodeState : std::int32_t {
    // No tile; a falling or spawned stack may enter.
    EMPTY = 0,
    // Holds a stack whose state was last set by a tile that is not a blocker.
    FILLED = 1,
    // Holds a blocker on top.
    BLOCKED = 2,
    // Not playable: holds the hole tile, shows no plate; falling stacks pass through it.
    HOLE = 3,
    // A cell of the extra top row where new stacks are built before they fall. Never changes once set.
    SPAWNER = 4,
};

} // namespace Zanto::Vantor
