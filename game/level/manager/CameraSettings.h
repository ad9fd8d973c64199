#pragma once
// Camera placement for a level. The board sets the camera's size itself; this keeps the scene's camera and
// a start offset for levels that want to frame the board differently.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace Zanto::Vantor {

class LevelDataSO;

class CameraSettings : public engine::Behaviour {
public:
    glm::vec3 startOffset{0.0f};
    engine::Ref<engine::Camera> mainCam;

    // Nothing to do yet: the board frames itself through the level's camera size.
    void InitializeCameraSettings(const std::shared_ptr<const LevelDataSO>& levelData,
                                  engine::Transform& board);
};

} // namespace Zanto::Vantor
