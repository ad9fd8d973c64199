/*
 * Joins four rays from the aimed cell into one X-shaped target list. GetAllNodes concatenates the
 * results of the two diagonal methods, and each of those fills one list with two AppendRay walks.
 * Nothing is kept between calls.
 */
#include "game/board/selectionpattern/CrossSelectionPattern.h"

#include "game/board/gameplay/GridNode.h"

namespace Zanto::Vantor {
namespace {
// AppendRay takes column and row as a 2D vector, so the cell's z becomes y here.
glm::ivec2 Cell(const GridNode& node) {
    return {node.GridCoordinates().x, node.GridCoordinates().z};
}
} // namespace

BaseSelectionPattern::NodeList CrossSelectionPattern::GetAllNodes(const GridNode& gridNode,
                                                                  const GridNodeArray& gridNodes,
                                                                  glm::ivec2 gridSize) {
    NodeList nodes = LeftDiagonal(gridNode, gridNodes, gridSize);
    NodeList right = RightDiagonal(gridNode, gridNodes, gridSize);
    // No duplicate check is needed: the four rays leave the cell in different directions and never
    // meet.
    nodes.insert(nodes.end(), right.begin(), right.end());
    return nodes;
}

BaseSelectionPattern::NodeList CrossSelectionPattern::LeftDiagonal(const GridNode& gridNode,
                                                                   const GridNodeArray& gridNodes,
                                                                   glm::ivec2 gridSize) const {
    NodeList nodes;
    // AppendRay steps before it tests a cell, which is what leaves the aimed cell out.
    AppendRay(Cell(gridNode), kUpLeft, gridNodes, gridSize, nodes);
    AppendRay(Cell(gridNode), kDownRight, gridNodes, gridSize, nodes);
    return nodes;
}

BaseSelectionPattern::NodeList CrossSelectionPattern::RightDiagonal(const GridNode& gridNode,
                                                                    const GridNodeArray& gridNodes,
                                                                    glm::ivec2 gridSize) const {
    NodeList nodes;
    AppendRay(Cell(gridNode), kUpRight, gridNodes, gridSize, nodes);
    AppendRay(Cell(gridNode), kDownLeft, gridNodes, gridSize, nodes);
    return nodes;
}

} // namespace Zanto::Vantor
