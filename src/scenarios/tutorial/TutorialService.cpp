/*
 * Tracks which tutorial stages are passed and which one is active, and moves the passed ids to and
 * from the player's profile. Initialize has to come before LoadPlayerData, which walks the stage
 * list to mark the passed ones. A pass is recorded twice, as an id in the set here and as a flag
 * in the stage; the set is what gets saved.
 */
#include "scenarios/tutorial/TutorialService.h"

#include "frame/state/GameStateService.h"
#include "frame/state/IProfileLoadState.h"
#include "meta/config/DebugSettings.h"
#include "platform/core/Log.h"
#include "records/PlayerData.h"

namespace Game::Scenarios::Tutorial {

std::vector<ITutorialScenario*> TutorialScenariosProvider::ResolveTutorialScenarios() const {
    return _container.GetOwn<ITutorialScenario>();
}

}  // namespace Game::Scenarios::Tutorial

namespace Game::Services {

TutorialService::TutorialService(TutorialScenariosProvider& scenariosProvider, GameStateService& gameStateService,
                                 IProfileLoadState& profileLoadState, GameMessenger& gameMessenger,
                                 const DebugSettings* debugSettings)
    : _scenariosProvider(scenariosProvider), _debugSettings(debugSettings), _gameMessenger(gameMessenger) {
    _subscriptions +=
        gameStateService.CurrentGameLoadingState().Subscribe([this](GameStateService::GameLoadingState state) {
            _isPlaying = state == GameStateService::GameLoadingState::Playing;
        });
    _subscriptions += profileLoadState.IsPlayerDataLoaded().Subscribe([this](bool loaded) { _isDataLoaded = loaded; });
}

void TutorialService::Initialize() {
    _scenarios = _scenariosProvider.ResolveTutorialScenarios();
}

// List order decides between several possible stages. The set is checked as well as CanStart
// because a re-arm lowers the stage's own flag: a stage passed before a scene load could otherwise
// start again after it.
ITutorialScenario* TutorialService::GetFirstPossibleTutorial() const {
    for (ITutorialScenario* scenario : _scenarios) {
        if (IsTutorialPassed(scenario->Id())) continue;
        if (scenario->CanStart()) return scenario;
    }
    return nullptr;
}

void TutorialService::InitActiveTutorial() {
    _activeTutorial = GetFirstPossibleTutorial();
    if (_activeTutorial) _tutorialRunning.Set(_activeTutorial->Id());
}

void TutorialService::SetTutorialPassed(const std::string& id) {
    if (IsTutorialPassed(id)) return;
    if (_debugSettings && _debugSettings->ShowTutorialDebug) Log::Info("Set Tutorial {} PASSED", id);
    _tutorialPassed.insert(id);
}

void TutorialService::SetActiveTutorialPassed() {
    if (!_activeTutorial) return;
    const std::string id = _activeTutorial->Id();
    SetTutorialPassed(id);
    // Emitted once the id is in the set, so a listener that asks whether the stage is passed gets
    // true.
    _onTutorialFinished.Emit(id);
}

void TutorialService::ClearActiveTutorial() {
    _activeTutorial = nullptr;
    _tutorialRunning.Set("");
}

// Replaces the profile's whole list; the ids come out in the set's sorted order, not in the order
// they were passed.
void TutorialService::SavePlayerData(PlayerData& playerData) {
    playerData.TutorialPassed.assign(_tutorialPassed.begin(), _tutorialPassed.end());
}

void TutorialService::LoadPlayerData(const PlayerData& playerData) {
    _tutorialPassed.clear();
    _tutorialPassed.insert(playerData.TutorialPassed.begin(), playerData.TutorialPassed.end());
    // Only raises flags. A stage marked here before its OnPlayerDataLoaded runs builds no steps.
    for (ITutorialScenario* scenario : _scenarios)
        if (IsTutorialPassed(scenario->Id())) scenario->SetPassed(true);
}

// Unlike the re-arming on a load, this forgets the passed ids too and resets every stage without
// exception.
void TutorialService::Reset() {
    _tutorialPassed.clear();
    ClearActiveTutorial();
    for (ITutorialScenario* scenario : _scenarios) scenario->Reset();
    _gameMessenger.RaiseEvent(EventsToUiFromTutor::StopHidingJoystick{});
}

}  // namespace Game::Services
