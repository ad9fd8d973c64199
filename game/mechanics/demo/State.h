#pragma once
// A state of a StateMachine with its number.

#include "game/mechanics/demo/IState.h"

#include <memory>
#include <utility>

namespace Zanto {

class State {
public:
    State(std::shared_ptr<IState> state, int id) : _state(std::move(state)), _id(id) {}

    std::shared_ptr<IState> _state;
    int _id;
};

} // namespace Zanto
