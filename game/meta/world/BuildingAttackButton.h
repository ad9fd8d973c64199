#pragma once
// Marks a slot's attack (hammer) button; the slot wires its click. It has no behaviour of its own.

#include "engine/core/Component.h"

namespace Zanto::Pelko {

class BuildingAttackButton : public engine::Behaviour {};

} // namespace Zanto::Pelko
