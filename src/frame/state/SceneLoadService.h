#pragma once

#include <functional>
#include <string>

#include "platform/reactive/Property.h"
#include "records/Namespaces.h"

namespace Platform {
class Scheduler;
class World;
}  // namespace Platform

namespace Game::Services {
class GameStateService;
class TimeScaleService;
}  // namespace Game::Services

namespace Game::Services::Common {

/// The one way to change scenes. It announces the load, lets game time run, marks the game as loading, and a short
/// while of game time after the new scene has replaced the old one marks it as playing and calls back.
class SceneLoadService {
public:
    SceneLoadService(GameStateService& gameStateService, TimeScaleService& timeScaleService, World& world,
                     Scheduler& scheduler);

    /// A later call takes the place of one still under way, whose callback then never comes. An unknown scene is
    /// an error in the log: the game stays where it is.
    void LoadScene(std::string_view sceneName, std::function<void()> onLoad = {});

    /// Tells the name of every scene whose load starts.
    const Stream<std::string>& OnSceneStartLoading() const { return _onSceneStartLoading; }
    /// The active scene.
    const Property<std::string>& SceneLoaded() const { return _sceneLoaded; }

private:
    void OnSceneReplaced(std::function<void()> onLoad);
    void OnDelayOver(const std::function<void()>& onLoad);

    Stream<std::string> _onSceneStartLoading;
    float _onloadDelay = 0.1f;
    GameStateService& _gameStateService;
    TimeScaleService& _timeScaleService;
    World& _world;
    Scheduler& _scheduler;
    Subscription _loadStream;
    Subscription _onLoadDelayStream;
    Property<std::string> _sceneLoaded;
    Subscription _sceneChanges;
};

}  // namespace Game::Services::Common
