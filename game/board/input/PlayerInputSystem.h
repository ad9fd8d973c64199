#pragma once
// Turns the primary pointer (touch or the left mouse button) into board actions. Two modes, chosen by
// whether a power-up is armed:
// - swap: press a stack and drag at least swipeThreshold pixels toward one of its six neighbours; the swap
//   starts during the drag, the moment the pointer has moved far enough;
// - power-up: press a stack to aim at it (the cells it would hit light up), drag over other stacks to move
//   the aim, release to fire; a release over the world-space interface keeps the power-up armed, a release
//   with nothing aimed disarms it.
// It ignores the pointer until the board is built, while input is locked and while the board is busy.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/framework/events/Event.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class Canvas;
}

namespace Zanto::Vantor {

class Gameboard;
class GridNode;

class PlayerInputSystem : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> worldSpaceCanvas;
    // Minimum drag, in screen pixels.
    float swipeThreshold = 50.0f;
    // Raised with the target cell just before a swap starts.
    Event<glm::ivec3> OnSwipeActionEvent;

    void InitializeInput(Gameboard& gameboard);
    void IsLocked(bool isLocked) { m_inputLocked = isLocked; }
    bool InputLocked() const { return m_inputLocked; }
    void SetInputLocked(bool locked) { m_inputLocked = locked; }

    void Update() override;

    // The neighbour offset the drag from the press to `end` points at, for a cell in row z; (0, -1, 0)
    // while the drag is shorter than swipeThreshold.
    glm::ivec3 GetNodeCoordinates(glm::vec2 end, int z) const;
    const std::vector<engine::Ref<GridNode>>& SelectedNodes() const { return *m_selectedNodes; }
    GridNode* PowerupSelectedNode() const { return m_powerupSelectedNode.Get(); }

private:
    static constexpr glm::ivec3 kNoDirection{0, -1, 0};

    bool PowerUpMode() const;
    bool PowerUpTriggerRunning() const;
    // Moves the aim (and its highlight) to `node`, or drops it with none.
    void AimPowerUp(GridNode* node);
    void ReleasePowerUp();
    void DragStep();
    void DetectSwipe(glm::vec2 endPosition);
    void DetectPowerUp();
    void HandleRelease();
    bool IsRayHittingUI() const;
    void DeselectAll();
    bool IsSelected(const GridNode& node) const;

    bool m_inputStarted = false;
    glm::vec2 startTouchPosition{0.0f};
    // Shared with the board, which empties it during the move.
    std::shared_ptr<std::vector<engine::Ref<GridNode>>> m_selectedNodes =
        std::make_shared<std::vector<engine::Ref<GridNode>>>();
    bool m_inputLocked = false;
    bool m_isInitialized = false;
    bool hasBomb = false;
    engine::Ref<Gameboard> m_gameboard;
    engine::Ref<GridNode> m_powerupSelectedNode;
    // The current gesture was pressed while a power-up was armed.
    bool m_powerUpGesture = false;
};

} // namespace Zanto::Vantor
