#include "game/scenes/LevelScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/board/effects/FeedbackManager.h"
#include "game/board/effects/VfxFactory.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/input/PlayerInputSystem.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/framework/gamelevels/LevelManagerInstatiator.h"
#include "game/framework/windows/UiRoot.h"
#include "game/level/goal/GoalManager.h"
#include "game/level/manager/CameraSettings.h"
#include "game/level/manager/GameServiceManager.h"
#include "game/level/windows/VantorInGameScreenWindow.h"
#include "game/scenes/LevelCheats.h"
#include "game/scenes/LevelPauseAndOnboarding.h"
#include "game/scenes/MetaLevelHooks.h"

namespace Zanto {

void LevelScene::Build() {
    using namespace Vantor;
    // First, so a broken tuning asset stops the build before anything wakes on half a configuration.
    auto gameplaySetting = engine::Assets::Load<GameplaySettingSO>(kGameplaySettingPath);

    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetBackgroundColor(engine::Color::FromBytes(38, 42, 66));
    // Looking down at the board from beyond its bottom edge, steep enough that tall stacks do not hide the
    // cells behind them. Where it stands and how much it sees is fitted to the window by CameraSettings.
    cameraObject.GetTransform().SetPosition({0.25f, 14.0f, -8.6f});
    cameraObject.GetTransform().SetEulerAngles({65.0f, 0.0f, 0.0f});
    engine::RenderSystem::SetLight({-0.4f, -1.0f, 0.5f}, 0.8f, 0.35f);

    engine::GameObject& board = engine::GameObject::Create("Gameboard");
    auto& gameboard = board.AddComponent<Gameboard>();
    gameboard.useTavroGen = true;

    auto& input = engine::GameObject::Create("PlayerInputSystem").AddComponent<PlayerInputSystem>();
    auto& goals = engine::GameObject::Create("GoalManager").AddComponent<GoalManager>();
    auto& cameraSettings = engine::GameObject::Create("CameraSettings").AddComponent<CameraSettings>();
    cameraSettings.mainCam = engine::Ref<engine::Camera>(&camera);

    auto& services = engine::GameObject::Create("GameServiceManager").AddComponent<GameServiceManager>();
    services.gameplaySetting = gameplaySetting;
    services.gameboard = engine::Ref<Gameboard>(&gameboard);
    services.goalManager = engine::Ref<GoalManager>(&goals);
    services.playerInputSystem = engine::Ref<PlayerInputSystem>(&input);
    services.cameraSettings = engine::Ref<CameraSettings>(&cameraSettings);

    // The level's screen canvas, and the root every window of the level opens under. It is made before the
    // cheats' canvas, so windows find this root first.
    engine::GameObject& ui = engine::GameObject::Create("UiCanvas");
    cameraSettings.canvases.emplace_back(&ui.AddComponent<engine::Canvas>());
    ui.AddComponent<UiRoot>().RootType = UiRootType::Local;
    if (engine::GameObject* screen = engine::Instantiate("VantorInGameScreen", &ui.GetTransform())) {
        const engine::Ref<VantorInGameScreenWindow> window(screen->GetComponent<VantorInGameScreenWindow>());
        goals.m_vantorInGameScreenWindow = window;
        services.vantorInGameScreenWindow = window;
        // The board is framed between the screen's top panel and its bottom bars.
        auto bar = [screen](const char* name) {
            engine::Transform* found = screen->GetTransform().Find(name);
            return engine::Ref<engine::RectTransform>(
                found ? found->GetGameObject().GetComponent<engine::RectTransform>() : nullptr);
        };
        cameraSettings.topBars = {bar("TopPanel")};
        cameraSettings.bottomBars = {bar("EnergyBar"), bar("PowerUpBarHolder")};
    }

    // The effect pools outlive the scene; this copy hands over the flights' UI parent, which flies goal and
    // energy particles over the screen.
    engine::GameObject& flights = engine::GameObject::Create("FlightsCanvas");
    auto& flightsCanvas = flights.AddComponent<engine::Canvas>();
    flightsCanvas.SetSortingOrder(10);
    cameraSettings.canvases.emplace_back(&flightsCanvas);
    engine::GameObject::Create("VfxFactory").AddComponent<VfxFactory>().projectileUI =
        engine::Ref<engine::Transform>(flights.GetTransform());
    engine::GameObject::Create("FeedbackManager").AddComponent<FeedbackManager>();

    // The backdrop under the board that the win window steps toward the next theme.
    AddLevelBackground();
    AddOnboardingManager();

    engine::GameObject::Create("LevelManagerInstatiator").AddComponent<LevelManagerInstatiator>();
    AddLevelCheats();
}

} // namespace Zanto
