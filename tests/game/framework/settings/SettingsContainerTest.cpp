/*
 * Looks up settings by type in a container, either loaded from fixture files or filled by hand.
 * The fixture registers two related asset kinds so the loader can build them, and removes them
 * afterwards. A lookup walks the entries in order, skips empty ones and returns the first that is
 * of the asked type or derived from it. A type that is not found gives null, but a wrong entry in
 * the file already fails while loading.
 */
#include "game/framework/settings/SettingsContainer.h"
#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/storage/Assets.h"

#include <gtest/gtest.h>

namespace settings_test {

// The tag tells which asset a lookup returned.
struct TestSettings : Zanto::SettingsSO {
    std::string tag;
};
// Adds nothing to its base, so only its type can make a lookup tell the two apart.
struct DerivedTestSettings : TestSettings {};
// Not registered and not put into a container here, so looking it up has to fail.
struct OtherSettings : Zanto::SettingsSO {};

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        // The macro must expand to a string literal, because the path is joined to it at compile
        // time.
        engine::Assets::SetRoot(VANTOR_TEST_FIXTURES "/framework/assets");
        engine::Assets::RegisterKind<TestSettings>("TestSettings", [](const engine::AssetReader& r) {
            auto s = std::make_shared<TestSettings>();
            s->tag = r.String("tag");
            return s;
        });
        // Needs a registration of its own even though it reads the same field, because lookups go
        // by the type of object created here.
        engine::Assets::RegisterKind<DerivedTestSettings>(
            "DerivedTestSettings", [](const engine::AssetReader& r) {
                auto s = std::make_shared<DerivedTestSettings>();
                s->tag = r.String("tag");
                return s;
            });
        debugBefore = engine::Application::IsDebugBuild();
        engine::Application::SetDebugBuild(true);
    }
    // Kinds, asset root and debug flag are set through static calls, so they are undone here to
    // keep them from reaching later tests.
    void TearDown() override {
        engine::Application::SetDebugBuild(debugBefore);
        engine::Assets::UnregisterKind("TestSettings");
        engine::Assets::UnregisterKind("DerivedTestSettings");
        engine::Assets::SetRoot({});
    }
    bool debugBefore = true;
};

TEST_F(Settings, TheFirstEntryOfTheTypeOrADerivedTypeIsReturnedAndEmptyEntriesAreSkipped) {
    auto container = engine::Assets::Load<Zanto::SettingsContainer>("Settings/Container");
    ASSERT_EQ(container->AllSettings.size(), 5u);
    EXPECT_EQ(container->AllSettings[0], nullptr);
    EXPECT_EQ(container->AllSettings[3], nullptr);

    auto base = container->GetSettings<TestSettings>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->tag, "derived"); // a base type finds the first asset of any derived type
    auto derived = container->GetSettings<DerivedTestSettings>();
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->tag, "derived");
    // Asking for the base type yields slot 1, the first filled one, although that asset is of the
    // derived type.
    EXPECT_EQ(container->GetSettingsFromType<TestSettings>(), container->AllSettings[1]);
}

TEST_F(Settings, TwoOfOneTypeAlwaysGiveTheEarlierOne) {
    Zanto::SettingsContainer container;
    auto first = std::make_shared<TestSettings>();
    first->tag = "first";
    auto second = std::make_shared<TestSettings>();
    second->tag = "second";
    // The leading null has to be passed over, and asking twice shows that a lookup does not move
    // on to the next match.
    container.AllSettings = {nullptr, first, second};
    EXPECT_EQ(container.GetSettings<TestSettings>(), first);
    EXPECT_EQ(container.GetSettings<TestSettings>(), first);
}

TEST_F(Settings, AMissingTypeLogsTheFailedLineInDebugBuildsOnlyAndGivesNone) {
    auto container = engine::Assets::Load<Zanto::SettingsContainer>("Settings/Container");
    // Capturing starts after the load, so the single expected line can only come from the lookup.
    engine::LogCapture logs;
    EXPECT_EQ(container->GetSettings<OtherSettings>(), nullptr);
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_EQ(logs.Lines()[0].level, engine::LogLevel::Info);
    // The text contains the type's qualified name, so renaming the namespace or the struct changes
    // what is expected here.
    EXPECT_EQ(logs.Lines()[0].text,
              "<color=#FF0000FF>Failed</color> to find SettingsSO with type settings_test::OtherSettings");

    logs.Clear();
    engine::Application::SetDebugBuild(false);
    EXPECT_EQ(container->GetSettings<OtherSettings>(), nullptr);
    EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(Settings, AnEntryThatIsNoSettingsAssetIsAConfigErrorNamingFileAndField) {
    // FAIL is reached only if loading throws nothing; an exception of another type is not caught
    // here and fails the test as well.
    try {
        (void)engine::Assets::Load<Zanto::SettingsContainer>("Broken/SettingsWithScene");
        FAIL() << "expected a ConfigError";
    } catch (const engine::ConfigError& e) {
        EXPECT_EQ(e.File(), "Broken/SettingsWithScene.json");
        // The field name carries the zero-based index, so this points at the second entry.
        EXPECT_EQ(e.Field(), "AllSettings[1]");
    }
}

} // namespace settings_test
