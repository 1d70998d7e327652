// Zombies on the street corner, taken from the battle's pools as a spawner takes them: one clawing its way out of the
// ground, one raking at the hero, one fallen in its goo, a pyro spraying flame, a matryoshka rising beside the hero,
// and behind them a gunner, the officer and a scout firing. Then a pyro burning the hero up close, a fallen pyro
// ringed by its coming blast, and the blast. Then a ram pawing with its run marked, and charging; the juggernaut
// warned of its charge, and charging with its trail of fire behind it.

#include "Tour.h"
#include "app/ProjectInstaller.h"
#include "battle/hero/HeroUnit.h"
#include "battle/hero/MoveInput.h"
#include "battle/loot/DropController.h"
#include "battle/pickups/Pickups.h"
#include "battle/registries/EnemyKillRegistryService.h"
#include "battle/registries/ZoneService.h"
#include "enemies/EnemyPool.h"
#include "enemies/ai/ShelterPoints.h"
#include "frame/effects/VfxManager.h"
#include "frame/pools/BattleObjectInjector.h"
#include "frame/sound/SfxManager.h"
#include "frame/state/GameStateService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/HeroService.h"
#include "meta/profile/PlayerProfileService.h"
#include "meta/rules/HeroItemRules.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Installer.h"
#include "platform/scene/Object.h"
#include "units/movers/IUnitMover.h"
#include "units/registry/BattleUnits.h"
#include "weapons/views/JuggernautWeaponView.h"
#include "weapons/views/RangedWeaponView.h"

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

/// What the battle scene gives its hero and its enemies.
class EnemyStageInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override {
        scope.Add<Game::BattleMessenger>();
        scope.Add<Game::BattleUnits>();
        const auto& config = scope.Get<Game::Services::GameConfigService>().Config();
        scope.Share(config);
        scope.Share(config.GeneralConfig);
        scope.Add<Game::Services::EnemyKillRegistryService>();
        scope.Add<Game::BattleObjectInjector>();
        scope.Add<Game::Services::ZoneService>();
        scope.Add<Game::Services::ShelterPointService>();
        scope.Add<Game::Sound::SfxManager>();
        scope.Add<Common::Vfx::VfxManager>();
        scope.Add<RestingStick>().As<Game::IMoveJoystick>();
        scope.Keep<Game::Weapons::ProjectilePools>(GetWorld(), &GetObject());
        scope.Keep<Game::Weapons::SplashPools>(GetWorld(), &GetObject());
        scope.Keep<Game::Enemies::EnemyPools>(GetWorld(), &GetObject());
        scope.Keep<Game::Loot::CollectablePoolCollection>(GetWorld(), &GetObject());
        scope.Keep<Game::Weapons::Juggernaut::TrailPools>(GetWorld(), &GetObject());
        scope.Add<Game::CoinFactory>(TemplateRef{"Coin"});
        scope.Add<Game::GateKeyFactory>(TemplateRef{"GateKey"});
    }
    FIELDS(EnemyStageInstaller, (Installer));
};

/// A spawn of an enemy at a place of the street, facing the hero.
Object& RaiseAt(Testing::TestWorld& world, Scope& stage, Vec3 place, const char* kind) {
    const auto& config = world.ProjectScope().Get<Game::Services::GameConfigService>().Config();
    const auto& record = *config.GetElement<Game::Config::SpawnEnemyConfig>(kind);
    auto& pool = stage.Get<Game::Enemies::EnemyPools>().GetPool(record.AssetReferenceId, nullptr, 0);
    world.RunUntil([&] { return pool.IsReady(); }, 1);
    Game::Enemies::EnemyPoolWorker& zombie = *pool.GetObject();
    Game::Config::EnemySpawnDataInjected spawn;
    spawn.SpawnEnemyConfig = record;
    zombie.Initialize(spawn, place, Quat(1, 0, 0, 0));
    // The picture poses them by hand.
    if (Object* decisions = zombie.GetObject().FindNamed("Decisions")) decisions->SetActive(false);
    return zombie.GetObject();
}

/// The same in place of a figure of the street.
Object& Raise(Testing::TestWorld& world, Scope& stage, const std::string& figureName, const char* kind = "Zombie") {
    Object& figure = *world.SceneRoot().FindNamed(figureName);
    const Vec3 place = figure.Position();
    figure.Destroy();
    return RaiseAt(world, stage, place, kind);
}

/// The street corner as a battle: the project composed and playing, the hero of the showcase a real one, and the
/// battle's services for the enemies. Enemies of these kinds are sturdy enough to stand for the picture while the hero
/// shoots.
struct EnemyStage {
    EnemyStage(Studio& studio, std::initializer_list<const char*> sturdyKinds) : world(studio.NewWorld()) {
        world.Types().Add<EnemyStageInstaller>();
        Game::Installers::ComposeProject(world, {});
        Scope& project = world.ProjectScope();
        project.Get<Game::PlayerProfileService>().SetPlayerDataLoaded();
        project.Get<Game::Services::GameStateService>().SetCurrentGameState(
            Game::Services::GameStateService::GameLoadingState::Playing);
        auto& inventory = project.Get<Game::Services::CommonRules::AddDefaultInventoryItemsRule>();
        Game::Services::HeroDataModel& selected = *project.Get<Game::Services::HeroService>().GetSelectedHero();
        inventory.AssurePlayerHasDefaultWeaponForHero(selected);
        inventory.AssureHeroHasAssignedWeapon(selected);
        for (const char* kind : sturdyKinds) {
            const_cast<Game::Config::CommonEnemySettings&>(*project.Get<Game::Services::GameConfigService>()
                                                                .Config()
                                                                .GetElement<Game::Config::CommonEnemySettings>(kind))
                .Health = 100000;
        }

        world.LoadSceneNow("Showcase_Outskirts");
        Object& stageObject = world.SpawnJson(R"({"components": {"EnemyStageInstaller": {}}})");
        stage = &stageObject.NearestScope();
        Object& figure = *world.SceneRoot().FindNamed("Hero");
        heroPlace = figure.Position();
        figure.Destroy();
        world.Spawn("battle/HeroRanger", {.Parent = &stageObject, .Position = heroPlace, .Rotation = YawRotation(180)});
        world.RunFrames(3);
        hero = stage->Get<Game::BattleUnits>().PlayerHero().Value().Get();
    }
    Object& Raise(const std::string& figureName, const char* kind = "Zombie") {
        return Tour::Raise(world, *stage, figureName, kind);
    }

    Testing::TestWorld& world;
    Scope* stage = nullptr;
    Game::IPlayerHero* hero = nullptr;
    Vec3 heroPlace{0};
};

const Stop zombies("battle_zombies", [](Studio& studio) {
    EnemyStage corner(studio, {"Zombie", "ZombieGunner", "ZombieOfficer", "Pyro", "Scout", "Matryoshka"});
    Testing::TestWorld& world = corner.world;
    Scope& stage = *corner.stage;
    Game::IPlayerHero& hero = *corner.hero;
    const Vec3 heroPlace = corner.heroPlace;

    std::vector<Object*> shooters{&Raise(world, stage, "Gunner", "ZombieGunner"),
                                  &Raise(world, stage, "Officer", "ZombieOfficer"),
                                  &RaiseAt(world, stage, heroPlace + Vec3(-1.6f, 0, 2.4f), "Pyro"),
                                  &RaiseAt(world, stage, heroPlace + Vec3(2.4f, 0, 11), "Scout")};
    Object& fallen = Raise(world, stage, "Fallen");
    world.RunSeconds(1.5f);
    Game::DamageInfo blow;
    blow.Damage = 1000000;
    fallen.NearestScope().Get<Game::Enemies::EnemyFacadeValue>().Value()->TakeDamage(blow, Vec3(0), nullptr);

    Object& swiper = Raise(world, stage, "Swiper");
    world.RunSeconds(1.5f);
    auto& claws = *swiper.NearestScope().Get<Property<Handle<Game::IUnitWeaponModel>>>().Value();
    claws.Attack(&hero);
    claws.Attack(&hero);

    Raise(world, stage, "Clawer");
    RaiseAt(world, stage, heroPlace + Vec3(2, 0, 1.4f), "Matryoshka");
    Subscription firing = world.GetScheduler().On(Phase::Tick).Subscribe([&] {
        for (Object* shooter : shooters) {
            if (auto* gun = shooter->NearestScope().Get<Property<Handle<Game::IUnitWeaponModel>>>().Value().Get()) {
                gun->Attack(&hero);
            }
        }
    });
    world.RunSeconds(0.5f);
    studio.Shoot("battle_zombies");
});

/// A pyro's weapon, made to attack the hero.
void Spray(Object& pyro, Game::IPlayerHero& hero) {
    pyro.NearestScope().Get<Property<Handle<Game::IUnitWeaponModel>>>().Value()->Attack(&hero);
}

const Stop pyroSpraying("battle_pyro", [](Studio& studio) {
    EnemyStage corner(studio, {"Pyro", "Zombie"});
    // Within the flame's reach of the hero.
    corner.world.SceneRoot().FindNamed("Swiper")->SetPosition(Vec3(0.6f, 0, 1.5f));
    Object& pyro = corner.Raise("Swiper", "Pyro");
    corner.Raise("Clawer");
    corner.world.RunSeconds(1.6f);
    Spray(pyro, *corner.hero);
    corner.world.RunSeconds(0.9f);
    studio.Shoot("battle_pyro");
});

/// A pyro killed on the corner, and the picture taken that long after its death.
void PyroDeath(Studio& studio, const std::string& name, float secondsAfter) {
    EnemyStage corner(studio, {"Zombie"});
    Object& pyro = corner.Raise("Swiper", "Pyro");
    corner.Raise("Clawer");
    corner.world.RunSeconds(1.6f);
    Game::DamageInfo blow;
    blow.Damage = 1000000;
    pyro.NearestScope().Get<Game::Enemies::EnemyFacadeValue>().Value()->TakeDamage(blow, Vec3(0), nullptr);
    corner.world.RunSeconds(secondsAfter);
    studio.Shoot(name);
}

const Stop pyroRing("battle_pyro_ring", [](Studio& studio) { PyroDeath(studio, "battle_pyro_ring", 0.9f); });
const Stop pyroBlast("battle_pyro_blast", [](Studio& studio) { PyroDeath(studio, "battle_pyro_blast", 1.75f); });

/// A rusher raised on the corner and turned on the hero; it is warned of its charge, and when `charging` it charges
/// past the hero, or toward that place beside the hero, that far along its run.
Object& Rusher(EnemyStage& corner, const char* kind, Vec3 offset, bool charging, float seconds,
               std::optional<Vec3> runTo = std::nullopt) {
    // A clear street, and its ground to run on.
    for (const char* figure : {"Swiper", "Fallen", "Clawer"}) corner.world.SceneRoot().FindNamed(figure)->Destroy();
    corner.world.SpawnJson(R"({"layer": "Ground", "components": {"NavigationSurface": {}},
                               "children": [{"name": "Street", "components": {
                                 "BoxCollider": {"size": [9, 0.2, 40], "center": [0, -0.1, 4]}}}]})");
    Object& rusher = RaiseAt(corner.world, *corner.stage, corner.heroPlace + offset, kind);
    corner.world.RunSeconds(1.6f);
    Scope& scope = rusher.NearestScope();
    auto& mover = scope.Get<Game::Enemies::IUnitMover>();
    mover.HoldInSight(corner.hero);
    corner.world.RunSeconds(0.6f);
    mover.ClearSight();
    auto& bus = scope.Get<Game::UnitMessenger>();
    bus.RaiseEvent(Game::BattleUnit::RushPreparingEvent());
    if (!charging) {
        corner.world.RunSeconds(seconds);
        return rusher;
    }
    corner.world.RunSeconds(1.2f);
    bus.RaiseEvent(Game::BattleUnit::SpecialActionStartEvent(Game::SpecialActionType::FireTrail));
    bus.RaiseEvent(Game::BattleUnit::RushEnabledEvent());
    const Vec3 from = mover.Position();
    mover.MoveTo(runTo ? *runTo + corner.heroPlace : from + (corner.heroPlace - from) * 2.2f, 3.5f);
    corner.world.RunSeconds(seconds);
    return rusher;
}

const Stop ramWarning("battle_ram", [](Studio& studio) {
    EnemyStage corner(studio, {"Ram"});
    Rusher(corner, "Ram", Vec3(1.2f, 0, 6.5f), false, 0.7f);
    studio.Shoot("battle_ram");
});

const Stop ramCharge("battle_ram_charge", [](Studio& studio) {
    EnemyStage corner(studio, {"Ram"});
    Rusher(corner, "Ram", Vec3(2.4f, 0, 9), true, 0.6f);
    studio.Shoot("battle_ram_charge");
});

const Stop juggernautWarning("battle_juggernaut", [](Studio& studio) {
    EnemyStage corner(studio, {"JuggernautBoss"});
    Rusher(corner, "JuggernautBoss", Vec3(0.5f, 0, 9), false, 0.5f);
    studio.Shoot("battle_juggernaut");
});

const Stop juggernautCharge("battle_juggernaut_charge", [](Studio& studio) {
    EnemyStage corner(studio, {"JuggernautBoss"});
    Rusher(corner, "JuggernautBoss", Vec3(3.6f, 0, 9), true, 1.1f, Vec3(-4, 0, 4));
    studio.Shoot("battle_juggernaut_charge");
});

}  // namespace
}  // namespace Tour
