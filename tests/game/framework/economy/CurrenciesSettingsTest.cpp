/*
 * Checks how CurrenciesSettings is loaded from JSON and how an entry is looked up by currency. The
 * first test reads the default asset root, while the second writes small asset files into a
 * harness folder and points the root there. Broken entries must fail while loading, with an error
 * that names the exact field, so a lookup never meets them.
 */
#include "game/framework/economy/CurrenciesSettings.h"

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/storage/Assets.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <string>

using Zanto::Economy::CurrenciesSettings;
using Zanto::Economy::Currency;

TEST(CurrenciesSettingsTest, TheShippedSettingsLoad) {
    engine::Assets::SetRoot({});
    auto settings = engine::Assets::Load<CurrenciesSettings>("Economy/Currencies");
    ASSERT_FALSE(settings->currencySettings.empty());
    ASSERT_NE(settings->GetCorrectSettingsFromCurrency(Currency::Coins), nullptr);
}

TEST(CurrenciesSettingsTest, LookUpReturnsTheFirstEntryAndRefusesBrokenEntries) {
    engine::testing::Harness h;
    engine::Application::SetDebugBuild(true);
    engine::Assets::SetRoot(h.DataFolder());
    auto write = [&](const std::string& name, const std::string& list) {
        engine::PersistentData::WriteAllText(h.DataFolder() / (name + ".json"),
                                             R"({"type":"CurrenciesSettings","currencySettings":)" + list +
                                                 "}");
    };
    // Both entries use currency 4, which is Shield, but only the second has an amount of 2 and a
    // cap of 9. Reading back amount 1 and no cap proves that the first entry wins.
    write("Twice", R"([{"currency":4,"startingAmount":1},{"currency":4,"startingAmount":2,"hasMax":true,)"
                   R"("maxAmountAllowed":9}])");
    auto settings = engine::Assets::Load<CurrenciesSettings>("Twice");
    EXPECT_EQ(settings->GetCorrectSettingsFromCurrency(Currency::Shield)->startingAmount, 1);
    EXPECT_FALSE(settings->GetCorrectSettingsFromCurrency(Currency::Shield)->hasMax);
    EXPECT_EQ(settings->GetCorrectSettingsFromCurrency(Currency::Bomb), nullptr);
    EXPECT_TRUE(
        h.Logs().Contains(engine::LogLevel::Warning, "Failed to get CurrencySettings with currency Bomb."));

    struct Case {
        const char* name;
        const char* list;
        const char* field;
    };
    // Each list breaks one rule: 3 is not a known currency, a cap may not be -1, and
    // startingAmount has no default. The expected field includes the index of the entry in the
    // list.
    const Case cases[] = {
        {"NotACurrency", R"([{"currency":3,"startingAmount":1}])", "currencySettings[0].currency"},
        {"NegativeCap", R"([{"currency":1,"startingAmount":1,"hasMax":true,"maxAmountAllowed":-1}])",
         "currencySettings[0].maxAmountAllowed"},
        {"NoAmount", R"([{"currency":1}])", "currencySettings[0].startingAmount"},
    };
    for (const Case& c : cases) {
        write(c.name, c.list);
        try {
            engine::Assets::Load<CurrenciesSettings>(c.name);
            // Reached only when Load accepts the broken list; the name tells which case it was.
            ADD_FAILURE() << c.name;
        } catch (const engine::ConfigError& e) {
            EXPECT_EQ(e.Field(), c.field) << e.what();
        }
    }
    engine::Assets::SetRoot({});
}
