#include "support/game/HeroStage.h"

#include "battle/hero/HeroUnit.h"
#include "frame/effects/VfxManager.h"
#include "frame/sound/SfxManager.h"
#include "units/registry/BattleUnits.h"
#include "weapons/views/RangedWeaponView.h"

namespace Testing {

using namespace Game;

void HeroStageInstaller::InstallBindings(Platform::Scope& scope) {
    scope.Add<BattleMessenger>();
    scope.Add<BattleUnits>();
    scope.Add<Sound::SfxManager>();
    scope.Add<::Common::Vfx::VfxManager>();
    scope.Keep<::Game::Weapons::ProjectilePools>(GetWorld(), &GetObject());
    scope.Keep<::Game::Weapons::SplashPools>(GetWorld(), &GetObject());
    scope.Keep<::Game::Weapons::MarkerPools>(GetWorld(), &GetObject());
    scope.Add<TestStick>().As<IMoveJoystick>();
    if (_spawnPoint) scope.Add<PlayerHeroSpawner>(*_spawnPoint);
}

}  // namespace Testing
