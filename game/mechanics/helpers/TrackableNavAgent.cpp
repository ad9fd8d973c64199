#include "game/mechanics/helpers/TrackableNavAgent.h"

#include "engine/core/GameObject.h"

namespace NavAgentCallbackSystem {

namespace {

// An agent that stops at its stopping distance lands there only up to rounding.
constexpr float kArrivalTolerance = 1e-4f;

// Clears the callback before calling it, so it may attach a new one for the next trip.
void FireOnce(NavAgentCallback& callback) {
    if (!callback) return;
    NavAgentCallback fired = std::move(callback);
    callback = nullptr;
    fired();
}

} // namespace

glm::vec3 TrackableNavAgent::Velocity() const {
    const engine::NavMeshAgent* a = agent.Get();
    return a ? a->Velocity() : glm::vec3(0.0f);
}

float TrackableNavAgent::RemainingDistance() const {
    const engine::NavMeshAgent* a = agent.Get();
    return a ? a->RemainingDistance() : 0.0f;
}

void TrackableNavAgent::Awake() {
    agent = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
}

bool TrackableNavAgent::SetDestination(glm::vec3 target, bool removeEvents) {
    if (removeEvents) onPathComplete = nullptr;
    if (status != NavAgentStatus::PATH_FINISHED) FireOnce(onPathChanged);
    engine::NavMeshAgent* a = agent.Get();
    const bool accepted = a && a->SetDestination(target);
    if (accepted) status = NavAgentStatus::CALCULATING_PATH;
    return accepted;
}

void TrackableNavAgent::Update() {
    engine::NavMeshAgent* a = agent.Get();
    if (!a || !a->IsActiveAndEnabled()) return;
    if (status == NavAgentStatus::CALCULATING_PATH && !a->PathPending()) {
        status = NavAgentStatus::PATH_CALCULATED;
        FireOnce(onPathStart);
    } else if (status == NavAgentStatus::PATH_CALCULATED &&
               a->RemainingDistance() <= a->StoppingDistance() + kArrivalTolerance &&
               (!a->HasPath() || a->Velocity() == glm::vec3(0.0f))) {
        // Finished before the callback runs, so a next trip set from inside it is kept.
        status = NavAgentStatus::PATH_FINISHED;
        FireOnce(onPathComplete);
    }
}

} // namespace NavAgentCallbackSystem
