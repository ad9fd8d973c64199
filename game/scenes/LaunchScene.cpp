/*
 * Builds the start scene by loading three assets and then creating one game object per service,
 * each carrying its component. The loads come before the first object is created, so one that
 * throws leaves nothing half built. Services that need data get it straight after being added,
 * through public fields or, for notifications, a Configure call. That hand-over relies on
 * components waking only after the build has filled them in.
 */
#include "game/scenes/LaunchScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Assets.h"
#include "game/framework/appservices/DifficultyProvider.h"
#include "game/framework/appservices/GameManager.h"
#include "game/framework/appservices/SaveManager.h"
#include "game/framework/economy/CurrenciesOverTimeProvider.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/gamemode/GameModeLevelsProvider.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/gamestate/GameStateProvider.h"
#include "game/framework/haptics/HapticsProvider.h"
#include "game/framework/notifications/NotificationSystem.h"
#include "game/framework/save/SavesDirectories.h"
#include "game/framework/windows/WindowCreator.h"
#include "game/framework/scenemanagement/SceneAppManager.h"
#include "game/framework/usertoken/UserTokenProvider.h"
#include "game/level/sound/SoundManager.h"

namespace Zanto {

// Kept apart from Build and creates no objects, so the mode can be loaded on its own without
// starting any service.
std::shared_ptr<const GameModes::GameMode> LaunchScene::LoadDefaultGameMode() {
    return engine::Assets::Load<GameModes::GameMode>(kDefaultGameMode);
}

void LaunchScene::Build() {
    // First, so a broken game mode stops the build before any service wakes on half a configuration.
    std::shared_ptr<const GameModes::GameMode> mode = LoadDefaultGameMode();
    // Held in a local until Configure receives the settings by reference further down, so they
    // stay alive for that call.
    auto notifications = engine::Assets::Load<NotificationSystemSettings>(kNotificationSettings);
    auto soundData = engine::Assets::Load<Vantor::SoundDataSO>(kSoundData);

    engine::GameObject::Create("SavesDirectories").AddComponent<SavesDirectories>();
    auto& provider =
        engine::GameObject::Create("GameModeProvider").AddComponent<GameModes::GameModeProvider>();
    // Passes on the mode loaded at the top, so the provider starts from the very asset that has
    // already loaded without error.
    provider.defaultGameMode = mode;
    engine::GameObject::Create("SceneAppManager").AddComponent<SceneAppManager>();
    engine::GameObject::Create("GameModeLevelsProvider").AddComponent<GameModes::GameModeLevelsProvider>();
    engine::GameObject::Create("GameStateProvider").AddComponent<GameStateProvider>();
    engine::GameObject::Create("CurrencyManager").AddComponent<Economy::CurrencyManager>();
    // Timed grants are children of their provider; the shipped mode configures none yet.
    engine::GameObject::Create("CurrenciesOverTimeProvider")
        .AddComponent<Economy::CurrenciesOverTimeProvider>();

    // The flag is set after AddComponent returns, so it counts only because the component wakes
    // later than this line.
    engine::GameObject::Create("SaveManager").AddComponent<SaveManager>().loadOnAwake = true;
    engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    engine::GameObject::Create("UserTokenProvider").AddComponent<UserTokenProvider>();
    engine::GameObject::Create("HapticsProvider").AddComponent<HapticsProvider>();
    engine::GameObject::Create("NotificationSystem")
        .AddComponent<NotificationSystem>()
        .Configure(*notifications);
    engine::GameObject::Create("DifficultyProvider").AddComponent<DifficultyProvider>();
    engine::GameObject::Create("WindowCreator").AddComponent<WindowCreator>();

    // Here, so one sound service and its music last the whole run; it keeps itself across scene loads.
    engine::GameObject& soundObject = engine::GameObject::Create("SoundManager");
    // The music source sits on the sound service's own object, so the two share one lifetime and
    // musicSource stays valid as long as the service does.
    auto& music = soundObject.AddComponent<engine::AudioSource>();
    auto& sound = soundObject.AddComponent<Vantor::SoundManager>();
    sound.musicSource = engine::Ref<engine::AudioSource>(music);
    sound.soundData = soundData;
    // A template is named here by string, so the compiler will not notice if the two names drift
    // apart.
    sound.soundSourceTemplate = "SoundSource";
}

} // namespace Zanto
