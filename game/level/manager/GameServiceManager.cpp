/*
 * Sets a level up and runs the power-ups a player applies to its board. Start builds the parts in
 * order of need: piece factory, board, input, goals, camera, tutorials. A power-up is first armed,
 * which stores its kind and a callback in helperAction, and then released on a cell through
 * HelperActionTrigger, which starts the coroutine TriggerSequence. While that runs,
 * m_triggerInProgress blocks arming, cancelling and a second release. The sequence ends by
 * consuming the power-up or, if payment is refused, by cancelling it.
 */
#include "game/level/manager/GameServiceManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/PieceFactory.h"
#include "game/board/gameplay/TileBase.h"
#include "game/board/input/PlayerInputSystem.h"
#include "game/board/leveldata/LevelValidation.h"
#include "game/framework/awaits/AwaitExtensions.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/onboardings/OnboardingManager.h"
#include "game/framework/windows/UiRoot.h"
#include "game/level/goal/GoalManager.h"
#include "game/level/manager/CameraSettings.h"
#include "game/level/preview/PowerUpPreviewVisual.h"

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
    // The cast yields an empty pointer both for another kind of level and for no level at all, so
    // one test covers both.
    auto level = std::dynamic_pointer_cast<const LevelDataSO>(levels->CurrentLevel());
    if (!level)
        engine::Log::Error(
            "[GameServiceManager] The current level is not a LevelDataSO; the level is not set up.");
    return level;
}

} // namespace

// Each missing part is handled on its own: without settings or a level nothing is built, while a
// missing input system, goal manager or camera just skips its own step.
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
    // The selection comes first because the factory takes selectedTileTypes from the level on the
    // next line, and the board in turn is handed that factory.
    m_levelData->SelectPieceTypeAndGoals(levelIndex, *gameplaySetting);
    CreatePieceFactory(m_levelData->selectedTileTypes);
    if (gameboard)
        gameboard->InitializeGameboard(gameplaySetting, m_levelData, m_pieceFactory, false);
    else
        engine::Log::Error("[GameServiceManager] No Gameboard is set; the board is not built.");
    if (playerInputSystem && gameboard) playerInputSystem->InitializeInput(*gameboard);
    if (goalManager) goalManager->InitializeManager(m_levelData);
    // After the goals: the bars the board is framed between are set up (or hidden) by then.
    if (cameraSettings && gameboard)
        cameraSettings->InitializeCameraSettings(m_levelData, gameboard->GetTransform());
    CheckForOnboardings();
}

// Reads m_levelData without a test, so it may run only after Start has found a level.
void GameServiceManager::CheckForOnboardings() {
    // The last step of the set-up: the level's tutorials need the finished board to point at.
    OnboardingManager* onboardings = OnboardingManager::Instance.Get();
    const auto& provider = GameModes::GameModeProvider::Instance;
    const LevelsSystem* levels = provider ? provider->CurrentLevelsSystem.get() : nullptr;
    if (!onboardings || !levels) return;
    // The board size is handed over before the check so that it is in place when a tutorial
    // starts.
    onboardings->levelWidth = m_levelData->width;
    onboardings->levelHeight = m_levelData->height;
    onboardings->CheckForOnboardings(levels->ShownLevelIndex());
}

// Locks are counted, so each disable needs its own enable. Two disables give 2, one enable leaves
// 1 and input stays locked, and the next gives 0 and frees it. A surplus enable stops at 0, so it
// cannot cancel a later lock.
void GameServiceManager::TogglePlayerInput(bool enabled) {
    m_inputLocks = enabled ? std::max(0, m_inputLocks - 1) : m_inputLocks + 1;
    if (playerInputSystem) playerInputSystem->SetInputLocked(m_inputLocks > 0);
}

bool GameServiceManager::IsBoardBusy() const {
    // A released power-up counts as a move already: the board is not busy yet, but nothing else may start.
    return m_triggerInProgress || (gameboard && gameboard->IsBusy());
}

// Start calls this before building the board, so the factory is already initialized when the board
// receives it.
void GameServiceManager::CreatePieceFactory(const std::vector<TileTypeRef>& selectedTileTypes) {
    engine::GameObject& object = engine::GameObject::Create();
    Vantor::PieceFactory& factory = object.AddComponent<Vantor::PieceFactory>();
    m_pieceFactory = engine::Ref<Vantor::PieceFactory>(factory);
    factory.Initialize(gameplaySetting, selectedTileTypes);
    object.SetName("PieceFactory");
}

} // namespace Zanto::Vantor

// ---- Power-ups

namespace Zanto::Vantor {

engine::Transform* GameServiceManager::PowerupPreviewHolder() {
    PowerUpPreviewVisual* preview = PreviewVisual();
    return preview ? &preview->GetTransform() : nullptr;
}

// A preview set in the scene is used as it is; otherwise a holder is created on the first request
// and kept for later ones.
PowerUpPreviewVisual* GameServiceManager::PreviewVisual() {
    if (!powerUpPreviewVisual) {
        engine::GameObject& holder = engine::GameObject::Create("PowerupPreviewHolder");
        powerUpPreviewVisual = engine::Ref<PowerUpPreviewVisual>(holder.AddComponent<PowerUpPreviewVisual>());
    }
    // Filled in just when empty, so a preview that brings its own settings keeps them.
    if (!powerUpPreviewVisual->gameplaySetting) powerUpPreviewVisual->gameplaySetting = gameplaySetting;
    return powerUpPreviewVisual.Get();
}

// Replaces whatever was armed before without raising the cancel event, so at most one power-up is
// armed at a time.
void GameServiceManager::Arm(HelperType helperType, void (Vantor::Gameboard::*effect)(Vantor::GridNode&)) {
    // A released power-up stays the one applied: a tap on another button meanwhile changes nothing.
    if (m_triggerInProgress) return;
    m_selectedPowerUp = helperType;
    // The lambda captures its own Ref to the board and tests it when it is called, since the
    // release may come long after arming.
    engine::Ref<Vantor::Gameboard> board = gameboard;
    helperAction = [board, effect](Vantor::GridNode& node) {
        if (board) (board.Get()->*effect)(node);
    };
}

void GameServiceManager::BombEffect() { Arm(HelperType::BOMB, &Vantor::Gameboard::BombEffect); }
void GameServiceManager::PickerEffect() { Arm(HelperType::PICKER, &Vantor::Gameboard::PickerEffect); }
void GameServiceManager::StarEffect() { Arm(HelperType::STAR, &Vantor::Gameboard::StarEffect); }
void GameServiceManager::LineEffect() { Arm(HelperType::LINE, &Vantor::Gameboard::LineEffect); }
void GameServiceManager::HammerEffect() { Arm(HelperType::HAMMER, &Vantor::Gameboard::HammerEffect); }
void GameServiceManager::HorizontalEffect() {
    Arm(HelperType::HORIZONTAL, &Vantor::Gameboard::HorizontalEffect);
}
void GameServiceManager::DiagonalLeftEffect() {
    Arm(HelperType::DIAGONAL_LEFT, &Vantor::Gameboard::DiagonalEffectLeft);
}
void GameServiceManager::DiagonalRightEffect() {
    Arm(HelperType::DIAGONAL_RIGHT, &Vantor::Gameboard::DiagonalEffectRight);
}
void GameServiceManager::CrossEffect() { Arm(HelperType::CROSS, &Vantor::Gameboard::CrossEffect); }

void GameServiceManager::ArmPowerUp(HelperType helperType) {
    switch (helperType) {
    case HelperType::BOMB: BombEffect(); break;
    case HelperType::PICKER: PickerEffect(); break;
    case HelperType::STAR: StarEffect(); break;
    case HelperType::LINE: LineEffect(); break;
    case HelperType::HAMMER: HammerEffect(); break;
    case HelperType::HORIZONTAL: HorizontalEffect(); break;
    case HelperType::DIAGONAL_LEFT: DiagonalLeftEffect(); break;
    case HelperType::DIAGONAL_RIGHT: DiagonalRightEffect(); break;
    case HelperType::CROSS: CrossEffect(); break;
    // These two have no effect to arm, and a power-up armed earlier stays armed.
    case HelperType::SUPERBOMB:
    case HelperType::NONE: break;
    }
}

// A non-empty helperAction is what counts as armed. The method does not look at
// m_triggerInProgress itself, so callers outside the sequence have to test it first.
void GameServiceManager::Disarm() {
    if (!helperAction) return;
    m_selectedPowerUp = HelperType::NONE;
    helperAction = nullptr;
}

void GameServiceManager::HelperConsumed() {
    // Raised before Disarm, so listeners can still read which power-up was used. Anything a
    // listener arms during the event is cleared again by the next line.
    if (onHelperConsumeEvent.HasListeners()) onHelperConsumeEvent.Invoke();
    Disarm();
}

// Unlike the two methods below, this one tells listeners, and just when something was really
// armed. They are told after Disarm, so they see no selected power-up.
void GameServiceManager::CancelHelperEffect() {
    if (m_triggerInProgress || !helperAction) return;
    Disarm();
    onHelperCancelEvent.Invoke();
}

void GameServiceManager::ButtonClickCancelHelperEffect() {
    if (!m_triggerInProgress) Disarm();
}

void GameServiceManager::RemoveHelperEffect() {
    if (!m_triggerInProgress) Disarm();
}

void GameServiceManager::HelperActionTrigger(Vantor::GridNode& gridNode) {
    // A second release while the first is still in the air must not pay or apply again.
    if (m_triggerInProgress) return;
    TriggerSequence(engine::Ref<Vantor::GridNode>(&gridNode)).Forget();
}

// Takes a Ref rather than a plain reference because the cell is used again after several frames of
// waiting and must be tested anew.
engine::Task<> GameServiceManager::TriggerSequence(engine::Ref<Vantor::GridNode> gridNode) {
    engine::Log::Info("[GameServiceManager] HelperActionTrigger");
    m_triggerInProgress = true;
    // Reset before the start event and read soon after it. A listener that refuses payment has to
    // do so before Invoke returns; a later refusal has no effect on this release.
    m_paymentRefused = false;
    // What was released is what lands, whatever is tapped meanwhile.
    const HelperType kind = m_selectedPowerUp;
    // Copied so that the callback stays callable even if helperAction is replaced during the
    // flight.
    const std::function<void(Vantor::GridNode&)> effect = helperAction;
    onHelperStartEvent.Invoke();
    PowerUpPreviewVisual* preview = PreviewVisual();
    if (m_paymentRefused) {
        // Nothing is applied and the power-up stays with its button, as after a release off the board.
        if (preview && preview->IsActive() && !preview->IsPlayingAnimation()) {
            engine::Task<> hide = preview->DeActivatePowerUpPreview(kind);
            hide.Forget();
        }
        // Lowered before the cancel event, so that a listener may arm another power-up straight
        // away.
        m_triggerInProgress = false;
        Disarm();
        onHelperCancelEvent.Invoke();
        co_return;
    }
    if (preview) {
        // The previous power-up's model may still be waiting to hide; ours follows once it has.
        while (preview->IsActive() && preview->IsHidePending()) co_await engine::NextFrame();
        // A preview that is already showing is kept; otherwise the model is activated now so that
        // there is something to fly.
        if (!preview->IsActive() && kind != HelperType::NONE && effect) preview->ActivatePowerUpPreview(kind);
        preview->GetTransform().SetPosition(powerUpSpawnPosition);
        // The default target is the starting point, so without a cell the model jumps in place.
        glm::vec3 target = powerUpSpawnPosition;
        if (gridNode) {
            if (TileBase* top = gridNode->GetTopTile())
                target = top->GetTransform().Position();
            else
                target = gridNode->GetTransform().Position();
        }
        engine::Task<> jump = preview->JumpToLocation(target);
        // The sequence waits for the landing, so the effect does not touch the board while the
        // model is in the air.
        co_await jump;
    }
    engine::Log::Info("[GameServiceManager] End Animation");
    // From here on IsBoardBusy depends on the board's own state.
    m_triggerInProgress = false;
    // The copied effect runs just if a power-up is still armed and the cell still exists after the
    // wait.
    if (effect && helperAction && gridNode) effect(*gridNode);
    HelperConsumed();
}

} // namespace Zanto::Vantor
