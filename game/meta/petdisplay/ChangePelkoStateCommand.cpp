/*
 * Passes TargetState to the scene's state controller, or does nothing when there is none.
 */
#include "game/meta/petdisplay/ChangePelkoStateCommand.h"

namespace Zanto::Pelko {

void ChangePelkoStateCommand::ChangePelkoState() {
    if (PelkoStateController* states = PelkoStateController::Instance.Get())
        states->ChangePelkoState(TargetState);
}

} // namespace Zanto::Pelko
