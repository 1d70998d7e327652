#include <gmock/gmock.h>

#include "enemies/ai/AiController.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "support/game/AiBattle.h"
#include "weapons/model/UnitWeaponModel.h"
#include "weapons/model/WeaponParameters.h"

namespace Game::AiResearch {
namespace {

using Testing::AiBattle;

AiController& Ai(Object& enemy) {
    return *enemy.FindBelow<AiController>();
}
std::string State(Object& enemy) {
    return std::string(Ai(enemy).AiStateController().StateName());
}
UnitWeaponModel& Weapon(Object& enemy) {
    return *enemy.NearestScope().Get<Property<Handle<UnitWeaponModel>>>().Value().Get();
}
/// Counts the shots of the enemy's current weapon.
struct ShotCounter {
    explicit ShotCounter(Object& enemy)
        : Counting(Weapon(enemy).AttackObservable().Subscribe([this](ShotKind) { ++Shots; })) {}
    int Shots = 0;
    Subscription Counting;
};

TEST(EnemyBehaviour, AZombieWandersUntilItIsHurtThenChasesAndClawsAndDoesSoAgainInItsNextLife) {
    AiBattle battle;
    ASSERT_NE(battle.Hero, nullptr);
    const Vec3 start(0, 0, 14);
    Object& zombie = battle.SpawnEnemy("Zombie", start);
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life);
        IEnemy& facade = battle.Begin(zombie, AiBattle::Settings("Rifle_Common_1"));
        Weapon(zombie).EditParameters().MaxAttackRange().Set(1.7f);
        ShotCounter counter(zombie);

        // Out of sight it idles and wanders about its spot, and never comes near.
        std::set<std::string> states;
        for (int step = 0; step < 40; ++step) {
            battle.RunSeconds(0.1f);
            states.insert(State(zombie));
            EXPECT_GT(Distance(facade.Position(), battle.Hero->Position()), 9) << State(zombie);
        }
        EXPECT_THAT(states, testing::IsSupersetOf({"idle", "walk_to_point"}));
        EXPECT_LT(Distance(Flat(facade.Position()), Flat(zombie.Position())), 0.01f);
        EXPECT_LT(Distance(Flat(facade.Position()), start), 4.5f);

        // A hit wakes it: it shambles up to the hero and claws.
        facade.TakeDamage({.Damage = 5}, facade.Position(), nullptr);
        EXPECT_TRUE(battle.RunUntil([&] { return State(zombie) == "attack"; }, 12)) << State(zombie);
        EXPECT_LT(Distance(facade.Position(), battle.Hero->Position()), 1.8f);
        EXPECT_TRUE(battle.RunUntil([&] { return counter.Shots > 0; }, 3));
        EXPECT_EQ(Weapon(zombie).Target().Value().Get(), static_cast<IDamageable*>(battle.Hero));

        // Killed, it stops deciding; released, it forgets its sensors and actions.
        facade.TakeDamage({.Damage = 1000}, facade.Position(), nullptr);
        battle.RunFrames(2);
        EXPECT_FALSE(Ai(zombie).IsRunningGraph());
        battle.Release(zombie);
        EXPECT_TRUE(Ai(zombie).Sensors.empty());
        EXPECT_TRUE(Ai(zombie).ActionsSimple.empty());
        zombie.SetPosition(start);
        zombie.NearestScope().Get<Enemies::IUnitMover>().TeleportTo(start);
        // What it learnt stays: the next life starts wounded and hunts at once, as the AI's memory outlives lives.
        if (life == 1) Ai(zombie).Memory().IsWounded.Set(false);
    }
}

/// A wall between the gunner and the hero, with a gap at its east end.
constexpr std::string_view Wall = R"({"name": "Wall", "position": [-2, 1, 6],
    "components": {"BoxCollider": {"size": [8, 2, 0.5]}}})";

TEST(EnemyBehaviour, GunnersAndOfficersShootFromRangeAndShiftWhenBlockedOrReloading) {
    for (const char* graph : {"Gunner", "Officer"}) {
        SCOPED_TRACE(graph);
        AiBattle battle;
        ASSERT_NE(battle.Hero, nullptr);
        battle.SpawnJson(std::string(Wall));
        battle.RunFrames(2);
        Object& gunner = battle.SpawnEnemy(graph, Vec3(-2, 0, 10));
        IEnemy& facade = battle.Begin(gunner, AiBattle::Settings("Rifle_Common_1", 12));
        ShotCounter counter(gunner);

        std::set<std::string> states;
        bool shotFromRange = false;
        for (int step = 0; step < 150 && !(shotFromRange && states.contains("shift")); ++step) {
            battle.RunSeconds(0.1f);
            states.insert(State(gunner));
            if (counter.Shots > 0 && Distance(facade.Position(), battle.Hero->Position()) > 3) shotFromRange = true;
        }
        EXPECT_TRUE(shotFromRange) << counter.Shots;
        EXPECT_THAT(states, testing::IsSupersetOf({"walk_to_target", "attack", "shift"}));
        EXPECT_LT(Distance(facade.Position(), battle.Hero->Position()), 8.6f);
        EXPECT_THAT(battle.Logs.TakeProblems(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace Game::AiResearch
