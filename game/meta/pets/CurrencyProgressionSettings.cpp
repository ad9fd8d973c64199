/*
 * Supplies the divisor for each item's award and loads the list from its asset. Load refuses an
 * empty list and unusable factors, and the lookup relies on both checks.
 */
#include "game/meta/pets/CurrencyProgressionSettings.h"

#include "engine/storage/Assets.h"
#include "game/framework/debug/DebugsController.h"

namespace Zanto::Pelko {

float CurrencyProgressionSettings::GetDivisionFactorByIndex(int unlockableIndex) const {
    if (unlockableIndex >= 0 && unlockableIndex < static_cast<int>(AllDivisionFactorValues.size()))
        return AllDivisionFactorValues[static_cast<size_t>(unlockableIndex)];
    // Negative indexes end here too, not just those past the end. With factors 3, 2, 2, 2, 1.5,
    // index 4 gives 1.5 silently, while index 5 gives 1.5 with the error line.
    DebugsController::Send(
        "Unlockabke index is too high. Add new values to array! Returning last value from array.",
        DebugType::Error);
    return AllDivisionFactorValues.back();
}

std::shared_ptr<CurrencyProgressionSettings>
CurrencyProgressionSettings::Load(const engine::AssetReader& reader) {
    auto settings = std::make_shared<CurrencyProgressionSettings>();
    for (const engine::AssetReader& entry : reader.Array("AllDivisionFactorValues")) {
        const float factor = entry.AsFloat();
        // Written as a negated comparison so that NaN is refused as well; "factor <= 0" would let
        // it through.
        if (!(factor > 0.0f)) entry.Fail("every division factor must be greater than 0");
        settings->AllDivisionFactorValues.push_back(factor);
    }
    // The lookup's fallback calls back(), which is undefined on an empty vector.
    if (settings->AllDivisionFactorValues.empty())
        reader.Fail("AllDivisionFactorValues", "needs at least one factor");
    return settings;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<CurrencyProgressionSettings>("CurrencyProgressionSettings",
                                                              &CurrencyProgressionSettings::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Pelko
