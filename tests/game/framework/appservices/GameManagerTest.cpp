/*
 * Checks what the game manager does at launch: it creates or keeps the player identifier and
 * install date, counts the whole days since the install, and sets up the device. Each test fixes
 * the time, prepares the stored preferences, and only then launches, because the values are read
 * during that launch. The final test covers the date text on its own, since the day count depends
 * on reading back exactly what was written.
 */
#include "game/framework/appservices/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandomSource.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/Harness.h"
#include "game/framework/appservices/InvariantDateText.h"
#include "game/framework/appservices/SaveManager.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using Zanto::GameManager;
using Zanto::InvariantDateText;

namespace {

class GameManagerTest : public ::testing::Test {
protected:
    // The seconds and milliseconds are set on purpose: they show which parts of the time reach the
    // identifier and the install date.
    void SetUp() override { SetNow({2024, 2, 1, 9, 30, 45, 678}); }
    // Clock and random source are replaced through static calls, so they are put back for the
    // tests that follow.
    void TearDown() override {
        engine::Clock::UseSystemClock();
        engine::Random::ResetSource();
    }
    static void SetNow(const engine::DateTime& utc) {
        engine::Clock::SetFixed(engine::Clock::FromUtc(utc), std::chrono::minutes(0));
    }
    // The launch arrangement: the registry first, then the service, started by one frame.
    GameManager& Launch(bool withSaveManager = true) {
        if (withSaveManager) engine::GameObject::Create("SaveManager").AddComponent<Zanto::SaveManager>();
        auto& manager = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
        // The frame is needed because callers read the manager's fields straight after this
        // returns.
        h.Step();
        return manager;
    }

    engine::testing::Harness h;
};

TEST_F(GameManagerTest, AFirstRunMakesTheIdentifierAndInstallDateAndCountsZeroDays) {
    // Index 0 is 'a', 26 'A', 52 '1' and 61 '0'.
    engine::Random::SetSource(std::make_unique<engine::ScriptedRandomSource>(
        std::initializer_list<double>{0, 25, 26, 51, 52, 60, 61, 7}));
    // Starts from a different rate, so the 60 checked below must come from the launch.
    engine::Device::SetTargetFrameRate(30);
    auto& manager = Launch();

    // The eight scripted draws 0, 25, 26, 51, 52, 60, 61 and 7 pick a, z, A, Z, 1, 9, 0 and h. The
    // identifier's date stops at the minute, while the install date also has seconds.
    EXPECT_EQ(manager.playerId, "azAZ190h_Thursday, 01 February 2024 09:30");
    EXPECT_EQ(manager.installDate, "Thursday, 01 February 2024 09:30:45");
    EXPECT_EQ(engine::Preferences::GetString("PLAYER_ID"), manager.playerId);
    EXPECT_EQ(engine::Preferences::GetString("INSTALL_DATE"), manager.installDate);
    EXPECT_EQ(manager.daysFromInstall, 0);
    EXPECT_EQ(engine::Device::TargetFrameRate(), 60);
    EXPECT_TRUE(engine::Device::NeverSleep());
}

TEST_F(GameManagerTest, ALaterRunKeepsTheIdentifierAndCountsWholeDays) {
    engine::Preferences::SetString("PLAYER_ID", "abcdefgh_Monday, 29 January 2024 10:00");
    engine::Preferences::SetString("INSTALL_DATE", "Monday, 29 January 2024 10:00:00");
    // 2 days 23 h 30 min 45 s after the install.
    auto& manager = Launch();
    EXPECT_EQ(manager.playerId, "abcdefgh_Monday, 29 January 2024 10:00");
    // A started day does not count, so almost three days still give 2.
    EXPECT_EQ(manager.daysFromInstall, 2);

    // Just past the exact third anniversary of the install hour, so the count asked for afresh
    // goes from 2 to 3.
    SetNow({2024, 2, 1, 10, 0, 0, 999});
    EXPECT_EQ(manager.DaysAfterInstall(), 3);
}

TEST_F(GameManagerTest, AnInstallDateThatDoesNotReadBackCountsZeroDays) {
    for (const char* stored :
         {"NONE", "01/29/2024 10:00:00", "29.01.2024 10:00:00", "Monday, 29 January 2024 10:00:00 extra",
          // The phone's clock was set back since the install.
          "Friday, 01 March 2024 10:00:00"}) {
        engine::Preferences::SetString("PLAYER_ID", "abcdefgh_x");
        // The first four texts do not match the stored form, the fourth only because of its
        // trailing word. The March date reads well but lies after the fixed time, and must give 0
        // rather than a negative count.
        engine::Preferences::SetString("INSTALL_DATE", stored);
        auto& manager = Launch();
        EXPECT_EQ(manager.daysFromInstall, 0) << stored;
        EXPECT_EQ(manager.playerId, "abcdefgh_x") << stored; // nothing made up, nothing rewritten
        EXPECT_EQ(engine::Preferences::GetString("INSTALL_DATE"), stored);
        // Clears the world between rounds; with the previous manager still there, the next one
        // would be destroyed as a duplicate.
        engine::World::Reset();
    }
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning,
                                  "Install date '29.01.2024 10:00:00' could not be read; counting 0 days"));
}

TEST_F(GameManagerTest, WithoutTheSaveRegistryTheStoredIdentifierIsStillKept) {
    engine::Preferences::SetString("PLAYER_ID", "abcdefgh_kept");
    engine::Preferences::SetString("INSTALL_DATE", "Monday, 29 January 2024 10:00:00");
    // Launched without a save manager, so keeping the identifier must not depend on that object
    // being in the scene.
    auto& manager = Launch(false);
    EXPECT_EQ(manager.playerId, "abcdefgh_kept");
    EXPECT_EQ(engine::Preferences::GetString("PLAYER_ID"), "abcdefgh_kept");
}

TEST_F(GameManagerTest, ADuplicateDoesNotJoinTheRegistryAndDeleteSaveRemovesBothKeys) {
    auto& manager = Launch();
    auto& duplicate = engine::GameObject::Create("Again").AddComponent<GameManager>();
    // Checked without stepping a frame: the second manager is already destroyed when AddComponent
    // returns, and the registry still holds only the first.
    EXPECT_TRUE(duplicate.wasDestroyed);
    ASSERT_EQ(Zanto::SaveManager::Savables().size(), 1u);
    EXPECT_EQ(Zanto::SaveManager::Savables()[0], &manager);

    // A key that belongs to something else, which must survive because DeleteSave removes only the
    // manager's own two.
    engine::Preferences::SetInt("SETTINGS_Music", 1);
    manager.DeleteSave();
    EXPECT_FALSE(engine::Preferences::HasKey("PLAYER_ID"));
    EXPECT_FALSE(engine::Preferences::HasKey("INSTALL_DATE"));
    EXPECT_TRUE(engine::Preferences::HasKey("SETTINGS_Music"));
}

TEST(InvariantDateText, WritesTheFullFormsAndReadsTheLongOneBack) {
    const engine::DateTime date{2023, 12, 31, 7, 5, 9, 500};
    EXPECT_EQ(InvariantDateText::FullDateTime(date), "Sunday, 31 December 2023 07:05:09");
    EXPECT_EQ(InvariantDateText::FullDateShortTime(date), "Sunday, 31 December 2023 07:05");
    const auto back = InvariantDateText::ParseFullDateTime("Sunday, 31 December 2023 07:05:09");
    ASSERT_TRUE(back.has_value());
    // The text carries no milliseconds, so the 500 that went in comes back as 0.
    EXPECT_EQ(*back, (engine::DateTime{2023, 12, 31, 7, 5, 9, 0}));
    EXPECT_EQ(InvariantDateText::FullDateTime(
                  *InvariantDateText::ParseFullDateTime("Thursday, 29 February 2024 23:59:59")),
              "Thursday, 29 February 2024 23:59:59");

    // Reading is strict: besides incomplete or misspaced text, it refuses a weekday that does not
    // fit the date, a day the month does not have, hour 24 and a shortened month name.
    for (const char* bad : {"", "Sunday, 31 December 2023 07:05", "Monday, 31 December 2023 07:05:09",
                            "Friday, 30 February 2024 10:00:00", "Sunday, 31 December 2023 24:00:00",
                            "Sunday,31 December 2023 07:05:09", "Sunday, 31 Dec 2023 07:05:09"})
        EXPECT_FALSE(InvariantDateText::ParseFullDateTime(bad).has_value()) << bad;
}

} // namespace
