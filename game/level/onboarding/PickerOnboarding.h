#pragma once
// A tutorial window; it behaves as every tutorial window does and differs only in its template's content.

#include "game/level/onboarding/OnboardingWindow.h"

namespace Zanto::Vantor::Onboardings {

class PickerOnboarding : public OnboardingWindow {};

} // namespace Zanto::Vantor::Onboardings
