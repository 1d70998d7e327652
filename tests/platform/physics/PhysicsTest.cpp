/*
 * Checks casts, overlaps, body movement, contacts and triggers against hand-placed shapes. The
 * fixture spawns objects from small JSON pieces, advances the world in fixed steps, and gathers
 * what colliders report as short sentences such as "hero met enemy". Most positions follow from a
 * capsule radius of 0.4 and a step of 0.02 seconds. Reading the sentences also empties the list,
 * so each check covers only what happened since the one before.
 */
#include <gmock/gmock.h>

#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "support/platform/TestWorld.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(IsAt, expected, "") {
    return Distance(arg, expected) < 0.02f;
}

class PhysicsTest : public testing::Test {
protected:
    // The components text goes between literal braces, so it is a list of JSON members without
    // braces of its own and may be empty.
    Object& Place(std::string_view name, std::string_view layer, Vec3 position, std::string_view components) {
        return _world.SpawnJson(
            fmt::format(R"({{"name": "{}", "layer": "{}", "components": {{{}}}}})", name, layer, components),
            {.Position = position});
    }

    // The box keeps its default size and is scaled instead, so size is the wall's full extent and
    // position its centre.
    Object& Wall(Vec3 position, Vec3 size) {
        Object& wall = Place("wall", "Default", position, R"("BoxCollider": {})");
        wall.SetLocalScale(size);
        return wall;
    }

    Body& Hero(Vec3 position = {}) {
        return Place("hero", "Hero", position, R"("Body": {}, "CapsuleCollider": {"radius": 0.4, "center": [0, 1, 0]})")
            .Get<Body>();
    }

    Object& Enemy(Vec3 position) {
        return Place("enemy", "Enemy", position,
                     R"("Body": {"kinematic": true}, "CapsuleCollider": {"radius": 0.4, "center": [0, 1, 0]})");
    }

    void Steps(int count) {
        for (int step = 0; step < count; ++step) _world.Step(GameClock::FixedStep);
    }

    // Sets the velocity again before every step, because walls and drag change it. This imitates a
    // player who keeps pushing.
    void Steer(Body& body, Vec3 velocity, int steps) {
        for (int step = 0; step < steps; ++step) {
            body.SetVelocity(velocity);
            Steps(1);
        }
    }

    // The collider owns the subscriptions, so they last as long as the collider that the callbacks
    // refer to. Each sentence names the watched object first.
    void Watch(Collider& collider) {
        const auto note = [this, &collider](std::string_view what, const Collider& other) {
            _heard.push_back(fmt::format("{} {} {}", collider.GetObject().Name(), what, other.GetObject().Name()));
        };
        collider.Own(collider.TriggerEntered().Subscribe([=](Collider* other) { note("entered", *other); }));
        collider.Own(collider.TriggerStayed().Subscribe([=](Collider* other) { note("stayed", *other); }));
        collider.Own(collider.TriggerExited().Subscribe([=](Collider* other) { note("exited", *other); }));
        collider.Own(collider.ContactBegan().Subscribe([=](const Contact& contact) { note("met", contact.Other); }));
        collider.Own(collider.ContactEnded().Subscribe([=](const Contact& contact) { note("left", contact.Other); }));
    }

    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }
    LayerMask Mask(std::string_view layer) { return LayerMask::Of(*_world.GetAssets().Layer(layer)); }

    // Declared before the world and therefore destroyed after it, so anything reported during
    // teardown still has a list to go to.
    std::vector<std::string> _heard;
    Testing::TestWorld _world;
    Physics& _physics = _world.Get<Physics>();
};

TEST_F(PhysicsTest, CastsMeetEveryShapeAtItsSurface) {
    const struct {
        const char* Shape;
        // How far the surface reaches from the object's position towards the origin, with the
        // scale of 2 included. The box is 3 deep, so half of it doubled is 3; the sphere starts at
        // 0.5 - 1 = -0.5, which doubles to 1.
        float Depth;
    } cases[] = {
        {R"("BoxCollider": {"size": [60, 2, 3]})", 3},
        {R"("SphereCollider": {"radius": 1, "center": [0, 0, 0.5]})", 1},
        {R"("CapsuleCollider": {"radius": 0.25})", 0.5f},
        {R"("CapsuleCollider": {"radius": 0.25, "height": 3, "axis": "Z"})", 3},
        {R"("ConvexCollider": {"points": [[-1, -1, -1], [1, -1, -1], [0, 1, -1], [0, 0, 1]]})", 2},
    };
    for (const auto& [shape, depth] : cases) {
        SCOPED_TRACE(shape);
        Object& target = Place("target", "Default", {0, 0, 10}, shape);
        target.SetLocalScale(Vec3(2));
        Steps(1);
        for (const float radius : {0.0f, 0.5f}) {
            // The direction has length 3 on purpose: distances must come out in world units all
            // the same. For the box and a radius of 0.5 that is 10 - 3 - 0.5 = 6.5.
            const auto hit = _physics.CastSphere({}, radius, {0, 0, 3}, 20, Mask("Default"));
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->Target, target.Find<Collider>());
            EXPECT_THAT(hit->Point, IsAt(Vec3(0, 0, 10 - depth)));
            EXPECT_THAT(hit->Normal, IsAt(-WorldForward));
            EXPECT_NEAR(hit->Distance, 10 - depth - radius, 0.02f);
            // The same cast cut 0.05 short must miss, so the reach is exact and not rounded up.
            EXPECT_FALSE(_physics.CastSphere({}, radius, WorldForward, hit->Distance - 0.05f, Mask("Default")));
        }
        EXPECT_THAT(target.Get<Collider>().ClosestPoint({}), IsAt(Vec3(0, 0, 10 - depth)));
        // A point inside the shape is its own closest point.
        EXPECT_EQ(target.Get<Collider>().ClosestPoint({0, 0, 10}), Vec3(0, 0, 10));
        // Out of the way before the next shape takes the same place.
        target.Destroy();
    }
}

TEST_F(PhysicsTest, CastsGiveTheNearestSolidOfTheirLayersThatTheyDoNotStartIn) {
    Object& far = Wall({0, 1, 9}, Vec3(1));
    Object& near = Wall({0, 1, 6}, Vec3(1));
    Object& enemy = Enemy({0, 0, 4});
    // Encloses the start of the line, so the cast has to ignore it. The trigger at z = 2 is passed
    // over too, because it isn't solid.
    Wall({0, 1, 0}, Vec3(2));
    Place("trigger", "Default", {0, 1, 2}, R"("BoxCollider": {"trigger": true})");
    // Makes the new colliders known to casts without running a step.
    _physics.SyncColliders();
    const auto firstHit = [&](LayerMask layers) {
        const auto hit = _physics.CastLine({0, 1, 0}, {0, 1, 20}, layers);
        return hit ? &hit->Target->GetObject() : nullptr;
    };

    EXPECT_EQ(firstHit(Mask("Default")), &near);
    EXPECT_EQ(firstHit(Mask("Default") | Mask("Enemy")), &enemy);
    EXPECT_EQ(firstHit(Mask("Hero")), nullptr);
    // Takes effect at once, with no step in between.
    near.Get<Collider>().SetEnabled(false);
    EXPECT_EQ(firstHit(Mask("Default")), &far);
    enemy.SetLayer(*_world.GetAssets().Layer("Untouchable"));
    Steps(1);
    EXPECT_EQ(firstHit(Mask("Enemy")), nullptr);
    // A line without length has no direction and hits nothing.
    EXPECT_FALSE(_physics.CastLine({0, 1, 5}, {0, 1, 5}, LayerMask::Everything()));
}

TEST_F(PhysicsTest, RaysFromAnyAngleLandOnALargeFloor) {
    Wall({0, -0.5f, 0}, {200, 1, 200}).SetRotation(YawRotation(17));
    _physics.SyncColliders();
    RandomSource& random = _world.Random();
    // Stays within 60 of the centre on both axes, at most 85 away, so every target is on the
    // turned floor, whose edges are 100 from the centre.
    const auto spot = [&](float y) { return Vec3(random.Between(-60, 60), y, random.Between(-60, 60)); };
    for (int ray = 0; ray < 1000; ++ray) {
        const Vec3 target = spot(0);
        // Odd rays come in at a slant, even ones fall straight down from as little as 0.01 above
        // the floor.
        const Vec3 origin = ray % 2 ? spot(random.Between(1, 20)) : target + WorldUp * random.Between(0.01f, 20);
        const auto hit = _physics.CastRay(origin, target - origin, 200, Mask("Default"));
        ASSERT_TRUE(hit) << ray;
        ASSERT_NEAR(hit->Point.y, 0, 0.002f) << ray;
        ASSERT_LT(Distance(hit->Point, target), 0.2f) << ray;
        ASSERT_THAT(hit->Normal, IsAt(WorldUp)) << ray;
    }
}

TEST_F(PhysicsTest, ASphereThatAlreadyBrushesItsTargetHitsItOnlyWhenHeadingForIt) {
    // The capsule's radius of 0.4 and the sphere's 0.5 overlap by 0.2 at this distance, so both
    // casts below start in contact and only the direction differs.
    Enemy({0, 0, 0.7f});
    EXPECT_TRUE(_physics.CastSphere({0, 1, 0}, 0.5f, WorldForward, 0.1f, Mask("Enemy")));
    EXPECT_FALSE(_physics.CastSphere({0, 1, 0}, 0.5f, -WorldForward, 5, Mask("Enemy")));
    // Passes 0.05 beside the capsule.
    EXPECT_FALSE(_physics.CastRay({0.45f, 1, -5}, WorldForward, 10, Mask("Enemy")));
}

TEST_F(PhysicsTest, OverlapsComeOldestFirstAndFillNoMoreThanTheBuffer) {
    std::vector<Collider*> inside;
    // Added in an order that matches neither x nor distance, so that sorting by age shows. The one
    // at 2.3 is inside the sphere by its edge, 1.9 away.
    for (const float x : {2.3f, 0.0f, -1.0f}) inside.push_back(Enemy({x, 0, 0}).Find<Collider>());
    // About 2.55 from the centre and 2.15 at its edge: outside, although a box around the sphere
    // would include it.
    Enemy({1.8f, 0, 1.8f});
    Hero();
    EXPECT_EQ(_physics.OverlapSphere({0, 1, 0}, 2, Mask("Enemy")), inside);
    std::array<Collider*, 2> buffer;
    EXPECT_THAT(_physics.OverlapSphere({0, 1, 0}, 2, Mask("Enemy"), buffer), ElementsAre(inside[0], inside[1]));
}

TEST_F(PhysicsTest, ABodySlidesAlongAWallOfManyPiecesWithoutCatchingAndStopsInTheCorner) {
    Wall({1.5f, 1, -50}, {1, 2, 100});
    // Ten pieces of length 2 continue the long wall from z = 0 to 20, with their faces flush at x
    // = 1. A body sliding past must not catch on the seams.
    for (int piece = 0; piece < 10; ++piece) Wall({1.5f, 1, 1 + piece * 2}, {1, 2, 2});
    Wall({0, 1, 20.5f}, {10, 2, 1});
    Body& hero = Hero({0.6f, 0, -5});
    // One step to settle against the wall before the even pace is measured.
    Steer(hero, {4, 0, 4}, 1);
    for (int step = 0; step < 250; ++step) {
        const float before = hero.GetObject().Position().z;
        Steer(hero, {4, 0, 4}, 1);
        ASSERT_NEAR(hero.GetObject().Position().x, 0.6f, 0.005f) << step;
        // 4 × 0.02 = 0.08 for each step: the wall takes the sideways part of the velocity and none
        // of the forward part.
        ASSERT_NEAR(hero.GetObject().Position().z - before, 0.08f, 0.005f) << step;
    }
    EXPECT_THAT(hero.Velocity(), IsAt(Vec3(0, 0, 4)));
    Steer(hero, {4, 0, 4}, 100);
    // The end wall's face is at z = 20, less the radius of 0.4.
    EXPECT_THAT(hero.GetObject().Position(), IsAt(Vec3(0.6f, 0, 19.6f)));
}

TEST_F(PhysicsTest, NeitherSpeedNorAShoveCarriesABodyThroughAThinWall) {
    Wall({2, 1, 0}, {0.05f, 2, 100});
    Body& hero = Hero();
    // Covers 3 in a single step, enough to leap over the wall between two positions if only the
    // end point were tested.
    Steer(hero, {150, 0, 0}, 3);
    EXPECT_LT(hero.GetObject().Position().x, 1.6f);

    // Three kinematic bodies, which the hero can't push back, advance to x = 1.5 and press it
    // against the wall. The wall has to win: its face at 1.975 less the radius gives 1.575.
    const std::array shovers{&Enemy({0, 0, 0.1f}), &Enemy({0, 0, 0}), &Enemy({0, 0, -0.1f})};
    for (int step = 0; step < 15; ++step) {
        for (Object* shover : shovers) shover->SetPosition(shover->Position() + Vec3(0.1f, 0, 0));
        Steps(1);
        ASSERT_LT(hero.GetObject().Position().x, 1.6f);
    }
}

TEST_F(PhysicsTest, ABodyLeavesAWallThatClosesOnIt) {
    Body& hero = Hero({0.1f, 0, 0});
    Wall({0, 1, 0}, {0.6f, 2, 10});
    Steps(3);
    // The hero's centre is inside the wall, to the right of its middle, so it leaves by the nearer
    // face at 0.3 and ends one radius beyond it.
    EXPECT_THAT(hero.GetObject().Position(), IsAt(Vec3(0.7f, 0, 0)));
}

TEST_F(PhysicsTest, DragWearsOffAPushAndAKinematicBodyIgnoresIt) {
    Body& hero = Hero();
    hero.SetDrag(3.5f);
    hero.AddVelocity({7, 5, 0});
    Steps(200);
    const Vec3 rest = hero.GetObject().Position();
    // Each step first keeps 1 - 3.5 × 0.02 = 0.93 of the speed and then moves: 7 × 0.02 × 0.93 /
    // 0.07 = 1.86. The upward part of the push has no effect.
    EXPECT_THAT(rest, IsAt(Vec3(1.86f, 0, 0)));
    hero.SetKinematic(true);
    Steer(hero, {5, 0, 0}, 5);
    EXPECT_EQ(hero.GetObject().Position(), rest);
}

TEST_F(PhysicsTest, ABodyMovesEvenlyFromFrameToFrameAndCanBePutElsewhere) {
    Body& hero = Hero();
    hero.SetVelocity({6, 0, 0});
    _world.RunFrames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = hero.GetObject().Position().x;
        _world.RunFrames();
        // Frames and steps don't coincide: a step moves the body 0.12, yet each frame has to show
        // 0.1. Positions are therefore blended between steps, after a few frames to get going.
        ASSERT_NEAR(hero.GetObject().Position().x - before, 0.1f, 1e-3f) << frame;
    }
    hero.SetVelocity({});
    hero.GetObject().SetPosition({-20, 0, 3});
    _world.RunFrames(3);
    // Exactly equal: blending must not draw the body back towards the place it was moved from.
    EXPECT_EQ(hero.GetObject().Position(), Vec3(-20, 0, 3));
}

TEST_F(PhysicsTest, ContactsBeginAndEndOnceForBothSidesAndTheirBodies) {
    Body& hero = Hero();
    Object& enemy = Enemy({1, 0, 0});
    Watch(hero.GetObject().Get<Collider>());
    Watch(enemy.Get<Collider>());
    std::vector<Vec3> normals;
    const Subscription rammed =
        enemy.Get<Body>().ContactBegan().Subscribe([&](const Contact& contact) { normals.push_back(contact.Normal); });

    // The gap between the two capsules is 0.2, crossed in four steps of 0.06. The steps that
    // follow must not report the contact again.
    Steer(hero, {3, 0, 0}, 20);
    Steps(5);
    EXPECT_THAT(Heard(), ElementsAre("hero met enemy", "enemy met hero"));
    // The enemy's own normal points away from the hero, along the direction of the push.
    EXPECT_THAT(normals, ElementsAre(IsAt(WorldRight)));
    Steer(hero, {-3, 0, 0}, 5);
    EXPECT_THAT(Heard(), ElementsAre("hero left enemy", "enemy left hero"));
}

TEST_F(PhysicsTest, AHeroCheckerReportsARestingHeroEveryStepAndNobodyElse) {
    Watch(Place("zone", "HeroChecker", {}, R"("BoxCollider": {"trigger": true, "size": 6})").Get<Collider>());
    Enemy({2, 0, 0});
    Wall({-2, 0, 0}, Vec3(1));
    Body& hero = Hero();
    Steps(2);
    // The first step reports both the entry and a stay, the second another stay, although the hero
    // never moves. The enemy and the wall inside the zone go unmentioned.
    EXPECT_THAT(Heard(), ElementsAre("zone entered hero", "zone stayed hero", "zone stayed hero"));
    // The zone ends at z = 3 and the capsule now begins at 3.1.
    hero.GetObject().SetPosition({0, 0, 3.5f});
    Steps(2);
    EXPECT_THAT(Heard(), ElementsAre("zone exited hero"));
}

TEST_F(PhysicsTest, AFlatTriggerMadeAtRunTimeGrowsWithItsObject) {
    Hero({0, 0, 4});
    Object& flame = Place("flame", "HeroChecker", {0, 1, 0}, "");
    // A triangle without thickness that reaches z = 5. At half scale it ends at 2.5, short of the
    // hero, whose capsule begins at 3.6.
    auto& sector = flame.Add<ConvexCollider>(std::vector<Vec3>{{0, 0, 0}, {-2, 0, 5}, {2, 0, 5}});
    sector.SetTrigger(true);
    Watch(sector);
    flame.SetLocalScale(Vec3(0.5f));
    Steps(1);
    EXPECT_THAT(Heard(), IsEmpty());
    flame.SetLocalScale(Vec3(1));
    Steps(1);
    EXPECT_THAT(Heard(), ElementsAre("flame entered hero", "flame stayed hero"));
}

TEST_F(PhysicsTest, AColliderThatIsSwitchedOffHearsNoMoreAndStartsAfresh) {
    auto& coin = Place("coin", "HeroChecker", {}, R"("SphereCollider": {"trigger": true})").Get<Collider>();
    auto& hero = Hero().GetObject().Get<Collider>();
    Watch(coin);
    // Runs after the watcher's own callback, so the entry is noted before the coin goes off.
    // Switching off in the middle of a step also suppresses the stay that would follow. It fires
    // once, so later entries leave the coin on.
    const Subscription collect = coin.TriggerEntered().Once([&] { coin.SetEnabled(false); });
    Steps(2);
    EXPECT_THAT(Heard(), ElementsAre("coin entered hero"));

    coin.SetEnabled(true);
    Steps(1);
    // Off and on between two steps: the coin forgets who was inside and reports a new entry,
    // without an exit first.
    coin.SetEnabled(false);
    coin.SetEnabled(true);
    Steps(1);
    EXPECT_THAT(Heard(), ElementsAre("coin entered hero", "coin stayed hero", "coin entered hero", "coin stayed hero"));

    hero.SetEnabled(false);
    Steps(1);
    EXPECT_THAT(Heard(), ElementsAre("coin exited hero"));
    hero.SetEnabled(true);
    // The hero still takes part in the next step, but its disappearance after that isn't reported
    // as an exit.
    hero.GetObject().Destroy();
    Steps(2);
    EXPECT_THAT(Heard(), ElementsAre("coin entered hero", "coin stayed hero"));
}

TEST_F(PhysicsTest, TriggersReportEachOtherOnce) {
    Watch(Place("eye", "CameraBounds", {}, R"("SphereCollider": {"trigger": true})").Get<Collider>());
    Place("yard", "CameraBounds", {}, R"("BoxCollider": {"trigger": true, "size": 20})");
    Steps(1);
    // Only the eye is watched, and it hears of the yard a single time although both are triggers.
    EXPECT_THAT(Heard(), ElementsAre("eye entered yard", "eye stayed yard"));
}

}  // namespace
}  // namespace Platform
