/*
 * Loads a move's duration and ease from an asset, and registers the loader under its type name
 * during static initialization.
 */
#include "game/mechanics/demo/MovementTweenSettings.h"

#include "engine/storage/Assets.h"

#include <cmath>

namespace Zanto {

std::shared_ptr<MovementTweenSettings> MovementTweenSettings::Load(const engine::AssetReader& reader) {
    auto settings = std::make_shared<MovementTweenSettings>();
    settings->moveDuration = reader.Float("moveDuration", settings->moveDuration);
    // The finite check is needed because NaN < 0 is false and would pass. A duration of 0 is
    // accepted; -0.5 fails.
    if (!std::isfinite(settings->moveDuration) || settings->moveDuration < 0.0f)
        reader.Fail("moveDuration", "a duration must be 0 seconds or more");
    settings->moveEase = reader.Enum<engine::Ease>("moveEase", engine::Easing::kCount, settings->moveEase);
    return settings;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<MovementTweenSettings>("MovementTweenSettings",
                                                        &MovementTweenSettings::Load);
    return true;
}();
} // namespace

} // namespace Zanto
