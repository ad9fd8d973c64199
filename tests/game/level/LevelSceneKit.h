#pragma once
// The game as a player starts it, headless: the launch scene on an empty data folder, on to the level
// scene, until the board has built its start layout. The level tests read the level's own screen and
// services from there.

#include "engine/core/Templates.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/TileBase.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/gamelevels/LevelsSystem.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/windows/WindowCreator.h"
#include "game/level/goal/GoalManager.h"
#include "game/level/manager/GameServiceManager.h"
#include "game/level/windows/VantorInGameScreenWindow.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace levelkit {

using Zanto::Vantor::Gameboard;

inline bool LevelReady() {
    Gameboard* board = Gameboard::Instance.Get();
    return board && board->State() == Gameboard::BoardState::IDLE &&
           Zanto::Vantor::GameServiceManager::Instance != nullptr;
}

// The shipped assets with the test levels and tuning of tests/fixtures/level in place of the shipped ones, copied
// once per test program, so the level tests never depend on how the shipped levels are tuned.
inline std::filesystem::path FixtureAssets() {
    namespace fs = std::filesystem;
    static const fs::path root = [] {
        const fs::path dir = fs::temp_directory_path() / ("vantor-level-assets-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::copy(engine::Assets::Root(), dir, fs::copy_options::recursive);
        const fs::path fixtures = fs::path(VANTOR_TEST_FIXTURES) / "level";
        for (const char* level : {"PlayFixture_1.json", "PlayFixture_2.json"})
            fs::copy_file(fixtures / level, dir / "Levels" / level, fs::copy_options::overwrite_existing);
        fs::copy_file(fixtures / "VantorLevels.json", dir / "GameModes" / "VantorLevels.json",
                      fs::copy_options::overwrite_existing);
        // The tuning the level tests were written against (energy cap, costs, timings), kept apart from the
        // shipped tuning, which is designed by measurement and changes with the levels.
        fs::copy_file(fixtures / "GameplaySetting.json", dir / "Board" / "GameplaySetting.json",
                      fs::copy_options::overwrite_existing);
        struct RemoveAtExit {
            fs::path path;
            ~RemoveAtExit() {
                std::error_code ignored;
                fs::remove_all(path, ignored);
            }
        };
        static const RemoveAtExit cleanup{dir};
        return dir;
    }();
    return root;
}

// Puts the fixture assets in force for the length of a test.
struct FixtureAssetsInForce {
    FixtureAssetsInForce() { engine::Assets::SetRoot(FixtureAssets()); }
    ~FixtureAssetsInForce() { engine::Assets::SetRoot({}); }
};

// A returning player whose next level is the one shown as `shown` (1 for the first): the launch lands
// Home, and StartGame plays on from there.
inline void SaveNextLevel(engine::testing::Harness& h, int shown) {
    if (shown <= 1) return;
    const std::string index = std::to_string(shown - 1);
    engine::PersistentData::WriteAllText(h.DataFolder() / "Levels" / "VantorLevels.json",
                                         "{\"_levelIndex\":" + index + ",\"_highestLevelIndex\":" + index +
                                             ",\"_shownLevelIndex\":" + std::to_string(shown) + "}");
}

// The board cell the pointer at a screen point presses, through the level camera: the nearest cell or
// tile under it.
inline Zanto::Vantor::GridNode* CellUnder(glm::vec2 screen) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(engine::Camera::Main()->ScreenPointToRay(screen), hit)) return nullptr;
    engine::GameObject& object = hit.collider->GetGameObject();
    if (auto* node = object.GetComponent<Zanto::Vantor::GridNode>()) return node;
    if (auto* tile = object.GetComponent<Zanto::Vantor::TileBase>()) return tile->GridNode();
    return nullptr;
}

// Loads the launch scene and steps until the level's board is idle.
// A new player goes on to the level by itself; a returning one lands Home, and plays from there.
inline void StartGame(engine::testing::Harness& h) {
    h.LoadScene("Launch");
    auto home = [] {
        const engine::Scene* active = engine::SceneManager::GetActiveScene();
        return active && active->name == "Home";
    };
    ASSERT_TRUE(h.StepUntil([&] { return LevelReady() || home(); }, 20.0));
    if (!LevelReady()) engine::SceneManager::LoadSingle("Level");
    ASSERT_TRUE(h.StepUntil(LevelReady, 20.0));
}

inline Zanto::Vantor::VantorInGameScreenWindow& Screen() {
    return *Zanto::Vantor::GoalManager::Instance->InGameScreen();
}
inline Zanto::Economy::CurrencyManager& Store() {
    return *Zanto::Economy::CurrencyManager::Instance;
}
inline int Coins() {
    return Store().GetAmountOf(Zanto::Economy::Currency::Coins);
}
inline Zanto::LevelsSystem& Levels() {
    return *Zanto::GameModes::GameModeProvider::Instance->CurrentLevelsSystem;
}

// A copy of the level's tuning asset with changes, put in force for everything that reads it through the
// service root (the board keeps its own copy, so board rules such as the energy maximum stay as shipped).
template <class F> std::shared_ptr<Zanto::Vantor::GameplaySettingSO> Tune(F change) {
    auto& services = *Zanto::Vantor::GameServiceManager::Instance;
    auto tuned = std::make_shared<Zanto::Vantor::GameplaySettingSO>(*services.gameplaySetting);
    change(*tuned);
    services.gameplaySetting = tuned;
    return tuned;
}

// A second in-level screen in the running level, set up with the given start energy.
inline Zanto::Vantor::VantorInGameScreenWindow& FreshScreen(int startEnergy, bool infinite = false) {
    engine::GameObject* go = engine::Instantiate("VantorInGameScreen", Screen().GetTransform().Parent());
    auto& screen = *go->GetComponent<Zanto::Vantor::VantorInGameScreenWindow>();
    screen.OnSetUp(startEnergy, false, infinite, true);
    return screen;
}

} // namespace levelkit
