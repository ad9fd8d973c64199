#pragma once
// A small state machine for game code to own: numbered states, transitions by condition from a state's
// class or from any state, ticked by its owner.
//
//     StateMachine machine;
//     machine.AddState(idle);                       // id 0
//     machine.AddState(walk);                       // id 1
//     machine.AddTransition(idle, walk, [&] { return moving; });
//     machine.SetState(idle, false);
//     machine.Tick();                               // each frame
//
// Transitions belong to a state's class, so two states of one class share them; they are looked up at
// every tick, so one added after the state was entered still counts.

#include "game/framework/events/Event.h"
#include "game/mechanics/demo/IState.h"
#include "game/mechanics/demo/State.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Zanto {

class StateMachine {
public:
    class Transition {
    public:
        Transition(std::shared_ptr<IState> to, std::function<bool()> condition)
            : To(std::move(to)), Condition(std::move(condition)) {}

        std::shared_ptr<IState> To;
        std::function<bool()> Condition;
    };

    Event<int> OnStateChange;

    void AddState(State state);
    // Numbered by how many states were added before it.
    void AddState(std::shared_ptr<IState> state);
    void AddStates(const std::vector<State>& states);
    void AddStates(const std::vector<std::shared_ptr<IState>>& states);

    int FindStateID(const IState* state) const;
    std::shared_ptr<IState> GetState(int stateID) const;
    const std::shared_ptr<IState>& GetCurrentState() const { return _currentState; }
    int GetCurrentStateID() const { return _currentStateID; }
    // The current state's class; none before the first SetState.
    const std::type_info* CurrentStateType() const;

    // Entering the current state again only with restartState.
    void SetState(const std::shared_ptr<IState>& state, bool restartState);
    // An id no state has changes nothing.
    void SetState(int stateID, bool restartState);

    void AddTransition(const std::shared_ptr<IState>& from, std::shared_ptr<IState> to,
                       std::function<bool()> predicate);
    void AddAnyTransition(std::shared_ptr<IState> state, std::function<bool()> predicate);

    void Tick();

private:
    const std::vector<Transition>& TransitionsOf(const IState& state) const;
    const Transition* GetTransition();

    std::shared_ptr<IState> _currentState;
    int _currentStateID = -1;
    std::vector<State> _states;
    std::map<std::type_index, std::vector<Transition>> _transitions;
    // The current state's list, refreshed at every tick; never appended to through this pointer.
    const std::vector<Transition>* _currentTransitions = &EmptyTransitions;
    std::vector<Transition> _anyTransitions;

    static inline const std::vector<Transition> EmptyTransitions{};
};

} // namespace Zanto
