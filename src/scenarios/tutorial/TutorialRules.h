#pragma once

#include <set>
#include <string>
#include <vector>

#include "frame/messages/GameMessages.h"
#include "platform/container/Dependencies.h"
#include "platform/container/Participants.h"
#include "platform/reactive/Subscription.h"
#include "records/Namespaces.h"

namespace Platform {
class Scheduler;
}
namespace Game::Services {
class GameConfigService;
class GameStateService;
class IProfileLoadState;
class TutorialService;
class ViewService;
}  // namespace Game::Services
namespace Game::Services::Common {
class BattleSessionService;
class MissionService;
class SceneLoadService;
}  // namespace Game::Services::Common
namespace Game::Settings {
struct DebugSettings;
}

namespace Game::Scenarios::Tutorial {

class ITutorialScenario;

/// Whether the developer's switches set the tutorial aside.
bool TutorsIgnored(const DebugSettings* debugSettings);

/// Every frame: runs the first stage that may start, one at a time, and when its last step has ended marks it passed
/// and saves the profile at once.
class TutorialRunRule final : public Ticker {
public:
    TutorialRunRule(GameMessenger& gameMessenger, TutorialService& tutorialService, const DebugSettings* debugSettings);

    void Tick() override;

private:
    void OnCompleted();

    TutorialService& _tutorialService;
    GameMessenger& _gameMessenger;
    Subscription _scenarioRunSubscription;
    const DebugSettings* _debugSettings;
};

/// Re-arms every stage, but those that must never be, whenever the game starts or ends loading, so that a stage left
/// half-way starts again from its first step.
class TutorialBreakRule {
public:
    inline static const std::set<std::string> ExceptionIds = {"TutorialHeroUpgrade"};

    TutorialBreakRule(All<ITutorialScenario> scenarios, GameStateService& gameStateService,
                      TutorialService& tutorialService);

private:
    std::vector<ITutorialScenario*> _scenarios;
    TutorialService& _tutorialService;
    Subscription _subscription;
};

/// Sends a new player from the menu into the first training level, and opens a training mission when its scene comes
/// up, with the battle interface hidden until its start view closes.
class TutorialSceneLoaderRule {
public:
    TutorialSceneLoaderRule(TutorialService& tutorialService, BattleSessionService& battleSessionService,
                            IProfileLoadState& profileLoadState, GameStateService& gameStateService,
                            ViewService& viewService, GameMessenger& gameMessenger,
                            const GameConfigService& gameConfigService, SceneLoadService& sceneLoadService,
                            Scheduler& scheduler, const DebugSettings* debugSettings);

private:
    void OnGameState();
    void OpenTutorialMission(const std::string& scene);

    TutorialService& _tutorialService;
    BattleSessionService& _battleSessionService;
    IProfileLoadState& _profileLoadState;
    GameStateService& _gameStateService;
    ViewService& _viewService;
    GameMessenger& _gameMessenger;
    const GameConfigService& _gameConfigService;
    SceneLoadService& _sceneLoadService;
    Scheduler& _scheduler;
    bool _ignoreTutors;
    /// Which stage is played in which scene, for the stages that a new player is sent into.
    std::vector<std::pair<std::string, std::string>> _onBoardingTutorialsSceneNames = {
        {"TutorialFirstFight", "Level_Tutorial_01"}};
    /// Waits for the loaded profile, then loads the scene; it stays until the rule sends the player again.
    Subscription _waitDataLoad;
    Subscription _delayedLoad;
    Subscription _subscription;
};

/// Keeps the map to the training missions until the weapon's lesson has passed, and to the normal ones after.
class TutorialHideShowMissionsRule {
public:
    inline static const std::string HideShowAfter = "TutorialWeaponUpgrade";

    TutorialHideShowMissionsRule(TutorialService& tutorialService, GameStateService& gameStateService,
                                 MissionService& missionService, const DebugSettings* debugSettings);

private:
    TutorialService& _tutorialService;
    MissionService& _missionService;
    bool _ignoreTutors;
    Subscriptions _subscriptions;
};

}  // namespace Game::Scenarios::Tutorial
