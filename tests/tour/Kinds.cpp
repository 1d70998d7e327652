// Each kind of the street's enemies in action, on its own decisions, against the hero in a walled yard: a zombie
// raking the hero, a gunner's burst, the officer's revolver, a scout gone to ground behind the wall after a hit, and
// a matryoshka breaking into its three small ones.

#include "Tour.h"
#include "enemies/EnemyPool.h"
#include "enemies/EnemyValues.h"
#include "meta/config/GameConfigService.h"
#include "platform/scene/Object.h"
#include "support/game/BattleWorld.h"

namespace Tour {
namespace {

using namespace Platform;

const std::string YardScene = std::string(R"({
    "extends": "BattleLevel",
    "children": [)") + StreetSides +
                              R"(
      {"name": "Camera", "position": [0, 16, -5]},
      {"name": "Spawn", "position": [0, 0, 4]},
      {"name": "Ground", "layer": "Ground", "position": [0, -0.5, 20],
       "components": {"BoxCollider": {"size": [40, 1, 60]},
                      "Scenery": ["plate 40 60 asphalt_dark>asphalt at 0 0.51 0"]}},
      {"extends": "BrickWall", "position": [3, 0, 15]},
      {"extends": "Wreck", "position": [-2.6, 0, 13], "rotation": [0, 8, 0]},
      {"extends": "Crate", "position": [-2.6, 0, 8.5], "rotation": [0, 12, 0]},
      {"extends": "Barrel", "position": [2.4, 0, 7.5]},
      {"name": "Yard", "components": {"ZoneController": {"id": "yard", "logic": "Any"}}, "children": [
        {"name": "Start", "components": {"ZoneTrigger": {"id": "start", "activationMethod": "OnLevelLoad",
            "maxActivationTimes": 1, "zoneActions": [{"ZoneId": "yard", "TargetState": "Activated"}]}}},
        {"extends": "CoverPoints", "with": {"zone": "yard", "points": [[3, 0, 16.6], [-2.6, 0, 15.6]]}}]}]})";

/// The yard with the hero come in, and an enemy of that kind up at the place, as a spawner brings one. Unless it is
/// to fall, it is sturdy enough to stand for the picture while the hero shoots.
struct Yard {
    Yard(Studio& studio, const char* kind, Vec3 place, bool sturdy = true)
        : world(studio.NewWorldOf<Testing::BattleWorld>()) {
        const auto& config = world.Project<Game::Services::GameConfigService>().Config();
        const auto& record = *config.GetElement<Game::Config::SpawnEnemyConfig>(kind);
        if (sturdy) {
            const_cast<Game::Config::CommonEnemySettings&>(*config.GetElement<Game::Config::CommonEnemySettings>(kind))
                .Health = 100000;
        }
        world.LoadSceneJson(YardScene);
        world.WaitForHero();
        auto& pool = world.Battle().Get<Game::Enemies::EnemyPools>().GetPool(record.AssetReferenceId, nullptr, 1);
        Game::Enemies::EnemyPoolWorker* worker = nullptr;
        pool.GetObjectAsync([&](Game::Enemies::EnemyPoolWorker* taken) { worker = taken; });
        world.RunUntil([&] { return worker != nullptr; }, 1);
        Game::Config::EnemySpawnDataInjected spawn;
        spawn.SpawnEnemyConfig = record;
        worker->Initialize(spawn, place, YawRotation(180));
        enemy = worker->GetObject().NearestScope().Get<Game::Enemies::EnemyFacadeValue>().Value().Get();
    }

    Testing::BattleWorld& world;
    Game::IEnemy* enemy = nullptr;
};

const Stop zombie("battle_kind_zombie", [](Studio& studio) {
    Yard yard(studio, "Zombie", Vec3(0.8f, 0, 8.5f));
    // Up out of the ground and at the hero, claws raised.
    yard.world.RunSeconds(2.1f);
    studio.Shoot("battle_kind_zombie");
});

const Stop gunner("battle_kind_gunner", [](Studio& studio) {
    Yard yard(studio, "ZombieGunner", Vec3(-0.6f, 0, 14));
    yard.world.RunSeconds(4.2f);
    studio.Shoot("battle_kind_gunner");
});

const Stop officer("battle_kind_officer", [](Studio& studio) {
    Yard yard(studio, "ZombieOfficer", Vec3(0.6f, 0, 14));
    yard.world.RunSeconds(4.6f);
    studio.Shoot("battle_kind_officer");
});

const Stop scout("battle_kind_scout", [](Studio& studio) {
    Yard yard(studio, "Scout", Vec3(0.5f, 0, 16));
    yard.world.RunSeconds(3);
    // A graze sends it running for the wall.
    yard.enemy->TakeDamage({.Damage = 10}, yard.enemy->Position(), nullptr);
    yard.world.RunSeconds(2.2f);
    studio.Shoot("battle_kind_scout");
});

const Stop matryoshka("battle_kind_matryoshka", [](Studio& studio) {
    Yard yard(studio, "Matryoshka", Vec3(0.4f, 0, 9), false);
    yard.world.RunSeconds(2);
    yard.enemy->TakeDamage({.Damage = 100000}, yard.enemy->Position(), nullptr);
    yard.world.RunSeconds(0.9f);
    studio.Shoot("battle_kind_matryoshka");
});

}  // namespace
}  // namespace Tour
