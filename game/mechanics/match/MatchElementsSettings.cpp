/*
 * Reads the flight's duration and ease from an asset and rejects unusable values at load. The
 * asset kind is registered during static initialisation.
 */
#include "game/mechanics/match/MatchElementsSettings.h"

#include "engine/storage/Assets.h"

#include <cmath>

namespace Zanto::Match {

std::shared_ptr<MatchElementsSettings> MatchElementsSettings::Load(const engine::AssetReader& reader) {
    auto settings = std::make_shared<MatchElementsSettings>();
    settings->moveDuration = reader.Float("moveDuration");
    // The finite test is needed for NaN, which would pass the comparison with 0. A duration of 0
    // is accepted, and -1 is not.
    if (!std::isfinite(settings->moveDuration) || settings->moveDuration < 0.0f)
        reader.Fail("moveDuration", "a duration must be 0 seconds or more");
    settings->moveEase = reader.Enum<engine::Ease>("moveEase", engine::Easing::kCount);
    return settings;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<MatchElementsSettings>("MatchElementsSettings",
                                                        &MatchElementsSettings::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Match
