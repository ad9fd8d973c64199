#pragma once
// The start scene (build index 0): the application-lifetime services, which then load the game mode's
// scene.

#include "game/framework/gamemode/GameMode.h"

#include <memory>

namespace Zanto {

class LaunchScene {
public:
    LaunchScene() = delete;

    static constexpr const char* kName = "Launch";
    static constexpr const char* kDefaultGameMode = "GameModes/Vantor";
    static constexpr const char* kNotificationSettings = "Settings/Notifications/NotificationSystem";
    static constexpr const char* kSoundData = "Settings/Sound/SoundData";

    static void Build();
    // The default game mode asset; throws engine::ConfigError naming the file and field when it is broken.
    static std::shared_ptr<const GameModes::GameMode> LoadDefaultGameMode();
};

} // namespace Zanto
