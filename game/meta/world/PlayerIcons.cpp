/*
 * Loads the portrait names for rival owners and registers their asset kind during static
 * initialization.
 */
#include "game/meta/world/PlayerIcons.h"

#include "engine/storage/Assets.h"

namespace Zanto::Pelko {

std::shared_ptr<PlayerIcons> PlayerIcons::Load(const engine::AssetReader& reader) {
    auto icons = std::make_shared<PlayerIcons>();
    for (const engine::AssetReader& entry : reader.Array("MaleIcons"))
        icons->MaleIcons.push_back(entry.AsString());
    for (const engine::AssetReader& entry : reader.OptionalArray("FemaleIcons"))
        icons->FemaleIcons.push_back(entry.AsString());
    // A rival world takes front() of this list without a check, which is undefined on an empty
    // vector. The female list may be left out or empty.
    if (icons->MaleIcons.empty()) reader.Fail("MaleIcons", "needs at least one icon");
    return icons;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<PlayerIcons>("PlayerIcons", &PlayerIcons::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Pelko
