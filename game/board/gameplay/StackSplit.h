#pragma once
// How a new stack of `tileCount` tiles is shared among the colour layers of its start list: each type in
// order takes up to ceil(tileCount / typeCount) tiles until the tiles run out, so 7 over 3 types gives
// 3, 3, 1 and 4 over 3 gives 2, 2, 0.

#include <vector>

namespace Zanto::Vantor {

class StackSplit {
public:
    StackSplit() = delete;

    static std::vector<int> TilesPerType(int tileCount, int typeCount);
};

} // namespace Zanto::Vantor
