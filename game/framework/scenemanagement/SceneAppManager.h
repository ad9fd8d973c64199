#pragma once
// Loads the scenes named by SceneData assets, remembers the current and the previous one, and tells
// listeners when a new scene was asked for.

#include "engine/async/Task.h"
#include "game/framework/events/Event.h"
#include "game/framework/scenemanagement/SceneData.h"
#include "game/framework/singletons/PersistentSingleton.h"

#include <memory>

namespace Zanto {

class SceneAppManager : public PersistentSingleton<SceneAppManager> {
public:
    using SceneRef = std::shared_ptr<const SceneData>;

    // The scene most recently asked for, and the one that was current before it.
    SceneRef CurrentScene;
    SceneRef LastScene;

    // Raised with the requested scene: at once by LoadSingle (before the new scene wakes), when the load
    // has finished by LoadAdditive.
    Event<const SceneRef&> OnNewSceneLoaded;

    // Replaces every open scene at the start of the next frame.
    void LoadSingle(const SceneRef& sceneData);
    // Fire and forget: loads the scene beside the open ones, makes it active and unloads the scene it
    // replaces. Asking again for the scene that is (or is about to become) current loads nothing and
    // only reports it again.
    void LoadAdditive(const SceneRef& sceneData);

private:
    engine::Task<> LoadAdditiveAsync(SceneRef sceneData, SceneRef replaces);
    bool Known(const SceneRef& sceneData, const char* operation) const;

    // The target of the latest request: the scene the next request replaces, even while this one loads.
    SceneRef m_latestRequest;
};

} // namespace Zanto
