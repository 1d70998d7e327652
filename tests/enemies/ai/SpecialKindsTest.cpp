#include <gmock/gmock.h>

#include "battle/hero/HeroUnit.h"
#include "enemies/ai/AiController.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "support/game/AiBattle.h"
#include "support/game/StandInHero.h"
#include "units/contracts/UnitEvents.h"
#include "weapons/model/WeaponParameters.h"

namespace Game::AiResearch {
namespace {

using Testing::AiBattle;

std::string State(Object& enemy) {
    const AiController* ai = enemy.FindBelow<AiController>();
    return ai->IsRunningGraph() ? std::string(ai->AiStateController().StateName()) : "off";
}

TEST(SpecialKinds, ARamLinesUpWarnsRushesPastTheHeroFasterThanItWalksAndRests) {
    AiBattle battle;
    ASSERT_NE(battle.Hero, nullptr);
    Config::RamSettings ram;
    ram.Speed = 9;
    ram.RushPrepareTime = 0.6f;
    Object& object = battle.SpawnEnemy("Ram", Vec3(1, 0, 8));
    IEnemy& enemy = battle.Begin(object, AiBattle::Settings("Rifle_Common_1", 12, &ram));
    auto& bus = object.NearestScope().Get<UnitMessenger>();
    std::vector<std::string> signals;
    std::vector<Vec3> places;
    Subscriptions heard;
    heard += bus.Subscribe<BattleUnit::RushPreparingEvent>([&] { signals.push_back("warn"); });
    heard += bus.Subscribe<BattleUnit::RushEnabledEvent>([&] {
        signals.push_back("rush");
        places.push_back(enemy.Position());
    });
    heard += bus.Subscribe<BattleUnit::RushDisabledEvent>([&] {
        signals.push_back("end");
        places.push_back(enemy.Position());
    });
    double rushStarted = 0, rushEnded = 0;
    ASSERT_TRUE(battle.RunUntil(
        [&] {
            if (signals.size() == 2 && !rushStarted) rushStarted = battle.Clock().Time();
            if (signals.size() == 3 && !rushEnded) rushEnded = battle.Clock().Time();
            return State(object) == "rest";
        },
        15))
        << State(object);
    ASSERT_THAT(signals, testing::ElementsAre("warn", "rush", "end"));
    // It ran through where the hero stands and on beyond.
    const Vec3 hero = battle.Hero->Position();
    EXPECT_LT(glm::dot(Flat(places[0] - hero), Flat(places[1] - hero)), 0) << "ends on the hero's far side";
    const float speed = Distance(places[0], places[1]) / static_cast<float>(rushEnded - rushStarted);
    EXPECT_GT(speed, 4) << "well above its walking speed of 2.2";

    // Rested, it lines up again.
    EXPECT_TRUE(battle.RunUntil([&] { return signals.size() == 4; }, 10)) << State(object);
}

TEST(SpecialKinds, AScoutShootsFromAfarRunsWhenHitWaitsAndComesBack) {
    AiBattle battle;
    ASSERT_NE(battle.Hero, nullptr);
    Config::ScoutSettings scout;
    scout.FlightDistanceRatio = 1.5f;
    scout.FlightSpeedRatio = 2;
    scout.HideTime = 1.5f;
    Object& object = battle.SpawnEnemy("Scout", Vec3(0, 0, 9));
    IEnemy& enemy = battle.Begin(object, AiBattle::Settings("Rifle_Common_1", 12, &scout));
    ASSERT_TRUE(battle.RunUntil([&] { return State(object) == "attack"; }, 10)) << State(object);
    const float shootingFrom = Distance(enemy.Position(), battle.Hero->Position());
    EXPECT_GT(shootingFrom, 4);

    enemy.TakeDamage({.Damage = 5}, enemy.Position(), nullptr);
    ASSERT_TRUE(battle.RunUntil([&] { return State(object) == "flee"; }, 1));
    EXPECT_TRUE(enemy.HasEffect("scoutHaste")) << "runs fast";
    ASSERT_TRUE(battle.RunUntil([&] { return State(object) == "hide"; }, 8)) << State(object);
    EXPECT_FALSE(enemy.HasEffect("scoutHaste"));
    const float hiddenAt = Distance(enemy.Position(), battle.Hero->Position());
    EXPECT_GT(hiddenAt, shootingFrom) << "farther from the hero than it was";
    battle.RunSeconds(1);
    EXPECT_EQ(State(object), "hide") << "waits";
    EXPECT_TRUE(battle.RunUntil([&] { return State(object) == "attack"; }, 10)) << "and comes back to shoot";
}

TEST(SpecialKinds, AScoutHitWhileItTargetsAnUnarmedAllyFleesAsFarAsTheHerosWeaponReaches) {
    AiBattle battle;
    ASSERT_NE(battle.Hero, nullptr);
    Testing::StandInHero shadow;  // A shadow ally carries no weapon of its own.
    shadow.Place = Vec3(0, 0, 14);
    battle.BattleBus().RaiseEvent(PlayerAllySpawnedEvent(&shadow));
    Config::ScoutSettings scout;
    scout.FlightDistanceRatio = 1;
    scout.FlightSpeedRatio = 2;
    scout.HideTime = 5;
    Object& object = battle.SpawnEnemy("Scout", Vec3(0, 0, 17));
    IEnemy& enemy = battle.Begin(object, AiBattle::Settings("Rifle_Common_1", 12, &scout));
    battle.RunFrames(2);
    ASSERT_EQ(object.FindBelow<AiController>()->Target().Value().Get(), &shadow);
    enemy.TakeDamage({.Damage = 5}, enemy.Position(), nullptr);
    ASSERT_TRUE(battle.RunUntil([&] { return State(object) == "flee"; }, 1));
    const std::optional<Vec3> point = object.FindBelow<AiController>()->Memory().MoveTarget.Value();
    ASSERT_TRUE(point.has_value());
    const float heroReach = battle.Hero->CurrentWeapon().Value()->Parameters().MaxAttackRange().Value();
    EXPECT_NEAR(Distance(*point, shadow.Place), heroReach + 0.5f, 0.05f);
    battle.Logs.TakeProblems();
}

TEST(SpecialKinds, TheWormFiresBurrowsOutOfReachWhileTheGroundQuakesAndSurfacesNearTheHero) {
    AiBattle battle;
    ASSERT_NE(battle.Hero, nullptr);
    Config::WormBossSettings worm;
    worm.EarthQuakeHidingTime = 1.5f;
    Object& object = battle.SpawnEnemy("WormBoss", Vec3(8, 0, 6));
    IEnemy& enemy = battle.Begin(object, AiBattle::Settings("Rifle_Common_1", 20, &worm));
    int quakes = 0;
    Subscription heard =
        object.NearestScope().Get<UnitMessenger>().Subscribe<BattleUnit::EarthquakeStartEvent>([&] { ++quakes; });
    const Vec3 start = enemy.Position();

    ASSERT_TRUE(battle.RunUntil([&] { return State(object) == "underground"; }, 10)) << State(object);
    EXPECT_EQ(quakes, 1);
    EXPECT_FALSE(enemy.IsShown());
    EXPECT_FALSE(enemy.CanBeTarget()) << "out of reach below the ground";
    battle.RunSeconds(1.2f);
    EXPECT_EQ(State(object), "underground") << "for as long as it hides";

    ASSERT_TRUE(battle.RunUntil([&] { return State(object) == "attack"; }, 2)) << State(object);
    EXPECT_TRUE(enemy.IsShown());
    EXPECT_TRUE(enemy.CanBeTarget());
    EXPECT_GT(Distance(enemy.Position(), start), 0.5f) << "surfaced elsewhere";
    EXPECT_LT(Distance(enemy.Position(), battle.Hero->Position()), 8.5f) << "within its reach of the hero";
}

TEST(SpecialKinds, KindsSpawnedWithoutTheirSpecialSettingsBindNothingOfThemAndSaySoWhenAsked) {
    for (const char* graph : {"WormBoss", "Ram", "Scout"}) {
        SCOPED_TRACE(graph);
        AiBattle battle;
        Object& object = battle.SpawnEnemy(graph, Vec3(0, 0, 6));
        IEnemy& enemy = battle.Begin(object, AiBattle::Settings("Rifle_Common_1", 20));
        battle.RunSeconds(4);
        enemy.TakeDamage({.Damage = 5}, Vec3(0), nullptr);
        battle.RunSeconds(4);
        EXPECT_THAT(battle.Logs.TakeProblems(), testing::Contains(testing::HasSubstr("is not bound with any action")));
    }
}

}  // namespace
}  // namespace Game::AiResearch
