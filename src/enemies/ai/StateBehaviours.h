#pragma once

#include <vector>

#include "enemies/ai/AiKinds.h"
#include "frame/messages/Messengers.h"
#include "platform/animation/StateBehaviour.h"
#include "records/Enums.h"
#include "units/contracts/UnitEvents.h"

namespace Game::AiResearch {
class AiController;
}

// What the states of a decision graph do: they ask the enemy's AI controller for actions by kind.

namespace Game::AiResearch::StateBehaviors {

/// Finds the controller of the graph that it sits in.
class AiStateBehaviour : public StateBehaviour {
protected:
    AiController* Controller(Animator& animator);

private:
    AiController* _aiController = nullptr;
};

/// Simple actions on entry and exit, and every `updateDelay` seconds of game time in between; time spent in the
/// state counts on toward its next stay until an update uses it.
class SimpleActionsBehaviour final : public AiStateBehaviour {
public:
    void OnEnter(Animator& animator, const StateInfo& state) override;
    void OnUpdate(Animator& animator, const StateInfo& state) override;
    void OnExit(Animator& animator, const StateInfo& state) override;

    std::vector<SimpleActions::SimpleActionType> ActionsEnter, ActionsUpdate, ActionsExit;
    FIELDS(SimpleActionsBehaviour, (AiStateBehaviour), ActionsEnter, ActionsUpdate, ActionsExit, _updateDelay);

private:
    float _updateDelay = 0.2f;
    float _sumDelta = 0;
};

/// State actions on entry, on updates (with the time gathered since the last) and on exit.
class StateActionsBehaviour final : public AiStateBehaviour {
public:
    void OnEnter(Animator& animator, const StateInfo& state) override;
    void OnUpdate(Animator& animator, const StateInfo& state) override;
    void OnExit(Animator& animator, const StateInfo& state) override;

    std::vector<StateActions::StateActionType> Actions;
    FIELDS(StateActionsBehaviour, (AiStateBehaviour), Actions, _updateDelay);

private:
    float _updateDelay = 0.2f;
    float _sumDelta = 0;
};

/// Makes the boss's weapon of this type current on entry.
class ChooseBossWeapon final : public AiStateBehaviour {
public:
    void OnEnter(Animator& animator, const StateInfo& state) override;

    FIELDS(ChooseBossWeapon, (AiStateBehaviour), _weaponType);

private:
    WeaponType _weaponType = WeaponType::RangedSimple;
    ParametrisedActions::ParametrisedActionType _parametrisedActionType =
        ParametrisedActions::ParametrisedActionType::SwitchWeapon;
};

/// Tells the unit that a special action begins when the state is entered.
class UnitSpecialActionStartBehaviour final : public StateBehaviour {
public:
    void Construct(UnitMessenger& unitMessenger) { _unitMessenger = &unitMessenger; }
    void OnEnter(Animator&, const StateInfo&) override {
        if (_unitMessenger) _unitMessenger->RaiseEvent(BattleUnit::SpecialActionStartEvent(_actionType));
    }
    FIELDS(UnitSpecialActionStartBehaviour, (StateBehaviour), _actionType);

private:
    SpecialActionType _actionType = SpecialActionType::Anger;
    UnitMessenger* _unitMessenger = nullptr;
};

/// Tells the unit that a special action ends when the state is entered.
class UnitSpecialActionStopBehaviour final : public StateBehaviour {
public:
    void Construct(UnitMessenger& unitMessenger) { _unitMessenger = &unitMessenger; }
    void OnEnter(Animator&, const StateInfo&) override {
        if (_unitMessenger) _unitMessenger->RaiseEvent(BattleUnit::SpecialActionStopEvent(_actionType));
    }
    FIELDS(UnitSpecialActionStopBehaviour, (StateBehaviour), _actionType);

private:
    SpecialActionType _actionType = SpecialActionType::Anger;
    UnitMessenger* _unitMessenger = nullptr;
};

}  // namespace Game::AiResearch::StateBehaviors
