#pragma once
// The designer data of the daily notification: its local time of day and the titles and candidate texts
// per platform. Loaded from a "NotificationSystemSettings" asset; hours and minutes must name a real time
// of day.

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"

#include <memory>
#include <string>
#include <vector>

namespace Zanto {

class NotificationSystemSettings : public engine::Asset {
public:
    int specificHours = 0;
    int specificMinutes = 0;
    std::string titleAndroid;
    std::vector<std::string> notificationAndroid;
    std::string titleIOS;
    std::string subtitleIOS;
    std::vector<std::string> notificationIOS;

    static std::shared_ptr<NotificationSystemSettings> Load(const engine::AssetReader& reader);
};

} // namespace Zanto
