#pragma once

#include <string>

#include "platform/canvas/Element.h"
#include "platform/render/Camera.h"
#include "platform/scene/Installer.h"
#include "records/Namespaces.h"

namespace Game::Services {
class GameConfigService;
class HeroService;
}  // namespace Game::Services

namespace Game::Installers {

/// The battle scene's scope: its cameras, bus, registers of units, kills and zones, the pools of everything that
/// weapons, traps and drops spawn, sound and effects, the hero's spawner and the camera's controllers. A mission
/// scene puts it on its root beside the installers of its controls and music.
class BattleSceneInstaller final : public Installer {
public:
    void Construct(Services::GameConfigService& gameConfigService, Services::HeroService& heroService);
    void InstallBindings(Scope& scope) override;

    FIELDS(BattleSceneInstaller, (Installer), _camera3d, _camera2d, _canvas, _heroSpawnPoint, _ui2dRoot,
           _enemyPoolPrewarmPoint, _coinTemplate, _gateKeyTemplate, _cameraBoundsRoot);

private:
    void InstallPools(Scope& scope);
    void InstallCameraControllers(Scope& scope);
    /// A new empty object under the scene's root, the parent of one collection's copies.
    Object& PoolParent(std::string name);

    Camera* _camera3d = nullptr;
    Camera* _camera2d = nullptr;
    Canvas* _canvas = nullptr;
    Object* _heroSpawnPoint = nullptr;
    Object* _ui2dRoot = nullptr;
    Object* _enemyPoolPrewarmPoint = nullptr;
    std::string _coinTemplate = "Coin";
    std::string _gateKeyTemplate = "GateKey";
    Object* _cameraBoundsRoot = nullptr;

    Services::GameConfigService* _gameConfigService = nullptr;
    Services::HeroService* _heroService = nullptr;
};

}  // namespace Game::Installers
