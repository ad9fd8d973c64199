#include "game/board/input/PlayerInputSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/TileBase.h"
#include "game/board/utils/GridUtils.h"
#include "game/level/manager/GameServiceManager.h"
#include "game/level/preview/PowerUpPreviewVisual.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <fmt/format.h>
#include <cmath>

namespace Zanto::Vantor {
namespace {

// The cell under the pointer: the nearest hit of a ray from the main camera, on the cell's own collider or
// on one of its tiles.
GridNode* NodeUnderPointer() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), hit)) return nullptr;
    engine::GameObject& object = hit.collider->GetGameObject();
    if (auto* node = object.GetComponent<GridNode>()) return node;
    if (auto* tile = object.GetComponent<TileBase>()) return tile->GridNode();
    return nullptr;
}

// Sector of a drag angle (degrees, 0 = screen right, counter-clockwise) as an index of the neighbour table.
int DirectionIndex(float degrees) {
    if (degrees >= 30.0f && degrees < 90.0f) return 2;   // up-right
    if (degrees >= 90.0f && degrees < 150.0f) return 1;  // up-left
    if (degrees >= 150.0f && degrees < 210.0f) return 0; // left
    if (degrees >= 210.0f && degrees < 270.0f) return 5; // down-left
    if (degrees >= 270.0f && degrees < 330.0f) return 4; // down-right
    return 3;                                            // right
}

} // namespace

void PlayerInputSystem::InitializeInput(Gameboard& gameboard) {
    m_gameboard = engine::Ref<Gameboard>(&gameboard);
    m_selectedNodes = std::make_shared<std::vector<engine::Ref<GridNode>>>();
    m_inputLocked = false;
    hasBomb = false;
    m_isInitialized = true;
}

bool PlayerInputSystem::PowerUpMode() const {
    const GameServiceManager* root = GameServiceManager::Instance.Get();
    return root && root->IsPowerUpArmed();
}

bool PlayerInputSystem::PowerUpTriggerRunning() const {
    const GameServiceManager* root = GameServiceManager::Instance.Get();
    return root && root->IsPowerUpTriggerRunning();
}

void PlayerInputSystem::AimPowerUp(GridNode* node) {
    const HelperType kind = GameServiceManager::Instance->SelectedPowerUp();
    if (GridNode* old = m_powerupSelectedNode.Get()) m_gameboard->PowerUpHighLight(false, kind, *old);
    m_powerupSelectedNode = engine::Ref<GridNode>(node);
    if (node) m_gameboard->PowerUpHighLight(true, kind, *node);
}

void PlayerInputSystem::Update() {
    // A release is always handled, even while the board is busy or input locked: a gesture that began
    // before must not stay open and fire a swap the player never made once the board is free again.
    const bool released = engine::Input::GetMouseButtonUp(0);
    if (!m_isInitialized || !m_gameboard) return;
    // A released power-up still in the air counts as a move under way.
    const bool blocked = m_inputLocked || m_gameboard->IsBusy() || PowerUpTriggerRunning();

    if (!blocked) {
        if (engine::Input::GetMouseButtonDown(0)) {
            // A press on a control of the interface (a button over the board, an open window) is the
            // control's alone: the stack drawn beneath it is not picked up.
            GridNode* node =
                engine::EventSystem::IsPointerOverUI(engine::Input::MousePosition()) ? nullptr : NodeUnderPointer();
            m_powerUpGesture = PowerUpMode();
            if (PowerUpMode() && node &&
                m_gameboard->CanAimPowerUp(GameServiceManager::Instance->SelectedPowerUp(), *node)) {
                // An earlier aim left over from a release over the interface is dropped first.
                AimPowerUp(node);
                m_inputStarted = true;
                return;
            }
            if (node && node->IsInteractable()) {
                startTouchPosition = engine::Input::MousePosition();
                if (IsSelected(*node)) {
                    std::erase_if(*m_selectedNodes, [node](const auto& ref) { return ref.Get() == node; });
                    node->OnDeselected();
                } else {
                    node->OnSelected();
                    m_selectedNodes->push_back(engine::Ref<GridNode>(node));
                }
            }
            m_inputStarted = true;
            DragStep();
        } else if (m_inputStarted && (engine::Input::GetMouseButton(0) || released) &&
                   m_powerUpGesture == PowerUpMode()) {
            // The release frame too: a flick's last move often arrives with its release, and that move
            // decides the swap or where the power-up lands. Never after the release, where a drag step
            // could start a swap by itself; and not for a tap on a power-up button, which arms it with
            // this very release while the gesture was a swap gesture.
            DragStep();
        }
    }
    if (released) {
        // Only a gesture that began armed fires or cancels: the tap on a power-up button that armed it
        // ends with this very release.
        if (!blocked && PowerUpMode() && m_powerUpGesture) ReleasePowerUp();
        m_powerUpGesture = false;
        HandleRelease();
    }
}

void PlayerInputSystem::DragStep() {
    if (PowerUpMode()) {
        DetectPowerUp();
        return;
    }
    if (!m_selectedNodes->empty()) DetectSwipe(engine::Input::MousePosition());
}

void PlayerInputSystem::HandleRelease() {
    m_selectedNodes->clear();
    m_inputStarted = false;
}

glm::ivec3 PlayerInputSystem::GetNodeCoordinates(glm::vec2 end, int z) const {
    const glm::vec2 d = end - startTouchPosition;
    if (glm::length(d) < swipeThreshold) return kNoDirection;
    float angle = std::atan2(d.y, d.x) * 57.29578f;
    if (angle < 0.0f) angle += 360.0f;
    return GridUtils::GetNeighbours(z)[static_cast<size_t>(DirectionIndex(angle))];
}

void PlayerInputSystem::DetectSwipe(glm::vec2 endPosition) {
    GridNode* first = m_selectedNodes->front().Get();
    if (!first) {
        m_selectedNodes->clear();
        m_inputStarted = false;
        return;
    }
    const glm::ivec3 direction = GetNodeCoordinates(endPosition, first->GridCoordinates().z);
    if (direction == kNoDirection) {
        // Held without a direction yet: the stack shows no selection until the drag resolves.
        DeselectAll();
        return;
    }
    const glm::ivec3 targetCell = first->GridCoordinates() + direction;
    GridNode* target = m_gameboard->GetNode(targetCell.x, targetCell.z);
    if (target) {
        if (target->NodeState() == NodeState::FILLED || target->NodeState() == NodeState::BLOCKED)
            if (TileBase* top = target->GetTopTile()) top->PlayInteractSound();
        if (target->IsInteractable()) {
            if (!IsSelected(*target)) {
                target->OnSelected();
                m_selectedNodes->push_back(engine::Ref<GridNode>(target));
                if (m_selectedNodes->size() > 1) {
                    DeselectAll();
                    OnSwipeActionEvent.Invoke(target->GridCoordinates());
                    m_gameboard->PerformSwapAction(m_selectedNodes, hasBomb);
                    hasBomb = false;
                }
            }
            m_inputStarted = false;
            return;
        }
    }
    DeselectAll();
    m_selectedNodes->clear();
    m_inputStarted = false;
}

void PlayerInputSystem::ReleasePowerUp() {
    const bool overUI = IsRayHittingUI();
    engine::Log::Info(fmt::format("[PlayerInputSystem] Released over the interface: {0}", overUI));
    if (overUI) return;
    GameServiceManager& root = *GameServiceManager::Instance;
    GridNode* node = m_powerupSelectedNode.Get();
    if (!node) {
        root.CancelHelperEffect();
        return;
    }
    if (PowerUpPreviewVisual* preview = root.PreviewVisual())
        preview->ActivatePowerUpPreview(root.SelectedPowerUp());
    m_powerupSelectedNode = nullptr;
    root.HelperActionTrigger(*node);
    node->OnDeselected();
}

void PlayerInputSystem::DetectPowerUp() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), hit)) return;
    engine::GameObject& object = hit.collider->GetGameObject();
    // A stack is hit through its tiles' colliders; the low plate of a cell that holds tiles counts as the
    // stack too. The aim moves only over stacks: an empty cell's surface changes nothing.
    GridNode* node = object.GetComponent<GridNode>();
    if (node && !node->IsPowerUpPlacable()) return;
    if (!node)
        if (TileBase* tile = object.GetComponent<TileBase>()) node = tile->GridNode();
    if (node) {
        if (node != m_powerupSelectedNode.Get() &&
            m_gameboard->CanAimPowerUp(GameServiceManager::Instance->SelectedPowerUp(), *node))
            AimPowerUp(node);
        return;
    }
    if (m_powerupSelectedNode) AimPowerUp(nullptr);
}

bool PlayerInputSystem::IsRayHittingUI() const {
    if (!worldSpaceCanvas) return false;
    std::vector<engine::RaycastResult> results;
    worldSpaceCanvas->Raycast(engine::Input::MousePosition(), results);
    return !results.empty();
}

void PlayerInputSystem::DeselectAll() {
    for (const auto& ref : *m_selectedNodes)
        if (ref) ref->OnDeselected();
}

bool PlayerInputSystem::IsSelected(const GridNode& node) const {
    return std::any_of(m_selectedNodes->begin(), m_selectedNodes->end(),
                       [&node](const auto& ref) { return ref.Get() == &node; });
}

} // namespace Zanto::Vantor
