#pragma once
// Creates a copy of an object template for a feedback effect, optionally destroying it again after a few
// seconds.

#include "engine/core/GameObject.h"

#include <glm/glm.hpp>
#include <string_view>

namespace Zanto {

class Instantiator {
public:
    Instantiator() = delete;

    // The copy of template `templateName` at `position`, no rotation, no parent; destroyed
    // `timeToDestroy` seconds of scaled time later when `destroy` is set. An empty name gives a warning
    // tagged [INSTANTIATOR] (every build) and none; an unknown one, the engine's error and none.
    static engine::GameObject* Create(std::string_view templateName, const glm::vec3& position, bool destroy,
                                      float timeToDestroy);
};

} // namespace Zanto
