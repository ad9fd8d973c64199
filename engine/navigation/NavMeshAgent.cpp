/*
 * Walks an agent straight toward a destination through a small state machine: SetDestination marks
 * a path pending, the next Update turns that into an active path, and later Updates move until the
 * stopping distance is reached. Pausing keeps the path, while ResetPath, which Warp and OnDisable
 * also use, drops it.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <cmath>

namespace engine {

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("SetDestination can only be called on an active agent ('" + Name() + "')");
        return false;
    }
    // A NaN here would spread into the agent's position on the next move.
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z)) return false;
    m_destination = target;
    m_pending = true;
    m_tracking = true;
    return true;
}

float NavMeshAgent::GroundDistance() const {
    const glm::vec3 p = GetTransform().Position();
    return glm::length(glm::vec2(m_destination.x - p.x, m_destination.z - p.z));
}

float NavMeshAgent::RemainingDistance() const {
    return m_tracking ? GroundDistance() : 0.0f;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    m_stopped = stopped;
    if (stopped) m_velocity = glm::vec3(0.0f);
}

void NavMeshAgent::ResetPath() {
    m_pending = m_hasPath = m_tracking = false;
    m_velocity = glm::vec3(0.0f);
}

// The path goes first, or the next Update would walk from the new position toward the old
// destination.
void NavMeshAgent::Warp(const glm::vec3& position) {
    ResetPath();
    GetTransform().SetPosition(position);
}

void NavMeshAgent::Update() {
    if (m_pending) {
        // The straight line is the path; it is ready one frame after it was asked for.
        m_pending = false;
        m_hasPath = true;
        return;
    }
    // Tested after the pending step, so a stopped agent still gets its path and waits with it.
    if (!m_hasPath || m_stopped) return;
    Transform& t = GetTransform();
    const glm::vec3 p = t.Position();
    const glm::vec2 toGoal(m_destination.x - p.x, m_destination.z - p.z);
    const float remaining = glm::length(toGoal);
    const float step = m_speed * Time::DeltaTime();
    // The tiny threshold also guards the division below when the stopping distance is 0.
    if (remaining <= m_stoppingDistance || remaining <= 1e-5f) {
        m_hasPath = false;
        m_velocity = glm::vec3(0.0f);
        return;
    }
    const glm::vec2 dir = toGoal / remaining;
    // Never overshoots: with 2.2 remaining, a stopping distance of 2 and a step of 0.35, it
    // travels 0.2.
    const float travel = std::min(step, remaining - m_stoppingDistance);
    t.SetPosition({p.x + dir.x * travel, p.y, p.z + dir.y * travel});
    m_velocity = glm::vec3(dir.x, 0.0f, dir.y) * m_speed;
    // Yaw 0 faces +z, so walking along +x gives atan2(1, 0), or 90 degrees.
    if (m_updateRotation) t.SetEulerAngles({0.0f, glm::degrees(std::atan2(dir.x, dir.y)), 0.0f});
    if (travel >= remaining - m_stoppingDistance - 1e-5f) {
        m_hasPath = false; // arrived this frame
        m_velocity = glm::vec3(0.0f);
    }
}

} // namespace engine
