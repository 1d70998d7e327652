#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "fmt/format.h"
#include "frame/messages/GameMessages.h"
#include "platform/core/Clocks.h"
#include "platform/core/TypeName.h"
#include "platform/reactive/Property.h"
#include "scenarios/engine/ScenarioSequence.h"

namespace Game::Scenarios {

/// Calls its callback, unless skipped.
class CallbackScenarioAction final : public ScenarioActionBase {
public:
    explicit CallbackScenarioAction(std::function<void()> callback, std::string_view name = {});

    Routine GetAction() override;
    void Reset() override;

private:
    std::function<void()> _callback;
};

/// Waits so many seconds of game time, or of real time, which runs on while the game is stopped.
class WaitSecondsScenarioAction final : public ScenarioActionBase {
public:
    WaitSecondsScenarioAction(const GameClock& clock, float seconds, bool unscaled);

    Routine GetAction() override;

private:
    const GameClock& _clock;
    float _seconds;
    double _savedTime = 0;
    bool _unscaled;
};

/// Waits until so many frames have ended.
class WaitFramesScenarioAction final : public ScenarioActionBase {
public:
    explicit WaitFramesScenarioAction(int frames);

    Routine GetAction() override;
    void Reset() override;
    /// A disposed wait run again without a reset ends at once.
    void Dispose() override;

private:
    int _frames;
    int _currentFrame;
};

/// What the message waits share: a message counts only while the step runs, though the wait listens from the
/// moment it is built until it is disposed.
class GameEventWaitBase : public ScenarioActionBase {
public:
    Routine GetAction() override;
    void Reset() override;
    void Dispose() override;

protected:
    GameEventWaitBase(std::string id, GameMessenger& gameMessenger)
        : ScenarioActionBase(std::move(id)), _gameMessenger(gameMessenger) {}

    /// Subscribes anew; called by each kind's constructor and by `Reset`.
    virtual void Listen() = 0;
    void Fire() {
        if (Active()) _eventFired = true;
    }

    GameMessenger& _gameMessenger;
    Subscriptions _eventStream;

private:
    bool _eventFired = false;
};

/// Ends on any message of its type.
template <class T>
class WaitForGameEventScenarioAction final : public GameEventWaitBase {
public:
    explicit WaitForGameEventScenarioAction(GameMessenger& gameMessenger)
        : GameEventWaitBase(fmt::format("WaitForGameEventScenarioAction -event: {}", TypeName<T>()), gameMessenger) {
        Listen();
    }

private:
    void Listen() override {
        _eventStream.Clear();
        _eventStream += _gameMessenger.Subscribe<T>([this] { Fire(); });
    }
};

/// Ends on a message of either type.
template <class T1, class T2>
class WaitForGameEventsScenarioAction final : public GameEventWaitBase {
public:
    explicit WaitForGameEventsScenarioAction(GameMessenger& gameMessenger)
        : GameEventWaitBase(
              fmt::format("WaitForGameEventsScenarioAction -events: {},{}", TypeName<T1>(), TypeName<T2>()),
              gameMessenger) {
        Listen();
    }

private:
    void Listen() override {
        _eventStream.Clear();
        _eventStream += _gameMessenger.Subscribe<T1>([this] { Fire(); });
        _eventStream += _gameMessenger.Subscribe<T2>([this] { Fire(); });
    }
};

/// Ends on a message whose `Param` equals the one given, or on any when none is given. With `setContext` the
/// message's `Param` goes into the store.
template <class T, class T2>
class WaitForClassParamGameEventScenarioAction final : public GameEventWaitBase {
public:
    explicit WaitForClassParamGameEventScenarioAction(GameMessenger& gameMessenger,
                                                      std::optional<T2> parameter = std::nullopt,
                                                      bool setContext = false)
        : GameEventWaitBase(fmt::format("WaitForClassParamGameEventScenarioAction - {}({}:{})", TypeName<T>(),
                                        TypeName<T2>(), Describe(parameter)),
                            gameMessenger),
          _parameter(std::move(parameter)),
          _setContext(setContext) {
        Listen();
    }

private:
    static std::string Describe(const std::optional<T2>& parameter) {
        if constexpr (fmt::is_formattable<T2>::value) {
            if (parameter) return fmt::format("{}", *parameter);
        }
        return {};
    }

    void Listen() override {
        _eventStream.Clear();
        _eventStream += _gameMessenger.Subscribe<T>([this](const T& message) { OnMessage(message); });
    }

    void OnMessage(const T& message) {
        if (!Active()) return;
        if (_parameter && !(message.Param == *_parameter)) return;
        if (_setContext && GetSavedParameters()) GetSavedParameters()->template Add<T2>(message.Param);
        Fire();
    }

    std::optional<T2> _parameter;
    bool _setContext;
};

/// Ends on a value message whose two parameters equal the ones given, such as a shot of one weapon by one side.
template <class T, class T2, class T3>
class WaitForStructClassParamGameEventScenarioAction final : public GameEventWaitBase {
public:
    WaitForStructClassParamGameEventScenarioAction(GameMessenger& gameMessenger, T2 parameter1, T3 parameter2)
        : GameEventWaitBase(fmt::format("WaitForStructClassParamGameEventScenarioAction - {} - {}", parameter1,
                                        static_cast<int>(parameter2)),
                            gameMessenger),
          _parameter1(std::move(parameter1)),
          _parameter2(parameter2) {
        Listen();
    }

private:
    void Listen() override {
        _eventStream.Clear();
        _eventStream += _gameMessenger.Subscribe<T>([this](const T& message) {
            if (message.Param1 == _parameter1 && message.Param2 == _parameter2) Fire();
        });
    }

    T2 _parameter1;
    T3 _parameter2;
};

/// Ends when a reactive value equals the one given, or on any value when none is given. It subscribes when it is
/// reached, so a property that already holds the value ends it at once.
template <class T2>
class WaitForObservable final : public ScenarioActionBase {
public:
    WaitForObservable(const Property<T2>& observable, std::optional<T2> parameter)
        : ScenarioActionBase(fmt::format("WaitForObservable - {}", TypeName<T2>())),
          _observable(observable),
          _parameter(std::move(parameter)) {}

    Routine GetAction() override { return Run(this); }
    void Reset() override {
        ScenarioActionBase::Reset();
        _eventFired = false;
    }
    void Dispose() override {
        ScenarioActionBase::Dispose();
        _eventFired = false;
        _eventStream.End();
    }

private:
    static Routine Run(WaitForObservable* wait) {
        wait->_eventStream = wait->_observable.Subscribe([wait](const T2& value) {
            if (wait->Active() && (!wait->_parameter || value == *wait->_parameter)) wait->_eventFired = true;
        });
        while (!wait->_eventFired && !wait->Skipping()) co_await NextFrame();
        co_await NextFrame();
    }

    const Property<T2>& _observable;
    std::optional<T2> _parameter;
    Subscription _eventStream;
    bool _eventFired = false;
};

/// Darkens the screen around its targets: raises the fade request when reached, unless skipped. The overlay reads the
/// targets' resolvers when it builds the mask.
class HighlightAreaScenarioAction final : public ScenarioActionBase {
public:
    HighlightAreaScenarioAction(GameMessenger& gameMessenger, std::vector<HighLightTarget> targets, bool instant,
                                bool useDirectTexture, int downScale, bool transparent);

    Routine GetAction() override;

private:
    GameMessenger& _gameMessenger;
    TutorialFadeRequest _request;
};

/// When reached with its condition true, skips the rest of the sequence that holds it.
class ConditionalSequenceSkipScenarioAction final : public ScenarioActionBase {
public:
    ConditionalSequenceSkipScenarioAction(ScenarioSequence& sequence, std::function<bool()> condition);

    Routine GetAction() override;
    void Reset() override;

private:
    ScenarioSequence& _sequence;
    std::function<bool()> _condition;
};

/// Runs a sub-sequence over and over, from its first step with fresh waits each time, until its wait step ends;
/// then stops the sub-sequence where it stands. The sub-sequence keeps its own store.
class LoopedSequenceScenarioAction final : public ScenarioActionBase {
public:
    LoopedSequenceScenarioAction(std::shared_ptr<ScenarioSequence> sequence, std::shared_ptr<IScenarioAction> action);

    Routine GetAction() override;
    /// Also stops the cycle, so that nothing of it runs on after its script was re-armed.
    void Reset() override;
    void Skip() override;
    void Dispose() override;

private:
    static Routine Run(LoopedSequenceScenarioAction* looped);
    static Routine Cycle(std::shared_ptr<ScenarioSequence> sequence);

    std::shared_ptr<IScenarioAction> _action;
    Subscription _disposable;
    std::shared_ptr<ScenarioSequence> _sequence;
};

}  // namespace Game::Scenarios
