/*
 * Loads an element kind, which is a single debug colour, and registers the loader during static
 * initialisation.
 */
#include "game/mechanics/grid/GridElementData.h"

#include "engine/storage/Assets.h"

namespace Zanto::Grid {

std::shared_ptr<GridElementData> GridElementData::Load(const engine::AssetReader& reader) {
    auto data = std::make_shared<GridElementData>();
    const std::string text = reader.String("debugColor");
    const auto color = engine::Color::FromHex(text);
    // The colour is dereferenced right after this check, so the code relies on Fail not returning.
    if (!color) reader.Fail("debugColor", "a colour is written as #RRGGBB or #RRGGBBAA, not '" + text + "'");
    data->debugColor = *color;
    return data;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<GridElementData>("GridElementData", &GridElementData::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Grid
