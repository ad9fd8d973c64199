#pragma once
// The tutorial framework's event hub.

#include "game/framework/events/Event.h"

namespace Zanto {

class Onboarding;

class OnboardingsEvents {
public:
    OnboardingsEvents() = delete;

    // Raised by Onboarding::WasCompleted; the manager starts the next tutorial inside it.
    static inline Event<Onboarding&> OnOnboardingCompleted;
    // For listeners; nothing raises it.
    static inline Event<Onboarding&> OnOnboardingSetup;
};

} // namespace Zanto
