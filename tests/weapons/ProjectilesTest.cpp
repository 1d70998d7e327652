/*
 * Launches pooled projectiles across a small scene and checks what they hit and how their flight
 * ends. The fixture takes a shot from the scene's pool by its template address and launches it
 * from the muzzle, with callbacks that write hits and endings into the fixture. Tests then step
 * the world, at several frame rates where that matters, and ask the shot whether it still flies. A
 * shot that has ended is back in its pool but is still read through the reference the test holds.
 */
#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "frame/GameConstants.h"
#include "frame/effects/VfxManager.h"
#include "platform/assets/TypeTable.h"
#include "platform/scene/Installer.h"
#include "support/platform/TestWorld.h"
#include "weapons/projectiles/Projectiles.h"
#include "weapons/projectiles/SawBladeProjectile.h"

namespace Game {
namespace {

using Pool = ::Skaltools::Pools::TemplatePoolCollection<ProjectileBase>;

/// A shooting range's services: effects and the pools of shots.
class RangeInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override {
        // Both services go into the scene's scope, which is where Take looks up the pool.
        scope.Add<VfxManager>();
        scope.Keep<Pool>(GetWorld(), &GetObject());
    }
    FIELDS(RangeInstaller, (Installer));
};

/// A thin wall ten units ahead of the muzzle, and an enemy and the hero off to the side.
constexpr const char* Range = R"({"name": "Range", "components": {"RangeInstaller": {}}, "children": [
    {"name": "Wall", "layer": "Default", "position": [0, 0, 10],
     "components": {"BoxCollider": {"size": [40, 40, 0.1]}}},
    {"name": "Enemy", "layer": "Enemy", "position": [5, 1, 3], "components": {"SphereCollider": {"radius": 0.5}}},
    {"name": "Hero", "layer": "Hero", "position": [-5, 1, 3], "components": {"SphereCollider": {"radius": 0.5}}},
    {"name": "Muzzle", "position": [0, 1, 0]}]})";

// The wall is 0.1 thick around z 10, so a shot from the front meets it at 9.95, and it spans 20
// units to either side. The enemy's sphere fills z 2.5 to 3.5 at x 5. Many expected values below
// come from these numbers.
struct Projectiles : testing::Test {
    Projectiles() {
        // Registered before the scene is loaded, because the scene's JSON names this type.
        world.Types().Add<RangeInstaller>();
        Installers::ComposeProject(world, {});
        world.LoadSceneJson(Range);
        muzzle = world.SceneRoot().FindNamed("Muzzle");
    }

    ProjectileBase& Take(const std::string& address) {
        Pool& pool = world.SceneRoot().NearestScope().Get<Pool>();
        return *pool.GetPool(address, nullptr, 1)->GetObject();
    }
    /// Fires from the muzzle, noting every hit by the collider's object.
    ProjectileBase& Fire(const std::string& address, Vec3 direction, float speed,
                         Attitude attitude = Attitude::PlayerHero, float maxDistance = 100,
                         std::optional<Vec3> behind = std::nullopt, float radius = 0, float g = 0) {
        ProjectileBase& shot = Take(address);
        // The direction need not have unit length, as it is normalised here. Hits, hit points and
        // endings add up over the shots of a test, so a test that fires several times clears them
        // or counts on.
        shot.Flight(
            *muzzle, FacingRotation(Normalized(direction), WorldUp), speed, attitude,
            [this](Collider* collider, Vec3 point, Vec3) {
                hits.push_back(collider->GetObject().Name());
                hitPoints.push_back(point);
            },
            maxDistance, behind, radius, g, [this] { ++ended; });
        return shot;
    }
    /// Frames of that rate until the shot is back, at most ten seconds.
    void FlyOut(const ProjectileBase& shot, int framesPerSecond) {
        // Stops after ten seconds of world time without failing, so the caller has to check the
        // outcome itself.
        for (int frame = 0; frame < 10 * framesPerSecond && shot.IsFlying(); ++frame)
            world.Step(1.0f / framesPerSecond);
    }

    Testing::TestWorld world;
    Object* muzzle = nullptr;
    std::vector<std::string> hits;
    std::vector<Vec3> hitPoints;
    int ended = 0;
};

// At 30 frames/s a bullet of 250 units/s moves 8.3 units in a step, over eighty times the wall's
// thickness, so testing only the places where it lands would miss the wall. From z 9 the wall's
// face is 0.95 away, while a bullet of 120 units/s covers 4 units in its first step.
TEST_F(Projectiles, NoShotPassesThroughAWallAtAnyFrameRate) {
    struct Case {
        const char* address;
        Vec3 direction;
        float speed;
        float muzzleZ = 0;
    };
    const Case cases[] = {
        {"weapons/Bullet", {0, 0, 1}, 40},
        {"weapons/Bullet", {0, 0, 1}, 250},  // A step far thicker than the wall.
        {"weapons/Grenade", {0, 1, 1}, 11},
        {"weapons/Grenade", {0, 0.3f, 1}, 60},
        // Point-blank: the wall lies nearer than the first frame's step.
        {"weapons/Bullet", {0, 0, 1}, 120, 9},
        {"weapons/Grenade", {0, 0.1f, 1}, 60, 9},
    };
    for (int framesPerSecond : {30, 60, 144}) {
        for (const Case& shot : cases) {
            SCOPED_TRACE(fmt::format("{} at {} units/s from {}, {} frames/s", shot.address, shot.speed, shot.muzzleZ,
                                     framesPerSecond));
            hits.clear();
            hitPoints.clear();
            muzzle->SetPosition({0, 1, shot.muzzleZ});
            FlyOut(Fire(shot.address, shot.direction, shot.speed), framesPerSecond);
            // Exactly one entry: the wall is neither missed nor reported twice.
            ASSERT_THAT(hits, testing::ElementsAre("Wall"));
            EXPECT_NEAR(hitPoints[0].z, 9.95f, 0.01f);
        }
    }
}

// Five units at 10 units/s take 0.5 s, which lies between the checks at 0.49 and 0.52 s.
TEST_F(Projectiles, AStraightShotEndsWhereItsRangeEndsWithoutAHit) {
    const ProjectileBase& shot = Fire("weapons/Bullet", {1, 0, 0}, 10, Attitude::PlayerHero, 5);
    world.RunSeconds(0.49f);
    EXPECT_TRUE(shot.IsFlying());
    world.RunSeconds(0.03f);
    EXPECT_FALSE(shot.IsFlying());
    EXPECT_TRUE(hits.empty());
}

TEST_F(Projectiles, ATargetBetweenBodyAndMuzzleIsHitAtLaunch) {
    // The enemy lies between the body at z 2 and the muzzle at z 4, and the shot flies away from
    // it. Only a check of the stretch from body to muzzle can find it, and the hit is there before
    // a single frame runs.
    muzzle->SetPosition({5, 1, 4});
    // The shooter's body stands behind the enemy, its muzzle already past it.
    const ProjectileBase& shot = Fire("weapons/Bullet", {0, 0, 1}, 10, Attitude::PlayerHero, 100, Vec3{5, 1, 2});
    EXPECT_THAT(hits, testing::ElementsAre("Enemy"));
    EXPECT_FALSE(shot.IsFlying());
}

TEST_F(Projectiles, ATargetPressedAgainstTheShooterOverItsMuzzleIsHitAtLaunch) {
    // Body and muzzle both inside the enemy, which a ray never sees from within.
    muzzle->SetPosition({5, 1, 3.2f});
    const ProjectileBase& shot = Fire("weapons/Bullet", {0, 0, 1}, 10, Attitude::PlayerHero, 100, Vec3{5, 1, 2.8f});
    EXPECT_THAT(hits, testing::ElementsAre("Enemy"));
    EXPECT_FALSE(shot.IsFlying());

    // A wall is not taken for a target: a shot from within one flies on.
    hits.clear();
    // Muzzle and body, at z 10 and 10.02, are both within the wall, which fills 9.95 to 10.05.
    muzzle->SetPosition({0, 1, 10});
    const ProjectileBase& walled = Fire("weapons/Bullet", {0, 0, -1}, 10, Attitude::PlayerHero, 2, Vec3{0, 1, 10.02f});
    EXPECT_TRUE(walled.IsFlying());
    EXPECT_TRUE(hits.empty());
}

// The ally is the special case: its bullet has the same mask as the hero's, but its grenade has
// the mask of an enemy's throw.
TEST_F(Projectiles, EachSideHitsTheOtherAndThrowsOfAlliesLandOnThePlayersSide) {
    const auto& constants = world.ProjectScope().Get<GameConstants>();
    const struct {
        const char* address;
        Attitude attitude;
        LayerMask mask;
    } cases[] = {
        {"weapons/Bullet", Attitude::PlayerHero, constants.EnemyAndDefaultLayerMask()},
        {"weapons/Bullet", Attitude::PlayerAlly, constants.EnemyAndDefaultLayerMask()},
        {"weapons/Bullet", Attitude::Enemy, constants.PlayerAndDefaultLayerMask()},
        {"weapons/Grenade", Attitude::PlayerHero, constants.EnemyAndDefaultGroundLayerMask()},
        {"weapons/Grenade", Attitude::PlayerAlly, constants.PlayerAndDefaultGroundLayerMask()},
        {"weapons/Grenade", Attitude::Enemy, constants.PlayerAndDefaultGroundLayerMask()},
    };
    for (const auto& shot : cases) {
        SCOPED_TRACE(fmt::format("{} of {}", shot.address, EnumName(shot.attitude)));
        ProjectileBase& projectile = Fire(shot.address, {0, 0, 1}, 10, shot.attitude);
        EXPECT_EQ(projectile.CurrentHitMask(), shot.mask);
        // Returned by hand, because no frame runs in this loop that could end the flight.
        projectile.ReturnToPool();
    }
    // Aimed at the enemy, the hero's bullet hits it; the enemy's own passes through to the wall behind.
    hits.clear();
    FlyOut(Fire("weapons/Bullet", Vec3{5, 1, 3} - muzzle->Position(), 30, Attitude::PlayerHero), 60);
    // Past the enemy this line meets the wall at about x 16.6, still inside its half width of 20.
    FlyOut(Fire("weapons/Bullet", Vec3{5, 1, 3} - muzzle->Position(), 30, Attitude::Enemy), 60);
    EXPECT_THAT(hits, testing::ElementsAre("Enemy", "Wall"));
}

TEST_F(Projectiles, AThrowFallsByTheUsualGravityAndTellsItsEndOnce) {
    muzzle->SetPosition({0, 5, 0});
    const ProjectileBase& shot = Fire("weapons/Grenade", {-1, 0, 0}, 4);
    // In 0.5 s the throw drops 0.5 × 10 × 0.5² = 1.25 units, to y 3.75, and moves 4 × 0.5 = 2
    // units sideways.
    world.RunSeconds(0.5f);
    const Vec3 place = shot.GetObject().Position();
    EXPECT_NEAR(place.y, 5 - 0.5f * 10 * 0.25f, 0.05f) << "g 0 means 10 units/s²";
    EXPECT_NEAR(place.x, -2, 0.05f);
    // Nothing in its way can be hit, so only its height ends this throw. Falling the 8 units from
    // y 5 to -3 takes about 1.3 s, well within the ten seconds allowed.
    FlyOut(shot, 60);
    EXPECT_LT(shot.GetObject().Position().y, -3) << "it ends below the ground's floor";
    EXPECT_EQ(ended, 1);

    // A hit ends it as well, with the callback first.
    FlyOut(Fire("weapons/Grenade", {0, 0.2f, 1}, 20), 60);
    EXPECT_THAT(hits, testing::ElementsAre("Wall"));
    EXPECT_EQ(ended, 2);
}

TEST_F(Projectiles, AThinShotCastsARayAndAFatOneASphere) {
    // Aimed so that its centre passes 0.1 beside the enemy's sphere.
    for (float radius : {0.0099f, 0.2f}) {
        hits.clear();
        // The centre passes at x 5.6 and the sphere ends at 5.5. A radius of 0.2 bridges that gap
        // of 0.1, while a shot thinner than 0.01 flies on to the wall.
        muzzle->SetPosition({5.6f, 1, 0});
        FlyOut(Fire("weapons/Bullet", {0, 0, 1}, 30, Attitude::PlayerHero, 100, std::nullopt, radius), 60);
        EXPECT_THAT(hits, testing::ElementsAre(radius < 0.01f ? "Wall" : "Enemy")) << radius;
    }
}

TEST_F(Projectiles, AWhirligigWeavesIntoTheWallOrFliesOutItsLifetime) {
    hits.clear();
    FlyOut(Fire("weapons/Whirligig", {0, 0, 1}, 10), 30);
    EXPECT_THAT(hits, testing::ElementsAre("Wall"));

    // Unlimited by range, it ends with its lifetime of 10 s, well inside the 100-unit radius.
    world.GetAssets().Provide("templates/weapons/Roamer.json", R"({"layer": "Projectile", "components": {
        "ParametrisedProjectile": {}, "WhirligigProjectileTransformEffector": {"useConfigLimitFlightDistance": false,
                                                                              "amplitudeBase": 1, "amplitudeMax": 1}}})");
    // The range of 2 given here does not count, because the template switches
    // useConfigLimitFlightDistance off. At 5 units/s the shot is nearly 50 units out after 9.9 s.
    const ProjectileBase& roamer = Fire("weapons/Roamer", {-1, 0, 0}, 5, Attitude::PlayerHero, 2);
    world.RunSeconds(9.9f);
    EXPECT_TRUE(roamer.IsFlying());
    EXPECT_GT(Length(roamer.GetObject().Position() - muzzle->Position()), 40);
    world.RunSeconds(0.2f);
    EXPECT_FALSE(roamer.IsFlying());

    world.GetAssets().Provide("templates/weapons/Pathless.json", R"({"components": {"ParametrisedProjectile": {}}})");
    // Asked without running a frame: the launch itself gives the shot back and logs that its
    // effector is missing.
    EXPECT_FALSE(Fire("weapons/Pathless", {0, 0, 1}, 10).IsFlying()) << "without a path it goes straight back";
    EXPECT_EQ(world.Logs.Take("Transform effector of ParametrisedProjectile is null"), 1);
}

// The way out follows x = 20t - 10t², which gives 9.98 at 0.95 s. The way back mirrors it, so at
// 1.9 s the blade is still about 1.9 units from the muzzle, and by 2.05 s it has arrived.
TEST_F(Projectiles, ASawBladeSlowsToItsReachAndSpeedsBackToTheMuzzle) {
    const auto& blade =
        dynamic_cast<const SawBladeProjectile&>(Fire("weapons/SawBlade", {1, 0, 0}, 20, Attitude::PlayerHero, 10));
    world.RunSeconds(0.95f);
    EXPECT_NEAR(blade.Position().x, 10, 0.1f) << "20 units/s slowing by 20 units/s² stops 10 away after 1 s";
    EXPECT_FALSE(blade.IsFlyingBack());
    world.RunSeconds(0.1f);
    EXPECT_TRUE(blade.IsFlyingBack());
    world.RunSeconds(0.85f);
    EXPECT_TRUE(blade.IsFlying());
    world.RunSeconds(0.15f);
    EXPECT_FALSE(blade.IsFlying()) << "and it is back a second later";
    EXPECT_TRUE(hits.empty());
}

// A reach of 20 means a slowing of 20² / (2 × 20) = 10 units/s², half that of the test above. The
// wall stands at about half the reach, so the blade meets it on the way out.
TEST_F(Projectiles, ASawBladeSticksInAWallUntilItsSpeedHasGrownBack) {
    const auto& blade =
        dynamic_cast<const SawBladeProjectile&>(Fire("weapons/SawBlade", {0, 0, 1}, 20, Attitude::PlayerHero, 20));
    ASSERT_TRUE(world.RunUntil([&] { return blade.IsStuck(); }, 1));
    EXPECT_NEAR(blade.Position().z, 9.95f, 0.01f);
    EXPECT_NEAR(blade.Position().y, 1.02f, 0.001f);
    // Stuck at about 13 units/s, it waits for its speed to run down and grow back: some 2.6 s.
    world.RunSeconds(2.5f);
    EXPECT_TRUE(blade.IsStuck());
    ASSERT_TRUE(world.RunUntil([&] { return !blade.IsFlying(); }, 3));
    EXPECT_TRUE(hits.empty()) << "a wall is no unit";
}

TEST_F(Projectiles, ASawBladeComesBackToWhereItsMuzzleWasLastSeen) {
    Object& gun = world.NewObject("Gun", &world.SceneRoot());
    gun.SetPosition({0, 1, 0});
    ProjectileBase& shot = Take("weapons/SawBlade");
    // Launched without Fire, which uses the fixture's muzzle, because this gun has to move and
    // vanish during the flight. The hit and end callbacks stay empty.
    shot.Flight(gun, FacingRotation(WorldRight), 20, Attitude::PlayerHero, {}, 10, std::nullopt, 0, 0, {});
    const auto& blade = dynamic_cast<const SawBladeProjectile&>(shot);
    world.RunSeconds(1.2f);
    // Moved after the turn at 1 s, so the blade has to change course on its way back. The next 0.2
    // s let it see the new place before the gun is destroyed; from then on it heads for the
    // position it remembers.
    gun.SetPosition({-3, 1, 0});
    world.RunSeconds(0.2f);
    gun.Destroy();
    ASSERT_TRUE(world.RunUntil([&] { return !blade.IsFlying(); }, 3));
    EXPECT_NEAR(Distance(blade.Position(), Vec3(-3, 1, 0)), 0, 0.05f);
}

}  // namespace
}  // namespace Game
