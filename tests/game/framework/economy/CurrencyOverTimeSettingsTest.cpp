/*
 * Checks that CurrencyOverTimeSettings loads from JSON with its period and asset name, and that
 * unusable values are refused. Each test writes its assets into the harness folder that SetUp
 * makes the asset root. A refused asset must raise a ConfigError naming both the field and the
 * file.
 */
#include "game/framework/economy/CurrencyOverTimeSettings.h"

#include "engine/storage/Assets.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <string>

using Zanto::Economy::Currency;
using Zanto::Economy::CurrencyOverTimeSettings;

namespace {

class CurrencyOverTimeSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Assets::SetRoot(h.DataFolder() / "assets"); }
    void TearDown() override { engine::Assets::SetRoot({}); }

    // The file name without its extension is what Load takes, and it also becomes the Name() of
    // the loaded settings.
    void Write(const std::string& name, const std::string& json) {
        engine::PersistentData::WriteAllText(h.DataFolder() / "assets" / (name + ".json"), json);
    }

    engine::testing::Harness h;
};

} // namespace

TEST_F(CurrencyOverTimeSettingsTest, LoadsThePeriodAndTheAssetName) {
    Write("LivesRefill", R"({"type":"CurrencyOverTimeSettings","CurrencyToGive":2,"Amount":1,)"
                         R"("HoursToReset":1,"MinutesToReset":30})");
    auto settings = engine::Assets::Load<CurrencyOverTimeSettings>("LivesRefill");
    EXPECT_EQ(settings->Name(), "LivesRefill");
    EXPECT_EQ(settings->CurrencyToGive, Currency::Lives);
    EXPECT_EQ(settings->Amount, 1);
    // 1 hour and 30 minutes: 3600 + 1800 = 5400 seconds.
    EXPECT_EQ(settings->PeriodSeconds(), 5400);
}

TEST_F(CurrencyOverTimeSettingsTest, RefusesAZeroOrNegativePeriodAndUnknownCurrencies) {
    struct Case {
        const char* body;
        const char* field;
    };
    // Two zeros are reported against HoursToReset. Minutes of -5 are refused even though one hour
    // would still leave a period of 55 minutes, so a negative field can't hide behind a positive
    // total.
    const Case cases[] = {
        {R"("CurrencyToGive":1,"Amount":1,"HoursToReset":0,"MinutesToReset":0)", "HoursToReset"},
        {R"("CurrencyToGive":1,"Amount":1,"MinutesToReset":-5,"HoursToReset":1)", "MinutesToReset"},
        {R"("CurrencyToGive":3,"Amount":1,"HoursToReset":1)", "CurrencyToGive"},
        {R"("CurrencyToGive":1,"HoursToReset":1)", "Amount"},
    };
    int i = 0;
    for (const Case& c : cases) {
        // A separate name per case makes Load read a new file each time, and lets the check on
        // File() show that the error points to the right one.
        const std::string name = "Bad" + std::to_string(i++);
        Write(name, std::string(R"({"type":"CurrencyOverTimeSettings",)") + c.body + "}");
        try {
            engine::Assets::Load<CurrencyOverTimeSettings>(name);
            ADD_FAILURE() << c.body;
        } catch (const engine::ConfigError& e) {
            EXPECT_EQ(e.Field(), c.field) << e.what();
            EXPECT_NE(e.File().find(name), std::string::npos) << e.what();
        }
    }
}
