#pragma once
// Object templates: builder functions registered by name (what a prefab would be in an editor).
// Instantiate builds a fresh copy; everything it creates wakes together, sorted by execution order,
// before Instantiate returns.

#include "engine/core/GameObject.h"

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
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

// Builds the template `name` under `parent` (nullptr: a root of the active scene). The root starts at
// identity local values, on the parent's origin; a given `position` or `rotation` then places it in world
// space. The builder runs last, so the placement it gives its own root (the template's own transform)
// stands. With neither given, the copy ends up at the template's transform as local values under the
// parent (world = parent * template), so pooled objects and effects appear where their parent is.
// The copy keeps the template's name; `cloneSuffix` appends " (Clone)" for the few places that want it.
// An unknown name logs an error and returns nullptr.
GameObject* Instantiate(std::string_view name, Transform* parent = nullptr,
                        const std::optional<glm::vec3>& position = std::nullopt,
                        const std::optional<glm::quat>& rotation = std::nullopt, bool cloneSuffix = false);

} // namespace engine
