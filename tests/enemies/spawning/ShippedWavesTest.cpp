/*
 * Runs a street of a level on the shipped wave records and checks how waves, zone and gate depend
 * on each other. Loading the level activates the zone, which shuts the gate, and the trigger,
 * which starts the waves. The test collects the enemies as they are announced and kills them
 * itself, so that it decides when a wave is down. The gate is judged by whether its bars are
 * switched on.
 */
#include <gmock/gmock.h>

#include "battle/zones/ZoneGateController.h"
#include "frame/messages/BattleMessages.h"
#include "platform/scene/Object.h"
#include "support/game/BattleWorld.h"
#include "units/registry/BattleUnits.h"

namespace Game {
namespace {

// Main Street's first stretch as the level builds it on the shipped waves: the zone opens its gate once the street's
// trigger has nothing left alive.
constexpr const char* Street = R"({
    "extends": "BattleLevel",
    "children": [
      {"name": "Ground", "layer": "Ground", "position": [0, -0.5, 15],
       "components": {"BoxCollider": {"size": [30, 1, 50]}}},
      {"name": "Street", "components": {"ZoneController": {"id": "street", "logic": "All",
          "unlockConditionConfigs": [{"Type": "KillEnemiesByAddress", "TargetId": "street"}],
          "onZoneActivationGateActions": [{"GateId": "gate_1", "TargetState": "LockedBarrier"}],
          "onZoneDeactivationGateActions": [{"GateId": "gate_1", "TargetState": "NoBarrier"}]}},
       "children": [
        {"name": "Start", "components": {"ZoneTrigger": {"id": "start", "activationMethod": "OnLevelLoad",
            "maxActivationTimes": 1, "zoneActions": [{"ZoneId": "street", "TargetState": "Activated"}]}}},
        {"name": "Waves", "components": {"EnemySpawnTrigger": {"id": "outskirts1_street",
            "activationMethod": "OnLevelLoad", "maxActivationTimes": 1, "triggerZoneId": "street"}}},
        {"name": "Ahead", "position": [0, 0, 16], "components": {"EnemySpawner": {"id": "outskirts1_street_ahead"}},
         "children": [{"name": "A", "position": [-2, 0, 0]}, {"name": "B", "position": [2, 0, 2]},
                      {"name": "C", "position": [0, 0, 5]}]},
        {"name": "Far", "position": [0, 0, 22], "components": {"EnemySpawner": {"id": "outskirts1_street_far"}}},
        {"name": "Gate", "position": [0, 0, 28], "components": {"ZoneGateController": {
            "id": "gate_1", "barrier": "Bars", "lockLocked": "Locked", "lockUnlocked": "Unlocked",
            "obstacle": "Blocker", "collider": "Blocker", "initialState": "NoBarrier"}},
         "children": [{"name": "Bars"}, {"name": "Locked"}, {"name": "Unlocked"},
                      {"name": "Blocker", "layer": "Fence", "position": [0, 1, 0],
                       "components": {"BoxCollider": {"size": [6, 2, 0.4]}, "NavigationObstacle": {}}}]}]}]})";

TEST(ShippedWaves, MainStreetsFirstStretchSendsItsSecondWaveOnceTheFirstIsDownAndThenOpensItsGate) {
    Testing::BattleWorld world;
    world.LoadSceneJson(Street);
    world.WaitForHero();
    // The hero's own shots would decide who dies when; here the test does.
    std::vector<Handle<Enemies::IEnemy>> spawned;
    // Holds handles, not plain pointers, because an enemy may be gone by the time the list is
    // walked again.
    const Subscription listening = world.BattleBus().Subscribe<EnemySpawnStartedEvent>(
        [&](const EnemySpawnStartedEvent& started) { spawned.push_back(started.Enemy); });
    // Can be called repeatedly: enemies that are gone or already dead are skipped, so the second
    // call only strikes the second wave.
    const auto killAll = [&] {
        for (const Handle<Enemies::IEnemy>& enemy : spawned)
            if (enemy && enemy->IsAlive().Value())
                enemy->TakeDamage({.Damage = 100000, .Type = DamageType::Absolute}, enemy->Position(), nullptr);
    };
    const Object& bars = *world.SceneRoot().FindNamed("Street/Gate/Bars");
    ASSERT_TRUE(bars.IsSwitchedOn()) << "the street shuts its gate";

    ASSERT_TRUE(world.RunUntil([&] { return spawned.size() == 2; }, 5)) << "the first wave, one by one";
    // Four idle seconds show that the second wave isn't merely on a timer that would have run out
    // by now.
    world.RunSeconds(4);
    EXPECT_EQ(spawned.size(), 2u) << "the second waits for the first to fall";
    killAll();
    // Nobody is alive at this moment, yet the gate must stay shut, because the three enemies still
    // to come count as left.
    EXPECT_TRUE(bars.IsSwitchedOn());
    // The list keeps the first wave's two, so five means that three more have come.
    ASSERT_TRUE(world.RunUntil([&] { return spawned.size() == 5; }, 6));
    world.RunSeconds(1.5f);  // Until every one of them has risen, and can be hit.
    killAll();
    // Gives the deaths two frames to reach the zone and the gate.
    world.RunFrames(2);
    EXPECT_FALSE(bars.IsSwitchedOn()) << "all five are down: the gate opens";
    EXPECT_EQ(world.Units().EnemiesSpawned().Count(), 0);
}

}  // namespace
}  // namespace Game
