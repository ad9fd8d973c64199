/*
 * Builds the settings object from an asset reader and registers that loader with the asset system
 * during static initialisation. Load reads the time of day first and reports an hour or minute out
 * of range through the reader's Fail, naming the field. Titles fall back to an empty string.
 */
#include "game/framework/notifications/NotificationSystemSettings.h"

#include "engine/storage/Assets.h"

namespace Zanto {
namespace {

// An empty list is accepted here; NotificationSystem then warns and schedules nothing on that
// platform.
std::vector<std::string> Texts(const engine::AssetReader& reader, const char* field) {
    std::vector<std::string> texts;
    for (const engine::AssetReader& entry : reader.OptionalArray(field))
        texts.push_back(entry.AsString());
    return texts;
}

} // namespace

std::shared_ptr<NotificationSystemSettings>
NotificationSystemSettings::Load(const engine::AssetReader& reader) {
    auto settings = std::make_shared<NotificationSystemSettings>();
    settings->specificHours = reader.Int("specificHours");
    if (settings->specificHours < 0 || settings->specificHours > 23)
        reader.Fail("specificHours", "an hour of the day must lie between 0 and 23");
    settings->specificMinutes = reader.Int("specificMinutes");
    if (settings->specificMinutes < 0 || settings->specificMinutes > 59)
        reader.Fail("specificMinutes", "a minute must lie between 0 and 59");
    settings->titleAndroid = reader.String("titleAndroid", "");
    settings->notificationAndroid = Texts(reader, "notificationAndroid");
    settings->titleIOS = reader.String("titleIOS", "");
    settings->subtitleIOS = reader.String("subtitleIOS", "");
    settings->notificationIOS = Texts(reader, "notificationIOS");
    return settings;
}

namespace {
// The bool exists only so that its initialiser runs the registration; nothing reads its value.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<NotificationSystemSettings>("NotificationSystemSettings",
                                                             &NotificationSystemSettings::Load);
    return true;
}();
} // namespace

} // namespace Zanto
