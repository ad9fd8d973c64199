#pragma once
// A button binding that asks the home screen for one view.

#include "engine/core/Component.h"
#include "game/meta/petdisplay/PelkoStateController.h"

namespace Zanto::Pelko {

class ChangePelkoStateCommand : public engine::Behaviour {
public:
    PelkoState TargetState = PelkoState::HomeMain;

    void ChangePelkoState();
};

} // namespace Zanto::Pelko
