/*
 * Turns an empty name into a warning and a null result, and otherwise returns the engine's copy,
 * which may itself be null.
 */
#include "game/framework/helpers/Instantiator.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <glm/gtc/quaternion.hpp>

namespace Zanto {

engine::GameObject* Instantiator::Create(std::string_view templateName, const glm::vec3& position,
                                         bool destroy, float timeToDestroy) {
    if (templateName.empty()) {
        engine::Log::Warning("[INSTANTIATOR] The template to create is missing. Nothing was created.");
        return nullptr;
    }
    engine::GameObject* copy =
        engine::Instantiate(templateName, nullptr, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!copy) return nullptr;
    // The pointer is still returned, so a caller that keeps it must drop it before the delay runs
    // out.
    if (destroy) engine::Destroy(*copy, timeToDestroy);
    return copy;
}

} // namespace Zanto
