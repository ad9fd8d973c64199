/*
 * Checks haptic effects by putting a recorder in place of the rumble driver. The fixture notes
 * both motor strengths and the duration of each request and answers whether a motor was there to
 * feel it; when the answer is no, the effect is logged as text instead. The driver and the log
 * echo outlive a single test, so TearDown puts both back.
 */
#include "engine/services/Haptics.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

struct Rumble {
    uint16_t low, high;
    uint32_t ms;
    bool operator==(const Rumble&) const = default;
};

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        Haptics::SetRumbler([this](uint16_t low, uint16_t high, uint32_t ms) {
            calls.push_back({low, high, ms});
            // Read at the time of the call, so a test can take the motor away after SetUp.
            return hasMotor;
        });
    }
    void TearDown() override {
        // The recorder captured this fixture's address, so it has to be replaced before the
        // fixture is destroyed.
        Haptics::UseDefaultRumbler();
        Log::SetEchoToStderr(true);
    }
    std::vector<Rumble> calls;
    bool hasMotor = true;
    LogCapture logs;
};

TEST_F(HapticsTest, EffectsBecomeRumble) {
    Haptics::PlayEmphasis(0.7f, 0.0f);
    Haptics::PlayConstant(0.7f, 1.0f, 0.5f);
    Haptics::Stop();
    ASSERT_EQ(calls.size(), 3u);
    // 0.7 of 65535 is 45874.5, which is rounded up to 45875.
    EXPECT_EQ(calls[0], (Rumble{45875, 0, Haptics::kPulseMilliseconds}))
        << "frequency 0 drives the low motor";
    EXPECT_EQ(calls[1], (Rumble{0, 45875, 500}));
    EXPECT_EQ(calls[2], (Rumble{0, 0, 0}));
    for (auto preset : {HapticPreset::Success, HapticPreset::Failure, HapticPreset::HeavyImpact})
        Haptics::PlayPreset(preset);
    ASSERT_EQ(calls.size(), 6u);
    for (size_t i = 3; i < 6; ++i)
        EXPECT_GT(calls[i].ms, 0u);
    EXPECT_TRUE(logs.Lines().empty()) << "felt effects are not logged";
}

TEST_F(HapticsTest, OutOfRangeValuesAreClamped) {
    Haptics::PlayEmphasis(NAN, 0.0f);
    // Strength 5 is cut to 1 (65535), frequency -1 to 0 (low motor only), and 1000 seconds to
    // 10000 ms.
    Haptics::PlayConstant(5.0f, -1.0f, 1000.0f);
    Haptics::PlayConstant(1.0f, 0.0f, -1.0f);
    EXPECT_EQ(calls[0], (Rumble{0, 0, Haptics::kPulseMilliseconds}));
    EXPECT_EQ(calls[1], (Rumble{65535, 0, 10000}));
    EXPECT_EQ(calls[2].ms, 0u);
}

TEST_F(HapticsTest, WithoutAMotorEffectsAreLogged) {
    hasMotor = false;
    Haptics::PlayEmphasis(0.15f, 0.0f);
    Haptics::PlayPreset(HapticPreset::Success);
    EXPECT_TRUE(logs.Contains("Haptics: emphasis pulse (amplitude 0.15, frequency 0)"));
    EXPECT_TRUE(logs.Contains("Haptics: success pattern"));

    // The real driver with no controller open also reports nothing felt.
    Haptics::UseDefaultRumbler();
    logs.Clear();
    Haptics::Stop();
    EXPECT_TRUE(logs.Contains("Haptics: stop"));
}

} // namespace
