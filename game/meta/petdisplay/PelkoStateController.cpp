/*
 * Holds the home screen's state and announces changes, starting with DefaultState in Awake.
 */
#include "game/meta/petdisplay/PelkoStateController.h"

#include "game/framework/debug/DebugsController.h"

namespace Zanto::Pelko {

std::string PelkoStateName(PelkoState state) {
    return state == PelkoState::HomeMain ? "HomeMain" : "DogDisplay";
}

void PelkoStateController::Awake() {
    SceneSingleton::Awake();
    ChangePelkoState(DefaultState);
}

void PelkoStateController::ChangePelkoState(PelkoState state) {
    // Stored before the event, so a listener reading CurrentState sees the new value.
    CurrentState = state;
    OnPelkoStateChange.Invoke(state);
    DebugsController::Send("Changed PelkoState to " + PelkoStateName(state));
}

} // namespace Zanto::Pelko
