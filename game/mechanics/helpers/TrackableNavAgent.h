#pragma once
// A navigation agent with one-shot callbacks for the start of a path, a change of destination under way
// and the arrival. Each callback fires at most once and is then cleared: attach it again for the next trip.
//
//     agent.SetDestination(target, false);
//     NavAgentExtensions::OnPathComplete(agent, [&] { Arrived(); });

#include "engine/core/Component.h"
#include "engine/navigation/NavMeshAgent.h"

#include <functional>
#include <glm/glm.hpp>

namespace NavAgentCallbackSystem {

enum class NavAgentStatus { CALCULATING_PATH = 0, PATH_CALCULATED = 1, PATH_FINISHED = 2 };

using NavAgentCallback = std::function<void()>;

class TrackableNavAgent : public engine::Behaviour {
public:
    engine::Ref<engine::NavMeshAgent> agent;
    NavAgentCallback onPathStart;
    NavAgentCallback onPathChanged;
    NavAgentCallback onPathComplete;
    NavAgentStatus status = NavAgentStatus::PATH_FINISHED;

    glm::vec3 Velocity() const;
    float RemainingDistance() const;

    void Awake() override;
    void Update() override;

    // With `removeEvents` a pending arrival callback is dropped first. Answers whether the agent took it.
    bool SetDestination(glm::vec3 target, bool removeEvents);
};

// Fluent setters: each replaces the callback it names and returns the same agent.
class NavAgentExtensions {
public:
    NavAgentExtensions() = delete;

    template <class T> static T& OnPathStart(T& t, NavAgentCallback action) {
        t.onPathStart = std::move(action);
        return t;
    }
    template <class T> static T& OnPathChanged(T& t, NavAgentCallback action) {
        t.onPathChanged = std::move(action);
        return t;
    }
    template <class T> static T& OnPathComplete(T& t, NavAgentCallback action) {
        t.onPathComplete = std::move(action);
        return t;
    }
};

} // namespace NavAgentCallbackSystem
