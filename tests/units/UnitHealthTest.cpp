/*
 * Checks how hits and heals change a unit's health and whether it lives. Damage goes either
 * through the whole unit, which records its hits and deaths, or straight to its life controller,
 * which writes the amount taken back into the DamageInfo it is given. Health reaching 0 turns the
 * alive flag off, and a heal turns it on again. Further tests feed enemy settings into parameters
 * without a unit, and let an effect kill the unit that carries it.
 */
#include <gmock/gmock.h>

#include "support/game/TestUnit.h"
#include "support/platform/TestWorld.h"
#include "units/effects/UnitEffects.h"

namespace Game {
namespace {

using testing::ElementsAre;
using Testing::TestUnit;

struct UnitHealth : testing::Test {
    TestUnit& Spawn(int health) { return world.SpawnUnit(fmt::format(R"("health": {})", health)); }

    Testing::UnitWorld world;
};

TEST_F(UnitHealth, AHitTakesItsReducedAmountAndReportsItBeyondTheHealthLeft) {
    struct Case {
        int health;
        float reduction;
        int damage;
        int taken;
        int healthAfter;
    };
    // The reduced amount is cut down to a whole number: 10 * 0.75 = 7.5 takes 7, and 1 * 0.5 takes
    // 0. Reductions outside 0 to 1 act as the nearest end, so 1.5 takes nothing and -0.5 takes the
    // full 40. The last case reports all 30 though just 10 health were left.
    for (const Case& hit : {Case{100, 0.25f, 10, 7, 93}, Case{100, 0.5f, 1, 0, 100}, Case{100, 1.5f, 40, 0, 100},
                            Case{100, -0.5f, 40, 40, 60}, Case{10, 0, 30, 30, 0}}) {
        SCOPED_TRACE(fmt::format("{} points at reduction {}", hit.damage, hit.reduction));
        TestUnit& unit = Spawn(hit.health);
        unit.Parameters().DamageReduction().Set(hit.reduction);
        int healthWrites = 0;
        // Subscribing to Changed does not call the handler, so the 1 expected below is the hit
        // alone.
        Subscription writes = unit.Health().Changed().Subscribe([&] { ++healthWrites; });
        DamageInfo info{hit.damage, DamageType::Electriс};
        unit.Life().TakeDamage(info);
        EXPECT_EQ(info.Damage, hit.taken);
        EXPECT_EQ(unit.Health().Value(), hit.healthAfter);
        EXPECT_EQ(healthWrites, 1) << "health is written also when a hit takes nothing";
    }
}

TEST_F(UnitHealth, AnImmuneOrDeadUnitTakesNothingAndHealthIsNotWritten) {
    TestUnit& unit = Spawn(50);
    int healthWrites = 0;
    Subscription writes = unit.Health().Changed().Subscribe([&] { ++healthWrites; });
    unit.Parameters().UnableToReceiveDamage().Set(true);
    unit.TakeDamage({20, DamageType::Fire}, {}, nullptr);
    unit.Parameters().UnableToReceiveDamage().Set(false);
    unit.TakeDamage({80, DamageType::Fire}, {}, nullptr);
    DamageInfo afterDeath{5, DamageType::Physical};
    unit.Life().TakeDamage(afterDeath);
    EXPECT_EQ(afterDeath.Damage, 0);
    // The killing hit of 80 made the one write; the immune hit and the hit after death made none.
    EXPECT_EQ(healthWrites, 1);
    EXPECT_THAT(unit.Hits, ElementsAre(80)) << "the overkill is reported whole";
}

TEST_F(UnitHealth, LifeTellsOnlyOfChangesAndHealsBringTheDeadBack) {
    TestUnit& unit = Spawn(101);
    std::vector<bool> life;
    // The first true comes on subscribing; hits that leave the unit alive add nothing.
    Subscription watch = unit.IsAlive().Subscribe([&](bool alive) { life.push_back(alive); });
    unit.TakeDamage({21, DamageType::Physical}, {}, nullptr);
    unit.TakeDamage({20, DamageType::Physical}, {}, nullptr);
    EXPECT_EQ(unit.Health().Value(), 60);
    // Half of 101 is cut down to 50: here 60 + 50 = 110 is held at 101, while further down 41 + 50
    // = 91 stays below the maximum.
    unit.Life().Heal(0.5f);
    EXPECT_EQ(unit.Health().Value(), 101) << "50 added, but never beyond the maximum";
    unit.TakeDamage({60, DamageType::Physical}, {}, nullptr);
    unit.Life().Heal(0.5f);
    EXPECT_EQ(unit.Health().Value(), 91);
    unit.TakeDamage({500, DamageType::Physical}, {}, nullptr);
    EXPECT_EQ(unit.Deaths, 1);
    unit.Life().Heal();
    EXPECT_EQ(unit.Health().Value(), 101);
    EXPECT_THAT(life, ElementsAre(true, false, true));
}

TEST_F(UnitHealth, AnEnemysSettingsMakeItWholeAtEverySpawnAndEmptyOnesChangeNothing) {
    Property<std::shared_ptr<const Settings::EnemySettings>> settings;
    BattleUnit::UnitParameters parameters(settings);
    HealthController health(parameters);
    CommonEnemySettings common;
    common.Health = 80;
    common.Speed = 3;
    common.AngularSpeed = 270;
    settings.Set(
        std::make_shared<Settings::EnemySettings>(common, SpawnEnemyConfig(), EnemySpawnDataInjected(), nullptr));
    DamageInfo hit{30, DamageType::Physical};
    health.TakeDamage(hit);
    settings.Set(nullptr);
    // 80 - 30 = 50: taking the settings away neither heals nor empties the unit.
    EXPECT_EQ(parameters.Health().Value(), 50);
    common.Health = 90;
    settings.Set(
        std::make_shared<Settings::EnemySettings>(common, SpawnEnemyConfig(), EnemySpawnDataInjected(), nullptr));
    // The new settings fill health up to their own maximum; the 30 lost before is not carried
    // over.
    EXPECT_EQ(parameters.Health().Value(), 90);
    EXPECT_EQ(parameters.MaxHealth().Value(), 90);
    EXPECT_EQ(parameters.AngularSpeedMove().Value(), 270);
    EXPECT_TRUE(health.IsAlive().Value());
}

// The death comes inside the health write that the effect's own tick makes, and ends that effect with all others.
TEST_F(UnitHealth, AnEffectThatKillsItsUnitEndsWithItInsideItsOwnTick) {
    TestUnit& unit = Spawn(25);
    bool hasteEnded = false;
    unit.AddEffect(std::make_unique<HasteEffect>("boots", 2.0f, -1.0f, [&] { hasteEnded = true; }));
    unit.AddEffect(std::make_unique<PeriodicDamageEffect>("rupture", DamageInfo{10, DamageType::Fire}, 0.5f, -1.0f));
    unit.AddEffect(
        std::make_unique<PeriodicDamageEffect>("flameDamage", DamageInfo{10, DamageType::Fire}, 0.5f, -1.0f));
    // A watcher that ends its own subscription at the death.
    Subscription watcher;
    // Subscribing reports the current health at once, before watcher is assigned; at 25 the
    // handler leaves watcher alone.
    watcher = unit.Health().Subscribe([&](int health) {
        if (health == 0) watcher.End();
    });
    // The two first hits take 25 down to 5, and the next one, at 0.5 s, kills. The other damage
    // effect is due at the same time but has ended with the unit, so no fourth hit comes.
    world.RunSeconds(1.2f);
    EXPECT_THAT(unit.Hits, ElementsAre(10, 10, 10)) << "both first hits, then the killing one";
    EXPECT_EQ(unit.Deaths, 1);
    EXPECT_TRUE(hasteEnded);
    EXPECT_FALSE(unit.HasEffect("rupture"));
    EXPECT_EQ(unit.Parameters().Speed().Value(), 4);
    world.RunSeconds(1);
    EXPECT_EQ(unit.Hits.size(), 3u);
    EXPECT_FALSE(watcher);
}

}  // namespace
}  // namespace Game
