/*
 * Derives the two loaded flags from the profile's state and the loading state, so
 * SetCurrentGameState moves them without setting them itself.
 */
#include "frame/state/GameStateService.h"

#include "frame/GameConstants.h"
#include "platform/scene/World.h"

namespace Game::Services {

// The scene's name is read but is not among the listed dependencies, so the menu must already be
// the active scene when the state turns to Playing.
GameStateService::GameStateService(const IProfileLoadState& profile, World& world)
    : _world(world),
      _profileLoaded(profile.IsPlayerDataLoaded()),
      _onMenuLoaded(
          [this] {
              return _world.SceneName() == GameConstants::MenuSceneName && _profileLoaded.Value() &&
                     _currentGameLoadingState.Value() == GameLoadingState::Playing;
          },
          _profileLoaded, _currentGameLoadingState),
      _onGameLoaded(
          [this] { return _profileLoaded.Value() && _currentGameLoadingState.Value() == GameLoadingState::Playing; },
          _profileLoaded, _currentGameLoadingState) {}

void GameStateService::SetCurrentGameState(GameLoadingState loadingState) {
    _currentGameLoadingState.Set(loadingState);
    if (loadingState == GameLoadingState::Playing) _sceneLoaded.Set(_world.SceneName());
}

void GameStateService::Reset() {
    SetCurrentGameState(GameLoadingState::None);
}

}  // namespace Game::Services
