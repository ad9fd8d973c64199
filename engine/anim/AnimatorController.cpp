/*
 * Stores the state machine in plain vectors and looks names up from the front. AddState and
 * AddTransition return references into those vectors, so finish setting up one element before
 * adding the next of its kind, which may move it.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                     float value) {
    // A repeated name keeps the first type and default.
    if (ParameterIndex(name) >= 0) return *this;
    m_parameters.push_back(AnimatorParameter{std::move(name), type, value});
    return *this;
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    // Has to copy the name before the next line moves it away.
    if (m_default.empty()) m_default = name;
    m_states.push_back(AnimatorState{std::move(name), std::move(clip), 1.0f});
    return m_states.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    m_transitions.push_back(std::move(t));
    return m_transitions.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
    // The empty source name is what Animator tests for in its any-state pass.
    return AddTransition("", std::move(to));
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const auto& s : m_states)
        if (s.name == name) return &s;
    return nullptr;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (size_t i = 0; i < m_parameters.size(); ++i)
        if (m_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace engine
