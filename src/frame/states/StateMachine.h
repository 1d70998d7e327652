#pragma once

#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "records/Namespaces.h"

namespace Game::Common::StateMachines {

template <class T>
class StateMachine;

/// The name of an object's class, without namespaces.
std::string ClassNameOf(const std::type_info& type);

/// One behaviour of a machine. `T` is the owner's base of all its states.
template <class T>
class State {
public:
    virtual ~State() = default;

    StateMachine<T>* GetStateMachine() const { return _stateMachine; }
    bool Active() const { return _active; }

    void Enter(T* prevState, const std::any& arg) {
        _active = true;
        OnEnter(prevState, arg);
    }
    void Exit(T* nextState) {
        _active = false;
        OnExit(nextState);
    }
    void SetStateMachine(StateMachine<T>* stateMachine) { _stateMachine = stateMachine; }

    virtual void OnEnter(T* /*prevState*/, const std::any& /*arg*/) {}
    virtual void OnExit(T* /*nextState*/) {}
    /// The machine lets go of its states.
    virtual void Dispose() {}

private:
    StateMachine<T>* _stateMachine = nullptr;
    bool _active = false;
};

/// Switches among one instance of each state class. It does not tick: the owner calls its current state, and the
/// states or the owner ask for the next. A switch asked for inside `OnEnter` or `OnExit` happens at once.
template <class T>
class StateMachine {
public:
    explicit StateMachine(bool debug = false) : _debug(debug) {}
    StateMachine(const StateMachine&) = delete;
    ~StateMachine() { ClearStates(); }

    /// Replaces the states, disposing the old ones; the current state stays as it was.
    void SetStates(std::vector<std::unique_ptr<T>> states, bool showErrors) {
        ClearStates();
        _showErrors = showErrors;
        for (std::unique_ptr<T>& state : states) {
            state->SetStateMachine(this);
            const std::type_index type = typeid(*state);
            if (_states.contains(type)) throw std::logic_error("A state machine holds one state of each class");
            _states.emplace(type, state.get());
            _order.push_back(std::move(state));
        }
    }

    /// Leaves the current state and enters that of class `S`, unless it is the current one already.
    template <class S>
    void SetState(const std::any& parameter = {}, bool allowTransitionToSelf = false) {
        T* target = StateOf<S>();
        if (_currentState && !allowTransitionToSelf && _currentState == target) {
            if (_showErrors) {
                Platform::Log::Error("Trying to change state from {} to the same({})",
                                     ClassNameOf(typeid(*_currentState)), TypeName<S>());
            }
            return;
        }
        if (_currentState) _currentState->Exit(target);
        T* previous = std::exchange(_currentState, target);
        target->Enter(previous, parameter);
    }

    T* CurrentState() const { return _currentState; }

    /// Disposes every state in the order they came. Until the machine ends they stay, so the current one can be
    /// left once more.
    void ClearStates() {
        for (std::unique_ptr<T>& state : _order) state->Dispose();
        for (std::unique_ptr<T>& state : _order) _disposed.push_back(std::move(state));
        _order.clear();
        _states.clear();
        _found.clear();
    }

    /// The machine's state of class `S`. After the first search for a class it compares no names, so that states
    /// can switch while a weapon fires.
    template <class S>
    T* StateOf() {
        const Platform::TypeId tag = Platform::TypeIdOf<S>();
        for (const auto& [known, state] : _found) {
            if (known == tag) return state;
        }
        const auto found = _states.find(typeid(S));
        if (found == _states.end()) throw std::logic_error(fmt::format("Unknown state with type {}", TypeName<S>()));
        _found.emplace_back(tag, found->second);
        return found->second;
    }

    void Log(const std::string& message) const {
        if (_debug) Platform::Log::Info("{}", message);
    }

private:
    std::map<std::type_index, T*> _states;
    std::vector<std::unique_ptr<T>> _order;
    std::vector<std::unique_ptr<T>> _disposed;
    std::vector<std::pair<Platform::TypeId, T*>> _found;
    bool _showErrors = false;
    bool _debug;
    T* _currentState = nullptr;
};

}  // namespace Game::Common::StateMachines
