/*
 * Checks path finding, ray casts and agent movement on one small yard described in JSON. The chase
 * tests let five hunters follow a steered hero round a wall and through a gate, then compare two
 * runs byte by byte and count allocations. The fixture tests place single agents, pairs or a horde
 * in the same yard and look at where they end up. Expected positions follow from the yard's boxes
 * and an agent radius of 0.4, so changing a box in the JSON means working out the numbers again.
 */
#include <gmock/gmock.h>

#include "platform/navigation/Navigation.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "support/platform/Allocations.h"
#include "support/platform/TestWorld.h"

namespace Platform {
namespace {

// Leaves out the pool, whose region is marked OnlyFly; AllAreas includes it.
constexpr AreaSet OnFoot = AreaBit(NavigationArea::Walkable);

MATCHER_P2(IsWithin, distance, expected, "") {
    return Distance(arg, expected) < distance;
}

// Seen from above, north being +z: a yard with a wall and a pool in its south half, and across the middle a
// barrier whose only way through is the gate.
constexpr const char* Yard = R"({
    "components": {"NavigationSurface": {}},
    "children": [
        {"layer": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [24, 1, 20]}},
         "copies": [[0, 0, -10], [0, 0, 10]]},
        {"name": "Wall", "position": [0, 1, -10], "components": {"BoxCollider": {"size": [8, 2, 0.1]}}},
        {"name": "Pool", "layer": "Fence", "position": [9, 0.5, -16],
         "components": {"BoxCollider": {"size": [3, 1, 3]}, "NavigationRegion": {"area": "OnlyFly"}}},
        {"name": "Barrier", "components": {"BoxCollider": {"size": [10, 2, 1]}}, "copies": [[-7, 1, 0], [7, 1, 0]]},
        {"name": "Gate", "position": [0, 1, 0],
         "components": {"BoxCollider": {"size": [4, 2, 0.4]}, "NavigationObstacle": {}}},
        {"name": "Porch", "layer": "HeroChecker", "position": [0, 1, 3],
         "components": {"BoxCollider": {"trigger": true, "size": [4, 2, 2]}}},
        {"name": "Hero", "layer": "Hero", "position": [-3, 0, -6], "components": {
            "Body": {}, "CapsuleCollider": {"radius": 0.4, "center": [0, 1, 0]}, "NavigationAgent": {}}},
        {"name": "Pack", "active": false, "layer": "Enemy", "children": [
            {"copies": [[-2, 0, -14], [-1, 0, -15], [0, 0, -14], [1, 0, -15], [2, 0, -14]], "components": {
                "Body": {"kinematic": true}, "CapsuleCollider": {"radius": 0.4, "center": [0, 1, 0]},
                "NavigationAgent": {"stoppingDistance": 1.5}}}]}
    ]
})";

/// The pack chases the hero through the yard.
struct Chase {
    // Pack was gathered while its parent was still inactive, so the pointers are ready before the
    // hunters wake here.
    Chase() {
        Scene.FindNamed("Pack")->SetActive(true);
        Unleash();
        Steering = World.GetScheduler().On(Phase::FixedTick).Subscribe([this] {
            // Ten times the remaining offset, capped at 5: the hero runs at full speed until 0.5
            // from the goal and then slows down smoothly instead of overshooting.
            Hero.Get<Body>().SetVelocity(ClampLength((Goal - Hero.Position()) * 10.0f, 5));
        });
    }

    // Sends the hunters after the hero's current position every 0.2 seconds. It is separate from
    // the constructor so that a test can end the orders and give them again later.
    void Unleash() {
        Orders = World.GetScheduler().Every(0.2f, [this] {
            for (NavigationAgent* hunter : Pack) hunter->SetDestination(Hero.Position());
        });
    }

    bool PackIsWithin(float distance) const {
        return std::ranges::all_of(
            Pack, [&](auto* hunter) { return Distance(hunter->GetObject().Position(), Hero.Position()) < distance; });
    }

    int HuntersWhoSeeTheHero() {
        const LayerMask walls = LayerMask::Of(*World.GetAssets().Layer("Default"));
        return static_cast<int>(std::ranges::count_if(Pack, [&](auto* hunter) {
            // Both ends are raised by one, to half the height of the walls, so that the line can't
            // slip along the ground or over the top. A hunter sees the hero when the line meets
            // nothing.
            return !World.Get<Physics>().CastLine(hunter->GetObject().Position() + WorldUp, Hero.Position() + WorldUp,
                                                  walls);
        }));
    }

    // Declaration order matters: each member below is initialised from those above it, and the
    // subscriptions come last so that they end before the world and the objects their callbacks
    // use.
    Testing::TestWorld World;
    Object& Scene = World.LoadSceneJson(Yard);
    Object& Hero = *Scene.FindNamed("Hero");
    Object& Gate = *Scene.FindNamed("Gate");
    std::vector<NavigationAgent*> Pack = Scene.FindNamed("Pack")->FindAllBelow<NavigationAgent>();
    Vec3 Goal = Hero.Position();
    Subscription Orders, Steering;
};

/// Plays the whole chase and returns where everyone stood in every frame.
std::vector<Vec3> PlayChase() {
    Chase chase;
    std::vector<Vec3> trace;
    // Recorded at the end of the frame, with the hero first and then the hunters in a fixed order,
    // so that the same index means the same body in both runs.
    const Subscription recording = chase.World.GetScheduler().On(Phase::EndOfFrame).Subscribe([&] {
        trace.push_back(chase.Hero.Position());
        for (NavigationAgent* hunter : chase.Pack) {
            const Vec3 position = trace.emplace_back(hunter->GetObject().Position());
            // The wall spans x from -4 to 4 and is 0.1 thick around z = -10. The limit of 0.25
            // leaves some slack below the 0.45 that half the thickness and the radius add up to.
            EXPECT_FALSE(std::abs(position.x) < 4 && std::abs(position.z + 10) < 0.25f) << "inside the wall";
        }
    });
    int porchVisits = 0;
    const Subscription porch =
        chase.Scene.FindNamed("Porch")->Get<Collider>().TriggerEntered().Subscribe([&] { ++porchVisits; });

    // The hero starts at z = -6 and the pack at -14 and -15, with the wall between them on every
    // line of sight.
    EXPECT_EQ(chase.HuntersWhoSeeTheHero(), 0);
    // Still south of the gate, so the pack has to come round the wall to get within 3; seeing the
    // hero afterwards proves that all five did.
    chase.Goal = {0, 0, -4};
    EXPECT_TRUE(chase.World.RunUntil([&] { return chase.PackIsWithin(3); }));
    EXPECT_EQ(chase.HuntersWhoSeeTheHero(), 5);

    chase.Gate.SetActive(false);
    // Orders end before the hero leaves, otherwise the pack would follow through the open gate.
    // From z = -4 to 10 is 14, or about 3 seconds at speed 5, so 4 seconds are enough.
    chase.Orders.End();
    chase.Goal = {0, 0, 10};
    chase.World.RunSeconds(4);
    // The porch covers z from 2 to 4 on the hero's straight way north, so it is entered once.
    EXPECT_EQ(porchVisits, 1);

    chase.Gate.SetActive(true);
    chase.Unleash();
    chase.World.RunSeconds(5);
    // The gate is 0.4 thick, so its south face lies at z = -0.2; nobody may have got into it or
    // past it in these 5 seconds.
    for (NavigationAgent* hunter : chase.Pack) EXPECT_LT(hunter->GetObject().Position().z, -0.4f);
    EXPECT_EQ(chase.HuntersWhoSeeTheHero(), 0);

    chase.Gate.SetActive(false);
    EXPECT_TRUE(chase.World.RunUntil([&] { return chase.PackIsWithin(3); }));
    // The hunters reach the hero by way of the porch, but its HeroChecker layer doesn't count
    // them.
    EXPECT_EQ(porchVisits, 1);
    return trace;
}

TEST(ChaseTest, APackRoundsAWallWaitsAtAGateAndDoesItAllAgainBitForBit) {
    const std::vector<Vec3> first = PlayChase();
    const std::vector<Vec3> second = PlayChase();
    // Must be fatal: the comparison below reads first.size() elements from both vectors.
    ASSERT_EQ(first.size(), second.size());
    // Compares bits rather than values, so even 0 against -0 counts as a difference.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vec3)), 0);
}

TEST(ChaseTest, AllocatesNothingOnceWarm) {
    Chase chase;
    chase.Gate.SetActive(false);
    // One lap takes the hero north through the open gateway and back south, with the pack behind,
    // for 480 frames in all.
    const auto lap = [&] {
        for (const float z : {6.0f, -6.0f}) {
            chase.Goal = {0, 0, z};
            for (int frame = 0; frame < 240; ++frame) {
                chase.World.RunFrames();
                // The count is thrown away; the call is here so that line casts are covered by the
                // allocation check too.
                chase.HuntersWhoSeeTheHero();
            }
        }
    };
    // Two laps let buffers grow to the size they need. Only the third is measured.
    lap();
    lap();
    EXPECT_EQ(Testing::AllocationsIn(lap), 0u);
}

class NavigationTest : public testing::Test {
protected:
    NavigationAgent& Agent(Vec3 position) {
        return _world.SpawnJson(R"({"components": {"NavigationAgent": {}}})", {.Position = position})
            .Get<NavigationAgent>();
    }

    static Vec3 At(const NavigationAgent& agent) { return agent.GetObject().Position(); }

    // Gives up at 20. Having no path left says only that the agent has finished, perhaps short of
    // its goal, so tests check its position as well.
    bool Arrives(const NavigationAgent& agent) {
        return _world.RunUntil([&] { return !agent.HasPath(); }, 20);
    }

    Testing::TestWorld _world;
    Object& _scene = _world.LoadSceneJson(Yard);
    Navigation& _navigation = _world.Get<Navigation>();
};

TEST_F(NavigationTest, RaysStopAnAgentsRadiusShortOfWhatTheirAreasExclude) {
    // An empty Stop means that the ray must get through. The others are the face of the obstacle
    // less the radius: the wall's face at z = -10.05 gives -10.45, the ground's edge at x = 12
    // gives 11.6, and the pool's edge at 7.5 gives 7.1. The barrier's face is at z = 0.5, so
    // agents leaning on it at 0.85 or 0.7 are inside the 0.4 margin and still must not block the
    // ray. A start off the ground stops where it is.
    const struct {
        const char* What;
        Vec3 From, To;
        AreaSet Areas;
        std::optional<Vec3> Stop;
    } cases[] = {
        {"open ground", {-11, 0, 2}, {11, 0, 19}, OnFoot, {}},
        {"wall", {0, 0, -15}, {0, 0, -5}, AllAreas, Vec3(0, 0, -10.45f)},
        {"rim", {0, 0, 10}, {30, 0, 10}, OnFoot, Vec3(11.6f, 0, 10)},
        {"gate", {0, 0, 5}, {0, 0, -5}, OnFoot, Vec3(0, 0, 0.6f)},
        {"pool on foot", {3, 0, -16}, {9, 0, -16}, OnFoot, Vec3(7.1f, 0, -16)},
        {"pool on the wing", {3, 0, -16}, {9, 0, -16}, AllAreas, {}},
        {"to someone who leans on a wall", {-7, 0, 5}, {-7, 0, 0.85f}, OnFoot, {}},
        {"from someone who leans on a wall", {-7, 0, 0.7f}, {-5, 0, 5}, OnFoot, {}},
        {"from far outside", {40, 0, 0}, {0, 0, 5}, OnFoot, Vec3(40, 0, 0)},
    };
    for (const auto& [what, from, to, areas, stop] : cases) {
        const auto hit = _navigation.CastRay(from, to, areas);
        EXPECT_EQ(hit.has_value(), stop.has_value()) << what;
        // Keeps a mismatch reported above from dereferencing an empty optional.
        if (hit && stop) {
            EXPECT_THAT(hit->Position, IsWithin(0.25f, *stop)) << what;
        }
    }
}

TEST_F(NavigationTest, FindsNearestPointsEdgesAndPaths) {
    EXPECT_THAT(_navigation.NearestPoint({3, 0.5f, 7}, 1, OnFoot).value(), IsWithin(0.001f, Vec3(3, 0, 7)));
    // On foot the nearest ground is 1.9 from the pool's centre, half its width of 1.5 plus the
    // radius, and so beyond the search distance of 1.
    EXPECT_FALSE(_navigation.NearestPoint({9, 0, -16}, 1, OnFoot));
    EXPECT_TRUE(_navigation.NearestPoint({9, 0, -16}, 0.1f, AllAreas));

    // The east rim at x = 11.6 is 2.6 away, while the barrier and the north rim are both more than
    // 9 away.
    const NavigationHit edge = _navigation.NearestEdge({9, 0, 10}, OnFoot).value();
    EXPECT_THAT(edge.Position, IsWithin(0.25f, Vec3(11.6f, 0, 10)));
    EXPECT_NEAR(edge.Distance, 2.6f, 0.25f);

    EXPECT_EQ(_navigation.CheckPath({0, 0, -15}, {0, 0, -5}, OnFoot), PathStatus::Complete);
    EXPECT_EQ(_navigation.CheckPath({0, 0, -15}, {0, 0, 5}, OnFoot), PathStatus::Partial);
    // Switches off only the obstacle and leaves the gate's collider in place, so it is the
    // obstacle that cuts the path.
    _scene.FindNamed("Gate")->Get<NavigationObstacle>().SetEnabled(false);
    EXPECT_EQ(_navigation.CheckPath({0, 0, -15}, {0, 0, 5}, OnFoot), PathStatus::Complete);

    // An empty scene has no surface, which is reported as None rather than Partial, and an agent
    // there refuses a destination.
    _world.LoadSceneJson("{}");
    EXPECT_EQ(_navigation.CheckPath({0, 0, -15}, {0, 0, -5}, OnFoot), PathStatus::None);
    EXPECT_FALSE(Agent({}).SetDestination({1, 0, 1}));
}

TEST_F(NavigationTest, OnlyAFlyerCrossesThePool) {
    NavigationAgent& agent = Agent({3, 0, -16});
    // The goal lies inside the pool, which begins at x = 7.5. A walker still accepts it and goes
    // as near as it can, to 7.1.
    agent.SetDestination({8.5f, 0, -16});
    ASSERT_TRUE(Arrives(agent));
    EXPECT_THAT(At(agent), IsWithin(0.3f, Vec3(7.1f, 0, -16)));

    agent.SetAreas(AllAreas);
    agent.SetDestination({8.5f, 0, -16});
    ASSERT_TRUE(Arrives(agent));
    EXPECT_THAT(At(agent), IsWithin(0.15f, Vec3(8.5f, 0, -16)));
    EXPECT_EQ(agent.Velocity(), Vec3(0));
}

TEST_F(NavigationTest, AnAgentUnderWayMindsAGateThatOpensOrShuts) {
    Object& gate = *_scene.FindNamed("Gate");
    NavigationAgent& agent = Agent({0, 0, 8});
    agent.SetDestination({0, 0, -5});
    // The agent sets out while the gate is shut. The gate opens under way, and the agent must find
    // the new route without being given its destination again.
    _world.RunSeconds(0.5f);
    gate.SetActive(false);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_THAT(At(agent), IsWithin(0.15f, Vec3(0, 0, -5)));

    agent.SetDestination({0, 0, 8});
    _world.RunSeconds(0.5f);
    gate.SetActive(true);
    ASSERT_TRUE(Arrives(agent));
    // The reverse case: the gate shuts before the agent has reached it, so the agent ends its path
    // on the south side.
    EXPECT_LT(At(agent).z, -0.4f);
}

TEST_F(NavigationTest, AnAgentStopsResumesWarpsAndIsShoved) {
    NavigationAgent& agent = Agent({-10, 0, 10});
    agent.SetDestination({10, 0, 10});
    _world.RunSeconds(1);
    EXPECT_NEAR(Length(agent.Velocity()), agent.Speed(), 0.1f);
    agent.SetStopped(true);
    _world.RunSeconds(1);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    // No new destination is given: stopping has to keep the path for later.
    agent.SetStopped(false);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_THAT(At(agent), IsWithin(0.15f, Vec3(10, 0, 10)));

    // From x = 10 a shove of 5 would end at 15, off the ground, so the agent is held at the rim.
    agent.Displace({5, 0, 0});
    EXPECT_THAT(At(agent), IsWithin(0.25f, Vec3(11.6f, 0, 10)));

    agent.SetDestination({0, 0, 10});
    // A warp sets the agent down on the ground, from height 1 to 0, and drops its path: half a
    // second later it hasn't moved.
    EXPECT_TRUE(agent.Warp({5, 1, -5}));
    _world.RunSeconds(0.5f);
    EXPECT_THAT(At(agent), IsWithin(0.01f, Vec3(5, 0, -5)));

    agent.SetEnabled(false);
    agent.Warp({-8, 0, -15});
    agent.SetEnabled(true);
    // Moving the object directly must win over the place the agent was warped to while disabled;
    // the next frame may not pull it back.
    agent.GetObject().SetPosition({-8, 0, 15});
    _world.RunFrames();
    EXPECT_THAT(At(agent), IsWithin(0.01f, Vec3(-8, 0, 15)));
}

TEST_F(NavigationTest, AHordeSpawnedOnOneSpotSpreadsAndSqueezesThroughTheGateway) {
    _scene.FindNamed("Gate")->SetActive(false);
    std::vector<NavigationAgent*> horde;
    // Every agent starts on exactly the same point, the hardest case for pushing neighbours apart,
    // since no direction leads away from the other.
    for (int count = 0; count < 40; ++count) horde.push_back(&Agent({0, 0, -14}));
    for (NavigationAgent* agent : horde) agent->SetDestination({-6, 0, 12});
    EXPECT_TRUE(
        _world.RunUntil([&] { return std::ranges::all_of(horde, [](auto* agent) { return At(*agent).z > 2; }); }, 15));
    for (size_t one = 0; one < horde.size(); ++one) {
        // Looks at each pair once, 780 in all. Two radii make 0.8, and the limit of 0.5 allows for
        // some squeezing in the crowd.
        for (size_t other = 0; other < one; ++other) EXPECT_GT(Distance(At(*horde[one]), At(*horde[other])), 0.5f);
    }
}

TEST_F(NavigationTest, AgentsPassEachOtherUnlessOneHasRightOfWay) {
    NavigationAgent& east = Agent({-6, 0, 10});
    NavigationAgent& west = Agent({6, 0, 10});
    east.SetDestination({6, 0, 10});
    west.SetDestination({-6, 0, 10});
    EXPECT_TRUE(_world.RunUntil([&] {
        // Checked every frame and not just on arrival, because the two meet head-on halfway along
        // the same line.
        EXPECT_GT(Distance(At(east), At(west)), 0.7f);
        return !east.HasPath() && !west.HasPath();
    }));

    east.Warp({6, 0, 10});
    // West now stands idle, almost on the line that east will take.
    west.Warp({0, 0, 10.1f});
    east.SetAvoidancePriority(10);
    east.SetSpeed(12);
    east.SetDestination({-6, 0, 10});
    EXPECT_TRUE(_world.RunUntil(
        [&] {
            // With its priority set to 10, east must keep to its line within 0.01, so it is west
            // that has to step aside by more than 0.5.
            EXPECT_NEAR(At(east).z, 10, 0.01f);
            return !east.HasPath();
        },
        2));
    EXPECT_GT(Distance(At(west), Vec3(0, 0, 10.1f)), 0.5f);
}

}  // namespace
}  // namespace Platform
