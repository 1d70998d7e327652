// The player's hero on the street corner, composed as in a battle: put down facing the camera, it has turned to the
// nearest walker in sight and aims at it.

#include "Tour.h"
#include "app/ProjectInstaller.h"
#include "battle/hero/HeroUnit.h"
#include "battle/hero/MoveInput.h"
#include "frame/messages/BattleMessages.h"
#include "frame/sound/SfxManager.h"
#include "frame/state/GameStateService.h"
#include "meta/player/HeroService.h"
#include "meta/profile/PlayerProfileService.h"
#include "meta/rules/HeroItemRules.h"
#include "platform/scene/Installer.h"
#include "platform/scene/Object.h"
#include "support/game/TestUnit.h"
#include "units/contracts/UnitEvents.h"
#include "units/registry/BattleUnits.h"

namespace Tour {
namespace {

using namespace Platform;

/// A stick left at rest.
class RestingStick final : public Game::IMoveJoystick {
public:
    const Property<Vec2>& MoveVector() const override { return _vector; }

private:
    Property<Vec2> _vector{Vec2(0)};
};

/// What the battle scene gives the hero.
class HeroStageInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override {
        scope.Add<Game::BattleMessenger>();
        scope.Add<Game::BattleUnits>();
        scope.Add<Game::Sound::SfxManager>();
        scope.Add<RestingStick>().As<Game::IMoveJoystick>();
    }
    FIELDS(HeroStageInstaller, (Installer));
};

const Stop hero("battle_hero", [](Studio& studio) {
    Testing::TestWorld& world = studio.NewWorld();
    world.Types().Add<HeroStageInstaller, Testing::TestUnitInstaller>();
    Game::Installers::ComposeProject(world, {});
    Scope& project = world.ProjectScope();
    project.Get<Game::PlayerProfileService>().SetPlayerDataLoaded();
    project.Get<Game::Services::GameStateService>().SetCurrentGameState(
        Game::Services::GameStateService::GameLoadingState::Playing);
    auto& inventory = project.Get<Game::Services::CommonRules::AddDefaultInventoryItemsRule>();
    Game::Services::HeroDataModel& selected = *project.Get<Game::Services::HeroService>().GetSelectedHero();
    inventory.AssurePlayerHasDefaultWeaponForHero(selected);
    inventory.AssureHeroHasAssignedWeapon(selected);

    // The street with the real hero in place of the figure, facing the camera.
    world.LoadSceneNow("Showcase_Outskirts");
    Object& figure = *world.SceneRoot().FindNamed("Hero");
    const Vec3 place = figure.Position();
    figure.Destroy();
    Object& stage = world.SpawnJson(R"({"components": {"HeroStageInstaller": {}}})");
    Object& hero =
        world.Spawn("battle/HeroRanger", {.Parent = &stage, .Position = place, .Rotation = YawRotation(180)});
    world.RunFrames(3);

    Object& walker = world.SpawnJson(R"({"components": {"TestUnitInstaller": {"health": 100000}}})");
    Testing::TestUnit& target = walker.NearestScope().Get<Testing::TestUnit>();
    target.Place = world.SceneRoot().FindNamed("Clawer")->Position();
    auto& battle = stage.NearestScope().Get<Game::BattleMessenger>();
    battle.RaiseEvent(Game::EnemySpawnStartedEvent(&target));
    battle.RaiseEvent(Game::EnemySpawnCompletedEvent(&target));
    world.RunSeconds(0.6f);
    studio.Shoot("battle_hero");

    // Halfway through a reload the weapon is tipped down and the head bent over it.
    hero.NearestScope().Get<Game::UnitMessenger>().RaiseEvent(Game::BattleUnit::WeaponReloadingEvent(1));
    world.RunSeconds(0.25f);
    studio.Shoot("battle_hero_reload");
});

}  // namespace
}  // namespace Tour
