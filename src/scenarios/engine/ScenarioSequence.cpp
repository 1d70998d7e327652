/*
 * Drives a script: `Run` hands each step the store, awaits its routine, takes the store back and
 * disposes the step. `Start` puts that routine on the scheduler, while a parent sequence awaits it
 * through `GetAction`. Since finished steps are disposed, `Reset` comes before a second run.
 */
#include "scenarios/engine/ScenarioSequence.h"

#include "meta/config/DebugSettings.h"
#include "platform/core/Log.h"
#include "platform/reactive/Scheduler.h"

namespace Game::Scenarios {

Routine ScenarioActionBase::GetAction() {
    co_await NextFrame();
}

ScenarioSequence::ScenarioSequence(GameMessenger& gameMessenger, Scheduler& scheduler, ViewService* viewService,
                                   const DebugSettings* debugSettings)
    : _gameMessenger(gameMessenger),
      _scheduler(scheduler),
      _viewService(viewService),
      _savedParameters(std::make_shared<SavedParameters>()),
      _debugSettings(debugSettings) {}

ScenarioSequence& ScenarioSequence::Add(std::shared_ptr<IScenarioAction> action) {
    // Null is dropped, so the loops below call each step unchecked.
    if (action) _scenarioActions.push_back(std::move(action));
    return *this;
}

ScenarioSequence& ScenarioSequence::SetId(std::string id) {
    _id = std::move(id);
    return *this;
}

Subscription ScenarioSequence::Start(std::function<void()> onFinished) {
    return _scheduler.Run(Run(this, std::move(onFinished)));
}

Routine ScenarioSequence::Run(ScenarioSequence* sequence, std::function<void()> onFinished) {
    sequence->_active = true;
    // Steps may be added while the sequence runs, so they are taken by index.
    for (size_t index = 0; index < sequence->_scenarioActions.size(); ++index) {
        // A copy, since adding a step may move the vector's storage while this routine is
        // suspended.
        const std::shared_ptr<IScenarioAction> step = sequence->_scenarioActions[index];
        if (sequence->_debugSettings && sequence->_debugSettings->ShowTutorialDebug)
            Log::Info("T:{} - {}:{}", sequence->_id, index + 1, step->Id());
        // Set before `GetAction`, as is the store, because some steps act inside that call.
        step->SetActive(true);
        step->SetSavedParameters(sequence->_savedParameters);
        co_await step->GetAction();
        sequence->_savedParameters = step->GetSavedParameters();
        step->SetActive(false);
        step->Dispose();
    }
    // The sequence is still active here and is written to a frame later, so it must outlive this
    // callback.
    if (onFinished) onFinished();
    co_await NextFrame();
    sequence->_active = false;
}

void ScenarioSequence::Skip() {
    for (const auto& step : _scenarioActions) step->Skip();
}

// Does not stop a run in progress; the run's subscription is ended first, as
// `LoopedSequenceScenarioAction::Reset` does.
void ScenarioSequence::Reset() {
    _active = false;
    for (const auto& step : _scenarioActions) step->Reset();
    _savedParameters = std::make_shared<SavedParameters>();
}

void ScenarioSequence::Dispose() {
    for (const auto& step : _scenarioActions) step->Dispose();
}

}  // namespace Game::Scenarios
