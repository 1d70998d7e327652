/*
 * Picks and runs tutorial stages frame by frame, and reacts to loading states by re-arming stages,
 * sending the player to a training scene and choosing which missions the map shows. A tick asks
 * the tutorial service for an active stage and runs it; completion records the pass, requests a
 * save and empties the slot. The rules hold no common state of their own: they meet in the
 * service's active stage and passed ids, and in events on the messenger. Ignoring tutors stops the
 * stage runs, the redirect and the mission filter, but neither the re-arming nor the opening of a
 * training mission.
 */
#include "scenarios/tutorial/TutorialRules.h"

#include "frame/GameConstants.h"
#include "frame/state/GameStateService.h"
#include "frame/state/IProfileLoadState.h"
#include "frame/state/SceneLoadService.h"
#include "frame/views/ViewService.h"
#include "meta/config/DebugSettings.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/BattleSessionService.h"
#include "meta/player/MissionService.h"
#include "meta/rules/RuleViews.h"
#include "platform/core/Log.h"
#include "platform/reactive/Scheduler.h"
#include "records/GameConfig.h"
#include "scenarios/tutorial/TutorialService.h"

namespace Game::Scenarios::Tutorial {

using LoadingState = GameStateService::GameLoadingState;

// No settings at all counts as not ignored. The run rule asks on each tick, while the scene and
// map rules keep the answer they got when they were built, so a later change of the switch reaches
// only the run rule.
bool TutorsIgnored(const DebugSettings* debugSettings) {
    return debugSettings && debugSettings->IgnoreTutors;
}

// Running.

TutorialRunRule::TutorialRunRule(GameMessenger& gameMessenger, TutorialService& tutorialService,
                                 const DebugSettings* debugSettings)
    : _tutorialService(tutorialService), _gameMessenger(gameMessenger), _debugSettings(debugSettings) {}

void TutorialRunRule::Tick() {
    if (!_tutorialService.CanStartScenarios() || TutorsIgnored(_debugSettings)) return;
    // A stage is chosen only while the slot is empty, so the active one keeps its place until it
    // completes or is re-armed, even if a stage of higher priority becomes possible meanwhile.
    if (!_tutorialService.ActiveTutorial()) _tutorialService.InitActiveTutorial();
    ITutorialScenario* active = _tutorialService.ActiveTutorial();
    if (!active || active->IsRunning()) return;
    _gameMessenger.RaiseEvent(TutorialHideAll{});
    // Ended by hand because the assignment below takes effect only after Run has already started
    // the new steps; the old run must be over before that.
    _scenarioRunSubscription.End();
    _scenarioRunSubscription = active->Run([this] { OnCompleted(); });
}

void TutorialRunRule::OnCompleted() {
    ITutorialScenario* active = _tutorialService.ActiveTutorial();
    // Re-armed while its last step ran: the stage starts again when it next may.
    if (!active) return;
    _gameMessenger.RaiseEvent(TutorialStageCompletedEvent(active->Id()));
    if (_debugSettings && _debugSettings->ShowTutorialDebug) Log::Info("Success Finish Tutorial  {}", active->Id());
    // Needs the active stage, so it comes before the clear, and it comes before the save request
    // so that the profile being saved can hold the new pass.
    _tutorialService.SetActiveTutorialPassed();
    active->Dispose();
    _gameMessenger.RaiseEvent(ForceSavePlayerDataRequest(false));
    _tutorialService.ClearActiveTutorial();
}

// Re-arming.

TutorialBreakRule::TutorialBreakRule(All<ITutorialScenario> scenarios, GameStateService& gameStateService,
                                     TutorialService& tutorialService)
    : _scenarios(std::move(scenarios)), _tutorialService(tutorialService) {
    // The state's value is not looked at: each one delivered re-arms the stages. Reset lowers a
    // stage's own passed flag, but the service's set of passed ids is untouched, so a finished
    // stage is still not chosen again.
    _subscription = gameStateService.CurrentGameLoadingState().Subscribe([this](LoadingState) {
        for (ITutorialScenario* scenario : _scenarios) {
            // An excepted stage keeps its run, its flags and its place as the active stage across
            // a load.
            if (ExceptionIds.contains(scenario->Id())) continue;
            scenario->Reset();
            // Left in the slot, the reset stage would be run by the next tick without being asked
            // whether it can start; an empty slot forces a fresh choice.
            if (_tutorialService.ActiveTutorial() == scenario) _tutorialService.ClearActiveTutorial();
        }
    });
}

// Scenes.

TutorialSceneLoaderRule::TutorialSceneLoaderRule(
    TutorialService& tutorialService, BattleSessionService& battleSessionService, IProfileLoadState& profileLoadState,
    GameStateService& gameStateService, ViewService& viewService, GameMessenger& gameMessenger,
    const GameConfigService& gameConfigService, SceneLoadService& sceneLoadService, Scheduler& scheduler,
    const DebugSettings* debugSettings)
    : _tutorialService(tutorialService),
      _battleSessionService(battleSessionService),
      _profileLoadState(profileLoadState),
      _gameStateService(gameStateService),
      _viewService(viewService),
      _gameMessenger(gameMessenger),
      _gameConfigService(gameConfigService),
      _sceneLoadService(sceneLoadService),
      _scheduler(scheduler),
      _ignoreTutors(TutorsIgnored(debugSettings)) {
    _subscription = gameStateService.CurrentGameLoadingState().Subscribe([this](LoadingState) { OnGameState(); });
}

// Acts only on Playing. For example, in the menu with TutorialFirstFight not passed, the state
// goes to Loading and Level_Tutorial_01 is loaded; when that scene is playing, its mission is
// opened and the method stops, since the scene is neither menu nor loader.
void TutorialSceneLoaderRule::OnGameState() {
    if (_gameStateService.CurrentGameLoadingState().Value() != LoadingState::Playing) return;
    const std::string scene = _sceneLoadService.SceneLoaded().Value();
    OpenTutorialMission(scene);
    const bool inMenu = scene == GameConstants::MenuSceneName, inLoader = scene == GameConstants::LoaderSceneName;
    if (!inMenu && !inLoader) return;
    if (!_ignoreTutors) {
        for (const auto& [stage, tutorialScene] : _onBoardingTutorialsSceneNames) {
            if (_tutorialService.IsTutorialPassed(stage)) continue;
            // Leaving Playing keeps the run rule from starting a stage during the wait. Should
            // this call notify at once, the nested OnGameState returns at its first check.
            _gameStateService.SetCurrentGameState(LoadingState::Loading);
            // A load still scheduled from an earlier pass is dropped, so that it can't fire beside
            // the new one.
            _delayedLoad.End();
            _waitDataLoad = _profileLoadState.IsPlayerDataLoaded().Subscribe([this, tutorialScene](bool loaded) {
                if (!loaded) return;
                _delayedLoad = _scheduler.AfterFrames(1, [this, tutorialScene] {
                    _sceneLoadService.LoadScene(tutorialScene,
                                                [this] { _gameMessenger.RaiseEvent(ShowUIRequest(false)); });
                });
            });
            // Only the first stage not yet passed redirects the player, and the menu load below is
            // skipped.
            return;
        }
    }
    // Reached when no stage claimed the player: the loader moves on to the menu, while the menu
    // simply stays.
    if (inLoader) _sceneLoadService.LoadScene(GameConstants::MenuSceneName);
}

// Called for whatever scene is playing; a scene that no tutorial mission names is left alone. The
// current mission is set even when the start view is already open.
void TutorialSceneLoaderRule::OpenTutorialMission(const std::string& scene) {
    const auto& missions = _gameConfigService.Config().MissionsSettings;
    const auto mission = std::ranges::find_if(
        missions, [&](const MissionsSettings& settings) { return settings.IsTutorial && settings.SceneName == scene; });
    if (mission == missions.end()) return;
    _battleSessionService.SetCurrentMission(mission->Id);
    // A training mission started from the map has its start view opened by the mission's own load already.
    if (_viewService.ViewActive<MissionStartView>()) return;
    MissionStartViewData data;
    // Points into the configuration rather than copying, so the mission entry has to outlive the
    // view's use of it.
    data.MissionsSettings = &*mission;
    _viewService.ShowView<MissionStartView>(std::move(data),
                                            [this] { _gameMessenger.RaiseEvent(ShowUIRequest(true)); });
}

// The map.

TutorialHideShowMissionsRule::TutorialHideShowMissionsRule(TutorialService& tutorialService,
                                                           GameStateService& gameStateService,
                                                           MissionService& missionService,
                                                           const DebugSettings* debugSettings)
    : _tutorialService(tutorialService), _missionService(missionService), _ignoreTutors(TutorsIgnored(debugSettings)) {
    // Switches the map as soon as the lesson finishes, with the same arguments the menu handler
    // would pass for a passed lesson.
    _subscriptions += tutorialService.OnTutorialFinished().Subscribe([this](const std::string& id) {
        if (id == HideShowAfter && !_ignoreTutors) _missionService.SetMissionsViewMode(true, false);
    });
    // Works the mode out again from the saved progress: not passed gives (false, true), passed
    // gives (true, false). With tutors ignored neither handler touches the mode.
    _subscriptions += gameStateService.OnMenuLoaded().Subscribe([this](bool) {
        if (_ignoreTutors) return;
        const bool passed = _tutorialService.IsTutorialPassed(HideShowAfter);
        _missionService.SetMissionsViewMode(passed, !passed);
    });
}

}  // namespace Game::Scenarios::Tutorial
