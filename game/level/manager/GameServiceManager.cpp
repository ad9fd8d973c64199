#include "game/level/manager/GameServiceManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/PieceFactory.h"
#include "game/board/input/PlayerInputSystem.h"
#include "game/board/leveldata/LevelValidation.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/onboardings/OnboardingManager.h"
#include "game/framework/windows/UiRoot.h"
#include "game/level/goal/GoalManager.h"

#include <algorithm>

namespace Zanto::Vantor {
namespace {

// The level being played as a board level, or none (logged).
std::shared_ptr<const LevelDataSO> CurrentBoardLevel(int& levelIndex) {
    const auto& provider = GameModes::GameModeProvider::Instance;
    const LevelsSystem* levels = provider ? provider->CurrentLevelsSystem.get() : nullptr;
    if (!levels) {
        engine::Log::Error("[GameServiceManager] No level progression to take the current level from.");
        return nullptr;
    }
    levelIndex = levels->LevelIndex();
    auto level = std::dynamic_pointer_cast<const LevelDataSO>(levels->CurrentLevel());
    if (!level)
        engine::Log::Error(
            "[GameServiceManager] The current level is not a LevelDataSO; the level is not set up.");
    return level;
}

} // namespace

void GameServiceManager::Start() {
    m_uiRoot = engine::FindObjectOfType<UiRoot>();
    if (!gameplaySetting) {
        engine::Log::Error("[GameServiceManager] No GameplaySettingSO is set; the level is not set up.");
        return;
    }
    int levelIndex = 0;
    m_levelData = CurrentBoardLevel(levelIndex);
    if (!m_levelData) return;
    // A level that asks for colours or tiles the tuning asset lacks cannot be played: stop with its name.
    ValidateLevel(*m_levelData, *gameplaySetting, m_levelData->Path());
    m_levelData->SelectPieceTypeAndGoals(levelIndex, *gameplaySetting);
    CreatePieceFactory(m_levelData->selectedTileTypes);
    if (gameboard)
        gameboard->InitializeGameboard(gameplaySetting, m_levelData, m_pieceFactory, false);
    else
        engine::Log::Error("[GameServiceManager] No Gameboard is set; the board is not built.");
    if (playerInputSystem && gameboard) playerInputSystem->InitializeInput(*gameboard);
    if (goalManager) goalManager->InitializeManager(m_levelData);
    CheckForOnboardings();
}

void GameServiceManager::CheckForOnboardings() {
    // The last step of the set-up: the level's tutorials need the finished board to point at.
    OnboardingManager* onboardings = OnboardingManager::Instance.Get();
    const auto& provider = GameModes::GameModeProvider::Instance;
    const LevelsSystem* levels = provider ? provider->CurrentLevelsSystem.get() : nullptr;
    if (!onboardings || !levels) return;
    onboardings->levelWidth = m_levelData->width;
    onboardings->levelHeight = m_levelData->height;
    onboardings->CheckForOnboardings(levels->ShownLevelIndex());
}

void GameServiceManager::TogglePlayerInput(bool enabled) {
    m_inputLocks = enabled ? std::max(0, m_inputLocks - 1) : m_inputLocks + 1;
    if (playerInputSystem) playerInputSystem->SetInputLocked(m_inputLocks > 0);
}

bool GameServiceManager::IsBoardBusy() const {
    return gameboard && gameboard->IsBusy();
}

void GameServiceManager::CreatePieceFactory(const std::vector<TileTypeRef>& selectedTileTypes) {
    engine::GameObject& object = engine::GameObject::Create();
    Vantor::PieceFactory& factory = object.AddComponent<Vantor::PieceFactory>();
    m_pieceFactory = engine::Ref<Vantor::PieceFactory>(factory);
    factory.Initialize(gameplaySetting, selectedTileTypes);
    object.SetName("PieceFactory");
}

} // namespace Zanto::Vantor
