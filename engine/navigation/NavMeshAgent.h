#pragma once
// A navigation agent, stood in: there is no navigation mesh. The agent walks a straight line on the ground
// plane (x-z; its own height is kept) toward its destination at a constant speed, in scaled time. The path
// is "computed" on the agent's next Update, so PathPending() reads true for the rest of the frame in which
// SetDestination was called, as with a real path search. On arrival (within the stopping distance) the
// agent stops: the path is cleared and the velocity is exactly zero. Nothing blocks the line.

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace engine {

class NavMeshAgent : public Behaviour {
public:
    // Accepted unless the agent is disabled or inactive (logged) or the target is not a finite point.
    bool SetDestination(const glm::vec3& target);
    const glm::vec3& Destination() const { return m_destination; }

    bool PathPending() const { return m_pending; }
    bool HasPath() const { return m_hasPath; }
    // Ground-plane distance to the destination while a path is pending or under way; 0 otherwise.
    float RemainingDistance() const;
    const glm::vec3& Velocity() const { return m_velocity; }

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = std::max(0.0f, speed); }
    float StoppingDistance() const { return m_stoppingDistance; }
    void SetStoppingDistance(float distance) { m_stoppingDistance = std::max(0.0f, distance); }
    bool IsStopped() const { return m_stopped; }
    // A stopped agent keeps its path but does not move.
    void SetIsStopped(bool stopped);
    // Turn to face the way it walks (yaw only).
    bool UpdateRotation() const { return m_updateRotation; }
    void SetUpdateRotation(bool update) { m_updateRotation = update; }

    void ResetPath();
    // Moves the agent at once, dropping its path.
    void Warp(const glm::vec3& position);

    void Update() override;
    void OnDisable() override { ResetPath(); }

private:
    float GroundDistance() const;

    glm::vec3 m_destination{0.0f};
    glm::vec3 m_velocity{0.0f};
    float m_speed = 3.5f;
    float m_stoppingDistance = 0.0f;
    bool m_pending = false;
    bool m_hasPath = false;
    bool m_tracking = false; // a destination is set (pending or walking)
    bool m_stopped = false;
    bool m_updateRotation = true;
};

} // namespace engine
