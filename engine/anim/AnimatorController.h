#pragma once
// A state machine for an Animator, built in code: parameters, states with clips, transitions on trigger,
// bool, int and float conditions (from a state or from any state), with or without an exit time.
//
//   auto c = std::make_shared<engine::AnimatorController>();
//   c->AddParameter("Jump", engine::AnimatorParameterType::Trigger);
//   c->AddState("Idle", idleClip);
//   c->AddState("Jump", jumpClip);
//   c->AddTransition("Idle", "Jump").When("Jump");
//   c->AddTransition("Jump", "Idle").AfterExitTime(1.0f);

#include "engine/anim/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0.0f; // bools: 0 or 1
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    // The parameter's index in its controller, kept once found (negative: not yet): conditions are
    // tested every frame by every animator.
    mutable int parameterIndex = -1;
};

struct AnimatorTransition {
    std::string from; // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;            // normalised time of the source state
    bool canTransitionToSelf = false; // any-state transitions only

    // Trigger set or bool true (If), or the comparison given.
    AnimatorTransition& When(std::string parameter, ConditionMode mode = ConditionMode::If,
                             float threshold = 0.0f) {
        conditions.push_back(AnimatorCondition{mode, std::move(parameter), threshold});
        return *this;
    }
    AnimatorTransition& AfterExitTime(float normalised) {
        hasExitTime = true;
        exitTime = normalised;
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip; // may be none (an empty state)
    float speed = 1.0f;
};

class AnimatorController {
public:
    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    // The first state added is the default state.
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to);

    const std::vector<AnimatorParameter>& Parameters() const { return m_parameters; }
    const std::vector<AnimatorState>& States() const { return m_states; }
    const std::vector<AnimatorTransition>& Transitions() const { return m_transitions; }
    const AnimatorState* FindState(std::string_view name) const;
    int ParameterIndex(std::string_view name) const;
    const std::string& DefaultState() const { return m_default; }

private:
    std::vector<AnimatorParameter> m_parameters;
    std::vector<AnimatorState> m_states;
    std::vector<AnimatorTransition> m_transitions;
    std::string m_default;
};

} // namespace engine
