#pragma once
// A building's model and its animator: the slot plays the build and destroy triggers of its
// MetaBuildingSettings on it.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zanto::Pelko {

class AnimatedModel : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;
};

} // namespace Zanto::Pelko
