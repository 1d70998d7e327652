// A wave coming down the street: zombies rising at the spawner's points with their health bars, the zone's kill
// panel, the enemies on the field, and an arrow at the rim for the one that rose beyond the screen.

#include "Tour.h"
#include "frame/messages/BattleMessages.h"
#include "units/contracts/UnitContracts.h"
#include "units/registry/BattleUnits.h"

namespace Tour {
namespace {

using namespace Platform;

const std::string Yard = std::string(R"({
    "extends": "BattleLevel",
    "children": [)") + StreetSides +
                         R"(
      {"name": "Camera", "position": [0, 16, -8]},
      {"name": "Ground", "layer": "Ground", "position": [0, -0.5, 20],
       "components": {"BoxCollider": {"size": [40, 1, 60]}, "Scenery": ["plate 40 60 asphalt_dark>asphalt at 0 0.51 0"]}},
      {"extends": "Wreck", "position": [2.2, 0, 9], "rotation": [0, 8, 0]},
      {"extends": "Crate", "position": [-2.6, 0, 6], "rotation": [0, 12, 0]},
      {"extends": "Barrel", "position": [-2.2, 0, 12.5]},
      {"name": "Yard", "components": {"ZoneController": {"id": "yard", "logic": "All",
          "unlockConditionConfigs": [{"Type": "KillEnemiesByAddress", "TargetId": "yard"}]}},
       "children": [
        {"name": "Start", "components": {"ZoneTrigger": {"id": "start", "activationMethod": "OnLevelLoad",
            "maxActivationTimes": 1, "zoneActions": [{"ZoneId": "yard", "TargetState": "Activated"}]}}},
        {"name": "Waves", "components": {"EnemySpawnTrigger": {"id": "outskirts1_crossing",
            "activationMethod": "OnLevelLoad", "maxActivationTimes": 1, "triggerZoneId": "yard"}}},
        {"name": "Ahead", "position": [0, 0, 9], "components": {"EnemySpawner": {"id": "outskirts1_crossing_ahead"}},
         "children": [{"name": "A", "position": [-1.4, 0, -2.5]}, {"name": "B", "position": [1.2, 0, -1]},
                      {"name": "C", "position": [0.2, 0, 3]}, {"name": "D", "position": [-2.2, 0, 1.5]}]},
        {"name": "Side", "position": [-13, 0, 6], "components": {"EnemySpawner": {"id": "outskirts1_crossing_sides"}}},
        {"name": "Behind", "position": [1, 0, -6], "components": {
            "EnemySpawner": {"id": "outskirts1_crossing_behind"}}}]}]})";

const Stop waves("battle_waves", [](Studio& studio) {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    world.LoadSceneJson(Yard);
    world.WaitForHero();
    world.RunSeconds(5.6f);
    // One of them has taken a few shots already.
    const auto& enemies = world.Units().EnemiesSpawned();
    if (enemies.Count() > 0) {
        if (Game::IEnemy* first = enemies[0].Get()) first->TakeDamage({.Damage = 55}, first->Position(), nullptr);
    }
    world.RunSeconds(0.5f);
    studio.Shoot("battle_waves");
});

}  // namespace
}  // namespace Tour
