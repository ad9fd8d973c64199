#pragma once
// An object that opens and closes through animation triggers instead of being switched at once. Closing
// plays the close trigger and deactivates the object delayBeforeDisable seconds of scaled time later;
// opening in the meantime calls the deactivation off. Every trigger of the animator is cleared before the
// new one is set, so a stale Open cannot fire after a Close (or the other way round).

#include "engine/anim/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace Zanto {

class AnimatedObject : public engine::Behaviour {
public:
    // Designer-set. Without one the triggers are skipped (logged) but Close still hides the object.
    engine::Ref<engine::Animator> anim;
    std::string openStringTrigger = "Open";
    std::string closeStringTrigger = "Close";
    float delayBeforeDisable = 0.3f;

    // Plays the open trigger and cancels a pending deactivation.
    void Open();
    // Fire and forget: the close trigger now, the deactivation after the delay.
    void Close();

    // A Close whose deactivation has not happened yet.
    bool IsClosing() const { return m_closing; }

private:
    engine::Task<> CloseAfterDelay(unsigned generation);
    void ResetAndSetTrigger(std::string_view trigger);

    // Each Open or Close starts a new generation; a delayed deactivation only runs for its own.
    unsigned m_generation = 0;
    bool m_closing = false;
};

} // namespace Zanto
