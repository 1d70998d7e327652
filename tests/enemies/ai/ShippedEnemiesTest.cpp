/*
 * Plays whole fights between the hero and shipped enemies taken from their pools, and judges them
 * by distances, by the hero's health and by the graph states the enemies pass through. Each test
 * raises the enemies' health in the shared settings before it spawns them, then runs the battle
 * until a condition holds or its time is up. The zombie and gunner tests finish each enemy off and
 * wait until its object is inactive before the next one is spawned.
 */
#include <gmock/gmock.h>

#include "battle/hero/HeroUnit.h"
#include "enemies/EnemyPool.h"
#include "enemies/ai/AiController.h"
#include "meta/config/GameConfigService.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "support/game/AiBattle.h"

namespace Game::AiResearch {
namespace {

using Testing::AiBattle;

// Inactive objects are searched too, so an enemy that is already switched off still gives an
// answer. A graph that is not running reads as "off", so its last state is not taken for a current
// one.
std::string State(Object& enemy) {
    const AiController* ai = enemy.FindBelow<AiController>(Search::InactiveToo);
    if (!ai) return "no decisions";
    return ai->IsRunningGraph() ? std::string(ai->AiStateController().StateName()) : "off";
}

/// The shipped kinds from their pools, against the hero of a composed battle.
class ShippedEnemies : public testing::Test {
protected:
    /// Tough enough to outlast the hero's fire for a while.
    void Toughen(const std::string& id) {
        // The settings are handed out as const, so the cast is what lets the test write to them in
        // place. The id must name common enemy settings, because the element is dereferenced
        // unchecked.
        const auto& config = battle.ProjectScope().Get<Services::GameConfigService>().Config();
        const_cast<Config::CommonEnemySettings&>(*config.GetElement<Config::CommonEnemySettings>(id)).Health = 5000;
    }
    void MoveHero(Vec3 place) { battle.Battle().Get<PlayerHeroSpawner>().Hero()->SetPosition(place); }

    AiBattle battle;
};

TEST_F(ShippedEnemies, TheZombieWandersNoticesTheHeroChasesAndClawsInEachLife) {
    ASSERT_NE(battle.Hero, nullptr);
    Toughen("Zombie");
    Object* object = nullptr;
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life);
        // The first life leaves the hero at z 7. Back at the origin it is again 14 away from the
        // spawn point, not 7.
        MoveHero(Vec3(0));
        Enemies::EnemyPoolWorker& worker = battle.SpawnShipped("Zombie", Vec3(0, 0, 14));
        if (object) {
            EXPECT_EQ(&worker.GetObject(), object) << "the same object, from its pool";
        }
        object = &worker.GetObject();
        Handle<IEnemy> zombie(worker.GetObject().NearestScope().Get<Enemies::EnemyFacadeValue>().Value());
        ASSERT_TRUE(zombie);

        // Out of sight it idles and wanders about its spot. The next life remembers the wound that ended the last
        // one, and hunts at once.
        std::set<std::string> states;
        // Sixty steps of 0.1 s watch for 6 s in all. The state is sampled after each step, because
        // a single look at the end would show only the last one.
        for (int step = 0; step < 60; ++step) {
            battle.RunSeconds(0.1f);
            states.insert(State(*object));
        }
        if (life == 1) {
            EXPECT_THAT(states, testing::IsSupersetOf({"idle", "walk_to_point"}));
            EXPECT_GT(Distance(zombie->Position(), battle.Hero->Position()), 9);
        } else {
            EXPECT_TRUE(states.contains("get_chase_target"));
        }

        // The hero comes within sight: it shambles up and claws.
        MoveHero(Vec3(0, 0, 7));
        // Read only now, so that damage from the six seconds above does not count as the claw
        // awaited here.
        const int heroBefore = battle.Hero->Health().Value();
        states.clear();
        EXPECT_TRUE(battle.RunUntil(
            [&] {
                states.insert(State(*object));
                // The wait also ends when the zombie is gone, as its handle then turns empty; the
                // checks below tell the two endings apart.
                return battle.Hero->Health().Value() < heroBefore || !zombie;
            },
            15));
        EXPECT_LT(battle.Hero->Health().Value(), heroBefore) << "clawed";
        EXPECT_THAT(states, testing::IsSupersetOf({"get_chase_target", "attack"}));
        ASSERT_TRUE(zombie);
        zombie->TakeDamage({.Damage = 100000}, zombie->Position(), nullptr);
        // The second life expects the same object, so it must be back in the pool before the next
        // spawn.
        ASSERT_TRUE(battle.RunUntil([&] { return !object->IsActive(); }, 12)) << "back in its pool";
        battle.Hero->Heal();
    }
}

TEST_F(ShippedEnemies, GunnersAndTheOfficerShootFromRangeAndShiftWhenBlockedOrReloading) {
    ASSERT_NE(battle.Hero, nullptr);
    // A wall between the spawn and the hero, with a way round at its east end.
    battle.SpawnJson(R"({"position": [-2, 1, 6], "components": {"BoxCollider": {"size": [8, 2, 0.5]}}})");
    for (const std::string id : {"ZombieGunner", "ZombieOfficer"}) {
        SCOPED_TRACE(id);
        Toughen(id);
        battle.Hero->Heal();
        Enemies::EnemyPoolWorker& worker = battle.SpawnShipped(id, Vec3(-2, 0, 9.5f));
        Object& object = worker.GetObject();
        Handle<IEnemy> gunner(object.NearestScope().Get<Enemies::EnemyFacadeValue>().Value());
        const int heroBefore = battle.Hero->Health().Value();
        std::set<std::string> states;
        // Zero stands for no hit yet, so only the distance of the first hit is kept.
        float hitFrom = 0;
        // The result is not checked here: if time runs out, the expectations below show whether
        // the hit or a state was missing.
        battle.RunUntil(
            [&] {
                states.insert(State(object));
                if (!hitFrom && battle.Hero->Health().Value() < heroBefore) {
                    hitFrom = Distance(gunner->Position(), battle.Hero->Position());
                }
                // The hero holds out for as long as the test watches.
                if (battle.Hero->Health().Value() < heroBefore / 2) battle.Hero->Heal();
                return hitFrom > 0 && states.contains("shift");
            },
            20);
        EXPECT_GT(hitFrom, 3) << "hit the hero from afar";
        EXPECT_THAT(states, testing::IsSupersetOf({"walk_to_target", "attack", "shift"}));
        gunner->TakeDamage({.Damage = 100000}, gunner->Position(), nullptr);
        ASSERT_TRUE(battle.RunUntil([&] { return !object.IsActive(); }, 12));
    }
}

TEST_F(ShippedEnemies, ThePyroClosesInAndSpraysTheScoutShootsFromAfarAndRunsWhenHit) {
    ASSERT_NE(battle.Hero, nullptr);
    Toughen("Pyro");
    Toughen("Scout");
    Enemies::EnemyPoolWorker& pyro = battle.SpawnShipped("Pyro", Vec3(-3, 0, 8));
    Enemies::EnemyPoolWorker& scout = battle.SpawnShipped("Scout", Vec3(4, 0, 12));
    Handle<IEnemy> burner(pyro.GetObject().NearestScope().Get<Enemies::EnemyFacadeValue>().Value());
    Handle<IEnemy> sniper(scout.GetObject().NearestScope().Get<Enemies::EnemyFacadeValue>().Value());
    const int heroBefore = battle.Hero->Health().Value();
    float scoutShotFrom = 0;
    ASSERT_TRUE(battle.RunUntil(
        [&] {
            if (!scoutShotFrom && State(scout.GetObject()) == "attack") {
                scoutShotFrom = Distance(sniper->Position(), battle.Hero->Position());
            }
            // The pyro must be attacking at this very moment, while for the scout it is enough to
            // have attacked once, at the distance noted above.
            return State(pyro.GetObject()) == "attack" && scoutShotFrom > 0;
        },
        12));
    EXPECT_LT(Distance(burner->Position(), battle.Hero->Position()), 3.3f) << "within its flame's reach";
    EXPECT_GT(scoutShotFrom, 6.9f) << "from the far end of its reach";
    EXPECT_TRUE(battle.RunUntil([&] { return battle.Hero->Health().Value() < heroBefore; }, 4));

    // Ten points out of 5000 wound the scout without killing it, which is enough to send it into
    // hiding.
    sniper->TakeDamage({.Damage = 10}, sniper->Position(), nullptr);
    ASSERT_TRUE(battle.RunUntil([&] { return State(scout.GetObject()) == "hide"; }, 8)) << State(scout.GetObject());
    EXPECT_GT(Distance(sniper->Position(), battle.Hero->Position()), scoutShotFrom);
    EXPECT_TRUE(battle.RunUntil([&] { return State(scout.GetObject()) == "attack"; }, 12)) << "comes back";
    battle.Logs.TakeProblems();
}

}  // namespace
}  // namespace Game::AiResearch
