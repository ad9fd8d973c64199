/*
 * Shows the hint unless its saved mark is already 1. Show writes the mark before touching the
 * object, and hints with the same onboardingID share one mark.
 */
#include "game/meta/petdisplay/PelkoOneTimeHandOnboarding.h"

#include "engine/storage/Preferences.h"

namespace Zanto::Pelko {

void PelkoOneTimeHandOnboarding::Start() {
    AlreadyShown = engine::Preferences::GetInt(onboardingID, 0) == 1;
    if (!AlreadyShown) Show();
}

void PelkoOneTimeHandOnboarding::Show() {
    engine::Preferences::SetInt(onboardingID, 1);
    if (engine::GameObject* hint = onboardingObject.Get()) hint->SetActive(true);
}

void PelkoOneTimeHandOnboarding::Hide() {
    if (engine::GameObject* hint = onboardingObject.Get()) hint->SetActive(false);
}

} // namespace Zanto::Pelko
