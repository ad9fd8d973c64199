#pragma once
// Scenes: named builder functions registered in Scenes; loading is carried out by the World at the start
// of a frame. Build index = registration order.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

struct Scene {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;
    std::vector<GameObject*> roots;

    bool IsValid() const { return isLoaded; }
};

// Builds a scene's objects. Objects created while it runs belong to the scene.
using SceneBuilder = std::function<void()>;

class Scenes {
public:
    // Registers (or replaces) a scene builder. Returns its build index.
    static int Register(std::string name, SceneBuilder builder);
    static bool Exists(std::string_view name);
    static int BuildIndexOf(std::string_view name); // -1 when unknown
    static const std::string* NameAt(int buildIndex);
    static const SceneBuilder* BuilderFor(std::string_view name);
    static int Count();
};

// Registers a scene at static-initialisation time: VANTOR_SCENE(Home) { ...build... }
struct SceneRegistration {
    SceneRegistration(const char* name, SceneBuilder builder) { Scenes::Register(name, std::move(builder)); }
};
#define VANTOR_SCENE(NAME)                                                                                   \
    static void BuildScene_##NAME();                                                                         \
    static ::engine::SceneRegistration g_sceneRegistration_##NAME(#NAME, &BuildScene_##NAME);                \
    static void BuildScene_##NAME()

// The progress of a background load or unload. Completes on a later frame.
class AsyncOperation {
public:
    bool IsDone() const { return m_done; }
    float Progress() const { return m_done ? 1.0f : 0.0f; }
    void OnCompleted(std::function<void()> callback);

    // Called by the World.
    void Complete();

private:
    bool m_done = false;
    std::vector<std::function<void()>> m_callbacks;
};

class SceneManager {
public:
    // Replaces every open scene (keeping objects marked to survive) at the start of the next frame.
    // Unknown names log an error and change nothing.
    static void LoadSingle(std::string_view name);
    static void LoadSingle(int buildIndex);
    // Loads beside the open scenes on a later frame; the operation completes when it has been built.
    static std::shared_ptr<AsyncOperation> LoadAdditive(std::string_view name);
    static std::shared_ptr<AsyncOperation> Unload(std::string_view name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static int SceneCount();
    static Scene* GetSceneAt(int index);

    // Raised after a scene has been built and has woken.
    static int AddSceneLoadedListener(std::function<void(Scene&)> listener);
    static void RemoveSceneLoadedListener(int id);
};

} // namespace engine
