/*
 * Loads the spawner's template name and list of kinds, rejecting a setup it could not spawn from,
 * and draws a random kind on request. The loader is registered during static initialisation.
 */
#include "game/mechanics/grid/GridElementsSpawnerSettings.h"

#include "engine/core/Templates.h"
#include "engine/random/Random.h"
#include "engine/storage/Assets.h"

namespace Zanto::Grid {

std::shared_ptr<const GridElementData> GridElementsSpawnerSettings::GetRandomData() const {
    if (AllPossibleDatas.empty()) return nullptr;
    // With three kinds this calls Range(0, 3), so the upper bound has to be exclusive for the
    // result to be a valid index. A kind listed twice is drawn twice as often.
    return AllPossibleDatas[engine::Random::Range(0, static_cast<int>(AllPossibleDatas.size()))];
}

std::shared_ptr<GridElementsSpawnerSettings>
GridElementsSpawnerSettings::Load(const engine::AssetReader& reader) {
    auto settings = std::make_shared<GridElementsSpawnerSettings>();
    settings->gridElementTemplate = reader.TemplateRef("gridElementTemplate");
    // Checked here so that a misspelt name fails at loading instead of at the first spawn. The
    // template must therefore be known before this asset loads.
    if (!engine::Templates::Exists(settings->gridElementTemplate))
        reader.Fail("gridElementTemplate",
                    "there is no object template named '" + settings->gridElementTemplate + "'");
    for (const engine::AssetReader& entry : reader.Array("AllPossibleDatas"))
        settings->AllPossibleDatas.push_back(entry.AsAssetRef<GridElementData>());
    if (settings->AllPossibleDatas.empty())
        reader.Fail("AllPossibleDatas", "the spawner needs at least one element kind to draw from");
    return settings;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<GridElementsSpawnerSettings>("GridElementsSpawnerSettings",
                                                              &GridElementsSpawnerSettings::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Grid
