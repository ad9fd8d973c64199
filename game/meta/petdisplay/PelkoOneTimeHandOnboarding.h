#pragma once
// A hand hint shown once per install: the preference under its own id is set the moment it shows.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <string>

namespace Zanto::Pelko {

class PelkoOneTimeHandOnboarding : public engine::Behaviour {
public:
    std::string onboardingID = "MUST BE UNIQUE";
    engine::Ref<engine::GameObject> onboardingObject;
    bool AlreadyShown = false;

    void Start() override;
    void Show();
    void Hide();
};

} // namespace Zanto::Pelko
