/*
 * Keeps the scene builders in registration order and passes scene requests on to the World, which
 * does the loading. A build index is a position in the registry, and it stays valid because
 * entries are replaced in place and not removed. AsyncOperation holds callbacks until Complete is
 * called, then runs each once.
 */
#include "engine/scene/Scene.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {
struct Entry {
    std::string name;
    SceneBuilder builder;
};
std::vector<Entry>& Registry() {
    // A local static is created on first use, so registrations made by static initialisers in
    // other source files find it ready whatever order they run in.
    static std::vector<Entry> entries;
    return entries;
}
} // namespace

int Scenes::Register(std::string name, SceneBuilder builder) {
    auto& r = Registry();
    for (size_t i = 0; i < r.size(); ++i)
        if (r[i].name == name) {
            // A known name keeps its index and only the builder changes: registering Home, Game
            // and Home again returns 0, 1 and 0.
            r[i].builder = std::move(builder);
            return static_cast<int>(i);
        }
    r.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(r.size()) - 1;
}

bool Scenes::Exists(std::string_view name) { return BuildIndexOf(name) >= 0; }

int Scenes::BuildIndexOf(std::string_view name) {
    auto& r = Registry();
    for (size_t i = 0; i < r.size(); ++i)
        if (r[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string* Scenes::NameAt(int buildIndex) {
    auto& r = Registry();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(r.size())) return nullptr;
    // Points into the registry, so use it before another new name is registered, as growth may
    // move the entries.
    return &r[static_cast<size_t>(buildIndex)].name;
}

// The pointer follows the same rule as NameAt's, and replacing the builder under this name changes
// what it points to.
const SceneBuilder* Scenes::BuilderFor(std::string_view name) {
    for (auto& e : Registry())
        if (e.name == name) return &e.builder;
    return nullptr;
}

int Scenes::Count() { return static_cast<int>(Registry().size()); }

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    // On a finished operation the callback runs at once, inside this call.
    if (m_done)
        callback();
    else
        m_callbacks.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (m_done) return;
    m_done = true;
    // With m_done already set and the list moved out, a callback that calls OnCompleted on this
    // operation is run straight away and cannot alter the list being walked.
    auto cbs = std::move(m_callbacks);
    for (auto& cb : cbs) World::Guarded("a scene operation callback", nullptr, cb);
}

void SceneManager::LoadSingle(std::string_view name) { World::Get().RequestLoadSingle(std::string(name)); }

void SceneManager::LoadSingle(int buildIndex) {
    // The index is turned into a name here, so both overloads make the same request. An unknown
    // index is logged and requests nothing.
    if (const std::string* name = Scenes::NameAt(buildIndex))
        World::Get().RequestLoadSingle(*name);
    else
        Log::Error(fmt::format("Scene with build index {} couldn't be loaded because it has not been registered.",
                               buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAdditive(std::string_view name) {
    return World::Get().RequestLoadAdditive(std::string(name));
}

std::shared_ptr<AsyncOperation> SceneManager::Unload(std::string_view name) {
    return World::Get().RequestUnload(std::string(name));
}

Scene* SceneManager::GetActiveScene() { return World::Get().ActiveScene(); }
bool SceneManager::SetActiveScene(Scene* scene) { return World::Get().SetActiveScene(scene); }
Scene* SceneManager::GetSceneByName(std::string_view name) { return World::Get().SceneByName(name); }
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) { return World::Get().SceneByBuildIndex(buildIndex); }
int SceneManager::SceneCount() { return static_cast<int>(World::Get().LoadedScenes().size()); }
// Counts through the loaded scenes, not the build indices: if the only open scene has build index
// 3, it is found at 0. The World's list keeps ownership of the scene.
Scene* SceneManager::GetSceneAt(int index) {
    auto& s = World::Get().LoadedScenes();
    if (index < 0 || index >= static_cast<int>(s.size())) return nullptr;
    return s[static_cast<size_t>(index)].get();
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    return World::Get().AddSceneLoadedListener(std::move(listener));
}
void SceneManager::RemoveSceneLoadedListener(int id) { World::Get().RemoveSceneLoadedListener(id); }

} // namespace engine
