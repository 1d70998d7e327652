/*
 * Fires ranged weapons in a small test world and checks the shots, hits, markers and messages that
 * come of it. The weapon records and the scene are JSON, set up once per test by the fixture; a
 * spawned unit then holds one or two of those weapons and a gun view that launches for it.
 * Messages from the view and the unit are gathered into the fixture's lists and counters, which
 * the tests read after running whole frames. A shooter has to be spawned before anything is fired,
 * as spawning it also subscribes the recorders. Expected figures follow from the records and from
 * the muzzle's place at (0, 1, 0.5), so changing either changes the results.
 */
#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "frame/GameConstants.h"
#include "frame/messages/GameMessages.h"
#include "frame/registries/AssetReferenceRegistry.h"
#include "meta/config/DebugValuesService.h"
#include "meta/config/GameConfigService.h"
#include "platform/assets/TypeTable.h"
#include "platform/render/Visual.h"
#include "support/game/TestUnit.h"
#include "units/effects/UnitEffectBase.h"
#include "weapons/model/UnitEquipment.h"
#include "weapons/projectiles/ParametrisedProjectile.h"
#include "weapons/strikes/TargetSelectionMarker.h"
#include "weapons/views/RangedWeaponView.h"
#include "weapons/views/WeaponAdditions.h"
#include "weapons/views/WeaponViewBuilder.h"

namespace Game {
namespace {

using testing::ElementsAre;
using Testing::TestUnit;

/// A target on the hero's layer, as the test unit shoots for the enemy side.
class Dummy final : public Component, public IDamageable, public IEffectTarget {
public:
    // Keeps only the id; the effect itself is owned by the parameter and is destroyed on return,
    // so nothing of it acts on the dummy.
    bool AddEffect(std::unique_ptr<UnitEffectBase> effect) override {
        Effects.push_back(effect->Id());
        return true;
    }
    void CancelEffect(std::string_view) override {}
    // Stays false even after AddEffect, so a repeated effect is never seen as already present.
    bool HasEffect(std::string_view) const override { return false; }
    std::vector<std::string> Effects;
    // Both health properties are the same constant 100. TakeDamage does not lower it, so a dummy
    // outlives any number of hits and a test can count them all.
    const Property<int>& MaxHealth() const override { return _health; }
    const Property<int>& Health() const override { return _health; }
    const Property<bool>& IsAlive() const override { return _alive; }
    Vec3 Position() const override { return GetObject().Position(); }
    Vec3 AttackPosition() const override { return GetObject().Position(); }
    // Pushes to both lists at once, so Attackers[i] belongs to Hits[i]. A hit without an owner is
    // recorded as a null attacker.
    void TakeDamage(DamageInfo damageInfo, Vec3, IBattleUnit* attacker, std::optional<Vec3>) override {
        Hits.push_back(damageInfo.Damage);
        Attackers.push_back(attacker);
    }
    std::vector<int> Hits;
    std::vector<IBattleUnit*> Attackers;
    FIELDS(Dummy, (Component));

private:
    Property<int> _health{100};
    Property<bool> _alive{true};
};

// Puts into the scene's scope what shots need there: the effects manager and the pools for
// projectiles, splashes and markers. A test that takes a projectile by hand reaches the same pools
// through the scene root's nearest scope.
class RangeInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override {
        scope.Add<VfxManager>();
        scope.Keep<ProjectilePools>(GetWorld(), &GetObject());
        scope.Keep<SplashPools>(GetWorld(), &GetObject());
        scope.Keep<MarkerPools>(GetWorld(), &GetObject());
    }
    FIELDS(RangeInstaller, (Installer));
};

constexpr const char* Guns = R"({"WeaponConfigs": [
    {"Id": "Pistol", "WeaponType": "RangedSimple", "Damage": 15, "AttackDelay": 0.5, "MaxAttackRange": 30,
     "ProjectileFlightSpeed": 40, "BulletCount": 1, "ShotAngleDispersion": 10, "BurstLimitRestoreTime": 60},
    {"Id": "Shotgun", "WeaponType": "RangedSimple", "Damage": 5, "AttackDelay": 1, "MaxAttackRange": 30,
     "ProjectileFlightSpeed": 40, "BulletCount": 3, "ShotAngleDispersion": 30, "BurstLimitRestoreTime": 60},
    {"Id": "Mortar", "WeaponType": "RangedUltimate", "Damage": 50, "AttackDelay": 3, "MaxAttackRange": 30,
     "BulletCount": 1, "IsBallistic": true, "BarrelAngle": 45, "ProjectileId": "Grenade",
     "BurstLimitRestoreTime": 60},
    {"Id": "Launcher", "WeaponType": "RangedUltimate", "Damage": 30, "AttackDelay": 3, "MaxAttackRange": 30,
     "BulletCount": 1, "IsBallistic": true, "BarrelAngle": 30, "ProjectileId": "Grenade", "SplashRadius": 4,
     "BurstLimitRestoreTime": 60},
    {"Id": "Saws", "WeaponType": "RangedSimple", "Damage": 20, "AttackDelay": 5, "MaxAttackRange": 6,
     "ProjectileFlightSpeed": 12, "BulletCount": 2, "ShotAngleDispersion": 6, "ProjectileId": "SawBlade",
     "BurstLimitRestoreTime": 60},
    {"Id": "Bolter", "WeaponType": "RangedSimple", "Damage": 5, "AttackDelay": 0.5, "MaxAttackRange": 30,
     "ProjectileFlightSpeed": 20, "BulletCount": 1, "ProjectileId": "Swirl", "BurstLimitRestoreTime": 60},
    {"Id": "Stray", "WeaponType": "RangedSimple", "Damage": 5, "AttackDelay": 0.5, "MaxAttackRange": 30,
     "ProjectileFlightSpeed": 20, "BulletCount": 1, "ProjectileId": "NoSuchShot", "BurstLimitRestoreTime": 60},
    {"Id": "Sling", "WeaponType": "RangedSimple", "Damage": 1, "AttackDelay": 0.5, "MaxAttackRange": 30,
     "ProjectileFlightSpeed": 40, "BulletCount": 1, "StunChance": 1, "StunDuration": 2, "BurstLimitRestoreTime": 60},
    {"Id": "Carbine", "WeaponType": "RangedSimple", "Damage": 10, "AttackDelay": 0.2, "MaxAttackRange": 30,
     "ProjectileFlightSpeed": 40, "BulletCount": 1, "VisualAddress": "weapons/TestCarbineView",
     "BurstLimitRestoreTime": 60},
    {"Id": "Knife", "WeaponType": "MeleeSimple", "Damage": 40, "AttackDelay": 1, "MaxAttackRange": 1.5}]})";

struct RangedViews : testing::Test {
    RangedViews() {
        // The scene and the dummies name these types in JSON, so they are registered before either
        // is loaded.
        world.Types().Add<RangeInstaller, Dummy>();
        // Provided ahead of ComposeProject, so the records are in place whenever the project comes
        // to read its weapons.
        world.GetAssets().Provide("config/weapons/TestGuns.json", Guns);
        Installers::ComposeProject(world, {});
        // The floor is 0.2 thick and centred at -0.1, which puts its top at height 0.
        world.LoadSceneJson(R"({"name": "Range", "components": {"RangeInstaller": {}}, "children": [
            {"name": "Floor", "layer": "Ground", "position": [0, -0.1, 0],
             "components": {"BoxCollider": {"size": [200, 0.2, 200]}}}]})");
        // Listens on the project's messenger, whereas `shots` is counted on the unit's own bus.
        // The two differ for a fan, which raises only the unit's event.
        subscriptions +=
            world.ProjectScope().Get<GameMessenger>().Subscribe<UnitShotsGameEvent>([this] { ++gameShots; });
    }

    /// A unit with a gun view; `waits` makes it fire at the shot animation's fire point only; `viewFields` go into
    /// the view's settings.
    TestUnit& Shooter(std::string_view weapons, bool waits = false, std::string_view additions = "",
                      std::string_view viewFields = "") {
        // Doubled braces are literal JSON; the four single pairs take the weapon ids, the callback
        // flag, the additions and the view fields, in that order. The ids bring their own quotes,
        // as in "Knife", "Pistol". The last two are spliced in after an existing entry, so when
        // not empty they must begin with a comma.
        Object& unit = world.SpawnJson(fmt::format(R"({{"components": {{"TestUnitInstaller": {{"weaponIds": [{}]}}}},
            "children": [{{"name": "Gun", "components": {{
                "WeaponViewInstaller": {{"weaponVisualSettings": {{"ignoreAnimationCallback": {}}}}},
                "SawLauncherWeaponAddition": {{}}{},
                "RangedWeaponView": {{"weaponType": "AnyRanged", "shotPoint": "Muzzle",
                                      "projectileTemplate": "weapons/Bullet", "splashStrike": "weapons/SplashStrike",
                                      "splashStrikeMarker": "weapons/HitMarker"{}}}}},
                "children": [{{"name": "Muzzle", "position": [0, 1, 0.5]}}]}}]}})",
                                                   weapons, waits ? "false" : "true", additions, viewFields));
        // The view's object is inactive while the unit holds a weapon that does not suit it, so an
        // ordinary search could miss it. A second call points `view` at the newer unit, while both
        // units go on writing to the same lists; tests that loop clear `launched` first.
        view = unit.FindBelow<RangedWeaponView>(Search::InactiveToo);
        auto& viewBus = view->GetObject().NearestScope().Get<WeaponViewMessenger>();
        subscriptions += viewBus.Subscribe<ProjectileLaunchedEvent>([this](const ProjectileLaunchedEvent& event) {
            launched.push_back(dynamic_cast<ProjectileBase*>(event.Projectile));
        });
        TestUnit& shooter = unit.NearestScope().Get<TestUnit>();
        // The target is null when the shot struck something that takes no damage, such as a wall.
        subscriptions += viewBus.Subscribe<ProjectileHitEvent>(
            [this](const ProjectileHitEvent& event) { hitTargets.push_back(event.Target); });
        subscriptions += shooter.Bus().Subscribe<UnitShotsEvent>([this]() { ++shots; });
        return shooter;
    }
    // The dummy is a ball of radius 0.5 around `place`, so a shot may pass up to about half a unit
    // beside the centre and still strike.
    Dummy& Target(Vec3 place) {
        return world
            .SpawnJson(R"({"layer": "Hero", "components": {"Dummy": {}, "SphereCollider": {"radius": 0.5}}})",
                       {.Position = place})
            .Get<Dummy>();
    }
    // The unit must hold a weapon: the current value is dereferenced unchecked, which is why
    // AttackFor tests it first.
    static IUnitWeaponModel& Weapon(TestUnit& unit) { return *unit.CurrentWeapon().Value(); }
    // Asks for an attack in every frame and leaves it to the weapon's delay to decide which
    // requests become shots. Shots already in the air fly on during these frames, so hits can come
    // in before it returns.
    void AttackFor(TestUnit& unit, IDamageable& target, float seconds) {
        // Rounded rather than cut off, so that a quotient falling a hair below a whole number does
        // not cost a frame.
        for (int frame = 0; frame < std::lround(seconds / Testing::TestWorld::FrameTime); ++frame) {
            if (unit.CurrentWeapon().Value()) Weapon(unit).Attack(&target);
            world.RunFrames(1);
        }
    }
    // Degrees about the vertical axis: 0 along +z and positive towards +x, so a forward of (0.5,
    // 0, 0.87) gives 30. Height is ignored, so the pitch of a shot does not matter.
    static float YawOf(const ProjectileBase* shot) {
        const Vec3 forward = shot->GetObject().Forward();
        return std::atan2(forward.x, forward.z) * 180 / std::numbers::pi_v<float>;
    }

    Testing::UnitWorld world;
    RangedWeaponView* view = nullptr;
    std::vector<ProjectileBase*> launched;
    std::vector<IDamageable*> hitTargets;
    int shots = 0;
    int gameShots = 0;
    // Its handlers write to the members above. Being declared last it is destroyed first, before
    // the counters, the lists and the world.
    Subscriptions subscriptions;
};

TEST_F(RangedViews, AFanSpreadsEvenlyAndCountsAsOneShot) {
    TestUnit& shooter = Shooter(R"("Shotgun")");
    Dummy& target = Target({0, 1, 10});
    // A tenth of a second is well under the Shotgun's delay of 1, so just one volley leaves.
    AttackFor(shooter, target, 0.1f);
    ASSERT_EQ(launched.size(), 3u);
    // The fan covers its full 30 degrees edge to edge: from -15 in steps of 30 / (3 - 1) = 15.
    EXPECT_NEAR(YawOf(launched[0]), -15, 0.1f);
    EXPECT_NEAR(YawOf(launched[1]), 0, 0.1f);
    EXPECT_NEAR(YawOf(launched[2]), 15, 0.1f);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(gameShots, 0) << "a fan tells the game nothing";
    // The middle bullet needs about 9.5 / 40 = 0.24 seconds. The outer two are some 2.5 units
    // aside by then, well clear of the dummy's radius of 0.5.
    world.RunSeconds(0.5f);
    EXPECT_THAT(target.Hits, ElementsAre(5)) << "the middle bullet strikes, the outer ones fly past";
}

TEST_F(RangedViews, OneBulletScattersWithinHalfItsAngleAndHurtsForItsOwner) {
    TestUnit& shooter = Shooter(R"("Pistol")");
    Dummy& target = Target({0, 1, 6});
    // Shots leave at 0, 0.5 and so on up to 4.5; stopping at 4.9 keeps clear of an eleventh at 5.
    AttackFor(shooter, target, 4.9f);
    ASSERT_EQ(launched.size(), 10u) << "a shot every half second";
    float widest = 0;
    for (const auto* shot : launched) widest = std::max(widest, std::abs(YawOf(shot)));
    // A dispersion of 10 means 5 degrees to either side; the rest is rounding slack.
    EXPECT_LE(widest, 5.01f);
    EXPECT_GT(widest, 1.0f) << "the scatter is random, not none";
    EXPECT_EQ(gameShots, 10);
    // Asserted, not expected, because the next lines index the first hit.
    ASSERT_FALSE(target.Hits.empty());
    EXPECT_EQ(target.Hits[0], 15);
    EXPECT_EQ(target.Attackers[0], &shooter);
}

TEST_F(RangedViews, TheDevelopersSwitchTakesTheScatterOnlyFromAViewThatAllowsIt) {
    Property<bool> toggle{true};
    // The binding is declared after the property it refers to, so it goes before the property
    // does.
    Subscription bound = world.ProjectScope().Get<Services::DebugValuesService>().BindDispersion(toggle);
    for (const bool overridable : {true, false}) {
        SCOPED_TRACE(overridable ? "overridable" : "not overridable");
        launched.clear();
        TestUnit& shooter = Shooter(R"("Pistol")", false, "", overridable ? R"(, "isDebugOverridable": true)" : "");
        Dummy& target = Target({0, 1, 6});
        // Five shots, at 0, 0.5, 1, 1.5 and 2.
        AttackFor(shooter, target, 2.4f);
        ASSERT_EQ(launched.size(), 5u);
        float widest = 0;
        for (const auto* shot : launched) widest = std::max(widest, std::abs(YawOf(shot)));
        if (overridable) {
            EXPECT_LT(widest, 0.01f) << "exactly on the aim";
        } else {
            EXPECT_GT(widest, 0.5f) << "a view that does not allow it scatters as ever";
        }
    }
}

TEST_F(RangedViews, ARecordNamesItsShotByTheRegistryAndAnIdItLacksKeepsTheViewsOwn) {
    // Registered before the Bolter's shooter is spawned. The Stray's id is left out of the
    // registry on purpose, to take the other path.
    world.ProjectScope().Get<Settings::AssetReferenceRegistry>().Projectiles.push_back(
        {.Id = "Swirl", .AssetReference = TemplateRef{"weapons/SpiralBolt"}});
    for (const auto& [weapon, parametrised] : {std::pair{R"("Bolter")", true}, std::pair{R"("Stray")", false}}) {
        SCOPED_TRACE(weapon);
        launched.clear();
        TestUnit& shooter = Shooter(weapon);
        Dummy& target = Target({0, 1, 6});
        AttackFor(shooter, target, 0.1f);
        ASSERT_EQ(launched.size(), 1u);
        // The cast tells the two templates apart: the spiral bolt is a ParametrisedProjectile, the
        // view's own bullet is not.
        EXPECT_EQ(dynamic_cast<ParametrisedProjectile*>(launched[0]) != nullptr, parametrised)
            << "the registry's spiral bolt, or the view's own bullet";
    }
    // Falling back to the view's template counts as normal and logs no problem.
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
}

TEST_F(RangedViews, AViewThatWaitsFiresOnlyAtTheAnimationsFirePoint) {
    TestUnit& shooter = Shooter(R"("Pistol")", true);
    Dummy& target = Target({0, 1, 6});
    // Longer than two attack delays, so the weapon has had time for more than one attack, yet
    // nothing may leave the muzzle.
    AttackFor(shooter, target, 1.05f);
    EXPECT_TRUE(launched.empty());
    // Stands in for the animation, which would otherwise raise this event. One event launches one
    // shot, however many attacks were asked for before it.
    shooter.Bus().RaiseEvent(UnitAnimationPointEvent(AnimationPoint::FirearmAttack));
    EXPECT_EQ(launched.size(), 1u);
}

TEST_F(RangedViews, ABallisticShotArcsOntoItsTarget) {
    TestUnit& shooter = Shooter(R"("Mortar")");
    // The muzzle is at z 0.5, so the shot has exactly 20 units to cover.
    Dummy& target = Target({0, 0.5f, 20.5f});
    AttackFor(shooter, target, 0.1f);
    ASSERT_EQ(launched.size(), 1u);
    // At 45 degrees a shot lands v * v / g away; with g at 10, a distance of 20 takes the root of
    // 200, about 14.14.
    EXPECT_NEAR(view->ProjectileSpeed, std::sqrt(20.0f * 10), 0.05f);
    ASSERT_TRUE(view->PredictedHitPoint().has_value());
    EXPECT_NEAR(view->PredictedHitPoint()->z, 20.5f, 1.0f);
    // The speed along the ground is 14.14 * cos 45 = 10, so the flight lasts about 2 seconds.
    world.RunSeconds(2.5f);
    EXPECT_THAT(target.Hits, ElementsAre(50));
}

TEST_F(RangedViews, ASplashShotBlastsWhereItLandsAndMarksThatPlaceUntilThen) {
    TestUnit& shooter = Shooter(R"("Launcher")");
    // A wall in the way: the blast happens at the wall, and hurts the two targets within its reach behind it.
    world.SpawnJson(R"({"layer": "Default", "components": {"BoxCollider": {"size": [10, 10, 0.2]}}})",
                    {.Position = Vec3(0, 0, 8)});
    Dummy& aimedAt = Target({0, 0.5f, 12});
    Dummy& nearWall = Target({1, 0.5f, 9});
    Dummy& farAway = Target({0, 0.5f, 15});
    AttackFor(shooter, aimedAt, 0.05f);
    ASSERT_EQ(launched.size(), 1u);
    // Searches the world anew at each call, so the same lambda serves before and after the
    // landing.
    const auto markers = [this] { return world.FindAll<Battle::Weapons::SplashStrikeHitMarker>().size(); };
    EXPECT_EQ(markers(), 1u) << "the landing point is marked";
    // Stops in the very frame of the hit, so the marker's removal is checked before any later
    // frame could hide a delay.
    ASSERT_TRUE(world.RunUntil([&] { return !hitTargets.empty(); }, 3));
    EXPECT_THAT(hitTargets, ElementsAre(nullptr)) << "a wall takes no damage";
    EXPECT_EQ(markers(), 0u) << "the mark goes when the shot lands";
    // The blast's damage is looked at one frame after the landing.
    world.RunFrames(1);
    EXPECT_THAT(nearWall.Hits, ElementsAre(30));
    EXPECT_TRUE(farAway.Hits.empty());
    // The blast is centred where the shot struck, not where it was aimed, so the target beyond the
    // wall goes unhurt.
    EXPECT_TRUE(aimedAt.Hits.empty());
    EXPECT_EQ(nearWall.Attackers[0], &shooter) << "the blast is the shooter's hit";
    const auto strikes = world.FindAll<Battle::Weapons::SimpleSplashStrike>();
    ASSERT_EQ(strikes.size(), 1u);
    // Just past the blast's three seconds. Its object is then switched off but not destroyed, so
    // the pointer found earlier can still be read.
    world.RunSeconds(3.1f);
    EXPECT_FALSE(strikes[0]->GetObject().IsActive()) << "the blast lingers three seconds, then goes back";
}

TEST_F(RangedViews, ASawLauncherSignalsWhenItsLastBladeIsBack) {
    TestUnit& shooter = Shooter(R"("Saws")");
    int signals = 0;
    subscriptions += shooter.Bus().Subscribe<UnitWeaponSignal>([&] { ++signals; });
    // Two blades over 6 degrees fly at -3 and 3, only about 0.2 units aside at this distance, so
    // both cut the dummy.
    Dummy& target = Target({0, 1, 4});
    AttackFor(shooter, target, 0.05f);
    ASSERT_EQ(launched.size(), 2u);
    auto* launcher = view->GetObject().Find<SawLauncherWeaponAddition>();
    EXPECT_EQ(launcher->LaunchedBladesCount(), 2);
    world.RunSeconds(1.5f);
    EXPECT_EQ(signals, 0);
    ASSERT_TRUE(world.RunUntil([&] { return launcher->LaunchedBladesCount() == 0; }, 3));
    // One signal for the whole volley, raised when the count reaches 0, not one for each blade.
    EXPECT_EQ(signals, 1);
    EXPECT_THAT(target.Hits, ElementsAre(20, 20, 20, 20)) << "each blade cuts the target on its way out and back";

    // A blade taken again by someone else no longer reports to this launcher.
    auto& pools = world.SceneRoot().NearestScope().Get<ProjectilePools>();
    ProjectileBase* again = pools.GetPool("weapons/SawBlade", nullptr, 1)->GetObject();
    Object& elsewhere = world.NewObject("Elsewhere", &world.SceneRoot());
    // Flown by a different owner and away to the right, so the launcher has no part in this
    // flight.
    again->Flight(elsewhere, FacingRotation(WorldRight), 10, Attitude::Enemy, {}, 1, std::nullopt, 0, 0, {});
    ASSERT_TRUE(world.RunUntil([&] { return !again->IsFlying(); }, 2));
    // A report still tied to the launcher would show here as a changed count or as a second
    // signal.
    EXPECT_EQ(launcher->LaunchedBladesCount(), 0);
    EXPECT_EQ(signals, 1);
}

TEST_F(RangedViews, AMeteorLandsNoSoonerThanASecondAndEndsWithTheScene) {
    Dummy& near = Target({1, 0.5f, 0});
    Dummy& far = Target({4, 0.5f, 0});
    // Each call spawns another meteor.
    const auto meteor = [this] { return &world.Spawn("weapons/Meteor").Get<Battle::Weapons::MeteorStrike>(); };
    const LayerMask heroes = world.ProjectScope().Get<GameConstants>().PlayerLayerMask();
    // The time of 0.2 passed here is shorter than the least fall of one second, which wins:
    // nothing has struck at 0.95 and the damage is there by 1.05. With a radius of 2, the dummy at
    // 1 is inside and the one at 4 outside.
    meteor()->Strike({0, 0, 0}, 2, {25}, heroes, 0.2f, {});
    world.RunSeconds(0.95f);
    EXPECT_TRUE(near.Hits.empty()) << "the fall takes a second";
    world.RunSeconds(0.1f);
    EXPECT_THAT(near.Hits, ElementsAre(25));
    EXPECT_TRUE(far.Hits.empty());
    EXPECT_EQ(near.Attackers[0], nullptr);

    // One whose scene ends while it falls strikes nothing later.
    Battle::Weapons::MeteorStrike* falling = meteor();
    falling->Strike({0, 0, 0}, 2, {25}, heroes, 0, {});
    world.RunSeconds(0.5f);
    // Destroyed halfway through its fall; the second run afterwards would have covered the
    // landing.
    falling->GetObject().Destroy();
    world.RunSeconds(1);
    // Still the first meteor's single hit.
    EXPECT_THAT(near.Hits, ElementsAre(25));
}

TEST_F(RangedViews, ALandmineMarkersRingFillsItsCircleAsTheCountdownEnds) {
    auto& marker = world.Spawn("weapons/LandMineMarker").Get<Battle::Weapons::LandMineTimeoutHitMarker>();
    marker.Init({2, 0, 2}, 1.5f, 2);
    Object& ring = *marker.GetObject().FindNamed("Timer");
    // The marker is scaled to the diameter, 2 * 1.5 = 3.
    EXPECT_FLOAT_EQ(marker.GetObject().LocalScale().x, 3);
    world.RunSeconds(1);
    // One of two seconds has gone, so the ring is at half size; the tolerance allows for a frame
    // or so.
    EXPECT_NEAR(ring.LocalScale().x, 0.5f, 0.03f);
    world.RunSeconds(1.05f);
    // After 2.05 seconds the ring stands at exactly 1 and does not grow past the circle.
    EXPECT_FLOAT_EQ(ring.LocalScale().x, 1);
    // The same marker is set up again, so Init must also undo what the earlier countdown left.
    marker.Init({2, 0, 2}, 1.5f, 0);
    EXPECT_FALSE(ring.IsActive()) << "no countdown, no ring";
}

TEST_F(RangedViews, ATargetMarkerFollowsItsTargetInThePickersColour) {
    Dummy& target = Target({1, 0.5f, 2});
    auto& marker = world.Spawn("weapons/TargetMarker").Get<Battle::Weapons::TargetSelectionMarker>();
    marker.Init(&target, 3, Attitude::PlayerAlly);
    EXPECT_FLOAT_EQ(marker.GetObject().FindNamed("Container")->LocalScale().x, 3) << "the radius, not twice it";
    const Color tint = marker.GetObject().FindNamed("Container/Ring")->Get<Visual>().Tint();
    EXPECT_GT(tint.B, tint.R) << "an ally's pick is blue";
    target.GetObject().SetPosition({-2, 0.5f, 5});
    world.RunFrames(1);
    EXPECT_EQ(marker.GetObject().Position(), Vec3(-2, 0.5f, 5));
    target.GetObject().Destroy();
    // The marker holds its last place through the frames after the target is destroyed; `target`
    // itself must not be used from here on.
    world.RunFrames(2);
    EXPECT_EQ(marker.GetObject().Position(), Vec3(-2, 0.5f, 5)) << "a target that has gone leaves it where it was";
}

TEST_F(RangedViews, AStoneStunsWhatItStrikesByItsChance) {
    TestUnit& shooter = Shooter(R"("Sling")", false, R"(, "StoneWeaponAddition": {})");
    Dummy& target = Target({0, 1, 6});
    // Shots leave at 0 and 0.5 and need over 0.12 seconds to arrive, so at 0.6 the first has
    // struck and the second is still in the air.
    AttackFor(shooter, target, 0.6f);
    EXPECT_THAT(target.Effects, ElementsAre("stun")) << "a chance of 1 stuns at every hit";
    EXPECT_THAT(target.Hits, ElementsAre(1));
}

TEST_F(RangedViews, ShotsEndAtTheWeaponsRangeOnlyWhileTheConfigurationSaysSo) {
    auto& config = world.ProjectScope().Get<Services::GameConfigService>();
    for (bool limited : {true, false}) {
        // Edits the live configuration before the shooter is spawned, so the shot flies under the
        // setting being tested.
        config.EditGeneralConfig().LimitProjectileFlight = limited;
        launched.clear();
        TestUnit& shooter = Shooter(R"("Saws")");
        // Far off and to one side, so nothing stops the blades. It is also beyond the weapon's
        // range of 6, which does not keep Attack from firing.
        Dummy& target = Target({20, 1, 40});
        AttackFor(shooter, target, 0.05f);
        ASSERT_FALSE(launched.empty());
        // At 12 units a second a free blade is about 14.4 away by now, while a limited one has
        // turned at 6 and stays within 7.
        world.RunSeconds(1.2f);
        // Measured from the muzzle, where the flight began.
        const float away = Length(launched[0]->GetObject().Position() - Vec3(0, 1, 0.5f));
        EXPECT_EQ(away > 7, !limited) << "a saw turns at its range of 6 only when limited; it is " << away << " away";
    }
}

/// A hero's hands, for the builder.
struct Hands final : IUnitWeaponViewData {
    // Reads the slot at each call; the test fills it in before the builder is made.
    Object* WeaponSlot() const override { return Slot; }
    Object* Slot = nullptr;
};

TEST_F(RangedViews, TheHerosViewIsBuiltInItsSlotFromTheWeaponsAddress) {
    // The record's address "weapons/TestCarbineView" is looked up under templates/ with .json
    // added.
    world.GetAssets().Provide("templates/weapons/TestCarbineView.json", R"({"components": {
        "WeaponViewInstaller": {"weaponVisualSettings": {"ignoreAnimationCallback": true}},
        "RangedWeaponView": {"projectileTemplate": "weapons/Bullet"}}})");
    Object& unit = world.SpawnJson(R"({"components": {"TestUnitInstaller": {"weaponIds": ["Knife", "Carbine"]}},
                                       "children": [{"name": "Slot", "position": [0, 1, 0.4]}]})");
    Hands hands;
    hands.Slot = unit.FindNamed("Slot");
    auto& equipment = unit.NearestScope().Get<UnitEquipment>();
    // Made while the unit still holds its first weapon, the Knife, so the builder tries that one
    // at once and logs the failure.
    UnitWeaponViewBuilder builder(equipment, world.ProjectScope().Get<WeaponViewDataStorage>(), hands, world);
    EXPECT_EQ(world.Logs.Take("Cannot create view for weapon 'Knife' by address "), 1) << "the knife has none";
    equipment.ChooseWeapon(WeaponType::RangedSimple);
    // Building the view and binding it take frames, so neither is looked for at once.
    world.RunFrames(3);
    auto* built = hands.Slot->FindBelow<RangedWeaponView>(Search::InactiveToo);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->WeaponModel(), equipment.CurrentWeapon().Value().Get()) << "bound from the unit's own scope";
    EXPECT_EQ(built->GetObject().LocalPosition(), Vec3(0));
}

TEST_F(RangedViews, EveryBallisticAimIsFinite) {
    // A barrel or speed of 0 means it is not given and has to be worked out. With gravity at 10,
    // the angle solves sin(2a) = 10 * distance / speed squared: for 5 away at speed 10 that is
    // 0.5, so a is 15 or 75, and `flat` picks the lower. For 20 away it would be 2, which no angle
    // gives, so 45 is used.
    const struct {
        float distance, reach, barrel, speed;
        bool flat;
        float angle, launchSpeed;
    } cases[] = {
        {20, 20, 45, 0, false, 45, std::sqrt(200.0f)},
        {20, 20, 0, 10, false, 45, 10},  // Beyond the speed's reach.
        {5, 5, 0, 10, false, 75, 10},    // The high arc...
        {5, 5, 0, 10, true, 15, 10},     // ...or the flat one.
        {12, 5, 0, 10, false, 45, 10},   // The target is in reach, the scattered point is not.
        {0, 0, 45, 0, false, 45, 0},     // Point-blank.
        {0, 0, 30, 10, false, 45, 0},
        {10, 10, 90, 0, false, 45, 10},  // A barrel straight up reaches nowhere.
        {10, 10, 0, 0, false, 45, 10},
    };
    for (const auto& aim : cases) {
        const auto result = RangedWeaponView::AimBallistic(aim.distance, aim.reach, aim.barrel, aim.speed, aim.flat);
        SCOPED_TRACE(fmt::format("{} away, barrel {}, speed {}", aim.distance, aim.barrel, aim.speed));
        EXPECT_NEAR(result.Angle * 180 / std::numbers::pi_v<float>, aim.angle, 0.01f);
        EXPECT_NEAR(result.Speed, aim.launchSpeed, 0.01f);
        // Holds for point-blank and vertical aims too, where a plain division by the distance or
        // by sin(2a) would break down.
        EXPECT_TRUE(std::isfinite(result.Gravity) && result.Gravity > 0);
    }
    // With both given, the configured angle holds and the gravity is fitted to land at the distance.
    const auto fitted = RangedWeaponView::AimBallistic(20, 20, 60, 10, false);
    // The range formula turned back on the result: 100 * sin 120 / g = 20 gives a gravity of about
    // 4.33 instead of 10.
    EXPECT_NEAR(fitted.Speed * fitted.Speed * std::sin(2 * fitted.Angle) / fitted.Gravity, 20, 0.01f);
}

TEST_F(RangedViews, AViewBindsOnlyToAFittingWeaponAFrameAfterTheChange) {
    // The Knife comes first and is held at the start, so the view for ranged weapons has nothing
    // to bind to.
    TestUnit& shooter = Shooter(R"("Knife", "Pistol")");
    world.RunFrames(2);
    EXPECT_EQ(view->WeaponModel(), nullptr);
    EXPECT_FALSE(view->GetObject().IsActive());
    shooter.UnitScope().Get<UnitEquipment>().ChooseWeapon(WeaponType::RangedSimple);
    EXPECT_EQ(view->WeaponModel(), nullptr) << "not in the frame of the change";
    world.RunFrames(1);
    EXPECT_EQ(view->WeaponModel(), shooter.CurrentWeapon().Value().Get());
    EXPECT_TRUE(view->GetObject().IsActive());
    EXPECT_EQ(view->DamageInfo.Damage, 15);

    // A change that arrives after the owner's death finds its model gone and binds nothing.
    shooter.UnitScope().Get<UnitEquipment>().ChooseWeapon(WeaponType::MeleeSimple);
    shooter.UnitScope().Get<UnitEquipment>().ChooseWeapon(WeaponType::RangedSimple);
    // Kills the owner before that frame runs, so the waiting change is handled only after the
    // death.
    shooter.TakeDamage({1000}, {}, nullptr);
    world.RunFrames(2);
    EXPECT_EQ(view->WeaponModel(), nullptr);
}

}  // namespace
}  // namespace Game
