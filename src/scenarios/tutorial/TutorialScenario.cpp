/*
 * Carries a tutorial stage from building its steps, through a run, to a reset that makes it ready
 * to run again. The requirement is followed by subscription and kept as a flag, so CanStart only
 * reads state. Run relies on OnPlayerDataLoaded having built the sequence; without one it logs an
 * error and returns an empty subscription.
 */
#include "scenarios/tutorial/TutorialScenario.h"

#include "meta/config/DebugSettings.h"
#include "platform/core/Log.h"

namespace Game::Scenarios::Tutorial {

TutorialScenarioBase::TutorialScenarioBase(TutorialContext& context, std::string_view id)
    : _context(context), _id(id) {}

// Before the requirement has reported a value, it counts as not holding.
bool TutorialScenarioBase::CanStart() const {
    return !_passed && RequirementHolds();
}

Subscription TutorialScenarioBase::Run(std::function<void()> onCompleted) {
    _isRunning = true;
    Messenger().RaiseEvent(TutorialStageStartedEvent(_id));
    if (_context.Debug && _context.Debug->ShowTutorialDebug) Log::Info("Start Tutorial  {}", _id);
    if (!_scenarioSequence) {
        Log::Error("The tutorial stage {} runs before the profile has loaded", _id);
        return {};
    }
    Subscription run = _scenarioSequence->Start(std::move(onCompleted));
    _run = run.Share();
    return run;
}

void TutorialScenarioBase::Reset() {
    Messenger().RaiseEvent(TutorialHideAll{});
    Messenger().RaiseEvent(TutorialStopBounceRequest{});
    // A run left going would carry its steps into the next scene, where they could stop time or block touches.
    _run.End();
    if (_scenarioSequence) _scenarioSequence->Reset();
    // Lowers only the stage's own flag; the passed ids kept by the tutorial service stay.
    _passed = false;
    _isRunning = false;
}

void TutorialScenarioBase::Dispose() {
    if (_scenarioSequence) _scenarioSequence->Dispose();
}

void TutorialScenarioBase::OnPlayerDataLoaded() {
    if (_passed) return;
    // Lowered before subscribing, because the requirement reports its present value at once and a
    // later write would overwrite it.
    _haveToStart = false;
    _requirements = GetRequirementsObservable([this](bool holds) { _haveToStart = holds; });
    _scenarioSequence =
        std::make_unique<ScenarioSequence>(_context.Messenger, _context.FrameDriver, &_context.Views, _context.Debug);
    ScenarioExtensions steps(*_scenarioSequence);
    steps.HideAllTutorialVisuals().Unpause();
    _scenarioSequence->SetId(_id);
    InitSequence(steps);
    steps.HideAllTutorialVisuals();
}

}  // namespace Game::Scenarios::Tutorial
