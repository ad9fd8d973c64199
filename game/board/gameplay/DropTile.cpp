/*
 * Carries one stack to its landing cell in two steps: AddNode changes the cells at once and stores
 * the tiles and the path, then ProcessVisualDrop runs one path tween for each stored tile. AddNode
 * has to come first, because the fall reads only what it stored. Tiles that no longer exist are
 * skipped in both steps.
 */
#include "game/board/gameplay/DropTile.h"

#include "engine/core/Transform.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/TileBase.h"

namespace Zanto::Vantor {
namespace {

constexpr int kPathResolution = 10;

engine::Tween Fall(engine::Transform& tile, const std::vector<glm::vec3>& path, float dropTime,
                   engine::Ease dropEase, engine::PathType pathType) {
    // The tile already stands at its landing height; only its position across the board follows the path.
    engine::Tween tween =
        engine::Tween::Path(tile, path, dropTime, pathType, engine::AxisConstraint::Y, kPathResolution);
    tween.SetEase(dropEase);
    return tween;
}

} // namespace

void DropTile::AddNode(GridNode& startNode, GridNode& endNode, std::vector<glm::vec3> path) {
    m_startNode = engine::Ref<GridNode>(startNode);
    m_endNode = engine::Ref<GridNode>(endNode);
    m_path = std::move(path);
    // Kept as the drop's own list, so the loop goes over the same tiles whatever AddTile changes
    // in the cells.
    pieces = startNode.GetAllPieces();
    for (const auto& ref : pieces) {
        TileBase* tile = ref.Get();
        if (!tile) continue;
        const glm::vec3 offset = endNode.AddTile(*tile);
        engine::Transform& transform = tile->GetTransform();
        glm::vec3 local = transform.LocalPosition();
        // Only the height comes from the landing cell; local x and z stay as they are, since the
        // tween moves the tile across the board.
        local.y = offset.y;
        transform.SetLocalPosition(local);
    }
}

void DropTile::ProcessVisualDrop(float dropTime, engine::Ease dropEase, engine::PathType pathType) const {
    for (const auto& ref : pieces)
        if (TileBase* tile = ref.Get()) Fall(tile->GetTransform(), m_path, dropTime, dropEase, pathType);
}

void DropTile::ProcessDrop(float dropTime, engine::Ease dropEase, engine::PathType pathType,
                           std::function<void()> onCompleteCallback) const {
    TileBase* tile = m_piece.Get();
    if (!tile) return;
    engine::Tween tween = Fall(tile->GetTransform(), m_path, dropTime, dropEase, pathType);
    if (onCompleteCallback) tween.OnComplete(std::move(onCompleteCallback));
}

} // namespace Zanto::Vantor
