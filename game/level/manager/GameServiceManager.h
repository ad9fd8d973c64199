#pragma once
// The level scene's service root. Before its first frame it builds the level in a fixed order: the level's
// colours and goals, the tile pool, the board, the touch input, then the goals. Afterwards every gameplay
// part reaches the tuning asset, the board and the goals through its one instance.

#include "engine/core/Object.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/leveldata/LevelDataSO.h"
#include "engine/async/Task.h"
#include "game/framework/events/Event.h"
#include "game/framework/singletons/SceneSingleton.h"

#include <functional>
#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace Zanto {
class UiRoot;
}

namespace Zanto::Vantor {

class CameraSettings;
class Gameboard;
class GoalManager;
class GridNode;
class PowerUpPreviewVisual;
class PieceFactory;
class PlayerInputSystem;

class GameServiceManager : public SceneSingleton<GameServiceManager> {
public:
    // Set in the scene.
    std::shared_ptr<const GameplaySettingSO> gameplaySetting;
    engine::Ref<Vantor::Gameboard> gameboard;
    engine::Ref<GoalManager> goalManager;
    engine::Ref<Vantor::PlayerInputSystem> playerInputSystem;
    engine::Ref<CameraSettings> cameraSettings;

    void Start() override;

    const GameplaySettingSO& GameplaySetting() const { return *gameplaySetting; }
    engine::Ref<Vantor::Gameboard> Gameboard() const { return gameboard; }
    // The level being played, once set up; none before or when the current level is not a board level.
    const std::shared_ptr<const LevelDataSO>& LevelData() const { return m_levelData; }
    engine::Ref<Vantor::PieceFactory> PieceFactory() const { return m_pieceFactory; }

    engine::Ref<Vantor::PlayerInputSystem> PlayerInputSystem() const { return playerInputSystem; }
    bool IsBoardBusy() const;
    // One lock of the touch input: false takes one, true gives one back. Tutorial, settings and pause
    // windows may be open over each other, so the input stays off while any of them holds a lock.
    void TogglePlayerInput(bool enabled);
    int InputLocks() const { return m_inputLocks; }
    void CreatePieceFactory(const std::vector<TileTypeRef>& selectedTileTypes);

private:
    void CheckForOnboardings();

    std::shared_ptr<const LevelDataSO> m_levelData;
    engine::Ref<Vantor::PieceFactory> m_pieceFactory;
    engine::Ref<UiRoot> m_uiRoot;
    // ---- Power-ups. A power-up is armed exactly while helperAction is set. A release on a cell starts a
    // trigger: onHelperStartEvent (the bar pays here), the preview's jump and action, then the board effect
    // and onHelperConsumeEvent. From the release to the consume the trigger is in progress: the board
    // counts as busy to input, bar and cards, and arming and cancelling do nothing, so nothing is paid
    // twice and nothing is disarmed after payment.
public:
    std::function<void(Vantor::GridNode&)> helperAction;
    // World position of the selected button: the preview jump starts there.
    glm::vec3 powerUpSpawnPosition{0.0f};
    engine::Ref<PowerUpPreviewVisual> powerUpPreviewVisual;
    Event<> onHelperStartEvent;
    Event<> onHelperConsumeEvent;
    Event<> onHelperCancelEvent;
    // The energy bar's cost highlight: raised with the selected power-up's cost, and when the selection
    // ends. The energy bar subscribes to these instead of reaching for the bar or the cards.
    Event<int> onPowerUpCostHighlightOn;
    Event<> onPowerUpCostHighlightOff;

    HelperType SelectedPowerUp() const { return m_selectedPowerUp; }
    bool IsPowerUpArmed() const { return static_cast<bool>(helperAction); }
    bool IsPowerUpTriggerRunning() const { return m_triggerInProgress; }
    engine::Transform* PowerupPreviewHolder();
    // The preview, made on its own "PowerupPreviewHolder" object the first time when the scene sets none.
    PowerUpPreviewVisual* PreviewVisual();

    void BombEffect();
    void PickerEffect();
    void StarEffect();
    void LineEffect();
    void HammerEffect();
    void HorizontalEffect();
    void DiagonalLeftEffect();
    void DiagonalRightEffect();
    void CrossEffect();
    // Arms `helperType` through its arming operation; SUPERBOMB and NONE arm nothing.
    void ArmPowerUp(HelperType helperType);

    void HelperActionTrigger(Vantor::GridNode& gridNode);
    void HelperConsumed();
    void CancelHelperEffect();
    void ButtonClickCancelHelperEffect();
    void RemoveHelperEffect();
    // Called by whoever pays on onHelperStartEvent when the board refused the payment: the running trigger
    // then applies nothing and ends as a cancel.
    void PowerUpPaymentRefused() { m_paymentRefused = true; }

private:
    HelperType m_selectedPowerUp = HelperType::BOMB;
    bool m_triggerInProgress = false;
    bool m_paymentRefused = false;
    void Arm(HelperType helperType, void (Vantor::Gameboard::*effect)(Vantor::GridNode&));
    void Disarm();
    engine::Task<> TriggerSequence(engine::Ref<Vantor::GridNode> gridNode);
    // Tutorials, the settings window and the pause window each hold one while open.
    int m_inputLocks = 0;
};


} // namespace Zanto::Vantor
