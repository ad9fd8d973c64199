#pragma once
// Runs an AnimatorController on its object. Animators advance after the tweens of the frame (stage 8), in
// scaled time unless told otherwise: time moves, events whose marked time was passed are called, then at
// most one transition is taken (any-state transitions first), and the state's clip is applied.

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return m_controller; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void ResetAllTriggers();
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    const std::vector<AnimatorParameter>& Parameters() const;

    // Plays a state from `normalisedTime` (0: its start), also the state already playing.
    void Play(std::string_view state, float normalisedTime = 0.0f);
    const std::string& CurrentStateName() const { return m_state; }
    bool IsInState(std::string_view state) const { return m_state == state; }
    // Time in the current state as a share of its clip's length (may pass 1 on a loop or a held end).
    float NormalizedTime() const;

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    void SetUnscaledTime(bool unscaled) { m_unscaled = unscaled; }

    // Advances by `seconds` (the frame hook calls this).
    void Advance(float seconds);
    static void AdvanceAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    int Param(std::string_view name) const;
    bool Holds(const AnimatorCondition& c) const;
    void Enter(const std::string& state, float time);
    void FireEvents(float from, float to, bool inclusiveStart);

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<float> m_values; // per parameter; triggers and bools as 0 or 1
    std::string m_state;
    const AnimatorState* m_current = nullptr;
    float m_time = 0.0f; // seconds into the state
    float m_speed = 1.0f;
    bool m_unscaled = false;
    bool m_registered = false;
};

} // namespace engine
