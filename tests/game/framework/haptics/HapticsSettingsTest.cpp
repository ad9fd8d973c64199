/*
 * Checks that haptic settings assets parse, reject bad fields and play what they describe. Parse
 * builds an asset from JSON text held in the test, while the last test loads the real assets by
 * path. Playing goes through HapticsProvider, so that test first needs a saved record with the
 * switch on.
 */
#include "game/framework/haptics/HapticsSettings.h"
#include "engine/core/GameObject.h"
#include "engine/services/Haptics.h"
#include "engine/storage/Assets.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"
#include "game/framework/haptics/HapticsProvider.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Zanto::HapticsSettings;
using Zanto::HapticType;

namespace {

// The path is just a label here, since no such file is opened; it comes back in
// ConfigError::File().
std::shared_ptr<HapticsSettings> Parse(const std::string& text) {
    const auto json = engine::OrderedJson::parse(text);
    return HapticsSettings::Load(engine::AssetReader("Settings/Haptics/Test.json", json));
}

TEST(HapticsSettings, ASingleAssetWithTheDefaultStrengthPlaysAPulseOfSevenTenths) {
    engine::testing::Harness h;
    std::vector<uint16_t> low;
    std::vector<uint32_t> ms;
    engine::Haptics::SetRumbler([&](uint16_t l, uint16_t, uint32_t m) {
        low.push_back(l);
        ms.push_back(m);
        return true;
    });
    // Must be on disk before the provider is added, because the switch is read at that moment and
    // an off switch would swallow both rumbles.
    ASSERT_TRUE(engine::PersistentData::WriteAllText(h.DataFolder() / "Haptics/HapticsData.json",
                                                     R"({"IsEnabled":true})"));
    engine::GameObject::Create("HapticsProvider").AddComponent<Zanto::HapticsProvider>();

    // singleStrength is left out, so the 0.7 expected below is the default.
    auto single = Parse(R"({"Type":1})");
    EXPECT_TRUE(single->isSingle());
    EXPECT_FALSE(single->isContinuous());
    single->PlayHaptic();
    auto continuous = Parse(R"({"Type":2,"continuousStrength":0.3,"continuousDuration":1.25})");
    EXPECT_TRUE(continuous->isContinuous());
    continuous->PlayHaptic();
    // The rumbler captures the two local vectors by reference, so it is replaced before they go
    // out of scope.
    engine::Haptics::UseDefaultRumbler();

    EXPECT_EQ(low, (std::vector<uint16_t>{static_cast<uint16_t>(std::lround(0.7f * 65535.0f)),
                                          static_cast<uint16_t>(std::lround(0.3f * 65535.0f))}));
    // A single effect lasts one pulse, while the continuous one converts its 1.25 s to 1250 ms.
    EXPECT_EQ(ms, (std::vector<uint32_t>{engine::Haptics::kPulseMilliseconds, 1250}));
}

TEST(HapticsSettings, BrokenAssetsNameTheirField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Type is blamed when it is absent, an unknown number or a name in place of a number. The
    // strengths fail on either side of their 0 to 1 range, and a duration fails below 0.
    for (const Case& c : {Case{"{}", "Type"}, Case{R"({"Type":6})", "Type"},
                          Case{R"({"Type":1,"singleStrength":1.5})", "singleStrength"},
                          Case{R"({"Type":2,"continuousStrength":-0.1})", "continuousStrength"},
                          Case{R"({"Type":2,"continuousDuration":-1})", "continuousDuration"},
                          Case{R"({"Type":"Soft"})", "Type"}}) {
        try {
            Parse(c.json);
            // Reached when Parse returns without throwing, so an accepted bad asset fails the test
            // instead of passing unnoticed.
            ADD_FAILURE() << c.json << " loaded";
        } catch (const engine::ConfigError& e) {
            EXPECT_EQ(e.File(), "Settings/Haptics/Test.json") << c.json;
            EXPECT_EQ(e.Field(), c.field) << c.json;
        }
    }
}

TEST(HapticsSettings, TheShippedHapticAssetsLoad) {
    const std::pair<const char*, HapticType> shipped[] = {
        {"Settings/Haptics/StackHaptic", HapticType::Single},
        {"Settings/Haptics/PopHaptic", HapticType::Single},
        {"Settings/Haptics/SoftHaptic", HapticType::Soft},
        {"Settings/Haptics/HeavyHaptic", HapticType::Heavy},
        {"Settings/Haptics/FailureHaptic", HapticType::Failure},
        {"Settings/Haptics/SuccessHaptic", HapticType::Success},
    };
    // Depends on the real asset files, so renaming one or changing its Type means updating this
    // table too.
    for (const auto& [path, type] : shipped)
        EXPECT_EQ(engine::Assets::Load<HapticsSettings>(path)->Type, type) << path;
}

} // namespace
