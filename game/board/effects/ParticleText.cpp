/*
 * Puts a popup's value into its label, if one is set, and logs it with or without a label.
 */
#include "game/board/effects/ParticleText.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <string>

namespace Zanto::Vantor {

void ParticleText::SetParticleText(std::string_view value) {
    engine::Log::Info(GetGameObject().Name() + " | " + std::string(value));
    if (particleText) particleText->SetText(std::string(value));
}

} // namespace Zanto::Vantor
