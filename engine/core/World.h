#pragma once
// The World owns every scene object and runs the frame. One frame, in this fixed order:
//  1 platform events and input       7 routines waiting for the next frame or for seconds
//  2 a scene switch asked for earlier 8 tweens
//  3 pending Starts                  9 LateUpdate
//  4 fixed steps (FixedUpdate, then routines waiting for the fixed step)
//  5 tasks whose delay or frame is due 10 layout and drawing
//  6 Update                          11 end-of-frame routines
//                                    12 deferred destroys, then memory of destroyed objects is released
// Everything runs on the main thread.

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"

#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TaskScheduler;
class RoutineScheduler;

enum class FrameStage {
    Events = 1,
    SceneSwitch,
    Starts,
    Fixed,
    Tasks,
    Update,
    Routines,
    Tweens,
    LateUpdate,
    Draw,
    EndOfFrame,
    Cleanup,
};

class World {
public:
    static World& Get();
    // Destroys every object, scene, routine and task and starts afresh (tests; a restart).
    static void Reset();

    // Runs one whole frame with a frame delta of `deltaSeconds` (unscaled).
    void Step(double deltaSeconds);
    FrameStage CurrentStage() const { return m_stage; }
    bool InFrame() const { return m_inFrame; }

    // Objects.
    GameObject& CreateObject(std::string name, Transform* parent);
    void Destroy(Object& object, float delaySeconds = 0.0f);
    void DestroyImmediate(Object& object);
    void DontDestroyOnLoad(GameObject& root);
    void Reparent(GameObject& object, GameObject* parent);
    std::vector<Transform*> RootTransformsOf(const GameObject& object) const;
    void SetRootSiblingIndex(GameObject& object, int index);
    const std::vector<std::unique_ptr<GameObject>>& AllObjects() const { return m_objects; }

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : m_objects) {
            if (!o->IsAlive() || o->IsDestroying() || !o->GetScene()) continue;
            if (!includeInactive && !o->ActiveInHierarchy()) continue;
            for (const auto& c : o->Components())
                if (c->IsAlive() && !c->IsDestroying())
                    if (T* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : m_objects) {
            if (!o->IsAlive() || o->IsDestroying() || !o->GetScene()) continue;
            if (!includeInactive && !o->ActiveInHierarchy()) continue;
            for (const auto& c : o->Components())
                if (c->IsAlive() && !c->IsDestroying())
                    if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }

    // Build scopes: components created inside one wake together, sorted by execution order, when the
    // scope ends. Scopes nest; each wakes what was created inside it. Scene and template builds use them.
    void BeginBuild();
    void EndBuild();

    // Hooks that other engine areas (input, tweens, drawing) plug into a frame stage.
    int AddStageHook(FrameStage stage, std::function<void()> hook);
    void RemoveStageHook(int id);

    // Application events, from the window backend or raised by tests.
    void RaisePause(bool paused);
    void RaiseFocus(bool focused);
    void RaiseQuit();

    // Scenes.
    Scene* ActiveScene() const { return m_activeScene; }
    bool SetActiveScene(Scene* scene);
    Scene* SceneByName(std::string_view name) const;
    Scene* SceneByBuildIndex(int buildIndex) const;
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return m_scenes; }
    Scene& DontDestroyOnLoadScene() { return *m_dontDestroyScene; }
    void RequestLoadSingle(std::string name);
    std::shared_ptr<AsyncOperation> RequestLoadAdditive(std::string name);
    std::shared_ptr<AsyncOperation> RequestUnload(std::string name);
    int AddSceneLoadedListener(std::function<void(Scene&)> listener);
    void RemoveSceneLoadedListener(int id);

    TaskScheduler& Tasks() { return *m_tasks; }
    RoutineScheduler& Routines() { return *m_routines; }

    // Coroutine frames to free at the end of the frame (finished or cancelled tasks and routines).
    void DeferFrameDestroy(std::coroutine_handle<> frame);

    // Runs `fn`, logging any exception instead of letting it into the frame.
    static void Guarded(const char* what, const Object* where, const std::function<void()>& fn);

    uint64_t NextSequence() { return ++m_sequence; }

    // Broken configuration (a ConfigError) caught at a lifecycle boundary: the frame goes on, but the app
    // reports the first one and exits with a failure status instead of playing on with a broken game.
    const std::string& FatalError() const { return m_fatalError; }
    void RecordFatal(const std::string& message);

    ~World();

private:
    World();
    friend class GameObject;
    friend class Component;

    void OnComponentAdded(Component& c);
    void WakeComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void QueueStart(Component& c);
    void SetActiveRecursive(GameObject& o, bool parentActive);
    void RunPendingStarts();
    void MergeNewComponents();
    template <class Fn>
    void Dispatch(std::vector<Component*>& list, const char* what, Fn fn);
    static void MarkDestroying(Object& object);
    void CarryOutDestroy(Object& object);
    void CarryOutDestroyObject(GameObject& o);
    void CollectSubtree(GameObject& o, std::vector<GameObject*>& out);
    void RemoveFromParentOrScene(GameObject& o);
    void ProcessSceneRequests();
    void UnloadScene(Scene& scene);
    void BuildScene(const std::string& name);
    void Cleanup();
    void RunHooks(FrameStage stage);
    void Shutdown();

    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::vector<std::unique_ptr<Scene>> m_deadScenes; // unloaded this frame; freed at clean-up
    double m_fixedAccumulator = 0.0;
    std::unique_ptr<Scene> m_dontDestroyScene;
    Scene* m_activeScene = nullptr;
    Scene* m_buildingScene = nullptr;
    int m_nextSceneHandle = 1;

    std::vector<Component*> m_all;        // every registered component, sorted by (order, sequence)
    std::vector<Component*> m_new;        // registered since the last merge
    std::vector<Component*> m_update, m_fixed, m_late;
    std::vector<Component*> m_pendingStart;
    std::vector<std::vector<Component*>> m_buildStack;

    std::vector<Object*> m_pendingDestroy;
    struct TimedDestroy {
        double due;
        std::shared_ptr<ObjectLife> life;
    };
    std::vector<TimedDestroy> m_timedDestroy;
    std::vector<std::unique_ptr<GameObject>> m_graveyard;
    std::vector<std::unique_ptr<Component>> m_componentGraveyard;
    std::vector<std::coroutine_handle<>> m_deadFrames;
    bool m_needsCompaction = false;

    struct Hook {
        int id;
        FrameStage stage;
        std::shared_ptr<std::function<void()>> fn;
    };
    std::vector<Hook> m_hooks;
    std::vector<std::shared_ptr<std::function<void()>>> m_hookScratch; // reused, so hooks cost no allocation
    int m_nextHookId = 1;

    std::string m_pendingSingle;
    struct SceneRequest {
        bool load;
        std::string name;
        std::shared_ptr<AsyncOperation> op;
    };
    std::vector<SceneRequest> m_sceneRequests;
    std::map<int, std::function<void(Scene&)>> m_sceneLoadedListeners;
    int m_nextListenerId = 1;

    std::unique_ptr<TaskScheduler> m_tasks;
    std::unique_ptr<RoutineScheduler> m_routines;

    FrameStage m_stage = FrameStage::Cleanup;
    bool m_inFrame = false;
    bool m_shuttingDown = false;
    uint64_t m_sequence = 0;
    std::string m_fatalError;
};

// Free functions in the spirit of the game code that calls them.
inline void Destroy(Object& object, float delaySeconds = 0.0f) { World::Get().Destroy(object, delaySeconds); }
inline void Destroy(Object* object, float delaySeconds = 0.0f) {
    if (object) World::Get().Destroy(*object, delaySeconds);
}
inline void DestroyImmediate(Object& object) { World::Get().DestroyImmediate(object); }
inline void DontDestroyOnLoad(GameObject& root) { World::Get().DontDestroyOnLoad(root); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Get().FindObjectsOfType<T>(includeInactive);
}

// Creates objects inside a build scope: everything added inside wakes together when the scope ends.
class BuildScope {
public:
    BuildScope() { World::Get().BeginBuild(); }
    ~BuildScope() { World::Get().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

} // namespace engine
