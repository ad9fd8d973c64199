#pragma once
// An object that opens and closes through animation triggers instead of being switched at once. Closing
// plays the close trigger and deactivates the object delayBeforeDisable seconds of scaled time later;
// opening in the meantime calls the deactivation off.
//
// The triggers go to `setTrigger` (every trigger is cleared first, then the one named is set) until the
// engine's animator is in; then `anim` takes its place.

#include "engine/async/Task.h"
#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <string_view>

namespace Zanto {

class AnimatedObject : public engine::Behaviour {
public:
    // Clears every trigger of the animator, then sets the one named.
    std::function<void(std::string_view trigger)> setTrigger;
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
