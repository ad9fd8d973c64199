/*
 * Drives the notification component through start, focus and quit events in a simulated world and
 * reads back what the local notification service holds. Starting picks the texts for the platform,
 * registers a channel and cancels what was pending. Losing focus schedules one daily notification,
 * and regaining it cancels that one. The clock, the random source and the service are
 * process-wide, so the fixture prepares a fixed local time before each test and resets all three
 * afterwards.
 */
#include "game/framework/notifications/NotificationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandomSource.h"
#include "engine/services/LocalNotifications.h"
#include "engine/storage/Assets.h"
#include "engine/testing/Harness.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using Zanto::NotificationSystem;

namespace {

class NotificationSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LocalNotifications::Reload();
        // 21:00 is later than the 9:30 set in Launch, so unless a test moves the clock the next
        // fire time is on the following day.
        SetLocalNow({2024, 1, 31, 21, 0, 0, 0});
    }
    void TearDown() override {
        engine::Clock::UseSystemClock();
        engine::Random::ResetSource();
        engine::LocalNotifications::Reload();
    }
    // The fields are first read as if they were UTC, then moved back two hours to get the real
    // instant: 21:00 local is 19:00 UTC.
    static void SetLocalNow(const engine::DateTime& local) {
        // Local time two hours ahead of UTC, so a mix-up of the two shows.
        engine::Clock::SetFixed(engine::Clock::FromUtc(local) - std::chrono::hours(2), std::chrono::hours(2));
    }
    NotificationSystem& Launch() {
        auto& system = engine::GameObject::Create("NotificationSystem").AddComponent<NotificationSystem>();
        system.specificHours = 9;
        system.specificMinutes = 30;
        system.titleAndroid = "Come back!";
        system.notificationAndroid = {"first", "second", "third"};
        system.titleIOS = "iOS title";
        system.subtitleIOS = "iOS subtitle";
        system.notificationIOS = {"only on iOS"};
        // The first step starts the component, which chooses its title and text from the fields
        // above. Fields filled in after this step would come too late for that choice.
        h.Step();
        return system;
    }
    // The fire time of the one scheduled notification, or "" when there is not exactly one.
    static std::string ScheduledFor() {
        const auto scheduled = engine::LocalNotifications::Scheduled();
        return scheduled.size() == 1 ? scheduled[0].fireTime : std::string();
    }

    engine::testing::Harness h;
};

TEST_F(NotificationSystemTest, StartingRegistersTheChannelPicksATextAndCancelsWhatWasPending) {
    engine::LocalNotifications::RegisterChannel({"old", "Old", 3, ""});
    // This one sits on another channel, which shows that starting cancels pending notifications
    // whatever channel they use. The old channel itself stays, so the new one is found at index 1.
    engine::LocalNotifications::Send({"t", "x", "", {2024, 2, 1, 9, 0, 0, 0}, {}}, "old");
    // Installed before Launch because the text is drawn while the component starts. A draw of 2
    // picks index 2, the third text.
    engine::Random::SetSource(
        std::make_unique<engine::ScriptedRandomSource>(std::initializer_list<double>{2}));
    auto& system = Launch();

    const auto channels = engine::LocalNotifications::Channels();
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[1].id, "channel_id");
    EXPECT_EQ(channels[1].name, "Default Channel");
    EXPECT_EQ(channels[1].importance, 4);
    EXPECT_EQ(channels[1].description, "Generic notifications");
    EXPECT_TRUE(engine::LocalNotifications::Scheduled().empty());
    EXPECT_EQ(system.platform, NotificationSystem::Platform::Android);
    EXPECT_EQ(system.title, "Come back!");
    EXPECT_EQ(system.subtitle, "");
    EXPECT_EQ(system.notificationText, "third");
}

TEST_F(NotificationSystemTest, GoingToTheBackgroundSchedulesOneDailyNotificationAndComingBackCancelsIt) {
    auto& system = Launch();
    h.GetWorld().RaiseFocus(false);
    const auto scheduled = engine::LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    // 21:00 on the last day of January: tomorrow, the first of February.
    EXPECT_EQ(scheduled[0].fireTime, "2024-02-01T09:30:00");
    EXPECT_EQ(scheduled[0].channel, "channel_id");
    EXPECT_EQ(scheduled[0].title, "Come back!");
    // Compared with the component's own field because the text was drawn at random here, without a
    // script.
    EXPECT_EQ(scheduled[0].text, system.notificationText);
    EXPECT_EQ(scheduled[0].largeIcon, "icon_0");
    // 24 * 60 * 60 seconds, so it repeats at the same time each day.
    EXPECT_EQ(scheduled[0].repeatIntervalSeconds, 86400);
    EXPECT_EQ(system.androidNotificationId, scheduled[0].id);

    // Focus loss and then quit: still one.
    h.GetWorld().RaiseQuit();
    EXPECT_EQ(engine::LocalNotifications::Scheduled().size(), 1u);
    h.GetWorld().RaiseFocus(true);
    EXPECT_TRUE(engine::LocalNotifications::Scheduled().empty());
}

TEST_F(NotificationSystemTest, TheFireTimeIsTheNextTimeOfDayStillAhead) {
    struct Case {
        engine::DateTime now;
        const char* fire;
    };
    // One component serves all the cases. Each call has to replace the notification of the case
    // before, or ScheduledFor would see two and return an empty string.
    auto& system = Launch();
    // The comparison is strict: at 9:29:59.999 today's time is still ahead, at 9:30:00 it is not.
    // The last two cases cross into a leap day and into a new year.
    for (const Case& c : {Case{{2024, 1, 31, 8, 0, 0, 0}, "2024-01-31T09:30:00"},
                          Case{{2024, 1, 31, 9, 29, 59, 999}, "2024-01-31T09:30:00"},
                          // The same minute with its seconds passed is already behind us.
                          Case{{2024, 1, 31, 9, 30, 0, 0}, "2024-02-01T09:30:00"},
                          Case{{2024, 1, 31, 9, 30, 40, 0}, "2024-02-01T09:30:00"},
                          Case{{2024, 2, 28, 22, 0, 0, 0}, "2024-02-29T09:30:00"},
                          Case{{2023, 12, 31, 23, 59, 0, 0}, "2024-01-01T09:30:00"}}) {
        SetLocalNow(c.now);
        system.ScheduledAndroidNotification();
        EXPECT_EQ(ScheduledFor(), c.fire) << c.fire;
    }
}

TEST_F(NotificationSystemTest, WithoutATextNothingIsScheduledAndTheReasonIsLogged) {
    // Built by hand because Launch would fill in the texts, and this test needs the lists empty.
    auto& system = engine::GameObject::Create("NotificationSystem").AddComponent<NotificationSystem>();
    system.titleAndroid = "Come back!";
    h.Step();
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "no notification texts for Android"));
    h.GetWorld().RaiseFocus(false);
    EXPECT_TRUE(engine::LocalNotifications::Scheduled().empty());
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "No notification scheduled"));

    // Writing the text directly gets past the missing-text check, so the hour of 24 is what stops
    // the scheduling here.
    system.notificationText = "text";
    system.specificHours = 24;
    system.ScheduledAndroidNotification();
    EXPECT_TRUE(engine::LocalNotifications::Scheduled().empty());
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "24:0 is not a time of day"));
}

TEST_F(NotificationSystemTest, OnAnIPhoneTheIPhoneTextsAreUsed) {
    // The platform has to be set before Launch, since the component reads it when it starts.
    engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    auto& system = Launch();
    EXPECT_EQ(system.platform, NotificationSystem::Platform::iOS);
    EXPECT_EQ(system.title, "iOS title");
    EXPECT_EQ(system.subtitle, "iOS subtitle");
    EXPECT_EQ(system.notificationText, "only on iOS");
    h.GetWorld().RaiseFocus(false);
    ASSERT_EQ(engine::LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(engine::LocalNotifications::Scheduled()[0].title, "iOS title");
}

TEST_F(NotificationSystemTest, TheShippedSettingsLoadAndBadTimesAreRefused) {
    auto shipped =
        engine::Assets::Load<Zanto::NotificationSystemSettings>("Settings/Notifications/NotificationSystem");
    // The shipped values are compared with the loaded asset and not with fixed numbers, so the
    // asset may change as long as both text lists keep an entry.
    EXPECT_FALSE(shipped->notificationAndroid.empty());
    EXPECT_FALSE(shipped->notificationIOS.empty());
    auto& system = engine::GameObject::Create("NotificationSystem").AddComponent<NotificationSystem>();
    system.Configure(*shipped);
    EXPECT_EQ(system.specificHours, shipped->specificHours);
    EXPECT_EQ(system.notificationIOS, shipped->notificationIOS);

    // In order: an hour just past 23, minutes just past 59, missing minutes, and a number where a
    // text belongs. Each is refused while loading, before a component could be configured with it.
    for (const char* bad :
         {R"({"specificHours":24,"specificMinutes":0})", R"({"specificHours":9,"specificMinutes":60})",
          R"({"specificHours":9})", R"({"specificHours":9,"specificMinutes":0,"notificationAndroid":[1]})"}) {
        const auto json = engine::OrderedJson::parse(bad);
        EXPECT_THROW(Zanto::NotificationSystemSettings::Load(engine::AssetReader("N.json", json)),
                     engine::ConfigError)
            << bad;
    }
}

} // namespace
