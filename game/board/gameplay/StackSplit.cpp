/*
 * Shares out tiles by giving each type the rounded-up average, capped by what is left.
 */
#include "game/board/gameplay/StackSplit.h"

#include <algorithm>

namespace Zanto::Vantor {

std::vector<int> StackSplit::TilesPerType(int tileCount, int typeCount) {
    std::vector<int> counts(static_cast<std::size_t>(std::max(typeCount, 0)), 0);
    // Guards the division; without tiles every type gets 0.
    if (typeCount <= 0 || tileCount <= 0) return counts;
    const int per = (tileCount + typeCount - 1) / typeCount;
    int left = tileCount;
    for (int& count : counts) {
        count = std::min(per, left);
        left -= count;
    }
    return counts;
}

} // namespace Zanto::Vantor
