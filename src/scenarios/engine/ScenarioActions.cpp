/*
 * Each step here does its work or waits for its condition, then gives up one closing frame before
 * its routine ends. Message waits poll a flag set by their handlers, while callbacks, highlights
 * and conditional skips act inside the call to `GetAction` itself. Skipping is a flag read at
 * those points, so a skipped step still takes its closing frame. Message waits and frame counts
 * that were disposed need `Reset` before they can wait again.
 */
#include "scenarios/engine/ScenarioActions.h"

#include "platform/reactive/Scheduler.h"

namespace Game::Scenarios {

CallbackScenarioAction::CallbackScenarioAction(std::function<void()> callback, std::string_view name)
    : ScenarioActionBase(fmt::format("CallbackScenarioAction - {}", name)), _callback(std::move(callback)) {}

// Not a coroutine: the callback runs during this call, before the returned routine is awaited, so
// whatever it relies on must be ready by then.
Routine CallbackScenarioAction::GetAction() {
    if (!Skipping() && _callback) _callback();
    return ScenarioActionBase::GetAction();
}

void CallbackScenarioAction::Reset() {
    ScenarioActionBase::Reset();
    SetActive(false);
}

WaitSecondsScenarioAction::WaitSecondsScenarioAction(const GameClock& clock, float seconds, bool unscaled)
    : ScenarioActionBase(fmt::format("WaitSecondsScenarioAction - {} - {}", seconds, unscaled ? "unScaled" : "scaled")),
      _clock(clock),
      _seconds(seconds),
      _unscaled(unscaled) {}

Routine WaitSecondsScenarioAction::GetAction() {
    const TimeKind kind = _unscaled ? TimeKind::Real : TimeKind::Game;
    // Taken when the routine runs, not when the step is built: a start at 10 with 2.5 seconds
    // waits for 12.5 on the chosen clock.
    _savedTime = _clock.Time(kind);
    while (!Skipping() && !_clock.Reached(_savedTime + _seconds, kind)) co_await NextFrame();
    co_await NextFrame();
}

WaitFramesScenarioAction::WaitFramesScenarioAction(int frames)
    : ScenarioActionBase(fmt::format("WaitFramesScenarioAction - {}", frames)),
      _frames(frames),
      _currentFrame(frames) {}

Routine WaitFramesScenarioAction::GetAction() {
    // 3 frames mean three frame ends and then the closing frame; zero or less goes straight to the
    // closing frame.
    while (_currentFrame > 0 && !Skipping()) {
        co_await EndOfFrame();
        --_currentFrame;
    }
    co_await NextFrame();
}

void WaitFramesScenarioAction::Reset() {
    ScenarioActionBase::Reset();
    _currentFrame = _frames;
}

void WaitFramesScenarioAction::Dispose() {
    ScenarioActionBase::Dispose();
    _currentFrame = 0;
}

Routine GameEventWaitBase::GetAction() {
    while (!_eventFired && !Skipping()) co_await NextFrame();
    co_await NextFrame();
}

void GameEventWaitBase::Reset() {
    ScenarioActionBase::Reset();
    SetActive(false);
    _eventFired = false;
    // Needed after `Dispose`, which drops the subscriptions. `Listen` clears before it subscribes,
    // so repeated resets do not double the handlers.
    Listen();
}

void GameEventWaitBase::Dispose() {
    ScenarioActionBase::Dispose();
    _eventFired = false;
    _eventStream.Clear();
}

HighlightAreaScenarioAction::HighlightAreaScenarioAction(GameMessenger& gameMessenger,
                                                         std::vector<HighLightTarget> targets, bool instant,
                                                         bool useDirectTexture, int downScale, bool transparent)
    : ScenarioActionBase(fmt::format("HighlightAreaScenarioAction - targets count {}", targets.size())),
      _gameMessenger(gameMessenger) {
    // Moved only here, because the base initializer above still reads the number of targets for
    // the id.
    _request.TargetInfos = std::move(targets);
    _request.Instant = instant;
    _request.UseDirectTexture = useDirectTexture;
    _request.DownScale = downScale;
    _request.Transparent = transparent;
}

Routine HighlightAreaScenarioAction::GetAction() {
    if (!Skipping()) _gameMessenger.RaiseEvent(_request);
    return ScenarioActionBase::GetAction();
}

ConditionalSequenceSkipScenarioAction::ConditionalSequenceSkipScenarioAction(ScenarioSequence& sequence,
                                                                             std::function<bool()> condition)
    : ScenarioActionBase(fmt::format("ConditionalSequenceSkipScenarioAction - {}", sequence.Id())),
      _sequence(sequence),
      _condition(std::move(condition)) {}

Routine ConditionalSequenceSkipScenarioAction::GetAction() {
    SetActive(true);
    // Marks the steps but does not leave the sequence: with 3 steps left, each is still reached
    // and takes at least its closing frame.
    if (!Skipping() && _condition && _condition()) _sequence.Skip();
    return ScenarioActionBase::GetAction();
}

void ConditionalSequenceSkipScenarioAction::Reset() {
    ScenarioActionBase::Reset();
    SetActive(false);
}

LoopedSequenceScenarioAction::LoopedSequenceScenarioAction(std::shared_ptr<ScenarioSequence> sequence,
                                                           std::shared_ptr<IScenarioAction> action)
    : ScenarioActionBase(fmt::format("LoopedSequenceScenarioAction - {} - {}", sequence ? sequence->Id() : "",
                                     action ? action->Id() : "")),
      _action(std::move(action)),
      _sequence(std::move(sequence)) {}

Routine LoopedSequenceScenarioAction::GetAction() {
    return Run(this);
}

Routine LoopedSequenceScenarioAction::Cycle(std::shared_ptr<ScenarioSequence> sequence) {
    for (;;) {
        // The finished pass disposed its steps, so each new pass arms them again. Even an empty
        // sub-sequence takes a frame per pass, so this loop cannot spin within one frame.
        sequence->Reset();
        co_await sequence->GetAction();
    }
}

Routine LoopedSequenceScenarioAction::Run(LoopedSequenceScenarioAction* looped) {
    if (!looped->Skipping() && looped->_action && looped->_sequence) {
        // A run cancelled from outside takes the cycle with it.
        struct StopCycle {
            Subscription& Cycle;
            ~StopCycle() { Cycle.End(); }
        } stopCycle{looped->_disposable};
        looped->_disposable = looped->_sequence->FrameDriver().Run(Cycle(looped->_sequence));
        // Message waits ignore what arrives while they are inactive, so this comes before the
        // wait.
        looped->_action->SetActive(true);
        co_await looped->_action->GetAction();
        looped->_action->SetActive(false);
        looped->_sequence->Skip();
    }
    co_await NextFrame();
}

void LoopedSequenceScenarioAction::Reset() {
    ScenarioActionBase::Reset();
    SetActive(false);
    // Ended first, or the cycle could resume among steps that were just re-armed.
    _disposable.End();
    if (_action) {
        _action->Reset();
        _action->SetActive(false);
    }
    if (_sequence) _sequence->Reset();
}

void LoopedSequenceScenarioAction::Skip() {
    ScenarioActionBase::Skip();
    // Lets the wait in `Run` end, and with it the cycle. If the skip comes before this step is
    // reached, no cycle is started.
    if (_action) _action->Skip();
    if (_sequence) _sequence->Skip();
}

void LoopedSequenceScenarioAction::Dispose() {
    ScenarioActionBase::Dispose();
    _disposable.End();
    if (_action) _action->Dispose();
    if (_sequence) _sequence->Dispose();
}

}  // namespace Game::Scenarios
