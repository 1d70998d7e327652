#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "enemies/ai/AiKinds.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/reactive/Property.h"
#include "platform/reactive/Stream.h"

// The small parts an enemy's AI is made of: sensors, which each turn one fact into one value of the decision graph,
// and actions, which each carry out one step when a state asks for its kind.

namespace Game::AiResearch::Sensors {

class SensorBase {
public:
    virtual ~SensorBase() = default;
    /// Ends every subscription the sensor made, then its own clean-up.
    void Dispose() {
        _subscribes.Clear();
        OnDispose();
    }
    virtual void Update() {}
    virtual void SetActive(bool isActive) = 0;
    bool IsActive() const { return _isActive; }

protected:
    virtual void OnDispose() {}

    Subscriptions _subscribes;
    bool _isActive = false;
};

class SensorBoolBase : public SensorBase {
public:
    /// Runs at once with the present value, then on each change.
    SensorBoolBase& BindTo(std::function<void(bool)> callback) {
        _subscribes += IsOn.Subscribe(std::move(callback));
        return *this;
    }
    void SetActive(bool isActive) override {
        _isActive = isActive;
        if (!isActive) IsOn.Set(false);
    }

    Property<bool> IsOn{false};
};

class SensorIntBase : public SensorBase {
public:
    SensorIntBase& BindTo(std::function<void(int)> callback) {
        _subscribes += InnerValue.Subscribe(std::move(callback));
        return *this;
    }
    int Value() const { return InnerValue.Value(); }

protected:
    Property<int> InnerValue{0};
};

class SensorTriggerBase : public SensorBase {
public:
    /// A notice that comes while the sensor is off is dropped.
    SensorTriggerBase& BindTo(std::function<void()> callback) {
        _subscribes += Fire.Subscribe([this, callback = std::move(callback)] {
            if (_isActive) callback();
        });
        return *this;
    }
    void SetActive(bool isActive) override { _isActive = isActive; }

protected:
    Stream<> Fire;
};

using SensorList = std::vector<std::unique_ptr<SensorBase>>;

struct SensorExtentions {
    /// Appends the sensor to the controller's list and hands it back, to be switched on.
    template <class Sensor>
    static Sensor& AddTo(std::unique_ptr<Sensor> sensor, SensorList& list) {
        Sensor& added = *sensor;
        list.push_back(std::move(sensor));
        return added;
    }
};

}  // namespace Game::AiResearch::Sensors

namespace Game::AiResearch::SimpleActions {

/// One instantaneous step.
class SimpleActionBase {
public:
    virtual ~SimpleActionBase() = default;
    void Dispose() { Subscriptions.Clear(); }
    virtual void Invoke() = 0;

    ::Platform::Subscriptions Subscriptions;
    SimpleActionType ActionType = SimpleActionType::None;
};

/// Shared, so that a call can hold on to its step without copying it while the tables are reset under it.
using SimpleActionMap = std::map<SimpleActionType, std::shared_ptr<const std::function<void()>>>;

}  // namespace Game::AiResearch::SimpleActions

namespace Game::AiResearch {

/// Goes with a whole state: on entry, on the state's updates and on exit.
class StateActionBase {
public:
    virtual ~StateActionBase() = default;
    void Dispose() { Subscriptions.Clear(); }
    virtual void InvokeActionEnter() {}
    virtual void InvokeActionExit() {}
    virtual void Update(float /*dt*/) {}

    ::Platform::Subscriptions Subscriptions;
    StateActions::StateActionType ActionType = StateActions::StateActionType::None;
};

using StateActionMap = std::map<StateActions::StateActionType, std::unique_ptr<StateActionBase>>;

}  // namespace Game::AiResearch

namespace Game::AiResearch::ParametrisedActions {

/// A step with arguments that the state supplies.
class ParametrisedActionBase {
public:
    virtual ~ParametrisedActionBase() = default;
    virtual void Invoke(std::span<const std::any> parameters) = 0;

    ParametrisedActionType ActionType = ParametrisedActionType::None;
};

using ParametrisedActionMap = std::map<ParametrisedActionType, std::unique_ptr<ParametrisedActionBase>>;

}  // namespace Game::AiResearch::ParametrisedActions

namespace Game::AiResearch {

/// How modules put their actions into the controller's tables. A kind already there keeps its first action; the
/// refused one is handed back all the same.
struct ActionExtentions {
    template <class Action>
    static Action& As(Action& action, decltype(Action::ActionType) kind) {
        action.ActionType = kind;
        return action;
    }

    /// The table holds a call of the action, not the action: the caller keeps it.
    template <class Action>
    requires std::is_base_of_v<SimpleActions::SimpleActionBase, Action>
    static Action& AddTo(Action& action, SimpleActions::SimpleActionMap& actions) {
        if (actions.contains(action.ActionType)) {
            Log::Warning("cancel adding action {} with duplicate type {}", TypeName<Action>(),
                         EnumName(action.ActionType));
        } else {
            actions.emplace(action.ActionType,
                            std::make_shared<const std::function<void()>>([&action] { action.Invoke(); }));
        }
        return action;
    }

    template <class Action>
    requires std::is_base_of_v<StateActionBase, Action>
    static Action* AddTo(std::unique_ptr<Action> action, StateActionMap& actions) {
        Action* added = action.get();
        if (actions.contains(action->ActionType)) {
            Log::Warning("cancel adding action {} with duplicate type {}", TypeName<Action>(),
                         EnumName(action->ActionType));
            return nullptr;
        }
        actions.emplace(action->ActionType, std::move(action));
        return added;
    }

    template <class Action>
    requires std::is_base_of_v<ParametrisedActions::ParametrisedActionBase, Action>
    static Action* AddTo(std::unique_ptr<Action> action, ParametrisedActions::ParametrisedActionMap& actions) {
        Action* added = action.get();
        if (actions.contains(action->ActionType)) {
            Log::Warning("cancel adding action {} with duplicate hash", TypeName<Action>());
            return nullptr;
        }
        actions.emplace(action->ActionType, std::move(action));
        return added;
    }

    /// A module's own step.
    static void BindTo(SimpleActions::SimpleActionType kind, std::function<void()> step,
                       SimpleActions::SimpleActionMap& actions) {
        if (actions.contains(kind)) {
            Log::Warning("cancel adding lambda action with duplicate type {}", EnumName(kind));
            return;
        }
        actions.emplace(kind, std::make_shared<const std::function<void()>>(std::move(step)));
    }
};

}  // namespace Game::AiResearch
