#pragma once
// An editor tool's spawn point: a row of copies of one template with a spacing and a turn. The editor
// creates the copies; the running game keeps the data.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Zanto {

class ObjectsSpawnPoint : public engine::Behaviour {
public:
    std::string objectToBeSpawned;
    glm::vec3 spacing{0.0f};
    float zRotation = 0.0f;
    bool sequentialRotation = false;
    int amount = 0;
    std::vector<engine::Ref<engine::GameObject>> objectsCreated;
};

} // namespace Zanto
