/*
 * Keeps a component's enabled state and its routines in step with the World. Enabling and starting
 * routines are forwarded there, while the component keeps its own list of routines so it can stop
 * them together. The runnable flag caches a combined condition and must be refreshed when one of
 * its inputs changes.
 */
#include "engine/core/Component.h"

#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::GetTransform() const { return m_gameObject->GetTransform(); }

void Component::RefreshRunnable() {
    m_runnable = m_started && m_enabled && m_gameObject && m_gameObject->ActiveInHierarchy() && !IsDestroying();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    RefreshRunnable();
    // On an inactive object only the flag changes, and the World is not told.
    if (!m_gameObject || !m_gameObject->ActiveInHierarchy() || IsDestroying()) return;
    if (enabled)
        World::Get().EnableComponent(*this);
    else
        World::Get().DisableComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_gameObject && m_gameObject->ActiveInHierarchy() && !IsDestroying();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The enabled flag is not tested, so a disabled component on an active object can still start
    // routines.
    if (!m_gameObject->ActiveInHierarchy() || IsDestroying()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + m_gameObject->Name() +
                     "' is inactive!");
        return {};
    }
    RoutineHandle handle = World::Get().Routines().Start(*this, std::move(routine));
    // A routine that finished during its first run is not listed.
    if (auto s = handle.State(); s && !s->done) {
        // Forget routines that have ended so the list stays short.
        std::erase_if(m_routines, [](const std::shared_ptr<RoutineState>& r) { return r->done || !r->running; });
        m_routines.push_back(std::move(s));
    }
    return handle;
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (auto s = handle.State(); s && s->host == this) World::Get().Routines().Stop(s);
}

void Component::StopAllRoutines() {
    // The list is moved out first, so changes to m_routines during a stop cannot disturb this
    // loop.
    auto routines = std::move(m_routines);
    m_routines.clear();
    for (auto& r : routines) World::Get().Routines().Stop(r);
}

} // namespace engine
