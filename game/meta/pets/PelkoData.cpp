/*
 * Reads a pet from its asset file and can also work out item costs from a base and a factor. The
 * static initialiser at the end registers Load under the kind name "PelkoData". Load fills a fresh
 * object field by field, checking as it goes, and returns it only at the end. It takes costs and
 * total from the file and does not call SetupProgressCosts.
 */
#include "game/meta/pets/PelkoData.h"

#include "engine/storage/Assets.h"

#include <cmath>
#include <optional>
#include <string>

namespace Zanto::Pelko {

void PelkoData::SetupProgressCosts(float baseCost, float increaseFactor) {
    costForEachUnlockable.clear();
    auto round = [](float value) { return static_cast<int>(std::nearbyint(value)); };
    costForEachUnlockable.push_back(round(baseCost));
    for (size_t i = 1; i < AllUnlockables.size(); ++i) {
        // Builds on the rounded cost, not the exact one. Base 10 and factor 1.2 over five items
        // give 10, 22, 36 (from 36.4), 53 (from 53.2) and 74 (from 73.6), total 195; carrying 36.4
        // forward would make the fourth 54.
        const float previous = static_cast<float>(costForEachUnlockable.back());
        costForEachUnlockable.push_back(round(previous * increaseFactor + baseCost));
    }
    CostToFinishLevel = 0;
    for (int cost : costForEachUnlockable)
        CostToFinishLevel += cost;
}

std::shared_ptr<PelkoData> PelkoData::Load(const engine::AssetReader& reader) {
    auto data = std::make_shared<PelkoData>();
    data->DogName = reader.String("DogName", "Change this");
    data->BackgroundItem = reader.OptionalAssetRef<PelkoMaterialItem>("BackgroundItem");
    const std::vector<engine::AssetReader> items = reader.Array("AllUnlockables");
    for (const engine::AssetReader& entry : items)
        data->AllUnlockables.push_back(entry.AsAssetRef<PelkoItem>());
    if (data->AllUnlockables.empty()) reader.Fail("AllUnlockables", "a pet needs at least one item");
    for (const engine::AssetReader& entry : reader.Array("costForEachUnlockable")) {
        const int cost = entry.AsInt();
        if (cost < 1) entry.Fail("every item costs 1 or more");
        data->costForEachUnlockable.push_back(cost);
    }
    // Surplus costs are accepted; only a shortage is refused.
    if (data->costForEachUnlockable.size() < data->AllUnlockables.size())
        reader.Fail("costForEachUnlockable", "needs one cost per item of AllUnlockables");
    data->CostToFinishLevel = reader.Int("CostToFinishLevel");
    if (data->CostToFinishLevel < 1) reader.Fail("CostToFinishLevel", "must be 1 or more");
    const std::string ears = reader.String("Ears", "Round");
    if (ears == "Round")
        data->Look.Ears = EarShape::Round;
    else if (ears == "Pointed")
        data->Look.Ears = EarShape::Pointed;
    else if (ears == "Floppy")
        data->Look.Ears = EarShape::Floppy;
    else
        reader.Fail("Ears", "is one of Round, Pointed or Floppy");
    // An absent field keeps the PetLook default, while a malformed one is refused. This relies on
    // Fail not returning, since c is dereferenced right after.
    auto color = [&reader](std::string_view field, engine::Color fallback) {
        if (!reader.Has(field)) return fallback;
        std::optional<engine::Color> c = engine::Color::FromHex(reader.String(field));
        if (!c) reader.Fail(field, "a colour is written as #RRGGBB or #RRGGBBAA");
        return *c;
    };
    data->Look.EarColor = color("EarColor", data->Look.EarColor);
    data->Look.NoseColor = color("NoseColor", data->Look.NoseColor);
    return data;
}

namespace {
// The bool exists only so that its initialiser runs the registration.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<PelkoData>("PelkoData", &PelkoData::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Pelko
