/*
 * Covers the haptics service from its saved record to the rumbles it sends. Adding the component
 * loads or creates the JSON record and sets the static HasHaptics; SwapHaptic changes the switch
 * in memory, and a pause or quit writes it to disk. The fixture replaces the engine's rumbler with
 * one that records calls, so effects can be compared as motor values and durations.
 */
#include "game/framework/haptics/HapticsProvider.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/services/Haptics.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"
#include "game/framework/haptics/HapticsEventsCommands.h"
#include "game/framework/haptics/SettingsEvents.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Zanto::HapticsProvider;

namespace {

// One call to the rumbler, with its arguments in the order they arrive. The defaulted equality
// lets whole sequences be compared at once.
struct Rumble {
    uint16_t low;
    uint16_t high;
    uint32_t ms;
    bool operator==(const Rumble&) const = default;
};

// Scales an amplitude of 0 to 1 onto the 16-bit motor range, rounding to nearest: 0.4 gives 26214
// and 0.15 gives 9830. A larger amplitude would not fit the result type.
uint16_t Motor(float amplitude) {
    return static_cast<uint16_t>(std::lround(amplitude * 65535.0f));
}

class HapticsProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDebugBuild(true);
        // The switch is static and a reset world calls no OnDestroy, so a test before may have left it on.
        HapticsProvider::HasHaptics = false;
        // The lambda captures the fixture, so TearDown has to put the default rumbler back before
        // the fixture goes away.
        engine::Haptics::SetRumbler([this](uint16_t low, uint16_t high, uint32_t ms) {
            rumbles.push_back({low, high, ms});
            return true;
        });
    }
    void TearDown() override { engine::Haptics::UseDefaultRumbler(); }

    // The record is read or created within AddComponent, so a test writes its file and picks its
    // platform before calling this.
    HapticsProvider& Wake() {
        return engine::GameObject::Create("HapticsProvider").AddComponent<HapticsProvider>();
    }
    std::string File() const {
        return engine::PersistentData::ReadAllText(h.DataFolder() / "Haptics/HapticsData.json").value_or("");
    }
    // ASSERT_TRUE returns from this helper alone, so a failed write is reported but the calling
    // test carries on.
    void WriteFile(const std::string& text) {
        ASSERT_TRUE(engine::PersistentData::WriteAllText(h.DataFolder() / "Haptics/HapticsData.json", text));
    }
    // Plays every effect once, in a fixed order.
    static void PlayAll() {
        // The order fixes the indices used later: 0 to 2 are Soft, Single and Continuous, 3 to 5
        // the presets, 6 the stop.
        HapticsProvider::Soft();
        HapticsProvider::Single(0.4f);
        HapticsProvider::Continuous(0.7f, 0.5f);
        HapticsProvider::Success();
        HapticsProvider::Failure();
        HapticsProvider::Heavy();
        HapticsProvider::StopAll();
    }

    engine::testing::Harness h;
    std::vector<Rumble> rumbles;
};

TEST_F(HapticsProviderTest, FirstLaunchWritesTheRecordAtOnceOffOnAndroidOnOnAnIPhone) {
    struct Case {
        engine::RuntimePlatform platform;
        const char* file;
        bool on;
    };
    for (const Case& c : {Case{engine::RuntimePlatform::Android, R"({"IsEnabled":false})", false},
                          Case{engine::RuntimePlatform::IPhonePlayer, R"({"IsEnabled":true})", true}}) {
        // Each case needs a data folder without a record. Otherwise the iPhone case would load the
        // false that the Android case had just written.
        engine::testing::Harness fresh;
        engine::Application::SetDebugBuild(true);
        engine::Device::SetPlatform(c.platform);
        auto& provider = engine::GameObject::Create("HapticsProvider").AddComponent<HapticsProvider>();
        const std::string path = (fresh.DataFolder() / "Haptics/HapticsData.json").generic_string();
        // Read without stepping a frame, which shows that the first record reaches the disk while
        // the component is being added.
        EXPECT_EQ(engine::PersistentData::ReadAllText(path).value_or(""), c.file);
        EXPECT_EQ(HapticsProvider::HasHaptics, c.on);
        EXPECT_EQ(provider.CurrentHapticsData->IsEnabled, c.on);
        EXPECT_TRUE(fresh.Logs().Contains("Saved HapticsData at path: " + path));
    }
}

TEST_F(HapticsProviderTest, LoadsTheSavedSwitchAndWritesItOnPauseAndQuitOnly) {
    WriteFile(R"({"IsEnabled":true})");
    auto& provider = Wake();
    const std::string path = HapticsProvider::Path();
    EXPECT_TRUE(h.Logs().Contains("Loaded HapticsData at path: " + path));
    EXPECT_TRUE(HapticsProvider::HasHaptics);

    std::vector<bool> raised;
    const int id =
        Zanto::SettingsEvents::OnHapticsStateChanged.Subscribe([&](bool on) { raised.push_back(on); });
    provider.SwapHaptic();
    EXPECT_FALSE(HapticsProvider::HasHaptics);
    EXPECT_EQ(File(), R"({"IsEnabled":true})"); // not yet on disk
    // RaisePause(false) is the return from a pause and must not save. The call with true does, and
    // the file changes from true to false there.
    h.GetWorld().RaisePause(false);
    EXPECT_EQ(File(), R"({"IsEnabled":true})");
    h.GetWorld().RaisePause(true);
    EXPECT_EQ(File(), R"({"IsEnabled":false})");

    provider.SwapHaptic();
    h.GetWorld().RaiseQuit();
    EXPECT_EQ(File(), R"({"IsEnabled":true})");
    // Two swaps, two events: saving on pause and on quit raises none of its own.
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    Zanto::SettingsEvents::OnHapticsStateChanged.Unsubscribe(id);
}

TEST_F(HapticsProviderTest, AnUnreadableRecordIsKeptAsideAndRewritten) {
    // In turn: text cut off in the middle, an array in place of an object, a string in place of
    // the bool, and an object without the field.
    for (const char* bad : {R"({"IsEnabled":tr)", "[true]", R"({"IsEnabled":"yes"})", "{}"}) {
        engine::testing::Harness fresh;
        // The iPhone default is on, so a rewritten record can be told from a fallback to off.
        engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        const auto file = fresh.DataFolder() / "Haptics/HapticsData.json";
        ASSERT_TRUE(engine::PersistentData::WriteAllText(file, bad));
        engine::GameObject::Create("HapticsProvider").AddComponent<HapticsProvider>();
        EXPECT_EQ(engine::PersistentData::ReadAllText(file).value_or(""), R"({"IsEnabled":true})") << bad;
        EXPECT_TRUE(HapticsProvider::HasHaptics) << bad;
        // The rejected text survives unchanged beside the new record, under the same name with
        // .corrupt added.
        EXPECT_EQ(engine::PersistentData::ReadAllText(file.string() + ".corrupt").value_or(""), bad);
    }
}

TEST_F(HapticsProviderTest, EffectsDriveThePhoneOnlyWhileTheSwitchIsOn) {
    PlayAll(); // before the service wakes the switch is off
    auto& provider = Wake();
    PlayAll(); // a new Android record: off
    EXPECT_TRUE(rumbles.empty());

    provider.SwapHaptic();
    Zanto::HapticsEventsCommands commands;
    PlayAll();
    // The low motor carries the strength and the high motor stays at 0. The continuous effect's
    // 0.5 s becomes 500 ms.
    const std::vector<Rumble> expected{
        {Motor(0.15f), 0, engine::Haptics::kPulseMilliseconds},
        {Motor(0.4f), 0, engine::Haptics::kPulseMilliseconds},
        {Motor(0.7f), 0, 500},
    };
    // Seven calls in PlayAll, one rumble each. The two earlier rounds with the switch off added
    // nothing.
    ASSERT_EQ(rumbles.size(), 7u);
    EXPECT_EQ(std::vector<Rumble>(rumbles.begin(), rumbles.begin() + 3), expected);
    EXPECT_EQ(rumbles.back(), (Rumble{0, 0, 0})); // stop
    // The three presets are distinct rumbles of their own.
    EXPECT_NE(rumbles[3], rumbles[4]);
    EXPECT_NE(rumbles[4], rumbles[5]);
    EXPECT_NE(rumbles[3], rumbles[5]);
}

TEST_F(HapticsProviderTest, SceneBindingCommandsPlayTheirEffects) {
    WriteFile(R"({"IsEnabled":true})");
    Wake();
    auto& commands = engine::GameObject::Create("Commands").AddComponent<Zanto::HapticsEventsCommands>();
    commands.strength = 0.25f;
    commands.SingleHaptic();
    commands.SoftHaptic();
    // Played directly next to its command, so the two rumbles can be compared without writing the
    // preset's numbers into the test.
    HapticsProvider::Heavy();
    commands.HeavyHaptic();
    HapticsProvider::Success();
    commands.SuccessHaptic();
    ASSERT_EQ(rumbles.size(), 6u);
    // The strength set on the component is used: 0.25 of 65535 is 16383.75, rounded to 16384.
    EXPECT_EQ(rumbles[0], (Rumble{Motor(0.25f), 0, engine::Haptics::kPulseMilliseconds}));
    EXPECT_EQ(rumbles[1], (Rumble{Motor(0.15f), 0, engine::Haptics::kPulseMilliseconds}));
    EXPECT_EQ(rumbles[2], rumbles[3]);
    EXPECT_EQ(rumbles[4], rumbles[5]);
}

TEST_F(HapticsProviderTest, ADuplicateServiceLeavesTheFirstRecordAlone) {
    WriteFile(R"({"IsEnabled":true})");
    auto& first = Wake();
    // Memory now says off while the file still says on. If the duplicate loaded the file,
    // HasHaptics would turn true again and the check below would fail.
    first.SwapHaptic();
    // Drops the first service's load message, which would otherwise match the search for
    // "HapticsData at path".
    h.Logs().Clear();
    auto& second = engine::GameObject::Create("Again").AddComponent<HapticsProvider>();
    EXPECT_TRUE(second.wasDestroyed);
    EXPECT_FALSE(second.CurrentHapticsData.has_value());
    EXPECT_FALSE(h.Logs().Contains("HapticsData at path"));
    EXPECT_FALSE(HapticsProvider::HasHaptics);

    // A service with no record refuses to save rather than writing something made up.
    EXPECT_FALSE(second.SaveData());
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "HapticsData is null. Failed to save!"));
    // Still the original record: the refused save wrote nothing, and the first service has seen no
    // pause or quit.
    EXPECT_EQ(File(), R"({"IsEnabled":true})");
}

} // namespace
