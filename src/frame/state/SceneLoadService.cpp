#include "frame/state/SceneLoadService.h"

#include "frame/state/GameStateService.h"
#include "frame/time/TimeScaleService.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace Game::Services::Common {

using LoadingState = GameStateService::GameLoadingState;

SceneLoadService::SceneLoadService(GameStateService& gameStateService, TimeScaleService& timeScaleService, World& world,
                                   Scheduler& scheduler)
    : _gameStateService(gameStateService),
      _timeScaleService(timeScaleService),
      _world(world),
      _scheduler(scheduler),
      _sceneLoaded(world.SceneName()),
      _sceneChanges(world.SceneChanged().Subscribe([this](const std::string& name) { _sceneLoaded.Set(name); })) {}

void SceneLoadService::LoadScene(std::string_view sceneName, std::function<void()> onLoad) {
    if (!_world.HasScene(sceneName)) {
        // Waiting for it would leave the game loading for ever.
        Log::Error("There is no scene \"{}\" to load; staying in \"{}\"", sceneName, _world.SceneName());
        if (!_loadStream && !_onLoadDelayStream) _gameStateService.SetCurrentGameState(LoadingState::Playing);
        return;
    }
    _onSceneStartLoading.Emit(std::string(sceneName));
    _timeScaleService.Unpause();
    _loadStream.End();
    _gameStateService.SetCurrentGameState(LoadingState::Loading);
    _onLoadDelayStream.End();
    _world.LoadScene(sceneName);
    _loadStream = _world.SceneChanged().Once([this, onLoad = std::move(onLoad)] { OnSceneReplaced(onLoad); });
}

void SceneLoadService::OnSceneReplaced(std::function<void()> onLoad) {
    _loadStream.End();
    // The old scene may have paused the game while the new one loaded; its delay must still run out.
    _timeScaleService.Unpause();
    _onLoadDelayStream.End();
    _onLoadDelayStream = _scheduler.After(_onloadDelay, [this, onLoad = std::move(onLoad)] { OnDelayOver(onLoad); });
}

void SceneLoadService::OnDelayOver(const std::function<void()>& onLoad) {
    // Only this timer is over: the state's subscribers or the callback may already have started the next load.
    Subscription fired = std::move(_onLoadDelayStream);
    const std::function<void()> callback = onLoad;
    _gameStateService.SetCurrentGameState(LoadingState::Playing);
    if (callback) callback();
}

}  // namespace Game::Services::Common
