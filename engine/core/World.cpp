/*
 * Owns the scenes and their objects, and drives the game one frame at a time. Step runs the stages
 * in a fixed order: scene requests, starts, fixed steps, tasks, updates, routines, late updates,
 * drawing hooks and clean-up. A new component waits in m_new until a merge places it in the sorted
 * lists the dispatches walk. Destruction is marked first, carried out later with its callbacks,
 * and the memory goes last, in Cleanup. Component callbacks run behind a catch, so one that throws
 * is logged and the frame goes on.
 */
#include "engine/core/World.h"

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"
#include "engine/storage/ConfigError.h"
#include "engine/storage/PersistentData.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace {

// Null until the first Get, and again for a moment inside Reset.
std::unique_ptr<World>& Instance() {
    static std::unique_ptr<World> world;
    return world;
}

// The component lists are kept sorted by this one order; MergeNewComponents merges into them and
// relies on it.
bool ComesFirst(const Component* a, const Component* b) {
    if (a->ExecutionOrderValue() != b->ExecutionOrderValue())
        return a->ExecutionOrderValue() < b->ExecutionOrderValue();
    return a->CreationSequence() < b->CreationSequence();
}

// A message "bad value" from an Awake comes out as "bad value", then on the next line "(in Awake
// of SomeType on 'SomeName')".
void LogException(const char* what, const Object* where, const char* message) {
    std::string text = message;
    text += "\n  (in ";
    text += what;
    if (where) {
        text += " of " + TypeNameOf(*where);
        if (!where->Name().empty()) text += " on '" + where->Name() + "'";
    }
    text += ")";
    Log::Error(text);
}

} // namespace

// Only sets flags, over the whole subtree, and runs no callbacks. Clearing m_runnable makes the
// dispatches skip these components from now on, even in the middle of a frame. The transform is
// marked by itself because it is held outside the component list.
void World::MarkDestroying(Object& object) {
    object.Life()->destroying = true;
    if (auto* c = dynamic_cast<Component*>(&object)) c->m_runnable = false;
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        go->GetTransform().Life()->destroying = true;
        for (const auto& c : go->Components()) {
            c->Life()->destroying = true;
            c->m_runnable = false;
        }
        for (Transform* child : go->GetTransform().Children()) MarkDestroying(child->GetGameObject());
    }
}

World& World::Get() {
    auto& w = Instance();
    if (!w) w.reset(new World());
    return *w;
}

void World::Reset() {
    auto& w = Instance();
    if (w) {
        // Shut down while the instance is still in place, so OnDisable and OnDestroy callbacks
        // that call Get reach this world. Left to the destructor, they would find a null instance
        // and create a second world.
        w->Shutdown();
        w.reset();
    }
    Time::Reset();
    Get();
}

World::World()
    : m_dontDestroyScene(std::make_unique<Scene>()), m_tasks(std::make_unique<TaskScheduler>()),
      m_routines(std::make_unique<RoutineScheduler>()) {
    // This scene is kept out of m_scenes, which is why unloading every scene for a single load
    // leaves its objects alone.
    m_dontDestroyScene->name = "DontDestroyOnLoad";
    m_dontDestroyScene->handle = m_nextSceneHandle++;
    m_dontDestroyScene->isLoaded = true;
    // Objects made before any scene is loaded (tests, tools) live in an untitled scene.
    auto untitled = std::make_unique<Scene>();
    untitled->name = "Untitled";
    untitled->handle = m_nextSceneHandle++;
    untitled->isLoaded = true;
    m_activeScene = untitled.get();
    m_scenes.push_back(std::move(untitled));
}

World::~World() { Shutdown(); }

void World::Shutdown() {
    // Reset calls this and then the destructor calls it again; the flag makes the second call do
    // nothing.
    if (m_shuttingDown) return;
    m_shuttingDown = true;
    // Objects get their OnDisable and OnDestroy, as at a scene unload, so components unhook themselves from
    // static event hubs before their memory goes; nothing is freed until every one of them has run.
    for (auto& scene : m_scenes)
        for (GameObject* root : std::vector<GameObject*>(scene->roots))
            if (root->IsAlive()) {
                // The loop walks a copy because carrying out the destroy takes the root out of the
                // scene's own list. A callback may already have destroyed a later root, hence the
                // IsAlive test.
                MarkDestroying(*root);
                CarryOutDestroyObject(*root);
            }
    for (GameObject* root : std::vector<GameObject*>(m_dontDestroyScene->roots))
        if (root->IsAlive()) {
            MarkDestroying(*root);
            CarryOutDestroyObject(*root);
        }
    m_routines->Clear();
    m_tasks->Clear();
    // Destroying a coroutine frame runs the destructors of its locals, which may defer further
    // frames, so this repeats until none are left.
    while (!m_deadFrames.empty()) {
        auto frames = std::move(m_deadFrames);
        m_deadFrames.clear();
        for (auto f : frames) f.destroy();
    }
    // The lists of raw pointers are emptied before the objects they point to are freed.
    m_all.clear();
    m_new.clear();
    m_update.clear();
    m_fixed.clear();
    m_late.clear();
    m_pendingStart.clear();
    m_pendingDestroy.clear();
    m_graveyard.clear();
    m_componentGraveyard.clear();
    m_objects.clear();
    m_scenes.clear();
}

void World::RecordFatal(const std::string& message) {
    // The first fatal message is kept; later ones are often only its consequences.
    if (m_fatalError.empty()) m_fatalError = message;
}

// For hooks, scene builders and listeners. An exception ends only the call it came from; a
// ConfigError is also recorded as fatal, so its handler comes ahead of the general one.
void World::Guarded(const char* what, const Object* where, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const ConfigError& e) {
        LogException(what, where, e.what());
        Get().RecordFatal(e.what());
    } catch (const std::exception& e) {
        LogException(what, where, e.what());
    } catch (...) {
        LogException(what, where, "unknown exception");
    }
}

// Same handling as Guarded, but in place, with no std::function to build for each call. It uses
// the member RecordFatal, so it works only inside World's non-static methods. The do-while makes
// it a single statement, so it can follow an if without braces.
#define VANTOR_CALL(WHAT, COMPONENT, CALL)                                                                   \
    do {                                                                                                     \
        try {                                                                                                \
            CALL;                                                                                            \
        } catch (const ConfigError& e) {                                                                     \
            LogException(WHAT, &(COMPONENT), e.what());                                                      \
            RecordFatal(e.what());                                                                           \
        } catch (const std::exception& e) {                                                                  \
            LogException(WHAT, &(COMPONENT), e.what());                                                      \
        } catch (...) {                                                                                      \
            LogException(WHAT, &(COMPONENT), "unknown exception");                                           \
        }                                                                                                    \
    } while (0)

// ---- objects --------------------------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, Transform* parent) {
    // m_objects owns the object through a pointer, so the returned reference stays good when the
    // vector grows.
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject& o = *owned;
    m_objects.push_back(std::move(owned));
    // A child gets no scene of its own here, only its parent link; roots are the ones given
    // m_scene. A parent that is already dead is ignored and the object becomes a root.
    if (parent && parent->IsAlive()) {
        o.m_transform->m_parent = parent;
        parent->m_children.push_back(o.m_transform.get());
        o.m_activeInHierarchy = parent->GetGameObject().ActiveInHierarchy();
    } else {
        // While a scene builder runs, new roots belong to the scene being built, even if another
        // one is active.
        Scene* scene = m_buildingScene ? m_buildingScene : m_activeScene;
        if (!scene) {
            // Every scene was unloaded: fall back to the keep-alive scene rather than leave an orphan.
            scene = m_dontDestroyScene.get();
        }
        o.m_scene = scene;
        scene->roots.push_back(&o);
    }
    return o;
}

// The component joins m_new either way. Outside a build scope it wakes before this returns; inside
// one it waits for EndBuild, so that components built together wake in execution order.
void World::OnComponentAdded(Component& c) {
    c.m_sequence = NextSequence();
    m_new.push_back(&c);
    if (!m_buildStack.empty()) {
        m_buildStack.back().push_back(&c);
        return;
    }
    WakeComponent(c);
}

// On an inactive object nothing happens and m_awoken stays false; SetActiveRecursive calls this
// again when the object becomes active.
void World::WakeComponent(Component& c) {
    if (c.m_awoken || c.IsDestroying() || !c.m_gameObject->ActiveInHierarchy()) return;
    // Set before the call, so that an Awake which toggles its own object does not run twice.
    c.m_awoken = true;
    VANTOR_CALL("Awake", c, c.Awake());
    // Awake may have destroyed or deactivated its own object; OnEnable must not follow then.
    if (c.IsDestroying() || !c.m_gameObject->ActiveInHierarchy()) return;
    if (c.m_enabled) EnableComponent(c);
}

// A component that has not woken goes through WakeComponent, which comes back here if it is
// enabled. One whose OnEnable already ran is left alone.
void World::EnableComponent(Component& c) {
    if (c.m_enableCalled || !c.m_awoken) {
        if (!c.m_awoken) WakeComponent(c);
        return;
    }
    c.m_enableCalled = true;
    VANTOR_CALL("OnEnable", c, c.OnEnable());
    QueueStart(c);
}

// Pairs each OnDisable with an earlier OnEnable: a component that was never enabled gets neither,
// and a second call does nothing.
void World::DisableComponent(Component& c) {
    if (!c.m_enableCalled) return;
    c.m_enableCalled = false;
    VANTOR_CALL("OnDisable", c, c.OnDisable());
}

// Start runs once in a component's life. Enabling it again after that queues nothing, and
// m_startQueued keeps it from being in the list twice.
void World::QueueStart(Component& c) {
    if (c.m_started || c.m_startQueued) return;
    c.m_startQueued = true;
    m_pendingStart.push_back(&c);
}

// An object is active in the hierarchy when it and everything above it are switched on. If the
// result for this object does not change, nothing below it can change either, so the walk stops.
// Switching on a parent whose child is itself switched off leaves that child and its subtree
// untouched.
void World::SetActiveRecursive(GameObject& o, bool parentActive) {
    const bool now = parentActive && o.m_activeSelf;
    if (now == o.m_activeInHierarchy) return;
    o.m_activeInHierarchy = now;
    // Done before the callbacks, so the flags the dispatches read already match the new state when
    // game code runs.
    for (auto& c : o.m_components) c->RefreshRunnable();
    // Copy: a callback may add components.
    std::vector<Component*> comps;
    comps.reserve(o.m_components.size());
    for (auto& c : o.m_components) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->IsDestroying()) continue;
        if (now) {
            if (!c->m_awoken) {
                // Still waiting in a build scope: it wakes when the scope ends.
                bool inBuild = false;
                for (auto& scope : m_buildStack)
                    if (std::find(scope.begin(), scope.end(), c) != scope.end()) inBuild = true;
                if (!inBuild) WakeComponent(*c);
            } else if (c->m_enabled) {
                EnableComponent(*c);
            }
        } else {
            DisableComponent(*c);
            c->StopAllRoutines();
        }
        // The nested call has already brought the components and children to the newer state;
        // going on would work against it.
        if (o.m_activeInHierarchy != now) return; // a callback flipped it back
    }
    auto children = o.m_transform->Children();
    for (Transform* child : children) SetActiveRecursive(child->GetGameObject(), now);
}

void World::Destroy(Object& object, float delaySeconds) {
    if (object.IsDestroying()) return;
    if (dynamic_cast<Transform*>(&object)) {
        Log::Error("Destroying the transform component is not allowed; destroy the object instead.");
        return;
    }
    if (delaySeconds > 0.0f) {
        // The object is not marked yet, so it stays fully usable until the time comes. The life
        // record is kept rather than a pointer, as the object may be destroyed earlier by other
        // means. A delay of 0.5 asked for at 10.0 s falls due at 10.5 s.
        m_timedDestroy.push_back({Time::TimeSinceStart() + delaySeconds, object.Life()});
        return;
    }
    // Marking at once makes a second Destroy of the same object return at the top, so it is queued
    // only once.
    MarkDestroying(object);
    m_pendingDestroy.push_back(&object);
}

// Tests IsAlive rather than IsDestroying, so an object already waiting for the end of the frame
// can still be destroyed now; its queued entry is then skipped by CarryOutDestroy. The callbacks
// run here, but the memory still waits for Cleanup.
void World::DestroyImmediate(Object& object) {
    if (!object.IsAlive()) return;
    if (dynamic_cast<Transform*>(&object)) {
        Log::Error("Destroying the transform component is not allowed; destroy the object instead.");
        return;
    }
    MarkDestroying(object);
    CarryOutDestroy(object);
}

void World::CarryOutDestroy(Object& object) {
    // An object may be queued and then die with its parent before its turn comes.
    if (!object.IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        CarryOutDestroyObject(*go);
        return;
    }
    auto& c = static_cast<Component&>(object);
    DisableComponent(c);
    c.StopAllRoutines();
    // A component that never woke gets no OnDestroy, as it had no chance to set anything up.
    if (c.m_awoken) VANTOR_CALL("OnDestroy", c, c.OnDestroy());
    c.Life()->alive = false;
    m_needsCompaction = true;
}

// Lists a parent before its children, so destroy callbacks run from the top down.
void World::CollectSubtree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (Transform* child : o.m_transform->Children()) CollectSubtree(child->GetGameObject(), out);
}

// Works in whole passes over the subtree: every OnDisable, then every OnDestroy, and only then are
// the objects declared dead. An OnDestroy can therefore still reach the rest of the subtree
// through a Ref.
void World::CarryOutDestroyObject(GameObject& o) {
    std::vector<GameObject*> subtree;
    CollectSubtree(o, subtree);
    for (GameObject* g : subtree) {
        for (auto& c : g->m_components) {
            if (!c->IsAlive()) continue;
            DisableComponent(*c);
            c->StopAllRoutines();
        }
    }
    for (GameObject* g : subtree) {
        // By index, with the size read each time, so an OnDestroy that adds a component does not
        // upset the loop.
        for (size_t i = 0; i < g->m_components.size(); ++i) {
            Component& c = *g->m_components[i];
            if (c.IsAlive() && c.m_awoken) VANTOR_CALL("OnDestroy", c, c.OnDestroy());
        }
    }
    for (GameObject* g : subtree) {
        for (auto& c : g->m_components) c->Life()->alive = false;
        g->m_transform->Life()->alive = false;
        g->Life()->alive = false;
    }
    // Only the top object is unlinked. Those below keep their links to one another, as they die
    // together.
    RemoveFromParentOrScene(o);
    m_needsCompaction = true;
}

// Also forgets the scene, so a caller that needs it afterwards has to read it first, as Reparent
// does.
void World::RemoveFromParentOrScene(GameObject& o) {
    Transform& t = *o.m_transform;
    if (t.m_parent) {
        auto& siblings = t.m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
        t.m_parent = nullptr;
    } else if (o.m_scene) {
        auto& roots = o.m_scene->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &o), roots.end());
    }
    o.m_scene = nullptr;
}

void World::Reparent(GameObject& o, GameObject* parent) {
    Scene* scene = o.GetScene();
    RemoveFromParentOrScene(o);
    if (parent) {
        o.m_transform->m_parent = parent->m_transform.get();
        parent->m_transform->m_children.push_back(o.m_transform.get());
    } else {
        // An object moved out from under a parent becomes a root of the scene it was already in;
        // the active scene is used only if it had none.
        if (!scene) scene = m_activeScene ? m_activeScene : m_dontDestroyScene.get();
        o.m_scene = scene;
        scene->roots.push_back(&o);
    }
    // A root has nothing above it that could be inactive, hence true. Callbacks run only if the
    // move changes whether the object is active.
    SetActiveRecursive(o, parent ? parent->ActiveInHierarchy() : true);
}

std::vector<Transform*> World::RootTransformsOf(const GameObject& object) const {
    std::vector<Transform*> out;
    if (Scene* s = object.GetScene())
        for (GameObject* r : s->roots) out.push_back(&r->GetTransform());
    return out;
}

// The index counts positions after the object has been taken out. With roots A, B, C, moving A to
// 1 gives B, A, C; an index of 9 is clamped to 2 and gives B, C, A.
void World::SetRootSiblingIndex(GameObject& object, int index) {
    Scene* s = object.GetScene();
    if (!s) return;
    auto& roots = s->roots;
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, &object);
}

void World::DontDestroyOnLoad(GameObject& root) {
    GameObject* target = &root;
    if (Transform* p = root.GetTransform().Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects; keeping its root '" +
                     p->Root()->GetGameObject().Name() + "' instead.");
        target = &p->Root()->GetGameObject();
    }
    if (target->m_scene == m_dontDestroyScene.get()) return;
    // Moves the object between root lists without any callbacks. The scene is assigned after the
    // removal, which clears it.
    RemoveFromParentOrScene(*target);
    target->m_scene = m_dontDestroyScene.get();
    m_dontDestroyScene->roots.push_back(target);
}

// ---- build scopes ---------------------------------------------------------------------------------------

void World::BeginBuild() { m_buildStack.emplace_back(); }

void World::EndBuild() {
    if (m_buildStack.empty()) return;
    // The scope is taken off the stack before any callback runs, so a component added by
    // OnValidate or Awake goes to the enclosing scope, or wakes at once, and this list does not
    // change while it is walked.
    std::vector<Component*> built = std::move(m_buildStack.back());
    m_buildStack.pop_back();
    for (Component* c : built)
        if (c->IsAlive() && !c->IsDestroying()) VANTOR_CALL("OnValidate", *c, c->OnValidate());
    // Every OnValidate has run by now, in creation order; waking then follows execution order.
    std::stable_sort(built.begin(), built.end(), ComesFirst);
    for (Component* c : built)
        if (c->IsAlive()) WakeComponent(*c);
}

// ---- hooks and events -----------------------------------------------------------------------------------

int World::AddStageHook(FrameStage stage, std::function<void()> hook) {
    int id = m_nextHookId++;
    m_hooks.push_back({id, stage, std::make_shared<std::function<void()>>(std::move(hook))});
    return id;
}

// A hook removed while its own stage is running may still be called that once, because RunHooks
// works from handles taken beforehand.
void World::RemoveStageHook(int id) {
    std::erase_if(m_hooks, [id](const Hook& h) { return h.id == id; });
}

void World::RunHooks(FrameStage stage) {
    if (m_hooks.empty()) return;
    // Shared handles to this stage's hooks, so a hook may add or remove hooks while they run.
    const size_t first = m_hookScratch.size();
    for (auto& h : m_hooks)
        if (h.stage == stage) m_hookScratch.push_back(h.fn);
    // Each call uses only its own stretch of the scratch list, from `first` on. A nested RunHooks
    // adds past that stretch and cuts its part off again, leaving the outer one intact.
    for (size_t i = first; i < m_hookScratch.size(); ++i) Guarded("a frame hook", nullptr, *m_hookScratch[i]);
    // Shrinking keeps the capacity, so a steady frame does not allocate here.
    m_hookScratch.resize(first);
}

// The records every service writes as the game pauses or quits reach the disk together.
void World::RaisePause(bool paused) {
    const PersistentData::Batch saves;
    MergeNewComponents();
    // The count is fixed at the start, so components merged by a callback are not visited this
    // time; the second test covers a list that became shorter.
    for (size_t i = 0, n = m_all.size(); i < n && i < m_all.size(); ++i) {
        Component* c = m_all[i];
        if (c && c->m_awoken && c->IsActiveAndEnabled())
            VANTOR_CALL("OnApplicationPause", *c, c->OnApplicationPause(paused));
    }
}

void World::RaiseFocus(bool focused) {
    MergeNewComponents();
    for (size_t i = 0, n = m_all.size(); i < n && i < m_all.size(); ++i) {
        Component* c = m_all[i];
        if (c && c->m_awoken && c->IsActiveAndEnabled())
            VANTOR_CALL("OnApplicationFocus", *c, c->OnApplicationFocus(focused));
    }
}

void World::RaiseQuit() {
    const PersistentData::Batch saves;
    MergeNewComponents();
    for (size_t i = 0, n = m_all.size(); i < n && i < m_all.size(); ++i) {
        Component* c = m_all[i];
        if (c && c->m_awoken && c->IsActiveAndEnabled())
            VANTOR_CALL("OnApplicationQuit", *c, c->OnApplicationQuit());
    }
}

// ---- the frame ------------------------------------------------------------------------------------------

void World::MergeNewComponents() {
    if (m_new.empty()) return;
    std::vector<Component*> fresh;
    fresh.swap(m_new);
    // Components that died before their first merge never enter the lists.
    std::erase_if(fresh, [](Component* c) { return !c->IsAlive(); });
    std::stable_sort(fresh.begin(), fresh.end(), ComesFirst);
    // Each list is already sorted, so the new ones are appended in order and merged in. Orders
    // -100, 0, 50 joined by -10, 0 become -100, -10, 0, 0, 50, with the older 0 first. A null
    // `uses` takes every component; otherwise only those whose flag is set.
    auto mergeInto = [&](std::vector<Component*>& list, bool Component::*uses) {
        size_t mid = list.size();
        for (Component* c : fresh)
            if (!uses || c->*uses) list.push_back(c);
        std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(mid), list.end(), ComesFirst);
    };
    mergeInto(m_all, nullptr);
    mergeInto(m_update, &Component::m_usesUpdate);
    mergeInto(m_fixed, &Component::m_usesFixedUpdate);
    mergeInto(m_late, &Component::m_usesLateUpdate);
}

void World::RunPendingStarts() {
    // A Start may create or enable further components; their Starts run in this same call, as a
    // later batch. Sorting holds within a batch, not across batches.
    while (!m_pendingStart.empty()) {
        std::vector<Component*> batch;
        batch.swap(m_pendingStart);
        std::stable_sort(batch.begin(), batch.end(), ComesFirst);
        for (Component* c : batch) {
            // Cleared before the tests below, or a component skipped for being disabled could
            // never be queued again.
            c->m_startQueued = false;
            if (!c->IsAlive() || c->m_started) continue;
            if (!c->IsActiveAndEnabled()) continue; // queued again when it is enabled
            // Set before the call, so a Start that throws is not tried again and the component
            // still gets its updates.
            c->m_started = true;
            c->RefreshRunnable();
            VANTOR_CALL("Start", *c, c->Start());
        }
    }
}

template <class Fn>
void World::Dispatch(std::vector<Component*>& list, const char* what, Fn fn) {
    // Index loop: the list only changes at merges and at clean-up, never during a dispatch.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Read just before each call, so a component that an earlier one disabled or destroyed is
        // skipped in this same pass.
        if (!c->m_runnable) continue;
        VANTOR_CALL(what, *c, fn(c));
    }
}

void World::Step(double deltaSeconds) {
    m_inFrame = true;
    Time::BeginFrame(deltaSeconds);

    m_stage = FrameStage::Events;
    RunHooks(FrameStage::Events);

    m_stage = FrameStage::SceneSwitch;
    // Comes before the starts, so the components of a newly built scene get their Start, and their
    // first Update, in this frame.
    ProcessSceneRequests();

    m_stage = FrameStage::Starts;
    MergeNewComponents();
    RunPendingStarts();

    m_stage = FrameStage::Fixed;
    {
        double& accumulator = m_fixedAccumulator;
        // What is left over carries into the next frame. With a step of 0.02 and an empty
        // accumulator, a delta of 0.05 runs two steps and leaves 0.01. The 1e-9 below keeps
        // rounding from delaying a step that is really due.
        accumulator += static_cast<double>(Time::DeltaTime());
        const double step = Time::FixedDeltaTime();
        // Every step the frame owes runs: code that counts fixed steps keeps pace with scaled time. The
        // clock's cap on a frame's delta is what bounds the catch-up after a stall.
        while (accumulator + 1e-9 >= step) {
            accumulator -= step;
            Time::EnterFixedStep();
            // Merged but not started: a component made during a fixed step gets its Start in the
            // Update stage, so its first FixedUpdate comes in a later frame.
            MergeNewComponents();
            Dispatch(m_fixed, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
            m_routines->RunFixed();
            Time::LeaveFixedStep();
        }
    }

    m_stage = FrameStage::Tasks;
    m_tasks->RunDue(Time::TimeSinceStart(), Time::FrameCount());

    m_stage = FrameStage::Update;
    MergeNewComponents();
    // A second round of starts, for what the fixed steps and tasks created, so those components
    // have started before their first Update.
    RunPendingStarts();
    Dispatch(m_update, "Update", [](Component* c) { c->Update(); });

    m_stage = FrameStage::Routines;
    m_routines->RunFrame();

    m_stage = FrameStage::Tweens;
    RunHooks(FrameStage::Tweens);

    m_stage = FrameStage::LateUpdate;
    // No starts run here, so a component created during Update is skipped by LateUpdate and starts
    // in the next frame.
    MergeNewComponents();
    Dispatch(m_late, "LateUpdate", [](Component* c) { c->LateUpdate(); });

    m_stage = FrameStage::Draw;
    RunHooks(FrameStage::Draw);

    m_stage = FrameStage::EndOfFrame;
    m_routines->RunEndOfFrame();
    RunHooks(FrameStage::EndOfFrame);

    m_stage = FrameStage::Cleanup;
    Cleanup();
    RunHooks(FrameStage::Cleanup);
    m_inFrame = false;
}

// Takes over the coroutine frame: the caller must not destroy or resume it afterwards. A null
// handle is ignored.
void World::DeferFrameDestroy(std::coroutine_handle<> frame) {
    if (frame) m_deadFrames.push_back(frame);
}

// The order matters: due timed destroys join the queue, the queue is carried out, coroutine frames
// go, the lists drop their dead pointers, and only then is the memory freed.
void World::Cleanup() {
    if (!m_timedDestroy.empty()) {
        const double now = Time::TimeSinceStart();
        std::vector<TimedDestroy> due;
        std::erase_if(m_timedDestroy, [&](const TimedDestroy& d) {
            if (d.due > now + 1e-9) return false;
            due.push_back(d);
            return true;
        });
        // Asks the life record first, so an object that has already gone is never touched. Destroy
        // only queues here; the loop below carries it out in this same clean-up.
        for (auto& d : due)
            if (d.life->alive && d.life->object) Destroy(*d.life->object);
    }
    // An OnDestroy may ask for more destroys, which go into a fresh list and are handled in the
    // next round.
    while (!m_pendingDestroy.empty()) {
        std::vector<Object*> batch;
        batch.swap(m_pendingDestroy);
        for (Object* o : batch) CarryOutDestroy(*o);
    }
    // Frames first: a task or routine bound to a destroyed object must be gone before its memory is.
    while (!m_deadFrames.empty()) {
        auto frames = std::move(m_deadFrames);
        m_deadFrames.clear();
        for (auto f : frames) f.destroy();
    }
    // Set whenever something died, so a frame without deaths skips these scans.
    if (m_needsCompaction) {
        m_needsCompaction = false;
        auto dead = [](Component* c) { return !c->IsAlive(); };
        std::erase_if(m_all, dead);
        std::erase_if(m_new, dead);
        std::erase_if(m_update, dead);
        std::erase_if(m_fixed, dead);
        std::erase_if(m_late, dead);
        std::erase_if(m_pendingStart, dead);
        for (auto& scope : m_buildStack) std::erase_if(scope, dead);
        // Here only components removed from living objects are collected; a dead object takes its
        // own along below. Moving a pointer out leaves a null behind, which the erase then
        // removes.
        for (auto& o : m_objects) {
            if (!o->IsAlive()) continue;
            auto& comps = o->m_components;
            for (auto& c : comps)
                if (!c->IsAlive()) m_componentGraveyard.push_back(std::move(c));
            std::erase_if(comps, [](const std::unique_ptr<Component>& c) { return !c; });
        }
        for (auto& o : m_objects)
            if (!o->IsAlive()) m_graveyard.push_back(std::move(o));
        std::erase_if(m_objects, [](const std::unique_ptr<GameObject>& o) { return !o; });
    }
    m_componentGraveyard.clear();
    m_graveyard.clear();
    // Unloaded scenes are kept until now, so a Scene pointer taken earlier in the frame still
    // points to something.
    m_deadScenes.clear();
}

// ---- scenes ---------------------------------------------------------------------------------------------

void World::RequestLoadSingle(std::string name) {
    if (!Scenes::Exists(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
        return;
    }
    // Only one single load can be waiting: a later request in the same frame replaces the earlier
    // one. It takes effect at the next scene-switch stage.
    m_pendingSingle = std::move(name);
}

std::shared_ptr<AsyncOperation> World::RequestLoadAdditive(std::string name) {
    if (!Scenes::Exists(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    m_sceneRequests.push_back({true, std::move(name), op});
    return op;
}

// The name is not checked until the request is processed. Unloading a scene that is not loaded
// logs a warning, and the operation still completes.
std::shared_ptr<AsyncOperation> World::RequestUnload(std::string name) {
    auto op = std::make_shared<AsyncOperation>();
    m_sceneRequests.push_back({false, std::move(name), op});
    return op;
}

void World::ProcessSceneRequests() {
    std::vector<SceneRequest> requests;
    // Requests made by callbacks during the switch land in the emptied list and wait for the next
    // frame.
    requests.swap(m_sceneRequests);
    // The single load goes first whatever the order of the calls, so an additive load of A
    // requested before a single load of B still ends with both loaded.
    if (!m_pendingSingle.empty()) {
        std::string name = std::move(m_pendingSingle);
        // Cleared before the unloading starts, so a single load requested by an OnDestroy or a
        // builder is kept for the next frame.
        m_pendingSingle.clear();
        while (!m_scenes.empty()) UnloadScene(*m_scenes.front());
        BuildScene(name);
    }
    for (auto& r : requests) {
        if (r.load) {
            BuildScene(r.name);
        } else if (Scene* s = SceneByName(r.name)) {
            UnloadScene(*s);
        } else {
            Log::Warning("Scene '" + r.name + "' is not loaded; nothing to unload.");
        }
        r.op->Complete();
    }
}

void World::UnloadScene(Scene& scene) {
    // A copy, because each destroy takes its root out of the scene's list.
    auto roots = scene.roots;
    for (GameObject* r : roots) {
        if (!r->IsAlive()) continue;
        MarkDestroying(*r);
        CarryOutDestroyObject(*r);
    }
    scene.isLoaded = false;
    for (auto it = m_scenes.begin(); it != m_scenes.end(); ++it) {
        if (it->get() == &scene) {
            m_deadScenes.push_back(std::move(*it));
            m_scenes.erase(it);
            break;
        }
    }
    // With no scene left the active one is null; the next BuildScene fills it, and until then
    // CreateObject uses the keep-alive scene.
    if (m_activeScene == &scene) m_activeScene = m_scenes.empty() ? nullptr : m_scenes.front().get();
}

void World::BuildScene(const std::string& name) {
    const SceneBuilder* builder = Scenes::BuilderFor(name);
    if (!builder) return;
    auto owned = std::make_unique<Scene>();
    owned->name = name;
    owned->buildIndex = Scenes::BuildIndexOf(name);
    owned->handle = m_nextSceneHandle++;
    owned->isLoaded = true;
    Scene* scene = owned.get();
    m_scenes.push_back(std::move(owned));
    if (!m_activeScene) m_activeScene = scene;
    // Saved and put back, so one build running inside another returns to the outer scene.
    Scene* previous = m_buildingScene;
    m_buildingScene = scene;
    BeginBuild();
    // If the builder throws, the scene stays loaded, and EndBuild still wakes whatever it had made
    // by then.
    Guarded("a scene builder", nullptr, *builder);
    // Runs while m_buildingScene is still set, so roots created in an Awake also land in this
    // scene.
    EndBuild();
    m_buildingScene = previous;
    // A copy, so a listener may add or remove listeners while they are being called.
    auto listeners = m_sceneLoadedListeners;
    for (auto& [id, fn] : listeners) Guarded("a scene-loaded listener", nullptr, [&] { fn(*scene); });
}

// Accepts only scenes found in m_scenes, so the keep-alive scene is refused even though it counts
// as loaded.
bool World::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded) return false;
    for (auto& s : m_scenes)
        if (s.get() == scene) {
            m_activeScene = scene;
            return true;
        }
    return false;
}

// If a scene was loaded twice under one name, the earliest loaded copy is found, which is also the
// one an unload by name removes.
Scene* World::SceneByName(std::string_view name) const {
    for (auto& s : m_scenes)
        if (s->name == name) return s.get();
    return nullptr;
}

Scene* World::SceneByBuildIndex(int buildIndex) const {
    for (auto& s : m_scenes)
        if (s->buildIndex == buildIndex) return s.get();
    return nullptr;
}

int World::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    int id = m_nextListenerId++;
    m_sceneLoadedListeners.emplace(id, std::move(listener));
    return id;
}

void World::RemoveSceneLoadedListener(int id) { m_sceneLoadedListeners.erase(id); }

} // namespace engine
