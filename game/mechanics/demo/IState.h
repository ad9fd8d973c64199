#pragma once
// A state of a StateMachine. The machine calls Tick, EnterState and ExitState; OnInteract is for the
// state's owner to call.

namespace Zanto {

class StateMachine;

class IState {
public:
    virtual ~IState() = default;

    virtual void Tick(StateMachine& machine) = 0;
    virtual void EnterState(StateMachine& machine) = 0;
    virtual void ExitState(StateMachine& machine) = 0;
    virtual void OnInteract(StateMachine& machine) = 0;
};

} // namespace Zanto
