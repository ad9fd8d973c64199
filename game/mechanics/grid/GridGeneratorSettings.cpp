/*
 * Turns a grid settings asset into a filled settings object. A static initialiser hands the loader
 * to the asset system under its kind name, and the loader then reads the asset field by field.
 * Each value is checked right after it is read, so that a failure can be reported against its own
 * field.
 */
#include "game/mechanics/grid/GridGeneratorSettings.h"

#include "engine/core/Templates.h"
#include "engine/storage/Assets.h"

#include <cmath>

namespace Zanto::Grid {

namespace {

std::string RegisteredTemplate(const engine::AssetReader& reader, const char* field) {
    std::string name = reader.TemplateRef(field);
    // Checked here so that a misspelt name shows up while loading, not when a cell is first built
    // from it.
    if (!engine::Templates::Exists(name))
        reader.Fail(field, "there is no object template named '" + name + "'");
    return name;
}

} // namespace

std::shared_ptr<GridGeneratorSettings> GridGeneratorSettings::Load(const engine::AssetReader& reader) {
    auto settings = std::make_shared<GridGeneratorSettings>();
    settings->gridSlotTemplate = RegisteredTemplate(reader, "gridSlotTemplate");
    settings->invalidSlotTemplate = RegisteredTemplate(reader, "invalidSlotTemplate");
    settings->targetFormation = reader.OptionalAssetRef<GridFormation>("targetFormation");
    settings->height = reader.Int("height");
    if (settings->height < 1) reader.Fail("height", "a grid is at least one row high");
    settings->width = reader.Int("width");
    if (settings->width < 1) reader.Fail("width", "a grid is at least one column wide");
    settings->cellSize = reader.Float("cellSize");
    // The finite test is needed as well: NaN compares false with everything, so `<= 0` alone would
    // let it through, and infinity is above 0.
    if (!std::isfinite(settings->cellSize) || settings->cellSize <= 0.0f)
        reader.Fail("cellSize", "the distance between cells must be above 0");
    return settings;
}

namespace {
// Exists only for the side effect of its initialiser, which registers the kind during static
// initialisation.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<GridGeneratorSettings>("GridGeneratorSettings",
                                                        &GridGeneratorSettings::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Grid
