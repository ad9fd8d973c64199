#pragma once
// Opacity and interactivity for a whole UI subtree. Groups multiply down the hierarchy unless a group
// ignores its parents.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float a) { m_alpha = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
    // Off: buttons and fields below do not react (they still catch the pointer).
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool v) { m_interactable = v; }
    // Off: graphics below are invisible to the pointer, which reaches what lies behind them.
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { m_blocksRaycasts = v; }
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { m_ignoreParentGroups = v; }

    // The combined effect of the groups on `object` and above it.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const class GameObject& object);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace engine
