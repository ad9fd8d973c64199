/*
 * Keeps numbered states and the transitions between them, and runs one state at a time. A tick
 * looks for a transition whose condition holds, switches to its target if there is one, then ticks
 * whichever state is current. A switch goes through the pointer overload of SetState, which exits
 * the old state, updates the current-state fields, announces the id and enters the new state.
 */
#include "game/mechanics/demo/StateMachine.h"

namespace Zanto {

void StateMachine::AddState(State state) {
    _states.push_back(std::move(state));
}

void StateMachine::AddState(std::shared_ptr<IState> state) {
    // With ids 0 and 1 taken by two earlier states, the next gets 2. On a repeated id, GetState
    // returns the state added first.
    const int id = static_cast<int>(_states.size());
    _states.emplace_back(std::move(state), id);
}

void StateMachine::AddStates(const std::vector<State>& states) {
    for (const State& state : states)
        AddState(state);
}

void StateMachine::AddStates(const std::vector<std::shared_ptr<IState>>& states) {
    for (const auto& state : states)
        AddState(state);
}

int StateMachine::FindStateID(const IState* state) const {
    for (const State& record : _states)
        if (record._state.get() == state) return record._id;
    return -1;
}

std::shared_ptr<IState> StateMachine::GetState(int stateID) const {
    for (const State& record : _states)
        if (record._id == stateID) return record._state;
    return nullptr;
}

const std::type_info* StateMachine::CurrentStateType() const {
    return _currentState ? &typeid(*_currentState) : nullptr;
}

const std::vector<StateMachine::Transition>& StateMachine::TransitionsOf(const IState& state) const {
    const auto it = _transitions.find(std::type_index(typeid(state)));
    return it != _transitions.end() ? it->second : EmptyTransitions;
}

void StateMachine::SetState(const std::shared_ptr<IState>& state, bool restartState) {
    if (!state) return;
    if (state == _currentState && !restartState) return;
    // The old state exits while it is still the current one. The fields change before the event
    // and EnterState, so both already see the new state.
    if (_currentState) _currentState->ExitState(*this);
    _currentState = state;
    // A state that was never added can still become current; its id is then -1.
    _currentStateID = FindStateID(state.get());
    _currentTransitions = &TransitionsOf(*state);
    OnStateChange.Invoke(_currentStateID);
    _currentState->EnterState(*this);
}

void StateMachine::SetState(int stateID, bool restartState) {
    if (std::shared_ptr<IState> state = GetState(stateID)) SetState(state, restartState);
}

void StateMachine::AddTransition(const std::shared_ptr<IState>& from, std::shared_ptr<IState> to,
                                 std::function<bool()> predicate) {
    if (!from) return;
    // Keyed by the object's dynamic class, not by the instance.
    _transitions[std::type_index(typeid(*from))].emplace_back(std::move(to), std::move(predicate));
}

void StateMachine::AddAnyTransition(std::shared_ptr<IState> state, std::function<bool()> predicate) {
    _anyTransitions.emplace_back(std::move(state), std::move(predicate));
}

const StateMachine::Transition* StateMachine::GetTransition() {
    // Transitions from any state win over those of the current class, and within a list the one
    // added first wins.
    for (const Transition& transition : _anyTransitions)
        if (transition.Condition && transition.Condition()) return &transition;
    _currentTransitions = _currentState ? &TransitionsOf(*_currentState) : &EmptyTransitions;
    for (const Transition& transition : *_currentTransitions)
        if (transition.Condition && transition.Condition()) return &transition;
    return nullptr;
}

void StateMachine::Tick() {
    if (const Transition* transition = GetTransition()) {
        // Copied: entering the new state may add transitions and move the list.
        const std::shared_ptr<IState> to = transition->To;
        SetState(to, false);
    }
    // After a switch, the new state gets its first tick in this same call.
    if (_currentState) _currentState->Tick(*this);
}

} // namespace Zanto
