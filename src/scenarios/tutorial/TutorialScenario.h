#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frame/lifecycle/Lifecycle.h"
#include "frame/messages/GameMessages.h"
#include "platform/reactive/Subscription.h"
#include "scenarios/engine/ScenarioSequence.h"
#include "scenarios/steps/ScenarioExtensions.h"

namespace Game::Services {
class TutorialService;
class ViewService;
}  // namespace Game::Services
namespace Game::Settings {
struct DebugSettings;
}

namespace Game::Scenarios {

/// Something that runs when its conditions hold.
class IScenario {
public:
    virtual ~IScenario() = default;
    virtual bool CanStart() const = 0;
    /// Starts a run; `onCompleted` is called once its last step has ended. Ending the subscription cancels it.
    virtual Subscription Run(std::function<void()> onCompleted) = 0;
    virtual void Reset() = 0;
    virtual bool IsRunning() const = 0;
};

namespace Tutorial {

/// One stage of the tutorial. Its id is its class's name, which is also what the profile keeps of it.
class ITutorialScenario : public IScenario {
public:
    virtual const std::string& Id() const = 0;
    virtual bool Passed() const = 0;
    virtual void SetPassed(bool passed) = 0;
    virtual void SetRunning(bool isRunning) = 0;
    virtual void Dispose() = 0;
};

/// What every stage is built with.
struct TutorialContext {
    TutorialContext(GameMessenger& gameMessenger, TutorialService& tutorialService, ViewService& viewService,
                    Scheduler& scheduler, const DebugSettings* debugSettings)
        : Messenger(gameMessenger),
          Tutorial(tutorialService),
          Views(viewService),
          FrameDriver(scheduler),
          Debug(debugSettings) {}

    GameMessenger& Messenger;
    TutorialService& Tutorial;
    ViewService& Views;
    Scheduler& FrameDriver;
    const DebugSettings* Debug;
};

/// A stage: when it may start, and the steps it runs. It builds its steps when the profile has loaded, unless it is
/// passed, and runs them between two steps that hide every tutorial visual, with game time running.
class TutorialScenarioBase : public ITutorialScenario, public IPlayerDataLoadCompleteHandler {
public:
    const std::string& Id() const override { return _id; }
    bool Passed() const override { return _passed; }
    void SetPassed(bool passed) override { _passed = passed; }
    void SetRunning(bool isRunning) override { _isRunning = isRunning; }
    bool IsRunning() const override { return _isRunning; }

    /// Not passed, and its requirement holds.
    bool CanStart() const override;
    Subscription Run(std::function<void()> onCompleted) override;
    /// Re-arms it: hides the tutorial's visuals, stops every bounce, cancels a run under way, resets the steps, clears
    /// both flags.
    void Reset() override;
    void Dispose() override;
    void OnPlayerDataLoaded() override;

    /// None until the profile has loaded, and for a stage passed then.
    ScenarioSequence* Sequence() const { return _scenarioSequence.get(); }

protected:
    TutorialScenarioBase(TutorialContext& context, std::string_view id);

    /// Calls `onValue` with the requirement's value now and whenever it changes.
    virtual Subscription GetRequirementsObservable(std::function<void(bool)> onValue) = 0;
    /// Adds the stage's own steps.
    virtual void InitSequence(ScenarioExtensions& steps) { (void)steps; }
    bool RequirementHolds() const { return _haveToStart.value_or(false); }

    TutorialContext& Context() const { return _context; }
    GameMessenger& Messenger() const { return _context.Messenger; }

private:
    TutorialContext& _context;
    std::string _id;
    bool _passed = false;
    bool _isRunning = false;
    std::optional<bool> _haveToStart;
    Subscription _requirements;
    std::unique_ptr<ScenarioSequence> _scenarioSequence;
    /// The run under way, also held by whoever started it; a reset ends it.
    Subscription _run;
};

}  // namespace Tutorial
}  // namespace Game::Scenarios
