/*
 * Loads a designer's map of slots and holes and answers whether a cell is a slot. The generator
 * asks once for each cell while it builds the grid, so a linear search through the links is
 * enough.
 */
#include "game/mechanics/grid/GridFormation.h"

#include "engine/storage/Assets.h"
#include "game/framework/debug/DebugsController.h"

#include <fmt/format.h>

namespace Zanto::Grid {

bool GridFormation::IsValidByID(glm::ivec2 id) const {
    for (const SlotLinks& link : allLinks)
        if (link.id == id) return link.valid;
    DebugsController::Send(fmt::format("Failed to get validation for id ({}, {})", id.x, id.y),
                           DebugType::Error);
    return false;
}

std::shared_ptr<GridFormation> GridFormation::Load(const engine::AssetReader& reader) {
    auto formation = std::make_shared<GridFormation>();
    // The path is optional and defaults to empty text.
    formation->settings = reader.String("settings", "");
    for (const engine::AssetReader& entry : reader.OptionalArray("allLinks")) {
        SlotLinks link;
        const std::vector<engine::AssetReader> id = entry.Array("id");
        // The length is checked before the two entries are indexed. [3, 1] means column 3, row 1.
        if (id.size() != 2) entry.Fail("id", "an id is two whole numbers, the column and the row");
        link.id = {id[0].AsInt(), id[1].AsInt()};
        link.valid = entry.Bool("valid");
        formation->allLinks.push_back(link);
    }
    return formation;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<GridFormation>("GridFormation", &GridFormation::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Grid
