#pragma once
// One falling stack: where it was, where it lands, the world positions it passes, and its tiles. The move
// between cells is made at once (AddNode); the fall is only the look (ProcessVisualDrop).

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace Zanto::Vantor {

class GridNode;
class TileBase;

class DropTile {
public:
    // Moves the whole stack from startNode into endNode; each tile is set at its final height at once.
    void AddNode(GridNode& startNode, GridNode& endNode, std::vector<glm::vec3> path);
    // Every tile of the stack follows the path, keeping its own height.
    void ProcessVisualDrop(float dropTime, engine::Ease dropEase, engine::PathType pathType) const;
    void ProcessDrop(float dropTime, engine::Ease dropEase, engine::PathType pathType,
                     std::function<void()> onCompleteCallback) const;

    GridNode* EndNode() const { return m_endNode.Get(); }
    TileBase* Piece() const { return m_piece.Get(); }
    const std::vector<glm::vec3>& Path() const { return m_path; }

    std::vector<engine::Ref<TileBase>> pieces;

private:
    engine::Ref<GridNode> m_startNode;
    engine::Ref<GridNode> m_endNode;
    std::vector<glm::vec3> m_path;
    engine::Ref<TileBase> m_piece;
};

} // namespace Zanto::Vantor
