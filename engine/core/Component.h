#pragma once
// Components: the game's code lives in components on scene objects. The World calls their lifecycle
// steps in a fixed order; see World.h for the frame.

#include "engine/core/Object.h"

#include <concepts>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;
struct RoutineState;

// Per-class execution order: declare `static constexpr int ExecutionOrder = -100;` in the class.
// Lower runs first; classes without one run at 0; ties keep creation order.
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::ExecutionOrder; })
        return T::ExecutionOrder;
    else
        return 0;
}

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& GetGameObject() const { return *m_gameObject; }
    Transform& GetTransform() const;

    // Enabled flag (only meaningful for behaviours, but every component has one so dispatch is uniform).
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Lifecycle steps. Overrides should be public so the engine can tell which steps a class uses.
    virtual void OnValidate() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Frame-stepped routines hosted by this component. Starting runs the routine to its first wait.
    // Routines stop when this component is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    int ExecutionOrderValue() const { return m_order; }
    uint64_t CreationSequence() const { return m_sequence; }
    bool HasAwoken() const { return m_awoken; }
    bool HasStarted() const { return m_started; }

private:
    friend class World;
    friend class GameObject;

    GameObject* m_gameObject = nullptr;
    int m_order = 0;
    uint64_t m_sequence = 0;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableCalled = false; // OnEnable ran and OnDisable has not yet
    bool m_startQueued = false;
    bool m_usesUpdate = true, m_usesFixedUpdate = true, m_usesLateUpdate = true;
    // Started, enabled, active in the hierarchy and not being destroyed: kept up to date by the World so
    // the per-frame dispatch reads one flag of the component itself.
    bool m_runnable = false;
    void RefreshRunnable();
    std::vector<std::shared_ptr<RoutineState>> m_routines;
};

// Game behaviours derive from Behaviour (the name reads better in game code; same as Component).
class Behaviour : public Component {};

namespace detail {
// Which frame steps a class overrides, so the frame only visits components that use them.
template <class T, class Fn>
constexpr bool Overrides(Fn) {
    return !std::is_same_v<Fn, void (Component::*)()>;
}
template <class T>
constexpr bool UsesUpdate() {
    if constexpr (requires { &T::Update; })
        return Overrides<T>(&T::Update);
    else
        return true;
}
template <class T>
constexpr bool UsesFixedUpdate() {
    if constexpr (requires { &T::FixedUpdate; })
        return Overrides<T>(&T::FixedUpdate);
    else
        return true;
}
template <class T>
constexpr bool UsesLateUpdate() {
    if constexpr (requires { &T::LateUpdate; })
        return Overrides<T>(&T::LateUpdate);
    else
        return true;
}
} // namespace detail

} // namespace engine
