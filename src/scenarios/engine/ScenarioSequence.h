#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/messages/GameMessages.h"
#include "platform/reactive/Subscription.h"
#include "records/Namespaces.h"
#include "scenarios/engine/ScenarioAction.h"

namespace Platform {
class Scheduler;
}
namespace Game::Services {
class ViewService;
}
namespace Game::Settings {
struct DebugSettings;
}

namespace Game::Scenarios {

/// A script: steps that run one after another, one store handed from each to the next. A sequence is itself a step,
/// so sequences nest. It owns its steps and lives as long as whoever built it; steps are never removed.
class ScenarioSequence final : public IScenarioAction {
public:
    /// Without debug settings, as for a sequence built only to be looped, it never logs.
    ScenarioSequence(GameMessenger& gameMessenger, Scheduler& scheduler, ViewService* viewService = nullptr,
                     const DebugSettings* debugSettings = nullptr);

    GameMessenger& Messenger() const { return _gameMessenger; }
    Scheduler& FrameDriver() const { return _scheduler; }
    ViewService* Views() const { return _viewService; }

    ScenarioSequence& Add(std::shared_ptr<IScenarioAction> action);
    template <class TAction, class... Arguments>
    ScenarioSequence& Add(Arguments&&... arguments) {
        return Add(std::make_shared<TAction>(std::forward<Arguments>(arguments)...));
    }
    ScenarioSequence& SetId(std::string id);
    size_t Count() const { return _scenarioActions.size(); }

    /// Runs the sequence on its own; `onFinished` is called when its last step has ended. Ending the subscription
    /// cancels the run where it stands.
    Subscription Start(std::function<void()> onFinished = {});

    std::string Id() const override { return _id; }
    bool Active() const override { return _active; }
    void SetActive(bool active) override { _active = active; }
    Routine GetAction() override { return Run(this, {}); }
    /// Every step, those already run included.
    void Skip() override;
    /// Every step in order, then an empty store.
    void Reset() override;
    void Dispose() override;

    const std::shared_ptr<SavedParameters>& GetSavedParameters() const override { return _savedParameters; }
    void SetSavedParameters(std::shared_ptr<SavedParameters> parameters) override {
        _savedParameters = std::move(parameters);
    }

private:
    static Routine Run(ScenarioSequence* sequence, std::function<void()> onFinished);

    GameMessenger& _gameMessenger;
    Scheduler& _scheduler;
    ViewService* _viewService;
    bool _active = false;
    std::shared_ptr<SavedParameters> _savedParameters;
    std::vector<std::shared_ptr<IScenarioAction>> _scenarioActions;
    const DebugSettings* _debugSettings;
    std::string _id;
};

}  // namespace Game::Scenarios
