#pragma once
// One daily local notification. While the game is in front nothing is pending: it is cancelled when the
// game starts and when it comes back; when the game goes to the background or quits, one notification is
// scheduled at the designer's local time of day, repeating daily.

#include "game/framework/notifications/NotificationSystemSettings.h"
#include "game/framework/singletons/PersistentSingleton.h"

#include <string>
#include <vector>

namespace Zanto {

class NotificationSystem : public PersistentSingleton<NotificationSystem> {
public:
    enum class NotificationType { EveryAmountOfTime = 0, SpecificDayTime = 1 };
    enum class Platform { Android = 0, iOS = 1 };

    static constexpr const char* kChannelId = "channel_id";
    static constexpr const char* kChannelName = "Default Channel";
    static constexpr int kImportanceHigh = 4;
    static constexpr const char* kChannelDescription = "Generic notifications";
    static constexpr const char* kLargeIcon = "icon_0";

    // Designer fields. The scheduling reads only the time of day; the others are kept for the inspector.
    NotificationType notificationType = NotificationType::SpecificDayTime;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int specificHours = 0;
    int specificMinutes = 0;
    std::string titleAndroid;
    std::vector<std::string> notificationAndroid;
    std::string titleIOS;
    std::string subtitleIOS;
    std::vector<std::string> notificationIOS;

    // Chosen for this run.
    std::string title;
    std::string subtitle;
    std::string notificationText;
    // What the phone returned for the last scheduled notification (-1 when it refused).
    int androidNotificationId = 0;
    Platform platform = Platform::Android;

    // Copies the designer data of an asset into the fields above.
    void Configure(const NotificationSystemSettings& settings);

    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // Picks this run's title and text for the platform.
    void TextSetup();
    void SetupAndroidChannel();
    // Replaces whatever is scheduled by the one daily notification.
    void ScheduledAndroidNotification();
};

} // namespace Zanto
