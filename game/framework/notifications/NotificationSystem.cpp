/*
 * Start settles the platform, the title and one text, and registers the channel; focus loss and
 * quit then turn those choices into a scheduled notification. Configure has to come before Start,
 * because Start copies the title and draws the text from the designer fields. The time of day, by
 * contrast, is read afresh at each scheduling.
 */
#include "game/framework/notifications/NotificationSystem.h"

#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/services/LocalNotifications.h"

#include <chrono>

namespace Zanto {

void NotificationSystem::Configure(const NotificationSystemSettings& settings) {
    specificHours = settings.specificHours;
    specificMinutes = settings.specificMinutes;
    titleAndroid = settings.titleAndroid;
    notificationAndroid = settings.notificationAndroid;
    titleIOS = settings.titleIOS;
    subtitleIOS = settings.subtitleIOS;
    notificationIOS = settings.notificationIOS;
}

void NotificationSystem::Start() {
    // Every device that does not report itself as an iPhone takes the Android texts.
    platform = engine::Device::IsIPhone() ? Platform::iOS : Platform::Android;
    TextSetup();
    SetupAndroidChannel();
    engine::LocalNotifications::CancelAll();
}

void NotificationSystem::OnApplicationFocus(bool focused) {
    if (focused)
        engine::LocalNotifications::CancelAll();
    else
        ScheduledAndroidNotification();
}

void NotificationSystem::OnApplicationQuit() {
    ScheduledAndroidNotification();
}

void NotificationSystem::TextSetup() {
    const bool iOS = platform == Platform::iOS;
    title = iOS ? titleIOS : titleAndroid;
    subtitle = iOS ? subtitleIOS : std::string();
    const std::vector<std::string>& texts = iOS ? notificationIOS : notificationAndroid;
    if (texts.empty()) {
        // Drops a text left from an earlier call; the empty string is what
        // ScheduledAndroidNotification tests before sending.
        notificationText.clear();
        engine::Log::Warning(std::string("NotificationSystem has no notification texts for ") +
                             (iOS ? "iOS" : "Android") + "; no notification will be scheduled.");
        return;
    }
    // Drawn here and not when scheduling, so leaving the game several times in one run repeats the
    // same text.
    notificationText = texts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(texts.size())))];
}

void NotificationSystem::SetupAndroidChannel() {
    engine::LocalNotifications::RegisterChannel(
        {kChannelId, kChannelName, kImportanceHigh, kChannelDescription});
}

void NotificationSystem::ScheduledAndroidNotification() {
    // Focus loss and then quit both schedule: without this the player would get the notification twice.
    engine::LocalNotifications::CancelAll();
    if (notificationText.empty()) {
        engine::Log::Warning("No notification scheduled: there is no notification text.");
        return;
    }
    // Configure copies the time unchecked and the fields are public, so the range is tested before
    // it goes into a date.
    if (specificHours < 0 || specificHours > 23 || specificMinutes < 0 || specificMinutes > 59) {
        engine::Log::Error("No notification scheduled: " + std::to_string(specificHours) + ":" +
                           std::to_string(specificMinutes) + " is not a time of day.");
        return;
    }
    const engine::DateTime now = engine::Clock::LocalNow();
    // Starting from now keeps today's date. With 18:30 set, leaving at 17:00 gives 18:30 today;
    // leaving at 18:30:05 gives 18:30 tomorrow.
    engine::DateTime fireTime = now;
    fireTime.hour = specificHours;
    fireTime.minute = specificMinutes;
    fireTime.second = 0;
    fireTime.millisecond = 0;
    // A time already passed, even by seconds within this minute, would fire at once or never: tomorrow.
    if (fireTime <= now) fireTime = fireTime.AddDays(1);

    engine::Notification notification;
    notification.title = title;
    notification.text = notificationText;
    notification.largeIcon = kLargeIcon;
    notification.fireTime = fireTime;
    notification.repeatInterval = std::chrono::hours(24);
    androidNotificationId = engine::LocalNotifications::Send(notification, kChannelId);
}

} // namespace Zanto
