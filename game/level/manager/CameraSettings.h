#pragma once
// Frames the board for the window it is played in. The in-level interface takes a band at the top (level
// number, goals, pause) and one at the bottom (energy and power-up bars); the camera is moved and sized
// so that every cell of the board, with room for a full start stack on top, lies in the free area
// between the two bands, whatever the window's size and aspect. The interface itself is scaled so that
// its whole reference layout fits the window: by the width on screens taller than the layout, by the
// height on wider ones, so a landscape window does not blow the bars up over the board.
//
// It fits once when the level is set up and again whenever the window changes size.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class RectTransform;
class Transform;
} // namespace engine

namespace Zanto::Vantor {

class LevelDataSO;

class CameraSettings : public engine::Behaviour {
public:
    glm::vec3 startOffset{0.0f};
    engine::Ref<engine::Camera> mainCam;
    // The canvases of the level's interface, scaled to fit the window.
    std::vector<engine::Ref<engine::Canvas>> canvases;
    // The bars above and below the board; inactive ones are left out.
    std::vector<engine::Ref<engine::RectTransform>> topBars;
    std::vector<engine::Ref<engine::RectTransform>> bottomBars;
    // The gap kept between the board and the bars and window edges, as a share of the window's shorter side.
    float margin = 0.02f;

    void InitializeCameraSettings(const std::shared_ptr<const LevelDataSO>& levelData, engine::Transform& board);
    void LateUpdate() override;

    // The free area in window pixels: bottom left and top right.
    std::pair<glm::vec2, glm::vec2> FreeArea() const;
    // Lays the canvases out for the window and frames the board in the free area.
    void Fit();

private:
    void FitCanvases() const;
    // The corners of every cell's plate, and the same corners lifted by the stack headroom.
    std::vector<glm::vec3> BoardPoints() const;

    engine::Ref<engine::Transform> m_board;
    float m_stackHeadroom = 0.0f;
    glm::ivec2 m_fittedScreen{0};
};

} // namespace Zanto::Vantor
