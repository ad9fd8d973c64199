#pragma once
// The home screen's two views: the main view and the pet browser. It wakes before the pet display
// (order -5) so the display can listen for the first change.

#include "game/framework/events/Event.h"
#include "game/framework/singletons/SceneSingleton.h"

#include <string>

namespace Zanto::Pelko {

enum class PelkoState { HomeMain = 0, DogDisplay = 1 };

std::string PelkoStateName(PelkoState state);

class PelkoStateController : public SceneSingleton<PelkoStateController> {
public:
    static constexpr int ExecutionOrder = -5;

    PelkoState DefaultState = PelkoState::HomeMain;
    PelkoState CurrentState = PelkoState::HomeMain;
    Event<PelkoState> OnPelkoStateChange;

    void Awake() override;
    void ChangePelkoState(PelkoState state);
};

} // namespace Zanto::Pelko
