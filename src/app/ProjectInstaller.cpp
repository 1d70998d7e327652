#include "app/ProjectInstaller.h"

#include "frame/GameConstants.h"
#include "frame/lifecycle/GameMessengerEventsBinder.h"
#include "frame/messages/Messengers.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "frame/time/TimeScaleService.h"
#include "frame/time/TimeService.h"
#include "platform/scene/World.h"

namespace Game::Installers {

ProjectInstaller::ProjectInstaller(World& world, ProjectOptions options)
    : _world(world), _options(std::move(options)) {}

void ProjectInstaller::InstallBindings(Scope& scope) {
    scope.Keep<GameConstants>(_world.GetAssets(), _world.Settings(), _options.BackendUrl);

    // Common services.
    scope.Add<GameMessenger>();
    scope.Add<UiMessenger>();
    scope.Add<SceneLoadService>().Eager();
    scope.Add<TimeScaleService>().Eager();
    scope.Add<TimeService>().As<IEverySecond, IApplicationPause, IReset, IPlayerDataInitializer>().Eager();
    scope.Add<GameStateService>().As<IReset>().Eager();

    scope.Add<GameMessengerEventsBinder>().Eager();
}

void ComposeProject(World& world, ProjectOptions options) {
    Scope& scope = world.ProjectScope();
    ProjectInstaller(world, std::move(options)).InstallBindings(scope);
    scope.Start();
}

}  // namespace Game::Installers
