/*
 * Applies power-ups through the battle's controller and checks what each does to the hero, when
 * its finish action runs and when it is refused. The fixture starts the battle from the small set
 * of records below, and each test calls Enter() before it touches the hero. The tests step time
 * themselves, so an effect of one second is looked at shortly before and shortly after its end.
 * Meteors are read from the scene, as the strikes that can be found there at that moment.
 */
#include "battle/pickups/LootBattle.h"
#include "platform/scene/World.h"
#include "units/effects/UnitEffects.h"
#include "weapons/model/UnitWeaponModel.h"
#include "weapons/strikes/Strikes.h"

namespace Game::Testing {
namespace {

// Two shields and two hastes under different ids let a test tell a refusal of the same settings
// from a refusal of the same kind. The Count of 2.5 in "rain_half" is expected to give three
// meteors, just as the 3 in "rain" does.
constexpr const char* PowerUpRecords = R"({
    "EffectPowerUpSettings": [
        {"Id": "shield_a", "PowerUpType": "Shield", "Time": 1}, {"Id": "shield_b", "PowerUpType": "Shield", "Time": 1},
        {"Id": "boost", "PowerUpType": "DamageBoost", "Value": 2, "Time": 1},
        {"Id": "armor", "PowerUpType": "DamageReduction", "Value": 0.5, "Time": 1},
        {"Id": "haste", "PowerUpType": "Haste", "Value": 1.5, "Time": 1},
        {"Id": "haste_2", "PowerUpType": "Haste", "Value": 2, "Time": 1},
        {"Id": "kit", "PowerUpType": "MedKit", "Value": 0.5}],
    "AirStrikeConfigs": [
        {"Id": "rain", "PowerUpType": "Meteor", "Damage": 10, "Count": 3, "SplashRadius": 1, "DelayBetweenStrikes": 0.5,
         "StrikeAreaRadius": 4},
        {"Id": "rain_half", "PowerUpType": "Meteor", "Damage": 10, "Count": 2.5, "SplashRadius": 1,
         "DelayBetweenStrikes": 0.5, "StrikeAreaRadius": 4}]})";

struct PowerUps : LootBattle {
    PowerUps() : LootBattle(PowerUpRecords) {}

    /// Applies a power-up and counts how often its finish action runs.
    bool Apply(PowerUpType type, std::string_view id, int* finished = nullptr) {
        // The finish action keeps the raw pointer, so a counter has to live until its power-up
        // ends. With null the action does nothing.
        return Controller().ApplyPowerUp(type, id, [finished] {
            if (finished) ++*finished;
        });
    }
    const IUnitParametersRead& Numbers() { return Hero().UnitParameters(); }
    int WeaponDamage() { return Hero().CurrentWeapon().Value()->Parameters().Damage().Value(); }

    /// The meteors falling now, where they fall.
    std::vector<Vec3> Meteors() {
        std::vector<Vec3> places;
        // A meteor that is back in its pool is expected not to be found here, so an empty list
        // means the rain is over.
        for (auto* meteor : world.FindAll<Battle::Weapons::MeteorStrike>())
            places.push_back(meteor->GetObject().Position());
        return places;
    }
};

TEST_F(PowerUps, EachTimedKindChangesTheHeroRunsOnceAtATimeAndFinishesOnceWhenItsTimeIsUp) {
    Enter();
    // Both numbers are read before any power-up runs, so the checks below hold for whatever hero
    // the battle starts with.
    const float speed = Numbers().Speed().Value();
    const int damage = WeaponDamage();
    struct Case {
        PowerUpType type;
        const char* id;
        // Asked while the effect runs and again after it, so it has to read the hero afresh at
        // each call.
        std::function<bool()> shows;
    };
    const Case cases[] = {
        {PowerUpType::Shield, "shield_a", [&] { return Hero().HasEffect("Immortal"); }},
        {PowerUpType::DamageBoost, "boost", [&] { return WeaponDamage() == damage * 2; }},
        {PowerUpType::DamageReduction, "armor", [&] { return Numbers().DamageReduction().Value() == 0.5f; }},
        {PowerUpType::Haste, "haste", [&] { return std::abs(Numbers().Speed().Value() - speed * 1.5f) < 1e-4f; }},
    };
    for (const Case& each : cases) {
        int finished = 0;
        ASSERT_TRUE(Apply(each.type, each.id, &finished)) << each.id;
        EXPECT_TRUE(each.shows()) << each.id;
        // Passes no counter, so the count below belongs to the first application alone.
        EXPECT_FALSE(Apply(each.type, each.id)) << each.id << ": the same settings once at a time";
        // 0.9 s stops short of the one second in the records; the next 0.2 s makes 1.1 s and steps
        // over it.
        world.RunSeconds(0.9f);
        EXPECT_EQ(finished, 0) << each.id;
        world.RunSeconds(0.2f);
        EXPECT_EQ(finished, 1) << each.id;
        EXPECT_FALSE(each.shows()) << each.id;
        EXPECT_FALSE(Controller().IsRunning(each.id)) << each.id;
        EXPECT_TRUE(Apply(each.type, each.id)) << each.id << ": taken again once the first is over";
        // Lets the second application run out, so that the next case starts with an unchanged
        // hero.
        world.RunSeconds(1.1f);
    }
}

TEST_F(PowerUps, HastesOfTwoSettingsStack) {
    Enter();
    const float speed = Numbers().Speed().Value();
    ASSERT_TRUE(Apply(PowerUpType::Haste, "haste"));
    ASSERT_TRUE(Apply(PowerUpType::Haste, "haste_2"));
    // The factors multiply: 1.5 * 2 = 3. Adding up the two gains would give only 1 + 0.5 + 1 =
    // 2.5.
    EXPECT_NEAR(Numbers().Speed().Value(), speed * 3, 1e-3f);
}

TEST_F(PowerUps, ASecondShieldIsRefusedAndRecordedNowhereSoItIsTakenOnceTheFirstEnds) {
    Enter();
    ASSERT_TRUE(Apply(PowerUpType::Shield, "shield_a"));
    int finished = 0;
    EXPECT_FALSE(Apply(PowerUpType::Shield, "shield_b", &finished)) << "one immortality at a time: the pickup stays";
    EXPECT_FALSE(Controller().IsRunning("shield_b"));
    // Ends the first shield, and would also have ended the second one if it had been started in
    // spite of the refusal.
    world.RunSeconds(1.1f);
    EXPECT_EQ(finished, 0) << "a refused power-up never finishes";
    EXPECT_TRUE(Apply(PowerUpType::Shield, "shield_b"));
}

TEST_F(PowerUps, AMedKitHealsByItsShareAndIsRefusedAtFullHealthOrWithoutSettings) {
    Enter();
    EXPECT_FALSE(Apply(PowerUpType::MedKit, "kit")) << "at full health";
    const int max = Hero().MaxHealth().Value();
    DamageInfo hit;
    // The loss has to be larger than the half that the kit gives back, or full health would cut
    // the healing short. With 100 health the hit takes 60 and leaves 40, and the kit brings it to
    // 90.
    hit.Damage = max * 6 / 10;
    Hero().TakeDamage(hit, Vec3(0), nullptr);
    ASSERT_EQ(Hero().Health().Value(), max - hit.Damage);
    EXPECT_FALSE(Apply(PowerUpType::MedKit, "nowhere"));
    EXPECT_TRUE(Apply(PowerUpType::MedKit, "kit"));
    EXPECT_EQ(Hero().Health().Value(), max - hit.Damage + max / 2);
}

TEST_F(PowerUps, AHeroDeadForGoodUsesUpNoKit) {
    Enter();
    Hero().TakeDamage(DamageInfo{.Damage = 1000000}, Vec3(0), nullptr);
    world.RunSeconds(6);  // The revive offer runs out unanswered.
    ASSERT_FALSE(Hero().IsAlive().Value());
    EXPECT_FALSE(Apply(PowerUpType::MedKit, "kit"));
    // The kit lies exactly where the hero is, so distance cannot be the reason that it stays.
    MedKit& kit = Place<MedKit>("MedKit", HeroObject().Position());
    world.RunFrames(3);
    EXPECT_FALSE(kit.IsCollected());
}

TEST_F(PowerUps, TheHerosDeathFinishesEveryRunningPowerUp) {
    Enter();
    int finished = 0;
    ASSERT_TRUE(Apply(PowerUpType::Haste, "haste", &finished));
    ASSERT_TRUE(Apply(PowerUpType::DamageBoost, "boost", &finished));
    // The death is told by its message alone and no time is run afterwards, so the two finishes
    // cannot come from the power-ups running out.
    HeroObject().NearestScope().Get<UnitMessenger>().RaiseEvent(BattleUnit::UnitIsDeadEvent());
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(Controller().IsRunning("haste"));
}

TEST_F(PowerUps, KindsNotBuiltAreUsedUpAndNoneOrSwampAreRefused) {
    Enter();
    for (PowerUpType type : {PowerUpType::Freeze, PowerUpType::Minion, PowerUpType::HealthUp}) {
        // True means used up, even though nothing happens to the hero and "any" has no record; the
        // one log line is the only trace.
        EXPECT_TRUE(Apply(type, "any")) << EnumName(type);
        EXPECT_TRUE(world.Logs.Take(fmt::format("PowerUpType.{} not implemented", EnumName(type))) == 1);
    }
    // "haste" has a valid record, so it is the kind that gets refused here and not the id.
    EXPECT_FALSE(Apply(PowerUpType::None, "haste"));
    EXPECT_FALSE(Apply(PowerUpType::Swamp, "haste"));
}

TEST_F(PowerUps, AMeteorRainStrikesAtItsPaceInsideItsDiscAroundWhereTheHeroStood) {
    Enter();
    world.RunFrames(2);
    for (const char* id : {"rain", "rain_half"}) {
        PutHeroAt({3, 0, 2});
        ASSERT_TRUE(Apply(PowerUpType::Meteor, id));
        PutHeroAt({-20, 0, 0});  // The rain stays where it was called.
        std::vector<size_t> counts;
        // Each count is taken before its half second runs, at 0, 0.5, 1 and 1.5 s. The first
        // meteor therefore falls at once, and the fourth count shows that no further one follows.
        for (int step = 0; step < 4; ++step) {
            counts.push_back(Meteors().size());
            world.RunSeconds(0.5f);
        }
        EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 3)) << id;
        for (Vec3 place : Meteors()) {
            // The distance is measured on the ground, by x and z, from where the hero stood at the
            // call. The extra 0.001 over the radius of 4 is for rounding.
            EXPECT_LE(Distance(Vec2(place.x, place.z), Vec2(3, 2)), 4.001f) << id;
            EXPECT_FLOAT_EQ(place.y, 0) << id;
        }
        // The scene has to be empty before the next id, whose counts start from one again.
        world.RunSeconds(5);
        ASSERT_TRUE(Meteors().empty()) << id << ": every meteor is back in its pool";
    }
}

TEST_F(PowerUps, AMeteorWithoutSettingsIsUsedUpAndAStrikeBeforeTheRockIsReadyIsSkipped) {
    Enter();
    world.RunFrames(2);
    EXPECT_TRUE(Apply(PowerUpType::Meteor, "nowhere"));
    EXPECT_TRUE(world.Logs.Take("no config for nowhere cancel") == 1);
    EXPECT_TRUE(Meteors().empty());

    // A new scene: its meteor pool reads its template in the next frame, so a rain called at once loses its first rock.
    world.LoadBattle();
    // Raised directly, with no frame run since loading, because the rain must come before the
    // template has been read.
    Battle().RaiseEvent(AirStrikeRequestPowerUp("rain", Vec3(0)));
    // Strikes are due at 0, 0.5 and 1 s, all within 1.2 s; without the first, two remain.
    world.RunSeconds(1.2f);
    EXPECT_EQ(Meteors().size(), 2u);
}

}  // namespace
}  // namespace Game::Testing
