/*
 * Drives the loading sequence: configuration first, then the profile, then its hand-out to the
 * sections, and only after that the loaded mark. The launch and the reset share `HandOut` but
 * differ in what surrounds it, since a reset may start from another scene and must clear the
 * running game first.
 */
#include "meta/profile/GameLoadRule.h"

#include "frame/GameConstants.h"
#include "frame/messages/GameMessages.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "frame/views/InterfaceServices.h"
#include "meta/config/GameConfigService.h"
#include "meta/profile/PlayerProfileService.h"
#include "platform/scene/World.h"

namespace Game::Services::CommonRules {

using LoadingState = GameStateService::GameLoadingState;

GameLoadRule::GameLoadRule(GameMessenger& bus, GameConfigService& configs, MenuScreensService& screens,
                           PlayerProfileService& profile, SceneLoadService& scenes, GameStateService& state,
                           World& world)
    : _bus(bus), _configs(configs), _profile(profile), _scenes(scenes), _state(state), _world(world) {
    _subscriptions += _bus.Subscribe<ResetGameDebug>(this, &GameLoadRule::LoadDefault);
    // Coming back from a battle, finishing the start in the menu or a reset always shows the mission map.
    _subscriptions += _state.OnMenuLoaded().Subscribe([&screens](bool isMenuLoaded) {
        if (isMenuLoaded) screens.SelectScreen(std::string(GameConstants::MapScreenName));
    });
}

void GameLoadRule::Initialize() {
    _state.SetCurrentGameState(LoadingState::Loading);
    // The configuration must be in place before the profile is handed out: `MissionService`, for
    // one, builds its records from it while loading.
    _configs.LoadConfig(false);
    _profile.LoadProfile(
        [this](const PlayerData& playerData) {
            HandOut(playerData);
            _profile.SetPlayerDataLoaded();
            _state.SetCurrentGameState(LoadingState::Playing);
        },
        false);
}

void GameLoadRule::LoadDefault() {
    _state.SetCurrentGameState(LoadingState::Loading);
    _configs.LoadConfig(true);
    _profile.LoadProfile([this](const PlayerData& playerData) { OnDefaultLoaded(playerData); }, true);
}

void GameLoadRule::OnDefaultLoaded(const PlayerData& playerData) {
    // Sections are told to reset before they receive the default profile, so that the reset cannot
    // wipe what was just loaded.
    _bus.RaiseEvent(ResetGameRequest());
    HandOut(playerData);
    if (_world.SceneName() != GameConstants::MenuSceneName) {
        _scenes.LoadScene(std::string(GameConstants::MenuSceneName), [this] { _profile.SetPlayerDataLoaded(); });
    } else {
        _state.SetCurrentGameState(LoadingState::Playing);
        _profile.SetPlayerDataLoaded();
    }
    // Must follow `HandOut`, which allows saving; before that `SaveProfile` would skip the request
    // and store nothing.
    _bus.RaiseEvent(ForceSavePlayerDataRequest(true));
}

void GameLoadRule::HandOut(const PlayerData& playerData) {
    // The event carries a pointer that is not const, so it gets a copy. That copy ends with this
    // method, and no handler may keep the pointer.
    PlayerData profile = playerData;
    _bus.RaiseEvent(LoadPlayerData(&profile));
    // Saving is allowed only once the sections hold the loaded values; a save before that would
    // collect their state from before the load.
    _profile.AllowSaving();
}

}  // namespace Game::Services::CommonRules
