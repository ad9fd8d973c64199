/*
 * Turns a designer's asset into one HapticsProvider call. The kind is registered during static
 * initialization, Load then fills and checks the fields, and PlayHaptic picks the effect by Type,
 * passing just the values that effect takes.
 */
#include "game/framework/haptics/HapticsSettings.h"

#include "engine/storage/Assets.h"
#include "game/framework/haptics/HapticsProvider.h"

#include <cmath>

namespace Zanto {

void HapticsSettings::PlayHaptic() const {
    switch (Type) {
    case HapticType::Soft:
        HapticsProvider::Soft();
        break;
    case HapticType::Single:
        HapticsProvider::Single(singleStrength);
        break;
    case HapticType::Continuous:
        HapticsProvider::Continuous(continuousStrength, continuousDuration);
        break;
    case HapticType::Success:
        HapticsProvider::Success();
        break;
    case HapticType::Failure:
        HapticsProvider::Failure();
        break;
    case HapticType::Heavy:
        HapticsProvider::Heavy();
        break;
    }
}

namespace {

float ReadUnit(const engine::AssetReader& reader, const char* field, float defaultValue) {
    const float value = reader.Float(field, defaultValue);
    // The isfinite test is needed for NaN, which is neither below 0 nor above 1 and would pass
    // both comparisons. So 0 and 1 are accepted, while 1.2 is refused.
    if (!std::isfinite(value) || value < 0.0f || value > 1.0f)
        reader.Fail(field, "a strength must lie between 0 and 1");
    return value;
}

} // namespace

std::shared_ptr<HapticsSettings> HapticsSettings::Load(const engine::AssetReader& reader) {
    auto settings = std::make_shared<HapticsSettings>();
    // kTypeCount is 6 for the values 0 to 5; a new HapticType needs a higher count and its own
    // case in PlayHaptic.
    settings->Type = reader.Enum<HapticType>("Type", kTypeCount);
    // The member's initial value doubles as the default, here 0.7.
    settings->singleStrength = ReadUnit(reader, "singleStrength", settings->singleStrength);
    settings->continuousStrength = ReadUnit(reader, "continuousStrength", settings->continuousStrength);
    settings->continuousDuration = reader.Float("continuousDuration", settings->continuousDuration);
    if (!std::isfinite(settings->continuousDuration) || settings->continuousDuration < 0.0f)
        reader.Fail("continuousDuration", "a duration must be 0 seconds or more");
    return settings;
}

namespace {
// The lambda runs for its side effect, and kRegistered itself is not read, hence maybe_unused.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<HapticsSettings>("HapticsSettings", &HapticsSettings::Load);
    return true;
}();
} // namespace

} // namespace Zanto
