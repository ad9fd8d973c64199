/*
 * Tests the scheduling of local notifications and how schedule and channels last across a restart.
 * Send needs a channel registered beforehand and returns an id, or -1 when it refuses. State is
 * reached through static calls and kept in notifications.json in the harness's data folder, so
 * Reload can play the part of a restart by reading that file again.
 */
#include "engine/services/LocalNotifications.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

namespace {

class LocalNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The harness member is built before SetUp runs, so its data folder is already in use
        // here. Reload comes first so that the channel is added to this test's state and not to
        // what an earlier test left in memory.
        LocalNotifications::Reload();
        LocalNotifications::RegisterChannel({"channel_id", "Default Channel", 4, "Generic notifications"});
    }
    static Notification Daily() {
        return {
            "Come back!", "Your stacks miss you", "icon_0", {2024, 2, 1, 9, 30, 0}, std::chrono::hours(24)};
    }
    engine::testing::Harness h;
};

TEST_F(LocalNotificationsTest, ScheduleListCancelAndSurviveARestart) {
    const int first = LocalNotifications::Send(Daily(), "channel_id");
    const int second = LocalNotifications::Send(Daily(), "channel_id");
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 2u);
    const auto n = LocalNotifications::Scheduled()[0];
    EXPECT_EQ(n.fireTime, "2024-02-01T09:30:00");
    // 24 hours of 3600 seconds each make 86400.
    EXPECT_EQ(n.repeatIntervalSeconds, 86400);
    EXPECT_EQ(n.largeIcon, "icon_0");
    EXPECT_TRUE(h.Logs().Contains("scheduled for 2024-02-01T09:30:00"));

    // A restart reads the file in the data folder back.
    EXPECT_TRUE(PersistentData::Exists(h.DataFolder() / "notifications.json"));
    LocalNotifications::Reload();
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 2u);
    EXPECT_EQ(LocalNotifications::Scheduled()[1].id, second);
    ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
    EXPECT_EQ(LocalNotifications::Channels()[0].importance, 4);
    EXPECT_GT(LocalNotifications::Send(Daily(), "channel_id"), second)
        << "ids are not reused after a restart";

    LocalNotifications::CancelAll();
    // Reading the file again shows that the cancellation was saved and did not only empty the list
    // in memory.
    LocalNotifications::Reload();
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_EQ(LocalNotifications::Channels().size(), 1u) << "channels stay registered";
}

TEST_F(LocalNotificationsTest, BadRequestsScheduleNothing) {
    EXPECT_EQ(LocalNotifications::Send(Daily(), "no_such_channel"), -1);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "no channel 'no_such_channel'"));
    Notification impossible = Daily();
    // The channel is valid here, so the refusal can only come from the date.
    impossible.fireTime.month = 13;
    EXPECT_EQ(LocalNotifications::Send(impossible, "channel_id"), -1);
    EXPECT_FALSE(LocalNotifications::RegisterChannel({"", "Nameless", 3, ""}));
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

TEST_F(LocalNotificationsTest, CorruptFileIsSetAsideAndReadAsEmpty) {
    LocalNotifications::Send(Daily(), "channel_id");
    // The temporary stream is closed at the end of this statement, so the cut-off JSON is on disk
    // before Reload reads it.
    std::ofstream(h.DataFolder() / "notifications.json") << "{\"nextId\": 4, \"chan";
    LocalNotifications::Reload();
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_TRUE(PersistentData::Exists(h.DataFolder() / "notifications.json.corrupt"));
}

} // namespace
