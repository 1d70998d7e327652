/*
 * Puts effects on a test unit and reads back what they do to its speed, damage reduction,
 * immunity, damage multiplier, stun events and hits. AddEffect takes ownership and tells whether
 * the effect was accepted; an accepted one can end by its time, by a cancel with its id or by the
 * unit's death. A duration of -1 means that time does not end it. Time moves only when a test runs
 * the world, and the unit starts at speed 4 and health 100.
 */
#include <limits>

#include <gmock/gmock.h>

#include "support/game/TestUnit.h"
#include "support/platform/TestWorld.h"
#include "units/effects/UnitEffects.h"

namespace Game {
namespace {

using testing::ElementsAre;
using Testing::TestUnit;

/// Stands in for a unit's weapons: writes down the multiplier it is left with.
struct Multiplier final : IDamageMultiplier {
    void SetDamageMultiplier(float value) override { Value = value; }
    void ResetDamageMultiplier() override { Value = 1; }
    float Value = 1;
};

struct UnitEffects : testing::Test {
    UnitEffects() {
        stuns = unit.Bus().Subscribe<UnitStunEvent>(
            [this](const UnitStunEvent& stun) { stunEvents.push_back(stun.StunnedStatus); });
    }

    float Speed() const { return unit.UnitParameters().Speed().Value(); }
    float Reduction() const { return unit.UnitParameters().DamageReduction().Value(); }

    Testing::UnitWorld world;
    TestUnit& unit = world.SpawnUnit();
    // Must stay above the subscription that writes into it, so that the subscription is destroyed
    // first.
    std::vector<bool> stunEvents;
    Subscription stuns;
};

TEST_F(UnitEffects, AHasteEndsByTimeCancelOrDeathAndRunsItsActionBeforeTheSpeedReturns) {
    for (const std::string ending : {"time", "cancel", "death"}) {
        SCOPED_TRACE(ending);
        float speedAtFinish = 0;
        // The action reads the speed while it is still 4 * 2 = 8; the unit drops back to 4 only
        // afterwards.
        unit.AddEffect(std::make_unique<HasteEffect>("boots", 2.0f, 3.0f, [&] { speedAtFinish = Speed(); }));
        world.RunSeconds(1);
        EXPECT_EQ(Speed(), 8);
        // 1 + 2.05 s is just past the 3 s the effect lasts.
        if (ending == "time") world.RunSeconds(2.05f);
        if (ending == "cancel") unit.CancelEffect("boots");
        if (ending == "death") unit.TakeDamage({1000, DamageType::Absolute}, {}, nullptr);
        EXPECT_EQ(speedAtFinish, 8);
        EXPECT_EQ(Speed(), 4);
        EXPECT_FALSE(unit.HasEffect("boots"));
        // Brings the unit back after the death round, so the endings can be listed in any order.
        unit.Life().Heal();
    }
}

TEST_F(UnitEffects, SpeedFactorsMultiplyAndAnyOrderOfEndingsRestoresTheSpeed) {
    struct Case {
        float first, second;
        const char* endsFirst;
        // The speed while just the other effect is left.
        float between;
    };
    // Factors 2 and 1.5 give 4 * 3 = 12; ending the 2 leaves 6, and ending the 1.5 leaves 8. Where
    // one factor is 0 the speed is 0 until that effect ends and then 4 * 2 = 8, which could not be
    // got back from the product alone.
    for (const Case& factors : {Case{2, 1.5f, "a", 6}, Case{2, 1.5f, "b", 8}, Case{0, 2, "a", 8}, Case{2, 0, "b", 8}}) {
        SCOPED_TRACE(fmt::format("{} and {}, {} ending first", factors.first, factors.second, factors.endsFirst));
        ASSERT_TRUE(unit.AddEffect(std::make_unique<HasteEffect>("a", factors.first, -1.0f)));
        ASSERT_TRUE(unit.AddEffect(std::make_unique<SwampEffect>("b", factors.second, -1.0f)));
        EXPECT_EQ(Speed(), 4 * factors.first * factors.second);
        unit.CancelEffect(factors.endsFirst);
        EXPECT_EQ(Speed(), factors.between);
        unit.CancelEffect(factors.endsFirst[0] == 'a' ? "b" : "a");
        EXPECT_EQ(Speed(), 4) << "a factor of 0 is undone without dividing by it";
    }
}

TEST_F(UnitEffects, RefusedEffectsChangeNothing) {
    ASSERT_TRUE(unit.AddEffect(std::make_unique<SwampEffect>("mud", 0.5f, -1.0f)));
    ASSERT_TRUE(unit.AddEffect(std::make_unique<HasteEffect>("boots", 2.0f, -1.0f)));
    ASSERT_TRUE(unit.AddEffect(std::make_unique<ImmortalEffect>("Immortal", -1.0f)));
    ASSERT_TRUE(unit.AddEffect(std::make_unique<DamageReduceEffect>("armour", 0.3f, -1.0f)));
    bool refusedFinished = false;
    EXPECT_FALSE(unit.AddEffect(std::make_unique<SwampEffect>("tar", 0.1f, -1.0f))) << "one swamp, whatever its id";
    EXPECT_FALSE(unit.AddEffect(std::make_unique<HasteEffect>("boots", 3.0f, -1.0f, [&] { refusedFinished = true; })));
    EXPECT_FALSE(unit.AddEffect(std::make_unique<ImmortalEffect>("Immortal", 1.0f)));
    EXPECT_FALSE(unit.AddEffect(std::make_unique<DamageReduceEffect>("armour", 0.9f, 1.0f)));
    EXPECT_FALSE(unit.AddEffect(std::make_unique<StunEffect>("stun", 1.0f, 0.0f))) << "a shield keeps stuns off";
    // The two held factors cancel out: 4 * 0.5 * 2 = 4. A refused factor of 0.1 or 3 would show
    // here.
    EXPECT_EQ(Speed(), 4);
    EXPECT_EQ(Reduction(), 0.3f);
    unit.TakeDamage({1000, DamageType::Absolute}, {}, nullptr);
    EXPECT_FALSE(refusedFinished);
    EXPECT_TRUE(stunEvents.empty());
    EXPECT_EQ(Speed(), 4);
    EXPECT_FALSE(unit.HasEffect("tar"));
}

TEST_F(UnitEffects, AStunProtectsFromTheNextOneForItsProtectionTime) {
    ASSERT_TRUE(unit.AddEffect(std::make_unique<StunEffect>("stun", 0.5f, 2.0f)));
    EXPECT_TRUE(unit.HasEffect(StunEffect::NoStunMark));
    world.RunSeconds(1);
    EXPECT_FALSE(unit.AddEffect(std::make_unique<StunEffect>("LogStun", 0.5f, 1.0f)));
    // 2.05 s have passed since the stun began, so its protection of 2 s runs from the start of the
    // stun and not from its end at 0.5 s.
    world.RunSeconds(1.05f);
    EXPECT_TRUE(unit.AddEffect(std::make_unique<StunEffect>("LogStun", 0.5f, 0.0f)));
    EXPECT_TRUE(unit.AddEffect(std::make_unique<StunEffect>("LogStun", 0.5f, 0.0f))) << "no protection, no mark";
    world.RunSeconds(1);
    // The first stun gives true and false, the refused one nothing, and the two that overlap give
    // true twice, then false twice.
    EXPECT_THAT(stunEvents, ElementsAre(true, false, true, true, false, false));
    // An immunity that is no shield does not keep a stun off.
    unit.AddEffect(std::make_unique<ImmortalEffect>("revive", 1.0f));
    EXPECT_TRUE(unit.AddEffect(std::make_unique<StunEffect>("stun", 0.5f, 0.0f)));
}

TEST_F(UnitEffects, OverlappingReductionsLeaveTheNewestStillHeldOrTheOriginal) {
    for (const char* endsFirst : {"a", "b"}) {
        SCOPED_TRACE(endsFirst);
        unit.AddEffect(std::make_unique<DamageReduceEffect>("a", 0.3f, -1.0f));
        unit.AddEffect(std::make_unique<DamageReduceEffect>("b", 0.5f, -1.0f));
        // The newest reduction counts alone; 0.3 and 0.5 are not added up.
        EXPECT_EQ(Reduction(), 0.5f);
        unit.CancelEffect(endsFirst);
        EXPECT_EQ(Reduction(), endsFirst[0] == 'a' ? 0.5f : 0.3f);
        unit.CancelEffect(endsFirst[0] == 'a' ? "b" : "a");
        EXPECT_EQ(Reduction(), 0);
    }
}

TEST_F(UnitEffects, TheUnitStaysImmuneAndBoostedWhileAnyIsHeld) {
    // The boosts still write to this object when they end, and it is destroyed before the
    // fixture's unit, so both have to run out within the test.
    Multiplier weapons;
    unit.AddEffect(std::make_unique<ImmortalEffect>("revive", 1.0f));
    unit.AddEffect(std::make_unique<ImmortalEffect>("Immortal", 3.0f));
    unit.AddEffect(std::make_unique<IncreaseDamageEffect>(weapons, "rage", 2.0f, 3.0f));
    unit.AddEffect(std::make_unique<IncreaseDamageEffect>(weapons, "fury", 1.5f, 1.0f));
    // The newest multiplier wins even though it is smaller than the 2 already held.
    EXPECT_EQ(weapons.Value, 1.5f);
    // Past the 1 s of revive and fury, but inside the 3 s of Immortal and rage.
    world.RunSeconds(1.5f);
    EXPECT_TRUE(unit.UnitParameters().UnableToDamage().Value());
    EXPECT_EQ(weapons.Value, 2.0f) << "the multiplier still held comes back";
    unit.TakeDamage({50, DamageType::Physical}, {}, nullptr);
    EXPECT_EQ(unit.Health().Value(), 100);
    world.RunSeconds(2);
    EXPECT_FALSE(unit.UnitParameters().UnableToDamage().Value());
    EXPECT_EQ(weapons.Value, 1);
}

TEST_F(UnitEffects, PeriodicDamageHitsAtOnceThenEveryIntervalOfGameTime) {
    unit.AddEffect(std::make_unique<PeriodicDamageEffect>("flameDamage", DamageInfo{3, DamageType::Fire}, 0.5f, -1.0f));
    world.RunFrames(1);
    EXPECT_THAT(unit.Hits, ElementsAre(3));
    // By now hits have come at about 0, 0.5 and 1 s.
    world.RunSeconds(1.02f);
    EXPECT_EQ(unit.Hits.size(), 3u);
    // At scale 0 game time stands still, so two seconds of running bring no hit; the fourth comes
    // at 1.5 s of game time.
    world.Clock().SetScale(0);
    world.RunSeconds(2);
    EXPECT_EQ(unit.Hits.size(), 3u);
    world.Clock().SetScale(1);
    world.RunSeconds(0.5f);
    EXPECT_EQ(unit.Hits.size(), 4u);
}

TEST_F(UnitEffects, AnEternalEffectStaysUntilCancelled) {
    auto mark = std::make_unique<MarkEffect>("marked", -1.0f);
    // Stays valid after the move, which hands over ownership and leaves the effect where it is. It
    // must not be used once the effect is cancelled.
    const MarkEffect& held = *mark;
    unit.AddEffect(std::move(mark));
    world.RunSeconds(5);
    EXPECT_EQ(held.TimeRemains(), std::numeric_limits<float>::max());
    EXPECT_TRUE(unit.HasEffect("marked"));
    unit.CancelEffect("marked");
    // Cancelling an id that is no longer held does nothing.
    unit.CancelEffect("marked");
    EXPECT_FALSE(unit.HasEffect("marked"));
}

}  // namespace
}  // namespace Game
