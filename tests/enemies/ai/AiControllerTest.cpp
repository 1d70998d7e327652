/*
 * Runs enemies in a simulated battle and checks how often their graph updates, whom they target,
 * when the graph may run and what their sensors report. The first three tests share a counting
 * graph, which the fixture registers before they spawn an enemy; they begin that enemy, let two
 * frames pass and then read its counter, its target or whether its graph runs. The sensor tests
 * differ: one moves a zombie to exact distances, and the last drives two sensors without a battle,
 * through a message bus and a health function.
 */
#include <gmock/gmock.h>

#include "enemies/ai/AiController.h"
#include "enemies/ai/Sensors.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "support/game/AiBattle.h"
#include "support/game/StandInHero.h"
#include "units/contracts/UnitEvents.h"

namespace Game::AiResearch {
namespace {

using Testing::AiBattle;
using testing::Contains;
using testing::HasSubstr;

// The search result is dereferenced at once, so the enemy must carry a controller in its
// hierarchy.
AiController& Ai(Object& enemy) {
    return *enemy.FindBelow<AiController>();
}
int Counter(Object& enemy) {
    return Ai(enemy).AiStateController().GetInt(AiParameters::Counter);
}

/// A graph that counts its state's updates, and asks the scout's cover search without the scout's settings.
constexpr std::string_view Counting = R"({"modules": ["AiBasicModule", "AiScoutModule"], "states": {"count": {
    "behaviours": [{"type": "SimpleActionsBehaviour", "ActionsEnter": ["GetShelterPoint", "ResetCounter"],
                    "ActionsUpdate": ["IncrementCounter"]}]}}})";

class Decisions : public testing::Test {
protected:
    Decisions() { battle.GetAssets().Provide("ai/Counting.json", std::string(Counting)); }

    /// An ally of the hero's, standing where it is put.
    Testing::StandInHero& Ally(Vec3 place) {
        // Each ally has its own heap object, so the returned reference and the pointer in the
        // event stay valid when the vector grows. Its place is set before the event, so listeners
        // see it where it will stand.
        auto& ally = *allies.emplace_back(std::make_unique<Testing::StandInHero>());
        ally.Place = place;
        battle.BattleBus().RaiseEvent(PlayerAllySpawnedEvent(&ally));
        return ally;
    }

    AiBattle battle;
    std::vector<std::unique_ptr<Testing::StandInHero>> allies;
};

TEST_F(Decisions, UpdatesComeEveryFifthOfASecondOfGameTimeAndAtMostOnceAFrame) {
    Object& enemy = battle.SpawnEnemy("Counting", Vec3(0, 0, 5));
    battle.Begin(enemy, AiBattle::Settings("Rifle_Common_1"));
    battle.RunFrames(2);
    // The counts below are absolute, so they hold only if the counter starts from zero here.
    ASSERT_EQ(Counter(enemy), 0);
    // A kind that the spawn's settings left unbound is passed over with a warning; the rest of its list runs.
    EXPECT_THAT(battle.Logs.TakeProblems(),
                Contains(HasSubstr("on enter:  GetShelterPoint is not bound with any action")));

    battle.RunSeconds(1);
    EXPECT_EQ(Counter(enemy), 5);
    // A step of 0.7 s spans three whole intervals of 0.2 s, yet the counter goes only from 5 to 6:
    // missed updates are not made up.
    battle.Step(0.7f);
    EXPECT_EQ(Counter(enemy), 6) << "one update for a long frame";
    battle.Clock().SetScale(0);
    battle.RunSeconds(1);
    EXPECT_EQ(Counter(enemy), 6) << "no game time, no updates";
}

TEST_F(Decisions, TheNearestLivingAllyIsTheTargetAndItsDeathStopsTheGraphUntilAnotherIsPicked) {
    Object& enemy = battle.SpawnEnemy("Counting", Vec3(0, 0, 6));
    Testing::StandInHero& near = Ally(Vec3(0, 0, 3));
    Testing::StandInHero& twin = Ally(Vec3(0, 0, 9));  // As near, but later in the list.
    battle.Begin(enemy, AiBattle::Settings("Rifle_Common_1"));
    battle.RunFrames(2);
    EXPECT_EQ(Ai(enemy).Target().Value().Get(), &near);
    EXPECT_TRUE(Ai(enemy).IsRunningGraph());

    // Changing the property notifies the controller within the call, so the target is gone and the
    // graph stopped before another frame runs. The next frame picks the twin.
    near.Alive.Set(false);
    EXPECT_EQ(Ai(enemy).Target().Value().Get(), nullptr);
    EXPECT_FALSE(Ai(enemy).IsRunningGraph()) << "in the same notice";
    battle.RunFrames(1);
    EXPECT_EQ(Ai(enemy).Target().Value().Get(), &twin);
    EXPECT_TRUE(Ai(enemy).IsRunningGraph());

    // A nearer ally waits for the next periodic pick, about 1.5 s of real time later, even in a pause.
    Testing::StandInHero& nearer = Ally(Vec3(0, 0, 5));
    // With game time stopped, 1.2 s falls short of the pick and 1.2 + 0.6 = 1.8 s is past it. The
    // new ally stands 1 from the enemy, against 3 for the twin.
    battle.Clock().SetScale(0);
    battle.RunSeconds(1.2f);
    EXPECT_EQ(Ai(enemy).Target().Value().Get(), &twin);
    battle.RunSeconds(0.6f);
    EXPECT_EQ(Ai(enemy).Target().Value().Get(), &nearer);
    battle.Logs.TakeProblems();
}

TEST_F(Decisions, AReusedEnemyWaitsForItsAppearanceWhateverHappensToItsTargetMeanwhile) {
    Object& enemy = battle.SpawnEnemy("Counting", Vec3(0, 0, 6));
    Testing::StandInHero& near = Ally(Vec3(0, 0, 4));
    battle.Begin(enemy, AiBattle::Settings("Rifle_Common_1"));
    battle.RunFrames(2);
    ASSERT_TRUE(Ai(enemy).IsRunningGraph());
    battle.Release(enemy);
    EXPECT_FALSE(Ai(enemy).IsRunningGraph());

    // Set up again, still rising out of the ground: its old target dies and the next one is picked.
    Scope& scope = enemy.NearestScope();
    auto& facade = scope.Get<Property<Handle<IBattleUnit>>>();
    // The last argument leaves the appearance unfinished. Finding a new target must not start the
    // graph by itself; only the completion event raised below does, and within that call.
    battle.Begin(enemy, AiBattle::Settings("Rifle_Common_1"), false);
    near.Alive.Set(false);
    battle.RunFrames(3);
    EXPECT_NE(Ai(enemy).Target().Value().Get(), nullptr);
    EXPECT_FALSE(Ai(enemy).IsRunningGraph()) << "not while it appears";
    scope.Get<UnitMessenger>().RaiseEvent(BattleUnit::UnitSpawnCompletedEvent{});
    EXPECT_TRUE(Ai(enemy).IsRunningGraph());
    EXPECT_NE(facade.Value().Get(), nullptr);
    battle.Logs.TakeProblems();
}

TEST_F(Decisions, SensorsTellWhatLiesWithinSightAndReachButNotOnTheirEdge) {
    Object& enemy = battle.SpawnEnemy("Zombie", Vec3(0, 0, 20));
    battle.Begin(enemy, AiBattle::Settings("Rifle_Common_1", 9));
    auto& mover = enemy.NearestScope().Get<Enemies::IUnitMover>();
    Animator& graph = Ai(enemy).AiStateController();
    // Both limits are exclusive. At exactly 9, the number given to the settings, the hero is out
    // of sight; at 8.5 it is seen but out of reach, and at 8.49 it is both seen and within reach.
    const struct {
        float Distance;
        bool InSight, InReach;
    } cases[] = {
        {9.01f, false, false}, {9, false, false}, {8.99f, true, false}, {8.5f, true, false}, {8.49f, true, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Distance);
        // Stopped first, so that a walk already under way does not carry it off the exact
        // distance: neighbouring cases differ by as little as 0.01.
        mover.Stop();
        mover.TeleportTo(battle.Hero->Position() + Vec3(0, 0, each.Distance));
        battle.RunFrames(1);
        EXPECT_EQ(graph.GetBool(AiParameters::EnemyInSight), each.InSight);
        EXPECT_EQ(graph.GetBool(AiParameters::EnemyInMaxAttackRange), each.InReach);
        EXPECT_TRUE(graph.GetBool(AiParameters::EnemyOutOfMinAttackRange));
    }
}

TEST(BossSensors, TheAttackNumberCyclesThroughItsLimitAndThePhaseOnlyRises) {
    UnitMessenger bus;
    // The first number is read before any event, so a list of six takes five events. With limit 3
    // the first event leads from 1 to 3, and the next ones to 1, 2, 3 and 1. With limit 0 the
    // number does not wrap: 1, 3, 4, 5.
    const struct {
        int Limit;
        std::vector<int> Numbers;
    } cycles[] = {{3, {1, 3, 1, 2, 3, 1}}, {1, {1, 1, 1}}, {0, {1, 3, 4, 5}}};
    for (const auto& cycle : cycles) {
        SCOPED_TRACE(cycle.Limit);
        Sensors::AttackNumberSensor sensor(cycle.Limit, bus);
        std::vector<int> seen{sensor.Value()};
        for (size_t attack = 1; attack < cycle.Numbers.size(); ++attack) {
            // Reloads, minion calls, rushes and earthquakes all count, whether the sensor is on or not.
            if (attack % 2) {
                bus.RaiseEvent(BattleUnit::WeaponReloadingEvent(1));
            } else {
                bus.RaiseEvent(BattleUnit::EarthquakeStartEvent{});
            }
            seen.push_back(sensor.Value());
        }
        EXPECT_EQ(seen, cycle.Numbers) << "the count runs as its rule says: unwrapped, it is one ahead";
    }

    float health = 1;
    Sensors::BehaviorPhaseSensor phase([&] { return health; }, {0.7f, 0.3f});
    phase.SetActive(true);
    std::vector<int> phases;
    // Reaching a threshold is enough: 0.3 gives phase 3. Recovery changes nothing, as 0.8 after
    // 0.5 stays in phase 2 and 0.9 after 0.3 stays in phase 3.
    for (const float fraction : {0.75f, 0.5f, 0.8f, 0.3f, 0.9f}) {
        health = fraction;
        phase.Update();
        phases.push_back(phase.Value());
    }
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 2, 3, 3}));
    Sensors::BehaviorPhaseSensor leap([&] { return health; }, {0.7f, 0.3f});
    health = 0.2f;
    leap.SetActive(true);
    leap.Update();
    EXPECT_EQ(leap.Value(), 3) << "straight from 1 to 3 in one fall";
}

}  // namespace
}  // namespace Game::AiResearch
