#pragma once
// An editor tool that lays out spawn points, with values that override every point's own. The layout is
// made in an editor; the running game keeps the data.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/mechanics/demo/ObjectsSpawnPoint.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Zanto {

class LayoutsCreator : public engine::Behaviour {
public:
    std::string spawnPointTemplate;
    std::vector<engine::Ref<ObjectsSpawnPoint>> spawnPoints;
    std::string override_objectToBeSpawned;
    glm::vec3 override_spacing{0.0f};
    float override_zRotation = 0.0f;
    bool override_sequentialRotation = false;
    int override_amount = 0;
};

} // namespace Zanto
