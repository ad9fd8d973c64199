/*
 * Loads the animation names from an asset file and registers that loader under the kind name
 * "PelkoAnimationStrings".
 */
#include "game/meta/petdisplay/PelkoAnimationStrings.h"

#include "engine/storage/Assets.h"

namespace Zanto::Pelko {

std::shared_ptr<PelkoAnimationStrings> PelkoAnimationStrings::Load(const engine::AssetReader& reader) {
    auto strings = std::make_shared<PelkoAnimationStrings>();
    strings->LoveTriggerString = reader.String("LoveTriggerString");
    if (strings->LoveTriggerString.empty()) reader.Fail("LoveTriggerString", "must name a trigger");
    return strings;
}

namespace {
// Nothing reads the flag; its initialiser runs during static initialisation for the sake of the
// registration.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<PelkoAnimationStrings>("PelkoAnimationStrings",
                                                        &PelkoAnimationStrings::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Pelko
