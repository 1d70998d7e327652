/*
 * Turns the objects placed in a battle scene, together with the project's configuration and chosen
 * hero, into the bindings a battle runs on. Construct has to come before InstallBindings, which
 * reads both services through the pointers set there. InstallBindings first refuses a scene
 * without its required objects, then shares those objects and adds the registers, pools, factories
 * and rules, and ends with the camera's bounds and the analytics. The parents made for the pools
 * hang under this installer's own object, so the pools' objects are grouped within the scene.
 */
#include "app/BattleSceneInstaller.h"

#include "battle/abilities/AirStrike.h"
#include "battle/abilities/HeroAbilities.h"
#include "battle/analytics/BattleAnalytics.h"
#include "battle/camera/BattleCamera.h"
#include "battle/danger/UnitsDangerController.h"
#include "battle/hero/HeroUnit.h"
#include "battle/loot/DropController.h"
#include "battle/pickups/Pickups.h"
#include "battle/powerups/AirStrikeBattleRule.h"
#include "battle/registries/EnemyKillRegistryService.h"
#include "battle/registries/MarkSelectedTargetsService.h"
#include "battle/registries/ZoneService.h"
#include "battle/rules/BattleSessionRules.h"
#include "battle/traps/SpitSwamp.h"
#include "enemies/EnemyPool.h"
#include "enemies/ai/ShelterPoints.h"
#include "enemies/spawning/SpawnService.h"
#include "frame/effects/VfxManager.h"
#include "frame/messages/Messengers.h"
#include "frame/pools/BattleObjectInjector.h"
#include "frame/sound/SfxManager.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/HeroService.h"
#include "units/registry/BattleUnits.h"
#include "weapons/views/EarthQuakeWeaponView.h"
#include "weapons/views/JuggernautWeaponView.h"
#include "weapons/views/RangedWeaponView.h"

namespace Game::Installers {

// Keeps only the addresses, so both services have to outlive this installer.
void BattleSceneInstaller::Construct(Services::GameConfigService& gameConfigService,
                                     Services::HeroService& heroService) {
    _gameConfigService = &gameConfigService;
    _heroService = &heroService;
}

void BattleSceneInstaller::InstallBindings(Scope& scope) {
    // These four are dereferenced further down without another check. The other object fields may
    // be null: the 2D root is then not shared, the enemies get a parent made for them, and the
    // camera has no bounds.
    if (!_camera3d || !_camera2d || !_canvas || !_heroSpawnPoint) {
        throw std::logic_error(fmt::format("The battle scene \"{}\" lacks its cameras, canvas or hero spawn point",
                                           GetWorld().SceneName()));
    }
    // Both cameras have the same type, so the id is what tells them apart; whoever asks for one
    // has to name it.
    scope.Share(*_camera3d).WithId("3d");
    scope.Share(*_camera2d).WithId("2d");
    scope.Add<CameraPositionService>(10.f);
    scope.Share(*_canvas);
    scope.Add<BattleMessenger>();
    scope.Add<BattleUnits>().Eager();
    scope.Add<UnitsDangerController>().Eager();
    scope.Add<Services::ZoneService>().Eager();
    scope.Add<Services::ShelterPointService>().Eager();
    scope.Add<Services::EnemyKillRegistryService>().Eager();
    scope.Add<Services::SpawnService>().Eager();
    scope.Add<Services::MarkSelectedTargetsService>().Eager();

    // Shared by reference out of the service, with the general part also bound by itself for those
    // who need no more than that.
    const GameConfig& config = _gameConfigService->Config();
    scope.Share(config);
    scope.Share(config.GeneralConfig);
    if (_ui2dRoot) scope.Share(*_ui2dRoot).WithId("2dRoot");

    InstallPools(scope);
    scope.Add<Sound::SfxManager>();
    scope.Add<::Common::Vfx::VfxManager>();
    // The factories get the names of their templates from the scene's fields, "Coin" and "GateKey"
    // unless the fields hold others.
    scope.Add<CoinFactory>(TemplateRef{_coinTemplate});
    scope.Add<GateKeyFactory>(TemplateRef{_gateKeyTemplate});
    scope.Add<BattleObjectInjector>();

    // A missing hero is logged and does not stop the scene: the rest is still bound, the spawner
    // included, but this scope then has no HeroConfig of its own.
    if (const HeroConfig* hero = _heroService->GetCurrentConfig()) {
        scope.Share(*hero);
    } else {
        Log::Error("The battle starts without a selected hero");
    }
    scope.Add<PlayerHeroSpawner>(*_heroSpawnPoint).Eager();

    scope.Add<Services::BattleRules::AirStrikeBattleRule>().Eager();
    scope.Add<Services::BattleRules::AirStrikeAbilityBattleRule>().Eager();
    scope.Add<Battle::Rules::AdsHealBattleRule>().Eager();
    scope.Add<Battle::Rules::RewardsCollectBattleRule>().Eager();
    scope.Add<Battle::Rules::ShowHintOnZoneDeactivatedBattleRule>().Eager();
    scope.Add<Battle::Rules::ShowPauseMenuBattleRule>().Eager();
    scope.Add<Battle::Rules::HeroReviveRule>().Eager();
    scope.Add<HeroAbilities::HeroAbilitiesSystem>().Eager();
    scope.Add<HeroAbilities::HeroAbilityFactory>();

    InstallCameraControllers(scope);
    Analytics::BattleAnalyticsEventSystemInstaller::Install(scope);
}

void BattleSceneInstaller::InstallPools(Scope& scope) {
    World& world = GetWorld();
    scope.Keep<::Game::Weapons::ProjectilePools>(world, &PoolParent("Projectiles"));
    // Made once and handed to two collections. PoolParent makes a new object at each call, so
    // asking it twice would leave two objects named "Splashes". The hit markers below share theirs
    // in the same way.
    Object& splashes = PoolParent("Splashes");
    scope.Keep<::Game::Weapons::SplashPools>(world, &splashes);
    scope.Keep<Services::BattleRules::SplashPoolCollection>(world, &splashes);
    Object& markers = PoolParent("HitMarkers");
    scope.Keep<::Game::Weapons::MarkerPools>(world, &markers);
    scope.Keep<Battle::Weapons::HitMarkerPoolCollection>(world, &markers);
    scope.Keep<Battle::ViewComponents::VfxLogic::VfxShowPools>(world, &PoolParent("Vfx"));
    scope.Keep<Services::TargetMarkerPoolCollection>(world, &PoolParent("TargetMarkers"));
    scope.Keep<Loot::CollectablePoolCollection>(world, &PoolParent("Collects"));
    scope.Keep<::Game::Weapons::Juggernaut::TrailPools>(world, &PoolParent("Trails"));
    // The scene may choose where the enemies' copies go. An "Enemies" object is made only when it
    // does not, as just the chosen side of the condition runs.
    scope.Keep<Enemies::EnemyPools>(world, _enemyPoolPrewarmPoint ? _enemyPoolPrewarmPoint : &PoolParent("Enemies"));
    scope.Keep<::Game::Weapons::WormBoss::RupturePools>(world, &PoolParent("Ruptures"));
    scope.Keep<Battle::LevelObjects::SpitSwampPools>(world, &PoolParent("WeaponFx"));
}

// Needs both a bounds root and a CameraController below the 3D camera. Lacking the first is a
// normal level and passes silently; lacking the second is logged, and the battle goes on without
// bounds.
void BattleSceneInstaller::InstallCameraControllers(Scope& scope) {
    // A level without camera bounds lets the camera go anywhere: it has no controller to keep it in.
    if (!_cameraBoundsRoot) return;
    auto* controller = _camera3d->GetObject().FindBelow<CameraController>();
    if (!controller) {
        Log::Error("The battle scene's camera has no CameraController to keep in its bounds");
        return;
    }
    // Reached only in a level with bounds, so other code in the battle cannot count on finding a
    // CameraController in the scope.
    scope.Share(*controller);
    scope.Add<CameraBoundsController>(*_cameraBoundsRoot).Eager();
}

Object& BattleSceneInstaller::PoolParent(std::string name) {
    return GetWorld().NewObject(std::move(name), &GetObject());
}

}  // namespace Game::Installers
