/*
 * Drives the weapons of spawned units through arming, firing, burst pauses and reloads, and checks
 * which shots come and when. A test arms a unit from a JSON list of weapon ids, then alternates
 * attack calls with world frames. The weapon publishes its shots to the fixture, which logs their
 * kind and the world's clock time for the test to take and compare with the configured delays.
 * Later tests turn to the equipment around the weapons: choice by type, damage boosts, death,
 * revival and arming from spawn settings.
 */
#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "support/game/TestUnit.h"
#include "support/platform/Allocations.h"
#include "units/effects/UnitEffects.h"
#include "weapons/model/UnitEquipment.h"

namespace Game {
namespace {

using testing::ElementsAre;
using Testing::TestUnit;

/// Guns with round numbers, so that each test reads its timing off them.
constexpr const char* TestGuns = R"({"WeaponConfigs": [
    {"Id": "Pistol", "WeaponType": "RangedSimple", "Damage": 15, "AttackDelay": 0.5, "MaxAttackRange": 9,
     "BurstLimitRestoreTime": 60},
    {"Id": "Rifle", "WeaponType": "RangedSimple", "AttackDelay": 0.1, "ClipSize": 3, "ClipDelay": 1,
     "BurstLimitRestoreTime": 60},
    {"Id": "Burst", "WeaponType": "RangedSimple", "AttackDelay": 0.1, "BurstSize": 2, "BurstDelay": 1,
     "BurstLimitRestoreTime": 60},
    {"Id": "Carbine", "WeaponType": "RangedSimple", "AttackDelay": 0.1, "BurstSize": 4, "BurstDelay": 0.5,
     "ClipSize": 6, "ClipDelay": 1, "BurstLimitRestoreTime": 60},
    {"Id": "Sprayer", "WeaponType": "RangedSimple", "AttackDelay": 0.1, "BurstSize": 3, "BurstDelay": 1,
     "BurstLimitRestoreTime": 0.5},
    {"Id": "Sling", "WeaponType": "RangedSimple", "AttackDelay": 0.1, "ClipSize": 1, "ClipDelay": 0,
     "BurstLimitRestoreTime": 60},
    {"Id": "Catapult", "WeaponType": "RangedUltimate", "AttackDelay": 0.1, "ClipSize": 1, "ClipDelay": -1,
     "BurstLimitRestoreTime": 60},
    {"Id": "Knife", "WeaponType": "MeleeSimple", "Damage": 40, "AttackDelay": 1, "MinAttackRange": 0,
     "MaxAttackRange": 1.5}]})";

struct Weapons : testing::Test {
    bool Compose() {
        // The guns are provided first, so that composing the project already finds their config.
        world.GetAssets().Provide("config/weapons/TestGuns.json", TestGuns);
        Installers::ComposeProject(world, {});
        return true;
    }

    // The ids go into the JSON as they are, so the caller passes them with their quotes. The unit
    // must end up with a current weapon, because it is dereferenced here. The watch stays on the
    // weapon that is current now and does not follow a later switch; arming a second unit replaces
    // it.
    TestUnit& Armed(std::string_view weaponIds) {
        TestUnit& unit = world.SpawnUnit(fmt::format(R"("weaponIds": [{}])", weaponIds));
        shots = Weapon(unit).AttackObservable().Subscribe([this](ShotKind kind) {
            fired.push_back(EnumName(kind));
            firedAt.push_back(world.Clock().Time());
        });
        return unit;
    }
    static IUnitWeaponModel& Weapon(TestUnit& unit) { return *unit.CurrentWeapon().Value(); }
    static UnitEquipment& Equipment(TestUnit& unit) { return unit.UnitScope().Get<UnitEquipment>(); }

    /// Attacks every frame, as the hero's controls do while a target is in reach.
    void AttackFor(TestUnit& unit, float seconds) {
        // Rounded to whole frames, so that a quotient such as 5.999 does not lose one. The attack
        // comes before its frame, so a frame still runs after the last attack.
        for (int frame = 0; frame < std::lround(seconds / Testing::TestWorld::FrameTime); ++frame) {
            Weapon(unit).Attack(&target);
            world.RunFrames(1);
        }
    }
    std::vector<std::string> TakeShots() {
        // Both logs are emptied, so the next check sees later shots only. The exchange also hands
        // over the storage of the list, so capacity reserved before this call is gone.
        firedAt.clear();
        return std::exchange(fired, {});
    }

    // Members are built in the order declared: the world, the project composed in it, then the
    // target spawned there. Moving the target above the composition would spawn it into a world
    // without its services.
    Testing::UnitWorld world;
    bool composed = Compose();
    TestUnit& target = world.SpawnUnit();
    Subscription shots;
    std::vector<std::string> fired;
    std::vector<double> firedAt;
};

// Idle time banks no shot: after ten seconds the first attack still only arms. The 1.2 s of
// attacks then give shots at about 0, 0.5 and 1.0 s, and a fourth would be due at 1.5 s.
TEST_F(Weapons, TheFirstAttackArmsAndShotsComeAShotDelayApart) {
    TestUnit& unit = Armed(R"("Pistol")");
    world.RunSeconds(10);
    Weapon(unit).Attack(&target);
    EXPECT_TRUE(fired.empty()) << "the first attack fires nothing";
    world.RunFrames(1);
    AttackFor(unit, 1.2f);
    EXPECT_THAT(fired, ElementsAre("First", "Normal", "Normal"));
    ASSERT_EQ(firedAt.size(), 3u);
    EXPECT_NEAR(firedAt[1] - firedAt[0], 0.5, 1e-4);
    EXPECT_NEAR(firedAt[2] - firedAt[1], 0.5, 1e-4);
    EXPECT_EQ(Weapon(unit).Target().Value().Get(), &target);
}

TEST_F(Weapons, AnEmptyClipReloadsAndTellsTheUnitOnItsSecondTick) {
    TestUnit& unit = Armed(R"("Rifle")");
    const IWeaponParametersRead& parameters = Weapon(unit).Parameters();
    std::vector<int> ammo;
    Subscription ammoWatch = parameters.Ammo().Changed().Subscribe([&](int left) { ammo.push_back(left); });
    std::vector<std::pair<float, bool>> reloads;
    // The weapon is read inside the event, which shows that its reload is already marked as
    // running when the unit is told.
    Subscription reloadWatch = unit.Bus().Subscribe<WeaponReloadingEvent>([&](const WeaponReloadingEvent& event) {
        reloads.emplace_back(event.ReloadingDelay, Weapon(unit).ReloadingInProgress().Value());
    });
    // Three rounds 0.1 s apart empty the clip after about 0.2 s. At 0.4 s roughly a fifth of the
    // one-second reload has passed, hence the progress below 0.5.
    AttackFor(unit, 0.4f);
    EXPECT_THAT(TakeShots(), ElementsAre("First", "Normal", "Tail"));
    EXPECT_THAT(ammo, ElementsAre(2, 1, 0));
    EXPECT_THAT(reloads, ElementsAre(std::pair(1.0f, true)));
    EXPECT_LT(parameters.ReloadingProgress().Value(), 0.5f);
    world.RunSeconds(1);
    EXPECT_EQ(parameters.Ammo().Value(), 3);
    EXPECT_EQ(parameters.ReloadingProgress().Value(), 1);
    EXPECT_FALSE(Weapon(unit).ReloadingInProgress().Value());
    // This time holds a single shot, and after a reload the sequence starts over with First.
    AttackFor(unit, 0.1f);
    EXPECT_THAT(TakeShots(), ElementsAre("First"));
}

TEST_F(Weapons, ABurstPausesThenNeedsOneAttackToArmAndAnotherToFire) {
    TestUnit& unit = Armed(R"("Burst")");
    std::vector<bool> pauses;
    Subscription pauseWatch = Weapon(unit).BurstAwaiting().Changed().Subscribe([&](bool on) { pauses.push_back(on); });
    // The second shot falls at about 0.1 s and starts the pause of 1 s, so the burst is still
    // waiting at 1.0 s and is over by 1.15 s.
    AttackFor(unit, 0.3f);
    EXPECT_THAT(TakeShots(), ElementsAre("First", "Tail"));
    world.RunSeconds(0.7f);
    EXPECT_TRUE(Weapon(unit).BurstAwaiting().Value());
    world.RunSeconds(0.15f);
    EXPECT_THAT(pauses, ElementsAre(true, false));
    // No frame runs between these two calls: arming uses up a call, not a tick of the world.
    Weapon(unit).Attack(&target);
    EXPECT_TRUE(fired.empty());
    Weapon(unit).Attack(&target);
    EXPECT_THAT(TakeShots(), ElementsAre("First"));
}

// The Carbine fires at about 0, 0.1, 0.2 and 0.3 s, then after its 0.5 s pause at 0.8 and 0.9 s.
// The reload begun there lasts until about 1.9 s, so it is still running at 1.5 s.
TEST_F(Weapons, TheClipEndsABurstBeforeItsTimeAndAPauseInShootingRestartsIt) {
    TestUnit& carbine = Armed(R"("Carbine")");
    AttackFor(carbine, 1.5f);
    // Four, a pause, then the two left in the clip: the last starts the reload.
    EXPECT_THAT(TakeShots(), ElementsAre("First", "Normal", "Normal", "Tail", "First", "Tail"));
    EXPECT_TRUE(Weapon(carbine).ReloadingInProgress().Value());

    TestUnit& sprayer = Armed(R"("Sprayer")");
    AttackFor(sprayer, 0.15f);
    EXPECT_THAT(TakeShots(), ElementsAre("First", "Normal"));
    // Longer than the Sprayer's BurstLimitRestoreTime of 0.5 s, so the count of the burst starts
    // afresh. Had the two shots still counted, the next would be the third of three and come out
    // as Tail instead of First.
    world.RunSeconds(0.6f);
    AttackFor(sprayer, 0.25f);
    EXPECT_THAT(TakeShots(), ElementsAre("First", "Normal", "Tail")) << "a full burst again";
}

TEST_F(Weapons, AForcedReloadFillsTheClipInAMomentAndCannotBeForcedTwice) {
    TestUnit& unit = Armed(R"("Rifle")");
    AttackFor(unit, 0.2f);
    Weapon(unit).ForcedReload();
    // The second call is refused with a log line, and the reload under way still completes.
    Weapon(unit).ForcedReload();
    EXPECT_EQ(world.Logs.Take("Trying to change state from FastReloadingState to the same(FastReloadingState)"), 1);
    // Far shorter than the Rifle's ClipDelay of 1 s, which a forced reload does not wait for.
    world.RunSeconds(0.12f);
    EXPECT_EQ(Weapon(unit).Parameters().Ammo().Value(), 3);
    EXPECT_EQ(Weapon(unit).Parameters().ReloadingProgress().Value(), 1);
}

// With a clip of one, a shot is the first and the last of its clip at once, and it is reported as
// Tail.
TEST_F(Weapons, AReloadWithoutAPositiveDelayEndsAtOnceWithFullProgress) {
    for (const char* weapon : {R"("Sling")", R"("Catapult")"}) {
        SCOPED_TRACE(weapon);
        TestUnit& unit = Armed(weapon);
        std::vector<float> progress;
        Subscription watch = Weapon(unit).Parameters().ReloadingProgress().Changed().Subscribe(
            [&](float value) { progress.push_back(value); });
        AttackFor(unit, 0.5f);
        // The size check keeps Each from passing on an empty list. Four shots within 0.5 s also
        // show that reloading adds next to nothing to the 0.1 s between shots.
        EXPECT_THAT(TakeShots(), testing::AllOf(testing::SizeIs(testing::Ge(4u)), testing::Each("Tail")));
        // Compared exactly: a delay of 0 cannot serve as a divisor and one of -1 would give a
        // negative share, so progress may only jump between empty and full.
        for (float value : progress) EXPECT_TRUE(value == 0 || value == 1) << value;
    }
}

TEST_F(Weapons, FiringAllocatesNothingOnceEachStateHasBeenSeen) {
    TestUnit& unit = Armed(R"("Carbine")");
    // Three seconds take the Carbine through firing, a burst pause and a reload, so whatever a
    // state sets up on first use exists before the counting begins.
    AttackFor(unit, 3);
    TakeShots();
    // Reserved after TakeShots, which gives the old storage away. The fixture logs from within
    // Attack, so a growing list would be counted as an allocation of the weapon. The Carbine fires
    // six rounds in roughly two seconds, so 100 entries are plenty.
    fired.reserve(100);
    firedAt.reserve(100);
    size_t allocations = 0;
    for (int frame = 0; frame < 180; ++frame) {
        allocations += Testing::AllocationsIn([&] { Weapon(unit).Attack(&target); });
        world.RunFrames(1);
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_THAT(TakeShots(), testing::Contains("Tail"));
}

// Weapons are kept by type: the Rifle takes the Pistol's place as RangedSimple, and that type
// still comes first although the Rifle is listed after the Knife.
TEST_F(Weapons, AUnitKeepsOneWeaponATypeAndStartsWithTheFirstTypeListed) {
    TestUnit& unit = Armed(R"("Pistol", "Knife", "Rifle", "Ghost")");
    EXPECT_EQ(world.Logs.Take("Cannot find weapon 'Ghost'"), 1);
    EXPECT_EQ(Weapon(unit).Id(), "Rifle") << "the later weapon of a type takes its place";
    UnitEquipment& equipment = Equipment(unit);
    IUnitWeaponModel* knife = equipment.ChooseWeapon(WeaponType::MeleeSimple);
    ASSERT_TRUE(knife);
    EXPECT_EQ(knife->Id(), "Knife");
    // The type is matched literally, so AnyRanged does not find the RangedSimple Rifle. A failed
    // choice logs, returns null and leaves the Knife current.
    EXPECT_EQ(equipment.ChooseWeapon(WeaponType::AnyRanged), nullptr);
    EXPECT_EQ(world.Logs.Take("Unit has no weapon with type: AnyRanged"), 1);
    EXPECT_EQ(&Weapon(unit), knife);
    EXPECT_TRUE(knife->Active().Value());

    // Spawned without Armed, which needs a weapon to subscribe to.
    TestUnit& unarmed = world.SpawnUnit(R"("weaponIds": ["Ghost"])");
    EXPECT_EQ(world.Logs.Take("Cannot find weapon 'Ghost'"), 1);
    EXPECT_FALSE(unarmed.CurrentWeapon().Value()) << "a list that finds nothing leaves the unit unarmed";
}

// The unit that never replaced a weapon gives the expected counts; a dropped Pistol that still
// listened would raise those of the other. The fixture's own watch sits on the shots and shifts
// neither count.
TEST_F(Weapons, AWeaponReplacedUnderItsTypeStopsListeningToItsUnit) {
    TestUnit& single = Armed(R"("Rifle")");
    TestUnit& replaced = Armed(R"("Pistol", "Rifle")");
    EXPECT_EQ(Weapon(replaced).Id(), "Rifle");
    EXPECT_EQ(replaced.CurrentWeapon().Changed().SubscriberCount(), single.CurrentWeapon().Changed().SubscriberCount());
    EXPECT_EQ(replaced.IsAlive().Changed().SubscriberCount(), single.IsAlive().Changed().SubscriberCount());
}

TEST_F(Weapons, DamageBoostsReplaceEachOtherAndTheDebugLimitShortensTheReach) {
    TestUnit& unit = Armed(R"("Pistol", "Knife")");
    const IWeaponParametersRead& pistol = Weapon(unit).Parameters();
    IDamageMultiplier& weapons = Equipment(unit).WeaponModificatorHandler();
    // 15 × 1.5 is 22.5, reported as 22. The next boost gives 15 × 2 = 30, not 15 × 1.5 × 2 = 45.
    // The first runs out after 1 s without taking the second with it, and after 2 s the base of 15
    // returns.
    unit.AddEffect(std::make_unique<IncreaseDamageEffect>(weapons, "rage", 1.5f, 1.0f));
    EXPECT_EQ(pistol.Damage().Value(), 22);
    unit.AddEffect(std::make_unique<IncreaseDamageEffect>(weapons, "fury", 2.0f, 2.0f));
    EXPECT_EQ(pistol.Damage().Value(), 30);
    world.RunSeconds(1.05f);
    EXPECT_EQ(pistol.Damage().Value(), 30) << "the boost still held stays";
    world.RunSeconds(1);
    EXPECT_EQ(pistol.Damage().Value(), 15);

    // The limit also reaches the Knife, which is not current when it is set. Lifting it brings
    // back 1.5 and 9, so the configured reach must survive while the limit holds.
    Equipment(unit).WeaponModificatorHandler().LimitMaxRangeToMin(true);
    const IWeaponParametersRead& knife = Equipment(unit).ChooseWeapon(WeaponType::MeleeSimple)->Parameters();
    EXPECT_EQ(knife.MaxAttackRange().Value(), 0);
    EXPECT_EQ(pistol.MaxAttackRange().Value(), 0);
    Equipment(unit).WeaponModificatorHandler().LimitMaxRangeToMin(false);
    EXPECT_EQ(knife.MaxAttackRange().Value(), 1.5f);
    EXPECT_EQ(pistol.MaxAttackRange().Value(), 9);
}

TEST_F(Weapons, AWeaponThatIsNotCurrentKeepsItsStateAndFinishesOnItsFirstTickBack) {
    TestUnit& unit = Armed(R"("Rifle", "Knife")");
    // Time for one shot only, which leaves two rounds of three.
    AttackFor(unit, 0.05f);
    const IWeaponParametersRead& rifle = Weapon(unit).Parameters();
    EXPECT_EQ(rifle.Ammo().Value(), 2);
    Equipment(unit).ChooseWeapon(WeaponType::MeleeSimple);
    // Sent while the Knife is current. The Rifle remembers the request without acting on it, and a
    // single frame after it is chosen again its clip is full.
    unit.Bus().RaiseEvent(WeaponForceReloadRequestEvent());
    world.RunSeconds(1);
    EXPECT_EQ(rifle.Ammo().Value(), 2) << "a weapon put away does not tick";
    Equipment(unit).ChooseWeapon(WeaponType::RangedSimple);
    world.RunFrames(1);
    EXPECT_EQ(rifle.Ammo().Value(), 3);
    EXPECT_EQ(rifle.ReloadingProgress().Value(), 1);
}

TEST_F(Weapons, DeathDropsTheWeaponsAndARevivalReloadsThem) {
    TestUnit& unit = Armed(R"("Rifle")");
    AttackFor(unit, 0.15f);
    EXPECT_EQ(Weapon(unit).Parameters().Ammo().Value(), 1);
    // The event alone refills the clip, here on a unit that has not died.
    unit.Bus().RaiseEvent(OwnerRevivedEvent());
    world.RunSeconds(0.12f);
    EXPECT_EQ(Weapon(unit).Parameters().Ammo().Value(), 3);

    // A handle, because the weapon is destroyed during this test and a handle can be asked whether
    // its object still exists.
    Handle<IUnitWeaponModel> rifle = unit.CurrentWeapon().Value();
    bool active = true;
    Subscription watch = rifle->Active().Changed().Subscribe([&](bool now) { active = now; });
    // The death comes inside the clip's last shot, which the weapon's own view would deal.
    Subscription deadly = rifle->AttackObservable().Subscribe([&](ShotKind kind) {
        // Killing the owner here drops the weapon while its own Attack is still running, so the
        // object has to outlast that call.
        if (kind == ShotKind::Tail) unit.TakeDamage({1000, DamageType::Physical}, {}, nullptr);
    });
    for (int frame = 0; frame < 60 && rifle; ++frame) {
        if (rifle) rifle->Attack(&target);
        world.RunFrames(1);
    }
    EXPECT_EQ(unit.Deaths, 1);
    EXPECT_FALSE(active);
    EXPECT_FALSE(unit.CurrentWeapon().Value());
    EXPECT_FALSE(rifle) << "gone at the end of the frame";
}

TEST_F(Weapons, AnEnemyIsArmedAnewAtEverySpawnFromItsSettings) {
    // Such a unit spawns without a weapon, so Armed cannot be used for it.
    TestUnit& enemy = world.SpawnUnit(R"("armedBySpawns": true)");
    auto& settings = enemy.UnitScope().Get<Property<std::shared_ptr<const Settings::EnemySettings>>>();
    const auto spawn = [&](std::vector<std::string> weaponIds) {
        CommonEnemySettings common;
        common.Id = "Zombie";
        SpawnEnemyConfig config;
        config.WeaponIds = std::move(weaponIds);
        // The settings are in place before the event, so arming on it finds the new list of
        // weapons.
        settings.Set(std::make_shared<Settings::EnemySettings>(common, config, EnemySpawnDataInjected(), nullptr));
        enemy.Bus().RaiseEvent(UnitInitializedEvent());
    };
    EXPECT_FALSE(enemy.CurrentWeapon().Value());
    spawn({"Knife", "Ghost"});
    EXPECT_EQ(world.Logs.Take("Cannot find weapon 'Ghost' for unit Zombie"), 1);
    EXPECT_EQ(Weapon(enemy).Id(), "Knife");
    EXPECT_TRUE(Weapon(enemy).Active().Value());

    enemy.TakeDamage({1000, DamageType::Physical}, {}, nullptr);
    EXPECT_FALSE(enemy.CurrentWeapon().Value());
    // The same unit is healed and initialised again, and it gets the Pistol of its new settings,
    // not the Knife it died with.
    enemy.Life().Heal();
    spawn({"Pistol"});
    EXPECT_EQ(Weapon(enemy).Id(), "Pistol");
    EXPECT_TRUE(Weapon(enemy).Active().Value());
}

}  // namespace
}  // namespace Game
