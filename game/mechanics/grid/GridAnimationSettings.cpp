/*
 * Reads the timing of grid moves and clears from an asset, and registers the loader during static
 * initialisation so that assets of this type can be loaded by name.
 */
#include "game/mechanics/grid/GridAnimationSettings.h"

#include "engine/storage/Assets.h"

#include <cmath>

namespace Zanto::Grid {

namespace {

float ReadDuration(const engine::AssetReader& reader, const char* field, float defaultValue) {
    const float value = reader.Float(field, defaultValue);
    // Both tests are needed: NaN is not below 0 and neither is positive infinity, so the sign test
    // alone would let them through. Exactly 0 is accepted.
    if (!std::isfinite(value) || value < 0.0f) reader.Fail(field, "a duration must be 0 seconds or more");
    return value;
}

} // namespace

std::shared_ptr<GridAnimationSettings> GridAnimationSettings::Load(const engine::AssetReader& reader) {
    auto settings = std::make_shared<GridAnimationSettings>();
    // The new object's own values serve as the defaults, so the class declaration is the one place
    // to change them.
    settings->gridElementMoveDuration =
        ReadDuration(reader, "gridElementMoveDuration", settings->gridElementMoveDuration);
    settings->gridElementMoveEase = reader.Enum<engine::Ease>("gridElementMoveEase", engine::Easing::kCount,
                                                              settings->gridElementMoveEase);
    settings->gridElementClearDuration =
        ReadDuration(reader, "gridElementClearDuration", settings->gridElementClearDuration);
    return settings;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<GridAnimationSettings>("GridAnimationSettings",
                                                        &GridAnimationSettings::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Grid
