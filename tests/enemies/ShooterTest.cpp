/*
 * Sets four ranged kinds one after another before the hero and lets both sides fire until the
 * enemy falls. The test holds the hero in the enemy's sight and calls its weapon's attack on each
 * tick, so the result rests on weapon and config. Healing the hero and waiting for the body to be
 * pooled keep the rounds apart.
 */
#include "EnemyBattle.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Object.h"

namespace Game::Enemies {
namespace {

using Shooters = EnemyBattle;

TEST_F(Shooters, GunnersOfficersAndScoutsHitTheHeroFromAfarPyrosBurnItUpCloseAndAllFallToItsShots) {
    struct Case {
        const char* kind;
        float distance;
    };
    for (const auto& [kind, distance] :
         {Case{"ZombieGunner", 5.5f}, Case{"ZombieOfficer", 5.5f}, Case{"Pyro", 2.2f}, Case{"Scout", 8}}) {
        SCOPED_TRACE(kind);
        const auto& record = *Configuration().GetElement<Config::SpawnEnemyConfig>(kind);
        const auto& gun = *Configuration().GetElement<Config::WeaponConfig>(record.WeaponIds.at(0));
        EnemyPoolWorker& worker = Spawn(record, Vec3(0.5f, 0, distance));
        IEnemy& shooter = Facade(worker);
        ASSERT_TRUE(WaitUntilActive());
        IUnitWeaponModel* weapon = shooter.CurrentWeapon().Value().Get();
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->Id(), gun.Id);

        // It stands and shoots: what the decisions of a shooter do in reach.
        auto& mover = ScopeOf(worker).Get<IUnitMover>();
        mover.HoldInSight(&Hero());
        // The weapon is fetched again on every tick because the current one may be gone, as when
        // the shooter dies.
        Subscription firing = world.GetScheduler().On(Phase::Tick).Subscribe([&] {
            if (IUnitWeaponModel* current = shooter.CurrentWeapon().Value().Get()) current->Attack(&Hero());
        });
        const int heroBefore = Hero().Health().Value();
        ASSERT_TRUE(world.RunUntil([&] { return !shooter.IsAlive().Value(); }, 15)) << "the hero shoots it down";
        firing = {};
        const int taken = heroBefore - Hero().Health().Value();
        EXPECT_GE(taken, gun.Damage) << "after it struck the hero";
        // The loss must be whole hits: with a damage of 7, 21 passes as three and 20 fails.
        EXPECT_EQ(taken % gun.Damage, 0);
        EXPECT_GT(Distance(shooter.Position(), Hero().Position()), distance - 0.1f) << "from where it stood";
        ASSERT_TRUE(world.RunUntil([&] { return !worker.GetObject().IsActive(); }, 12));
        Hero().Heal();
    }
}

}  // namespace
}  // namespace Game::Enemies
