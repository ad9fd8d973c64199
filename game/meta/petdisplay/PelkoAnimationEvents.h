#pragma once
// On the pet's animated body: the face operations its clips call at marked frames, passed on to the pet.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zanto::Pelko {

class PelkoController;

class PelkoAnimationEvents : public engine::Behaviour {
public:
    engine::Ref<PelkoController> TargetController;

    void OpenEyes();
    void CloseEyes();
    void OpenMouthBig();
    void OpenMouthSmall();
    void CloseMouth();
    void DefaultMouth();
};

} // namespace Zanto::Pelko
