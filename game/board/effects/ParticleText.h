#pragma once
// The text label of the blast popups ("+2" under "Combo").

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Label.h"

#include <string_view>

namespace Zanto::Vantor {

class ParticleText : public engine::Behaviour {
public:
    // Set in the template.
    engine::Ref<engine::Label> particleText;

    // Logs the object's name and the value, and shows the value.
    void SetParticleText(std::string_view value);
};

} // namespace Zanto::Vantor
