#include "game/board/leveldata/GameplaySettingSO.h"

namespace Zanto::Vantor {

const HelperInfo* GameplaySettingSO::GetPowerUpInfo(HelperType type) const {
    for (const HelperInfo& info : powerUps)
        if (info.helperType == type) return &info;
    // An all-zero row would read as a free bomb unlocked from the start; callers get "not found" instead.
    return nullptr;
}

const TileTemplate* GameplaySettingSO::FindTemplate(const std::vector<TileTemplate>& list,
                                                    const TileTypeRef& kind) {
    if (kind == nullptr) return nullptr;
    for (const TileTemplate& entry : list)
        if (entry.tileType == kind) return &entry;
    return nullptr;
}

} // namespace Zanto::Vantor
