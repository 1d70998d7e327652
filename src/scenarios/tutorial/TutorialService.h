#pragma once

#include <set>
#include <string>
#include <vector>

#include "frame/lifecycle/Lifecycle.h"
#include "frame/messages/GameMessages.h"
#include "frame/tutorial/ITutorialProgress.h"
#include "platform/container/Participants.h"
#include "platform/container/Scope.h"
#include "platform/reactive/Property.h"
#include "platform/reactive/Stream.h"
#include "platform/reactive/Subscription.h"
#include "scenarios/tutorial/TutorialScenario.h"

namespace Game::Services {
class GameStateService;
class IProfileLoadState;
}  // namespace Game::Services

namespace Game::Scenarios::Tutorial {

/// Hands out the stages bound in its scope, the project's, in binding order, which is their priority.
class TutorialScenariosProvider {
public:
    explicit TutorialScenariosProvider(Scope& container) : _container(container) {}

    std::vector<ITutorialScenario*> ResolveTutorialScenarios() const;

private:
    Scope& _container;
};

}  // namespace Game::Scenarios::Tutorial

namespace Game::Services {

/// The tutorial's progress for the whole run: which stages are passed (kept in the profile), the stages in priority
/// order, the one chosen to run now, and the stages as they finish.
class TutorialService final : public ITutorialProgress,
                              public IPlayerDataInitializer,
                              public Initializable,
                              public IReset {
public:
    TutorialService(TutorialScenariosProvider& scenariosProvider, GameStateService& gameStateService,
                    IProfileLoadState& profileLoadState, GameMessenger& gameMessenger,
                    const DebugSettings* debugSettings);

    bool IsTutorialPassed(const std::string& id) const override { return _tutorialPassed.contains(id); }
    template <class T>
    bool IsTutorialPassed() const {
        return IsTutorialPassed(std::string(TypeName<T>()));
    }
    /// The id of each stage whose run completes.
    const Stream<std::string>& OnTutorialFinished() const override { return _onTutorialFinished; }
    /// The active stage's id; empty when none.
    const Property<std::string>& TutorialRunning() const override { return _tutorialRunning; }
    ITutorialScenario* ActiveTutorial() const { return _activeTutorial; }
    /// The game is playing and the profile has loaded.
    bool CanStartScenarios() const { return _isPlaying && _isDataLoaded; }
    const std::vector<ITutorialScenario*>& Scenarios() const { return _scenarios; }

    void InitActiveTutorial();
    void SetActiveTutorialPassed();
    void ClearActiveTutorial();
    void SetTutorialPassed(const std::string& id);

    void SavePlayerData(PlayerData& playerData) override;
    void LoadPlayerData(const PlayerData& playerData) override;
    void Initialize() override;
    void Reset() override;

private:
    ITutorialScenario* GetFirstPossibleTutorial() const;

    Stream<std::string> _onTutorialFinished;
    ITutorialScenario* _activeTutorial = nullptr;
    std::set<std::string> _tutorialPassed;
    TutorialScenariosProvider& _scenariosProvider;
    Property<std::string> _tutorialRunning;
    std::vector<ITutorialScenario*> _scenarios;
    bool _isPlaying = false;
    bool _isDataLoaded = false;
    const DebugSettings* _debugSettings;
    GameMessenger& _gameMessenger;
    Subscriptions _subscriptions;
};

}  // namespace Game::Services
