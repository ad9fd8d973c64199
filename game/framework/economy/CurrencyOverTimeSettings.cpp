/*
 * Builds the settings of a timed grant from a designer's asset and registers that loader under its
 * kind name while static objects are initialised. Load fills all the fields first and checks them
 * afterwards, so the period test sees both parts.
 */
#include "game/framework/economy/CurrencyOverTimeSettings.h"

#include "engine/storage/Assets.h"
#include "game/framework/economy/CurrencyReader.h"

namespace Zanto::Economy {

std::int64_t CurrencyOverTimeSettings::PeriodSeconds() const {
    // Each value is widened before it is multiplied: 600000 hours is 2,160,000,000 seconds, too
    // large for a 32-bit int. Half an hour (0 and 30) gives 1800.
    return static_cast<std::int64_t>(HoursToReset) * 3600 + static_cast<std::int64_t>(MinutesToReset) * 60;
}

std::shared_ptr<CurrencyOverTimeSettings> CurrencyOverTimeSettings::Load(const engine::AssetReader& reader) {
    auto settings = std::make_shared<CurrencyOverTimeSettings>();
    settings->CurrencyToGive = CurrencyReader::Read(reader, "CurrencyToGive");
    settings->Amount = reader.Int("Amount");
    settings->HoursToReset = reader.Int("HoursToReset", 0);
    settings->MinutesToReset = reader.Int("MinutesToReset", 0);
    if (settings->HoursToReset < 0) reader.Fail("HoursToReset", "must not be negative");
    if (settings->MinutesToReset < 0) reader.Fail("MinutesToReset", "must not be negative");
    // The sum alone would let -1 hour with 90 minutes through as 1800 seconds, hence the separate
    // sign checks above.
    if (settings->PeriodSeconds() <= 0)
        reader.Fail("HoursToReset",
                    "HoursToReset and MinutesToReset give a period of zero; it must be above zero");
    return settings;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<CurrencyOverTimeSettings>("CurrencyOverTimeSettings",
                                                           &CurrencyOverTimeSettings::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Economy
