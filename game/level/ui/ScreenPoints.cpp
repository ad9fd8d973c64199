/*
 * Converts positions between canvas, window and board world through the element's canvas or the
 * main camera. When that canvas or camera is missing, the input coordinates pass through instead
 * of the call failing.
 */
#include "game/level/ui/ScreenPoints.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/TileBase.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/level/manager/GameServiceManager.h"

namespace Zanto::Vantor {

glm::vec3 ScreenPoints::OfUi(const engine::Transform& element) {
    return OfUi(element, element.Position());
}

glm::vec3 ScreenPoints::OfUi(const engine::Transform& onCanvas, const glm::vec3& world) {
    // Searches up from the element, so it may sit at any depth below its canvas.
    const engine::Canvas* canvas = onCanvas.GetGameObject().GetComponentInParent<engine::Canvas>();
    const glm::vec2 screen = canvas ? canvas->WorldToScreen(world) : glm::vec2(world);
    return {screen, 0.0f};
}

glm::vec3 ScreenPoints::OfWorld(const glm::vec3& world) {
    const engine::Camera* camera = engine::Camera::Main();
    glm::vec3 point = camera ? camera->WorldToScreenPoint(world) : world;
    // Drops the camera's depth value, so the result lies in the same flat plane as OfUi's.
    point.z = 0.0f;
    return point;
}

glm::vec3 ScreenPoints::CellTop(const GridNode& cell) {
    glm::vec3 world = cell.GetTransform().Position();
    if (const TileBase* top = cell.GetTopTile()) {
        const GameServiceManager* root = GameServiceManager::Instance.Get();
        // With the fallback step of 0.3, the point is raised 0.3 * 0.9 = 0.27 above the top tile's
        // position.
        const float step = root && root->gameplaySetting ? root->gameplaySetting->pieceStackHeight : 0.3f;
        // The top face stands a stack step, less the thin seam, above the tile's foot.
        world = top->GetTransform().Position() + glm::vec3(0.0f, step * 0.9f, 0.0f);
    }
    return world;
}

glm::vec3 ScreenPoints::AtBoardDepth(const glm::vec3& screen) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return screen;
    const engine::Transform& view = camera->GetTransform();
    const Gameboard* board = Gameboard::Instance.Get();
    const glm::vec3 centre = board ? board->GetTransform().Position() : glm::vec3(0.0f);
    // Depth is measured along the view direction, not as straight-line distance. An offset of (3,
    // 0, 4) with forward (0, 0, 1) gives 4, not 5.
    const float depth = glm::dot(centre - view.Position(), view.Forward());
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

} // namespace Zanto::Vantor
