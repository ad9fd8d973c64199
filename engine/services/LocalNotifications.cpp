/*
 * Keeps channels and scheduled notifications in one in-memory record that mirrors a JSON file. A
 * call that changes something first goes through Data(), which reads the file if the path differs
 * from the one last loaded, then edits the record and writes the whole of it back with Save().
 * That order matters: saving without loading first would replace the stored schedule with whatever
 * memory holds. The record, the folder provider and the loaded path live in one static state
 * shared by all callers.
 */
#include "engine/services/LocalNotifications.h"

#include "engine/log/Log.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/SaveFile.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

struct NotificationsData {
    int nextId = 1;
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> notifications;
    VANTOR_RECORD(NotificationsData, nextId, channels, notifications)
};

// `loadedFrom` is the path `data` was read from; while it is empty, the next Data() call reads the
// file.
struct State {
    std::function<std::filesystem::path()> folder;
    std::optional<std::filesystem::path> loadedFrom;
    NotificationsData data;
};

State& S() {
    static State s;
    return s;
}

// The data for the current file, read the first time it is needed (or when the folder moved).
NotificationsData& Data() {
    State& s = S();
    const auto path = LocalNotifications::FilePath();
    if (s.loadedFrom != path) {
        s.data = SaveFile::LoadRecord<NotificationsData>(path);
        // Ids must stay unique even if the file was edited by hand.
        for (const auto& n : s.data.notifications)
            s.data.nextId = std::max(s.data.nextId, n.id + 1);
        // With a stored nextId of 0 and one notification with id 7, the loop gives 8; with no
        // notifications this line gives 1, so ids stay positive.
        s.data.nextId = std::max(s.data.nextId, 1);
        s.loadedFrom = path;
    }
    return s.data;
}

void Save() {
    SaveFile::SaveRecord(LocalNotifications::FilePath(), S().data);
}

} // namespace

std::filesystem::path LocalNotifications::FilePath() {
    const auto& provider = S().folder;
    return (provider ? provider() : PersistentData::DataFolder()) / kFileName;
}

void LocalNotifications::SetFolderProvider(std::function<std::filesystem::path()> provider) {
    S().folder = std::move(provider);
}

void LocalNotifications::Reload() {
    // Only the marker is cleared. The old record stays in memory until the next Data() call
    // replaces it.
    S().loadedFrom.reset();
}

bool LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    if (channel.id.empty()) {
        Log::Error("Refused a notification channel without an id");
        return false;
    }
    auto& channels = Data().channels;
    // A known id is overwritten in place, so registering it again adds no second entry and keeps
    // its position.
    auto it = std::find_if(channels.begin(), channels.end(), [&](auto& c) { return c.id == channel.id; });
    if (it != channels.end())
        *it = channel;
    else
        channels.push_back(channel);
    Save();
    Log::Info("Notification channel '" + channel.id + "' registered (" + channel.name + ", importance " +
              std::to_string(channel.importance) + ")");
    return true;
}

int LocalNotifications::Send(const Notification& n, std::string_view channelId) {
    NotificationsData& data = Data();
    const bool known =
        std::any_of(data.channels.begin(), data.channels.end(), [&](auto& c) { return c.id == channelId; });
    if (!known) {
        Log::Error("Notification '" + n.title + "' not scheduled: no channel '" + std::string(channelId) +
                   "' is registered");
        return -1;
    }
    const std::string when = n.fireTime.ToIso();
    // The time is checked by parsing its own text back, since that text is what gets stored. An id
    // is taken only after this, so a refused notification uses none up.
    if (!DateTime::ParseIso(when)) {
        Log::Error("Notification '" + n.title + "' not scheduled: the fire time " + when + " is not a date");
        return -1;
    }
    ScheduledNotification s;
    s.id = data.nextId++;
    s.channel = std::string(channelId);
    s.title = n.title;
    s.text = n.text;
    s.largeIcon = n.largeIcon;
    s.fireTime = when;
    // A negative interval becomes 0, meaning once.
    s.repeatIntervalSeconds = std::max<int64_t>(0, n.repeatInterval.count());
    data.notifications.push_back(s);
    Save();
    Log::Info("Notification " + std::to_string(s.id) + " scheduled for " + when + " on '" + s.channel +
              "': " + s.title + " / " + s.text +
              (s.repeatIntervalSeconds > 0
                   ? " (repeats every " + std::to_string(s.repeatIntervalSeconds) + " s)"
                   : ""));
    return s.id;
}

void LocalNotifications::CancelAll() {
    NotificationsData& data = Data();
    const size_t count = data.notifications.size();
    // nextId is left alone, so ids of cancelled notifications are not handed out again.
    data.notifications.clear();
    Save();
    Log::Info("All notifications cancelled (" + std::to_string(count) + ")");
}

std::vector<NotificationChannel> LocalNotifications::Channels() {
    return Data().channels;
}
std::vector<ScheduledNotification> LocalNotifications::Scheduled() {
    return Data().notifications;
}

} // namespace engine
