#pragma once
// Pieces of the level scene that belong to pause and tutorials, for the scene builders to call.

#include "engine/core/Transform.h"

namespace Zanto::Vantor {

// The pause button at the top left of the in-level screen, and the level's pause controller (made once).
void AddPauseButton(engine::Transform& topPanel);
// The level's tutorial manager; the service root asks it for the level's tutorials at the end of its
// set-up, so it must exist when the scene wakes.
void AddOnboardingManager();

} // namespace Zanto::Vantor
