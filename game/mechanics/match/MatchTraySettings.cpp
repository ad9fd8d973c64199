/*
 * Builds the tray settings from an asset and registers that loader under the kind name
 * "MatchTraySettings". Each number is read with the member's initial value as its fallback, then
 * checked, and a bad one is reported under its own field name.
 */
#include "game/mechanics/match/MatchTraySettings.h"

#include "engine/core/Templates.h"
#include "engine/storage/Assets.h"

#include <cmath>

namespace Zanto::Match {

std::shared_ptr<MatchTraySettings> MatchTraySettings::Load(const engine::AssetReader& reader) {
    auto settings = std::make_shared<MatchTraySettings>();
    settings->SlotTemplate = reader.TemplateRef("SlotTemplate");
    if (!engine::Templates::Exists(settings->SlotTemplate))
        reader.Fail("SlotTemplate", "there is no object template named '" + settings->SlotTemplate + "'");
    settings->TraySize = reader.Int("TraySize", settings->TraySize);
    if (settings->TraySize < 1) reader.Fail("TraySize", "a tray has at least one slot");
    settings->MatchAmount = reader.Int("MatchAmount", settings->MatchAmount);
    if (settings->MatchAmount < 1) reader.Fail("MatchAmount", "a match takes at least one element");
    settings->SpacingBetweenSlots = reader.Float("SpacingBetweenSlots", settings->SpacingBetweenSlots);
    // Only NaN and infinities are refused here, so a zero or negative spacing passes.
    if (!std::isfinite(settings->SpacingBetweenSlots))
        reader.Fail("SpacingBetweenSlots", "the spacing must be a finite number");
    settings->MatchFeedbackDelayBetweenElements =
        reader.Float("MatchFeedbackDelayBetweenElements", settings->MatchFeedbackDelayBetweenElements);
    // NaN < 0 is false, so the finite test is what catches NaN; a delay of exactly 0 is accepted.
    if (!std::isfinite(settings->MatchFeedbackDelayBetweenElements) ||
        settings->MatchFeedbackDelayBetweenElements < 0.0f)
        reader.Fail("MatchFeedbackDelayBetweenElements", "a delay must be 0 seconds or more");
    return settings;
}

namespace {
// The lambda runs when this constant is initialised, which is what performs the registration; the
// bool is there only to trigger it.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<MatchTraySettings>("MatchTraySettings", &MatchTraySettings::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Match
