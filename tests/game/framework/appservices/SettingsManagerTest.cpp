/*
 * Checks where each setting is kept and when a change is announced. Music and sound effects are
 * stored as integer preferences, while haptics is read from the haptics provider's own record. The
 * fixture subscribes to the shared change event before each test and gathers the raised pairs in
 * order, so a test can compare the stored state with the notifications that came with it.
 */
#include "game/framework/appservices/SettingsManager.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/Harness.h"
#include "game/framework/haptics/HapticsProvider.h"
#include "game/framework/haptics/SettingsEvents.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using Zanto::SettingsManager;
using Zanto::SettingsType;

namespace {

class SettingsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler captures the fixture and the event is static, so the id is kept for
        // TearDown; a subscription left behind would write into a destroyed fixture.
        m_id = SettingsManager::OnSettingsChanged.Subscribe(
            [this](SettingsType type, bool on) { raised.emplace_back(type, on); });
    }
    void TearDown() override { SettingsManager::OnSettingsChanged.Unsubscribe(m_id); }

    engine::testing::Harness h;
    std::vector<std::pair<SettingsType, bool>> raised;

private:
    int m_id = 0;
};

TEST_F(SettingsManagerTest, AFreshInstallHasMusicOffAndSoundEffectsOnAndOnlyRealChangesAreWritten) {
    EXPECT_FALSE(SettingsManager::MusicOn());
    EXPECT_TRUE(SettingsManager::SFXOn());

    // Both calls repeat the defaults, so they must neither create a key nor raise an event.
    SettingsManager::ToggleMusic(false);
    SettingsManager::ToggleSFX(true);
    EXPECT_FALSE(engine::Preferences::HasKey("SETTINGS_Music"));
    EXPECT_FALSE(engine::Preferences::HasKey("SETTINGS_SFX"));
    EXPECT_TRUE(raised.empty());

    SettingsManager::ToggleMusic(true);
    SettingsManager::ToggleSFX(false);
    // The fallback of -1 differs from both stored values, so a missing key can't pass for an off
    // setting.
    EXPECT_EQ(engine::Preferences::GetInt("SETTINGS_Music", -1), 1);
    EXPECT_EQ(engine::Preferences::GetInt("SETTINGS_SFX", -1), 0);
    EXPECT_TRUE(SettingsManager::MusicOn());
    EXPECT_FALSE(SettingsManager::SFXOn());
    EXPECT_EQ(raised, (std::vector<std::pair<SettingsType, bool>>{{SettingsType::Music, true},
                                                                  {SettingsType::SFX, false}}));
}

TEST_F(SettingsManagerTest, AKeyHoldingAnythingButOneReadsAsOff) {
    // 2 and -1 tell a test for exactly one apart from a test for non-zero. For sound effects they
    // also show that the default of on applies to a missing key, not to an odd value.
    for (int stored : {2, -1, 0}) {
        engine::Preferences::SetInt("SETTINGS_Music", stored);
        engine::Preferences::SetInt("SETTINGS_SFX", stored);
        EXPECT_FALSE(SettingsManager::MusicOn()) << stored;
        EXPECT_FALSE(SettingsManager::SFXOn()) << stored;
    }
}

TEST_F(SettingsManagerTest, HapticsAreTheHapticsRecordNotAKey) {
    // No haptics service yet: off, and switching on is refused with a line instead of a crash.
    EXPECT_FALSE(SettingsManager::HapticsOn());
    SettingsManager::ToggleHaptics(true);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "there is no HapticsProvider"));
    EXPECT_TRUE(raised.empty());

    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    auto& haptics = engine::GameObject::Create("HapticsProvider").AddComponent<Zanto::HapticsProvider>();
    int stateEvents = 0;
    const int id = Zanto::SettingsEvents::OnHapticsStateChanged.Subscribe([&](bool) { ++stateEvents; });
    // The new provider starts switched off, so false changes nothing, the first true is the one
    // real change and the second true is a repeat. That gives one state event and one raised pair.
    SettingsManager::ToggleHaptics(false);
    EXPECT_EQ(stateEvents, 0);
    SettingsManager::ToggleHaptics(true);
    SettingsManager::ToggleHaptics(true);
    Zanto::SettingsEvents::OnHapticsStateChanged.Unsubscribe(id);

    EXPECT_EQ(stateEvents, 1);
    EXPECT_TRUE(haptics.CurrentHapticsData->IsEnabled);
    EXPECT_TRUE(Zanto::HapticsProvider::HasHaptics);
    EXPECT_TRUE(SettingsManager::HapticsOn());
    EXPECT_EQ(raised, (std::vector<std::pair<SettingsType, bool>>{{SettingsType::Haptics, true}}));
    EXPECT_FALSE(engine::Preferences::HasKey("SETTINGS_Haptics"));
}

} // namespace
