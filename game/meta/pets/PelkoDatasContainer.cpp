/*
 * Loads the list of pets, resolving each entry to its PelkoData asset, and registers the kind.
 * File order matters: the display uses the player's level as an index into this list.
 */
#include "game/meta/pets/PelkoDatasContainer.h"

#include "engine/storage/Assets.h"

namespace Zanto::Pelko {

std::shared_ptr<PelkoDatasContainer> PelkoDatasContainer::Load(const engine::AssetReader& reader) {
    auto container = std::make_shared<PelkoDatasContainer>();
    for (const engine::AssetReader& entry : reader.Array("AllPelkoDatas"))
        container->AllPelkoDatas.push_back(entry.AsAssetRef<PelkoData>());
    if (container->AllPelkoDatas.empty()) reader.Fail("AllPelkoDatas", "needs at least one pet");
    // The factor may be left out of the file, in which case 1.2 is used.
    container->CostIncreaseFactor = reader.Float("CostIncreaseFactor", 1.2f);
    return container;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<PelkoDatasContainer>("PelkoDatasContainer", &PelkoDatasContainer::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Pelko
