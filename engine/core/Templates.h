#pragma once
// Object templates: builder functions registered by name (what a prefab would be in an editor).
// Instantiate builds a fresh copy; everything it creates wakes together, sorted by execution order,
// before Instantiate returns.

#include "engine/core/GameObject.h"

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>

namespace engine {

using TemplateBuilder = std::function<void(GameObject& root)>;

class Templates {
public:
    static void Register(std::string name, TemplateBuilder builder);
    static bool Exists(std::string_view name);
    static const TemplateBuilder* Find(std::string_view name);
};

struct TemplateRegistration {
    TemplateRegistration(const char* name, TemplateBuilder builder) {
        Templates::Register(name, std::move(builder));
    }
};

// Builds the template `name` at a world position under `parent` (nullptr: a root of the active scene).
// The copy keeps the template's name; `cloneSuffix` appends " (Clone)" for the few places that want it.
// An unknown name logs an error and returns nullptr.
GameObject* Instantiate(std::string_view name, Transform* parent = nullptr, const glm::vec3& position = {},
                        const glm::quat& rotation = glm::quat(1, 0, 0, 0), bool cloneSuffix = false);

} // namespace engine
