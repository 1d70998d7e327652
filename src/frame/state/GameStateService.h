#pragma once

#include <string>

#include "frame/lifecycle/Lifecycle.h"
#include "frame/state/IProfileLoadState.h"
#include "platform/reactive/Property.h"

namespace Platform {
class World;
}

namespace Game::Services {

/// Where the game stands: loading or playing, in which scene play last began, and whether the menu or the game as
/// a whole counts as loaded, which screens, rules and the tutorial wait for.
class GameStateService : public IReset {
public:
    enum class GameLoadingState { None = 0, Loading = 1, Playing = 2 };

    GameStateService(const IProfileLoadState& profile, World& world);

    const Property<GameLoadingState>& CurrentGameLoadingState() const { return _currentGameLoadingState; }
    /// While the scene is the menu's, the profile is loaded and the game is playing.
    const Property<bool>& OnMenuLoaded() const { return _onMenuLoaded; }
    /// While the profile is loaded and the game is playing.
    const Property<bool>& OnGameLoaded() const { return _onGameLoaded; }
    /// The scene that was active when the game last began playing; empty before.
    const Property<std::string>& SceneLoaded() const { return _sceneLoaded; }
    bool IsMenuLoaded() const { return _onMenuLoaded.Value(); }

    /// Tells the subscribers only of a change; playing also notes the active scene, after they have been told.
    void SetCurrentGameState(GameLoadingState loadingState);

    /// Back to `None`; the scene's name stays.
    void Reset() override;

private:
    World& _world;
    const Property<bool>& _profileLoaded;
    Property<GameLoadingState> _currentGameLoadingState{GameLoadingState::None};
    ComputedProperty<bool> _onMenuLoaded;
    ComputedProperty<bool> _onGameLoaded;
    Property<std::string> _sceneLoaded;
};

}  // namespace Game::Services
