#pragma once
// The tutorial save record, "/Onboardings/" + the tutorial's template name + ".json". No file means the
// tutorial is still pending.

#include "engine/storage/JsonRecord.h"

namespace Zanto {

struct OnboardingState {
    bool WasCompleted = false;

    VANTOR_RECORD(OnboardingState, WasCompleted)
};

} // namespace Zanto
