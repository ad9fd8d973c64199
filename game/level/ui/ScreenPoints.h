#pragma once
// Turning places between the interface and the board's world. Interface elements live on canvases whose
// world units are window pixels (or, on a world-space canvas, units seen through a camera); the board lives
// in the world seen through the main camera. A hand over a cell or a preview flying from a button needs the
// one kind of place in the terms of the other, and mixing them up puts things off the screen.

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace Zanto::Vantor {

class GridNode;

class ScreenPoints {
public:
    // Where an interface element stands on the screen, in window pixels (z = 0); the second form takes a
    // world point of the canvas the given element is on.
    static glm::vec3 OfUi(const engine::Transform& element);
    static glm::vec3 OfUi(const engine::Transform& onCanvas, const glm::vec3& world);
    // Where a world point is drawn by the main camera, in window pixels (z = 0).
    static glm::vec3 OfWorld(const glm::vec3& world);
    // Where the player sees a cell and presses it: the middle of its top tile's face, or of its plate when it
    // holds no tile; in the world, and on the screen.
    static glm::vec3 CellTop(const GridNode& cell);
    static glm::vec3 OfCell(const GridNode& cell) { return OfWorld(CellTop(cell)); }
    // The world point under a screen point at the depth of the board's centre, as the main camera sees it.
    static glm::vec3 AtBoardDepth(const glm::vec3& screen);
};

} // namespace Zanto::Vantor
