/*
 * Keeps a process-wide table of builder functions by name and turns a name into a live object
 * tree. Instantiate looks the builder up, opens a build scope, creates and places the root, then
 * lets the builder fill it in.
 */
#include "engine/core/Templates.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, TemplateBuilder, std::less<>>& Registry() {
    // Built on first use, so a registration made by a static initializer in another file finds a
    // ready map.
    static std::map<std::string, TemplateBuilder, std::less<>> registry;
    return registry;
}
} // namespace

void Templates::Register(std::string name, TemplateBuilder builder) {
    Registry()[std::move(name)] = std::move(builder);
}

bool Templates::Exists(std::string_view name) {
    return Registry().find(name) != Registry().end();
}

const TemplateBuilder* Templates::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

GameObject* Instantiate(std::string_view name, Transform* parent, const std::optional<glm::vec3>& position,
                        const std::optional<glm::quat>& rotation, bool cloneSuffix) {
    const TemplateBuilder* builder = Templates::Find(name);
    if (!builder) {
        Log::Error("No object template named '" + std::string(name) + "' is registered.");
        return nullptr;
    }
    World& world = World::Get();
    BuildScope scope;
    GameObject& root =
        world.CreateObject(cloneSuffix ? std::string(name) + " (Clone)" : std::string(name), parent);
    // A new object's local values are identity: left alone, the root sits on the parent's origin.
    if (position) root.GetTransform().SetPosition(*position);
    if (rotation) root.GetTransform().SetRotation(*rotation);
    Ref<GameObject> keep(root);
    // If the builder throws, Guarded logs it and the root is still returned with whatever was
    // built up to then.
    World::Guarded("a template builder", &root, [&] { (*builder)(root); });
    return &root; // still valid memory this frame even if the builder destroyed it
}

} // namespace engine
