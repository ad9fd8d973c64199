/*
 * Checks a scene request, then loads the scene in place of the open ones or beside them.
 * LoadSingle does its bookkeeping in one call, while LoadAdditive records the request and leaves
 * the waiting, activation, unload and event to a coroutine. Both set m_latestRequest, which tells
 * the next additive request what to replace.
 */
#include "game/framework/scenemanagement/SceneAppManager.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

#include <utility>

namespace Zanto {

// Both loads call this before they touch a field, so a refused request changes no state and raises
// no event.
bool SceneAppManager::Known(const SceneRef& sceneData, const char* operation) const {
    if (!sceneData) {
        engine::Log::Error(std::string("SceneAppManager.") + operation +
                           " was given no scene; nothing loads.");
        return false;
    }
    if (!engine::Scenes::Exists(sceneData->Name)) {
        engine::Log::Error(std::string("SceneAppManager.") + operation + ": no scene named '" +
                           sceneData->Name + "' is registered; nothing loads.");
        return false;
    }
    return true;
}

void SceneAppManager::LoadSingle(const SceneRef& sceneData) {
    if (!Known(sceneData, "LoadSingle")) return;
    LastScene = CurrentScene;
    engine::SceneManager::LoadSingle(sceneData->Name);
    CurrentScene = sceneData;
    m_latestRequest = sceneData;
    OnNewSceneLoaded.Invoke(sceneData);
}

void SceneAppManager::LoadAdditive(const SceneRef& sceneData) {
    if (!Known(sceneData, "LoadAdditive")) return;
    if (m_latestRequest && m_latestRequest->Name == sceneData->Name) {
        // A second copy of the scene in force would stay loaded for good: report the selection only.
        OnNewSceneLoaded.Invoke(sceneData);
        return;
    }
    LastScene = CurrentScene;
    // With A in force, a request for B stores B and passes A on. A request for C while B still
    // loads then gets B to replace.
    SceneRef replaces = std::exchange(m_latestRequest, sceneData);
    LoadAdditiveAsync(sceneData, std::move(replaces)).Forget();
}

engine::Task<> SceneAppManager::LoadAdditiveAsync(SceneRef sceneData, SceneRef replaces) {
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadAdditive(sceneData->Name);
    while (load && !load->IsDone())
        co_await engine::NextFrame();

    if (engine::Scene* loaded = engine::SceneManager::GetSceneByName(sceneData->Name)) {
        engine::SceneManager::SetActiveScene(loaded);
        // The old scene goes after the new one is found and active, so a scene that did not load
        // leaves it open.
        if (replaces && replaces->Name != sceneData->Name &&
            engine::SceneManager::GetSceneByName(replaces->Name) != nullptr)
            engine::SceneManager::Unload(replaces->Name);
    }
    CurrentScene = sceneData;
    OnNewSceneLoaded.Invoke(sceneData);
}

} // namespace Zanto
