/*
 * Plays one special kind of enemy at a time against a hero in a small simulated battle and checks
 * how it fights. Each test spawns an enemy by the name of its decision graph, starts it with
 * settings that carry the kind's own numbers, and then lets battle time run until a state or a
 * count shows up. What the enemy does is read from the state name of its graph and from the
 * messages on its own bus, which the tests count or list in order. The waits are bounded, so a
 * state that doesn't come fails the test instead of hanging it.
 */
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

/// A boss whose phases change at 70 % and 30 % of its health, with a cycle of three attacks.
template <class Settings>
Settings Boss() {
    // Fits any settings type with these three fields. The others keep their defaults, so a test
    // sets its boss's own numbers, such as a rush speed, on the returned copy.
    Settings settings;
    settings.SecondPhaseTop = 0.7f;
    settings.ThirdPhaseTop = 0.3f;
    settings.AttackCountLimit = 3;
    return settings;
}

// The enemy must have a controller on or below it, as the pointer is used unchecked. A graph that
// isn't running reads as "off", which the waits below can tell from a real state.
std::string State(Object& enemy) {
    const AiController* ai = enemy.FindBelow<AiController>();
    return ai->IsRunningGraph() ? std::string(ai->AiStateController().StateName()) : "off";
}

// The rush is followed through three signals in order, with the place noted at its start and at
// its end; direction and speed are both worked out from those two places.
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
    // Declared after the two lists its handlers write to, so it is destroyed before them.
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
    // Zero stands for "not yet taken". The condition below is evaluated as the battle runs and
    // stamps each time once, when it first sees two signals (the rush has begun) and then three
    // (it has ended).
    double rushStarted = 0, rushEnded = 0;
    ASSERT_TRUE(battle.RunUntil(
        [&] {
            if (signals.size() == 2 && !rushStarted) rushStarted = battle.Clock().Time();
            if (signals.size() == 3 && !rushEnded) rushEnded = battle.Clock().Time();
            return State(object) == "rest";
        },
        15))
        << State(object);
    // An assertion, because the lines below index both places, and those exist only if the rush
    // began and ended.
    ASSERT_THAT(signals, testing::ElementsAre("warn", "rush", "end"));
    // It ran through where the hero stands and on beyond.
    const Vec3 hero = battle.Hero->Position();
    // Seen from the hero, the start and the end must lie in opposite directions, which makes the
    // dot product negative: 3 ahead and 2 behind give -6, while stopping 2 short would give +6.
    EXPECT_LT(glm::dot(Flat(places[0] - hero), Flat(places[1] - hero)), 0) << "ends on the hero's far side";
    // An average over the whole rush: 4.5 covered in 0.5 s would be 9, the speed set above. The
    // bound of 4 leaves room for getting up to speed and for times read a frame late.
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
    // Kept as the yardstick for the flight: the hiding place has to be farther from the hero than
    // this.
    const float shootingFrom = Distance(enemy.Position(), battle.Hero->Position());
    EXPECT_GT(shootingFrom, 4);

    // The hit is what sets off the flight; until then the scout stays with its shooting.
    enemy.TakeDamage({.Damage = 5}, enemy.Position(), nullptr);
    ASSERT_TRUE(battle.RunUntil([&] { return State(object) == "flee"; }, 1));
    EXPECT_TRUE(enemy.HasEffect("scoutHaste")) << "runs fast";
    ASSERT_TRUE(battle.RunUntil([&] { return State(object) == "hide"; }, 8)) << State(object);
    EXPECT_FALSE(enemy.HasEffect("scoutHaste"));
    const float hiddenAt = Distance(enemy.Position(), battle.Hero->Position());
    EXPECT_GT(hiddenAt, shootingFrom) << "farther from the hero than it was";
    // One second is less than the hiding time of 1.5 s, so the scout must still be waiting here.
    // The wait after it covers the remaining half second and the way back.
    battle.RunSeconds(1);
    EXPECT_EQ(State(object), "hide") << "waits";
    EXPECT_TRUE(battle.RunUntil([&] { return State(object) == "attack"; }, 10)) << "and comes back to shoot";
}

// The target has no weapon to take a reach from, so the length of the flight must come from the
// hero's weapon, while the flight point is still measured from the target.
TEST(SpecialKinds, AScoutHitWhileItTargetsAnUnarmedAllyFleesAsFarAsTheHerosWeaponReaches) {
    AiBattle battle;
    ASSERT_NE(battle.Hero, nullptr);
    Testing::StandInHero shadow;  // A shadow ally carries no weapon of its own.
    // The ally stands between the two: the scout comes up at 17, only 3 from the ally but 17 from
    // a hero at the origin, and so picks the ally.
    shadow.Place = Vec3(0, 0, 14);
    battle.BattleBus().RaiseEvent(PlayerAllySpawnedEvent(&shadow));
    Config::ScoutSettings scout;
    scout.FlightDistanceRatio = 1;
    scout.FlightSpeedRatio = 2;
    scout.HideTime = 5;
    Object& object = battle.SpawnEnemy("Scout", Vec3(0, 0, 17));
    IEnemy& enemy = battle.Begin(object, AiBattle::Settings("Rifle_Common_1", 12, &scout));
    battle.RunFrames(2);
    // Without this the rest would prove nothing, since a scout that targeted the hero would have a
    // weapon to measure by.
    ASSERT_EQ(object.FindBelow<AiController>()->Target().Value().Get(), &shadow);
    enemy.TakeDamage({.Damage = 5}, enemy.Position(), nullptr);
    ASSERT_TRUE(battle.RunUntil([&] { return State(object) == "flee"; }, 1));
    // Read as soon as the flight begins, while the move target is still the point chosen for it.
    const std::optional<Vec3> point = object.FindBelow<AiController>()->Memory().MoveTarget.Value();
    ASSERT_TRUE(point.has_value());
    const float heroReach = battle.Hero->CurrentWeapon().Value()->Parameters().MaxAttackRange().Value();
    // At a ratio of 1 the reach counts once, plus half a unit: a reach of 7 would put the point
    // 7.5 from the ally.
    EXPECT_NEAR(Distance(*point, shadow.Place), heroReach + 0.5f, 0.05f);
    // Takes whatever problems were logged without looking at them; this test makes no claim about
    // the log.
    battle.Logs.TakeProblems();
}

TEST(SpecialKinds, TheHybridRoarsIntoEachPhaseCyclesGunAndFistsAndSprintsAfterAFarHero) {
    AiBattle battle;
    ASSERT_NE(battle.Hero, nullptr);
    auto hybrid = Boss<Config::HybridBossSettings>();
    // The hero counts as far beyond 12, so the teleport to 20 further down is well past the limit.
    hybrid.MaxPlayerDistance = 12;
    Object& object = battle.SpawnEnemy("HybridBoss", Vec3(0, 0, 6));
    IEnemy& boss = battle.Begin(
        object, AiBattle::Settings(std::vector<std::string>{"Rifle_Common_1", "ZombieClaws"}, 30, &hybrid));
    int roars = 0;
    Subscription heard = object.NearestScope().Get<UnitMessenger>().Subscribe<BattleUnit::SpecialActionStartEvent>(
        [&](const BattleUnit::SpecialActionStartEvent& start) {
            // The comparison adds 1 for a roar and 0 for any other special action.
            roars += start.ActionType == SpecialActionType::Anger;
        });
    // The current weapon may be null, which reads as Unknown instead of being dereferenced.
    const auto weaponType = [&] {
        return boss.CurrentWeapon().Value() ? boss.CurrentWeapon().Value()->WeaponType() : WeaponType::Unknown;
    };

    ASSERT_TRUE(battle.RunUntil([&] { return State(object) == "attack"; }, 3));
    EXPECT_EQ(roars, 1) << "as it enters the fight";
    EXPECT_EQ(weaponType(), WeaponType::RangedSimple);
    ASSERT_TRUE(battle.RunUntil([&] { return State(object) == "melee"; }, 6)) << "after its volley";
    EXPECT_EQ(weaponType(), WeaponType::MeleeSimple);

    // Each later phase begins with a roar, also when one blow skips a phase.
    boss.TakeDamage({.Damage = boss.MaxHealth().Value() * 4 / 10}, boss.Position(), nullptr);
    ASSERT_TRUE(battle.RunUntil([&] { return State(object) == "roar"; }, 1));
    EXPECT_EQ(roars, 2);
    // With 100 health the first blow leaves at most 60, under the second phase's 0.7, and this one
    // at most 20, under the third's 0.3.
    boss.TakeDamage({.Damage = boss.MaxHealth().Value() * 4 / 10}, boss.Position(), nullptr);
    // Waits for the count and not for the state, because the state may still be "roar" from the
    // phase before.
    ASSERT_TRUE(battle.RunUntil([&] { return roars == 3; }, 3));

    // A hero far off is chased at a sprint, which ends once it is near again.
    auto& mover = object.NearestScope().Get<Enemies::IUnitMover>();
    battle.RunSeconds(1.7f);
    mover.TeleportTo(battle.Hero->Position() + Vec3(0, 0, 20));
    ASSERT_TRUE(battle.RunUntil([&] { return State(object) == "sprint"; }, 2)) << State(object);
    EXPECT_TRUE(boss.HasEffect("hybridBossHaste"));
    ASSERT_TRUE(battle.RunUntil([&] { return State(object) != "sprint"; }, 10));
    EXPECT_FALSE(boss.HasEffect("hybridBossHaste"));
    battle.Logs.TakeProblems();
}

TEST(SpecialKinds, TheJuggernautFiresThenRushesTrailingFireOnceInItsFirstPhaseAndTwiceInItsSecond) {
    AiBattle battle;
    ASSERT_NE(battle.Hero, nullptr);
    auto juggernaut = Boss<Config::JuggernautBossSettings>();
    juggernaut.Speed = 9;
    juggernaut.RushPrepareTime = 0.4f;
    Object& object = battle.SpawnEnemy("JuggernautBoss", Vec3(2, 0, 7));
    IEnemy& boss = battle.Begin(object, AiBattle::Settings("Rifle_Common_1", 30, &juggernaut));
    auto& bus = object.NearestScope().Get<UnitMessenger>();
    // Trails go up when one is lit and down when one ends, so 0 means that none is still burning.
    int rushes = 0, trails = 0;
    Subscriptions heard;
    heard += bus.Subscribe<BattleUnit::RushEnabledEvent>([&] { ++rushes; });
    heard += bus.Subscribe<BattleUnit::SpecialActionStartEvent>([&](const BattleUnit::SpecialActionStartEvent& start) {
        trails += start.ActionType == SpecialActionType::FireTrail;
    });
    heard += bus.Subscribe<BattleUnit::SpecialActionStopEvent>([&](const BattleUnit::SpecialActionStopEvent& stop) {
        trails -= stop.ActionType == SpecialActionType::FireTrail;
    });
    // Rushes between two of its volleys.
    const auto cycle = [&] {
        // Must be called while the boss is in "attack": it waits for that state to end and then to
        // return, counting the rushes in between. It uses EXPECT because ASSERT can't be used in a
        // function that returns a value.
        EXPECT_TRUE(battle.RunUntil([&] { return State(object) != "attack"; }, 8)) << "fires until it reloads";
        const int before = rushes;
        EXPECT_TRUE(battle.RunUntil([&] { return State(object) == "attack"; }, 20)) << State(object);
        EXPECT_EQ(trails, 0) << "every trail it lit has ended";
        return rushes - before;
    };
    ASSERT_TRUE(battle.RunUntil([&] { return State(object) == "attack"; }, 3));
    EXPECT_EQ(cycle(), 1);
    // Half the health lost leaves at most 50 %, below the second phase's 70 % and, unless the hero
    // has done much damage, above the third's 30 %.
    boss.TakeDamage({.Damage = boss.MaxHealth().Value() / 2}, boss.Position(), nullptr);
    EXPECT_EQ(cycle(), 2);
    battle.Logs.TakeProblems();
}

TEST(SpecialKinds, TheSpiderKeepsItsDistanceAndCyclesBombsAVolleyAndItsMinions) {
    AiBattle battle;
    ASSERT_NE(battle.Hero, nullptr);
    auto spider = Boss<Config::SpiderBossSettings>();
    Object& object = battle.SpawnEnemy("SpiderBoss", Vec3(0, 0, 6));
    IEnemy& boss = battle.Begin(object, AiBattle::Settings("Rifle_Common_1", 30, &spider));
    int calls = 0;
    Subscription heard =
        object.NearestScope().Get<UnitMessenger>().Subscribe<BattleUnit::DemandMinionsSpawnEvent>([&] { ++calls; });
    std::vector<std::string> attacks;
    // Starts larger than any distance expected here, so the first one measured replaces it.
    float nearest = 100;
    battle.RunUntil(
        [&] {
            const std::string state = State(object);
            // A state lasts many frames, so an attack is noted only when it differs from the last
            // one noted. States between attacks are passed over.
            if ((state == "bombs" || state == "volley" || state == "minions") &&
                (attacks.empty() || attacks.back() != state)) {
                attacks.push_back(state);
            }
            if (state != "off") nearest = std::min(nearest, Distance(boss.Position(), battle.Hero->Position()));
            return attacks.size() >= 4;
        },
        40);
    // The attack number runs 1, 3, 1, 2 at a limit of 3.
    EXPECT_THAT(attacks, testing::ElementsAre("bombs", "minions", "bombs", "volley"));
    // The run stops as the fourth attack begins, so "minions" came up once and must have called
    // once.
    EXPECT_EQ(calls, 1);
    EXPECT_GT(nearest, 2) << "never closes in";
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
    // Together with the time already spent below, this stays short of the 1.5 s it hides, so it
    // must still be underground.
    battle.RunSeconds(1.2f);
    EXPECT_EQ(State(object), "underground") << "for as long as it hides";

    ASSERT_TRUE(battle.RunUntil([&] { return State(object) == "attack"; }, 2)) << State(object);
    EXPECT_TRUE(enemy.IsShown());
    EXPECT_TRUE(enemy.CanBeTarget());
    EXPECT_GT(Distance(enemy.Position(), start), 0.5f) << "surfaced elsewhere";
    // It came up at (8, 0, 6), which is 10 from a hero at the origin, so 8.5 also demands that it
    // has come closer.
    EXPECT_LT(Distance(enemy.Position(), battle.Hero->Position()), 8.5f) << "within its reach of the hero";
}

TEST(SpecialKinds, KindsSpawnedWithoutTheirSpecialSettingsBindNothingOfThemAndSaySoWhenAsked) {
    for (const char* graph : {"WormBoss", "Ram", "Scout"}) {
        SCOPED_TRACE(graph);
        // A new battle for each graph keeps the problems logged by one kind out of the next one's
        // check.
        AiBattle battle;
        Object& object = battle.SpawnEnemy(graph, Vec3(0, 0, 6));
        IEnemy& enemy = battle.Begin(object, AiBattle::Settings("Rifle_Common_1", 20));
        battle.RunSeconds(4);
        // Some special actions are only reached through a hit, as the scout's flight is, so the
        // graph runs both before and after one.
        enemy.TakeDamage({.Damage = 5}, Vec3(0), nullptr);
        battle.RunSeconds(4);
        EXPECT_THAT(battle.Logs.TakeProblems(), testing::Contains(testing::HasSubstr("is not bound with any action")));
    }
}

}  // namespace
}  // namespace Game::AiResearch
