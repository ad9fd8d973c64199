/*
 * Reads the list of configured currencies from an asset and looks up entries in it. A static
 * initialiser registers Load with the engine's assets under its kind name, so the asset system can
 * build the object without a direct call from here.
 */
#include "game/framework/economy/CurrenciesSettings.h"

#include "engine/storage/Assets.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrencyReader.h"

namespace Zanto::Economy {

const CurrencySettings* CurrenciesSettings::GetCorrectSettingsFromCurrency(Currency currency) const {
    // The returned pointer refers into the vector, so it must not be kept across a change to the
    // list.
    for (const CurrencySettings& settings : currencySettings)
        if (settings.currency == currency) return &settings;
    DebugsController::Send("Failed to get CurrencySettings with currency " + CurrencyName(currency) +
                               ". Make sure it exists in the list. Returning null which may cause issues",
                           DebugType::Warning);
    return nullptr;
}

std::shared_ptr<CurrenciesSettings> CurrenciesSettings::Load(const engine::AssetReader& reader) {
    auto settings = std::make_shared<CurrenciesSettings>();
    for (const engine::AssetReader& entry : reader.Array("currencySettings")) {
        CurrencySettings item;
        item.currency = CurrencyReader::Read(entry, "currency");
        item.startingAmount = entry.Int("startingAmount");
        item.hasMax = entry.Bool("hasMax", false);
        item.maxAmountAllowed = entry.Int("maxAmountAllowed", 0);
        // The cap is checked only when it is in force: -5 with hasMax false is accepted, since
        // AddCurrency ignores it then.
        if (item.hasMax && item.maxAmountAllowed < 0)
            entry.Fail("maxAmountAllowed", "a cap must not be negative");
        settings->currencySettings.push_back(item);
    }
    return settings;
}

namespace {
// Exists only for the side effect of its initialiser; nothing reads the value.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<CurrenciesSettings>("CurrenciesSettings", &CurrenciesSettings::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Economy
