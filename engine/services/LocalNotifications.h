#pragma once
// Local notifications, stood in on the desktop. The phone's facility takes channels (Android) and
// scheduled notifications; here they are kept in notifications.json in the data folder and logged, so a
// developer can see what the game would have scheduled, and the schedule survives a restart like the
// phone's does. Nothing pops up on the desktop.

#include "engine/device/Clock.h"
#include "engine/storage/JsonRecord.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    int importance = 3; // the phone's scale: 0 none, 2 low, 3 default, 4 high
    std::string description;
    VANTOR_RECORD(NotificationChannel, id, name, importance, description)
};

// What the game asks to show.
struct Notification {
    std::string title;
    std::string text;
    std::string largeIcon;
    DateTime fireTime;                      // local time
    std::chrono::seconds repeatInterval{0}; // 0: once
};

// What is kept for a sent notification.
struct ScheduledNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string largeIcon;
    std::string fireTime; // local, "YYYY-MM-DDTHH:MM:SS"
    int64_t repeatIntervalSeconds = 0;
    VANTOR_RECORD(ScheduledNotification, id, channel, title, text, largeIcon, fireTime, repeatIntervalSeconds)
};

class LocalNotifications {
public:
    static constexpr const char* kFileName = "notifications.json";

    // Registers (or replaces) a channel. A channel without an id is refused with a log line.
    static bool RegisterChannel(const NotificationChannel& channel);
    // Schedules `notification` on a registered channel and returns its id (positive, never reused). An
    // unknown channel or an impossible fire time is logged and gives -1; nothing is scheduled.
    static int Send(const Notification& notification, std::string_view channelId);
    // Cancels every notification this app has scheduled or shown (channels stay).
    static void CancelAll();

    static std::vector<NotificationChannel> Channels();
    static std::vector<ScheduledNotification> Scheduled();

    // Where notifications.json lives; the data folder unless set (the path is asked for on every call, so a
    // new data folder is picked up).
    static void SetFolderProvider(std::function<std::filesystem::path()> provider);
    static std::filesystem::path FilePath();
    // Forgets what is in memory; the next call reads the file again (what a restart does).
    static void Reload();
};

} // namespace engine
