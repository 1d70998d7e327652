/*
 * Drives the walking and the static mover through their shared interface on a flat navigable
 * floor, and checks where the unit stands and faces after a stretch of simulated time. A small
 * installer gives each spawned unit its messenger, its parameters and one of the two movers,
 * chosen by fields in the spawn JSON. The tests give orders to the mover and raise life, rush and
 * damage events on the unit's bus, since these events decide which orders count. Orders show in
 * position and rotation only once the world has run, so most checks follow a run of frames or
 * seconds.
 */
#include <gmock/gmock.h>

#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/scene/Installer.h"
#include "platform/scene/Object.h"
#include "support/platform/TestWorld.h"
#include "units/contracts/UnitEvents.h"
#include "units/health/UnitParameters.h"
#include "units/movers/UnitMovers.h"

namespace Game::Enemies {
namespace {

/// A unit that only moves: its bus, its numbers and a mover of the kind its template asks for.
class MoverTestInstaller final : public Installer {
public:
    // Both kinds of mover are bound as IUnitMover, so a test can order either one the same way.
    // The numbers set here are what the tests reckon with: at speed 3 a unit covers at most 1.5 in
    // half a second, and at 180 degrees a second it turns 45 degrees in a quarter of one.
    void InstallBindings(Scope& scope) override {
        Config::PlayerAllyConfig config;
        config.Speed = 3;
        config.AngularSpeed = 180;
        scope.Add<UnitMessenger>();
        scope.Keep<BattleUnit::UnitParameters>(config).As<BattleUnit::IUnitParametersRead>();
        scope.Share(GetObject());
        if (_static) {
            scope.Add<StaticUnitMover>(MoverBody{}).As<IUnitMover>();
        } else {
            scope.Share(GetObject().Get<NavigationAgent>());
            scope.Add<NavmeshAgentUnitMover>(_needToDisableNavMeshAgent, MoverBody{}).As<IUnitMover>();
        }
    }

private:
    bool _static = false;
    bool _needToDisableNavMeshAgent = false;
    // The spawn JSON sets these fields by name without the underscore, as in "static": true. Left
    // out, they keep their defaults: a walking mover that leaves its agent on.
    FIELDS(MoverTestInstaller, (Installer), _static, _needToDisableNavMeshAgent);
};

/// A target that stands where the test puts it.
struct Marker final : IPositioned {
    // Gives Place as it is at the moment of the call, so a test moves a target just by assigning
    // to it. The movers are handed a plain pointer, so the marker has to stay alive while they
    // follow it.
    Vec3 Position() const override { return Place; }
    Vec3 Place{0};
};

class Movers : public testing::Test {
protected:
    Movers() {
        world.Types().Add<MoverTestInstaller>();
        // The box is 1 high and centred at -0.5, so its top lies at height 0, and it reaches 20
        // units from the origin each way. Targets and spawn places have to stay within that.
        world.LoadSceneJson(R"({"components": {"NavigationSurface": {}}, "children": [
            {"layer": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}}]})");
        world.RunFrames(1);
    }

    // The fields go inside the installer's own braces, so an empty string gives an installer with
    // its defaults. The agent is added to static units too, though their mover is not given it.
    Object& Spawn(std::string_view fields, Vec3 place = Vec3(0)) {
        Object& unit = world.SpawnJson(
            fmt::format(R"({{"components": {{"MoverTestInstaller": {{{}}}, "NavigationAgent": {{}}}}}})", fields),
            {.Position = place});
        world.RunFrames(1);
        return unit;
    }
    static IUnitMover& Mover(Object& unit) { return unit.NearestScope().Get<IUnitMover>(); }
    static UnitMessenger& Bus(Object& unit) { return unit.NearestScope().Get<UnitMessenger>(); }
    static float Yaw(Object& unit) { return EulerAngles(unit.Rotation()).y; }

    Testing::TestWorld world;
};

TEST_F(Movers, APursuitKeepsUpWithAMovingTargetAndTheBodyFacesItsWay) {
    Object& unit = Spawn("");
    Marker target;
    target.Place = Vec3(6, 0, 0);
    Mover(unit).Pursue(&target);
    world.RunSeconds(0.5f);
    EXPECT_TRUE(Mover(unit).IsMoving().Value());
    // A dot product of 0.95 allows about 18 degrees off due east.
    EXPECT_GT(glm::dot(unit.Forward(), Vec3(1, 0, 0)), 0.95f) << "turned along its way east";
    target.Place = Vec3(0, 0, 8);
    // Some eight units lie between the unit and the new place, a little under three seconds at
    // speed 3, so the limit of six leaves room for turning.
    EXPECT_TRUE(world.RunUntil([&] { return Distance(unit.Position(), target.Place) < 0.5f; }, 6))
        << "followed to the new place without a new order";
    Mover(unit).Stop();
    world.RunFrames(2);
    EXPECT_FALSE(Mover(unit).IsMoving().Value());
    target.Place = Vec3(-8, 0, 0);
    world.RunSeconds(1);
    // It may have stopped up to 0.5 short of the old place, which leaves 0.1 for drift. A pursuit
    // still running would have carried it up to three units away.
    EXPECT_LT(Distance(unit.Position(), Vec3(0, 0, 8)), 0.6f) << "a stop ends the pursuit";
}

TEST_F(Movers, ADeadUnitIgnoresWalkOrdersUntilItsNextSpawnHasAppearedButStillTeleports) {
    Object& unit = Spawn("");
    auto& agent = unit.Get<NavigationAgent>();
    // The rush is never ended by its own event in this test. That leaves the spawn start further
    // down as the one thing that can restore avoidance and priority.
    Bus(unit).RaiseEvent(BattleUnit::RushEnabledEvent());
    EXPECT_FALSE(agent.AvoidsOthers());
    EXPECT_EQ(agent.AvoidancePriority(), NavmeshAgentUnitMover::HARD_OBSTACLE_FOR_OTHERS);
    Bus(unit).RaiseEvent(BattleUnit::UnitIsDeadEvent());
    Mover(unit).MoveTo(Vec3(5, 0, 0));
    Marker target;
    target.Place = Vec3(-5, 0, 0);
    // Walking and pursuing are both tried, since either could slip past the check for death. Half
    // a second would carry a living unit well beyond the 0.01 allowed.
    Mover(unit).Pursue(&target);
    world.RunSeconds(0.5f);
    EXPECT_LT(Length(unit.Position()), 0.01f);
    Mover(unit).TeleportTo(Vec3(2, 0, 2));
    world.RunFrames(1);
    EXPECT_LT(Distance(unit.Position(), Vec3(2, 0, 2)), 0.05f);
    Bus(unit).RaiseEvent(BattleUnit::UnitSpawnStartedEvent());
    EXPECT_TRUE(agent.AvoidsOthers()) << "killed mid-rush, it comes back out of the rush";
    EXPECT_EQ(agent.AvoidancePriority(), NavmeshAgentUnitMover::NORMAL_OBSTACLE_FOR_OTHERS);
    Mover(unit).MoveTo(Vec3(5, 0, 2));
    world.RunSeconds(0.3f);
    EXPECT_LT(Distance(unit.Position(), Vec3(2, 0, 2)), 0.05f) << "still appearing";
    Bus(unit).RaiseEvent(BattleUnit::UnitSpawnCompletedEvent());
    // The order is given anew now that the spawn is complete. From x = 2 the unit can reach 3.5 at
    // most, so 2.5 leaves room for turning and gathering speed.
    Mover(unit).MoveTo(Vec3(5, 0, 2));
    world.RunSeconds(0.5f);
    EXPECT_GT(unit.Position().x, 2.5f);
}

TEST_F(Movers, TheWorkaroundSwitchesTheAgentOffAtAStopAndTheNextOrderOnAgain) {
    Object& unit = Spawn(R"("needToDisableNavMeshAgent": true)");
    auto& mover = unit.NearestScope().Get<NavmeshAgentUnitMover>();
    mover.MoveTo(Vec3(5, 0, 0));
    world.RunSeconds(0.3f);
    mover.Stop();
    // Checked with no frame run, so the agent has to go off within Stop itself, and likewise come
    // on within MoveTo below.
    EXPECT_FALSE(mover.AgentIsOn());
    const Vec3 stoppedAt = unit.Position();
    world.RunSeconds(0.3f);
    EXPECT_LT(Distance(unit.Position(), stoppedAt), 0.01f);
    mover.MoveTo(Vec3(5, 0, 0));
    EXPECT_TRUE(mover.AgentIsOn());
    world.RunSeconds(0.5f);
    EXPECT_GT(unit.Position().x, stoppedAt.x + 0.5f);
}

TEST_F(Movers, AKnockBackShovesAStandingUnitHalfAUnitFlatAndSpeedsAWalkingOne) {
    Object& standing = Spawn("", Vec3(-5, 0, 0));
    DamageInfo hit;
    hit.Damage = 1;
    // The impulse is 2 long, yet the unit is to move from -5 to -4.5: the shove is half a unit and
    // not the impulse's length.
    Bus(standing).RaiseEvent(BattleUnit::OwnerTakesDamageEvent(nullptr, hit, Vec3(0), Vec3(2, 0, 0)));
    world.RunFrames(1);
    EXPECT_NEAR(standing.Position().x, -4.5f, 0.02f);
    EXPECT_NEAR(standing.Position().y, 0, 0.02f);

    Object& walking = Spawn("", Vec3(5, 0, -5));
    Mover(walking).MoveTo(Vec3(5, 0, 10));
    world.RunSeconds(0.5f);
    const Vec3 before = Mover(walking).Velocity();
    ASSERT_GT(before.z, 2.5f);
    Bus(walking).RaiseEvent(BattleUnit::OwnerTakesDamageEvent(nullptr, hit, Vec3(0), Vec3(1, 0, 0)));
    // No frame runs between the hit and this check, so the impulse has to be added to the velocity
    // at once, before steering can wear it down.
    EXPECT_NEAR(Mover(walking).Velocity().x, before.x + 1, 1e-3f);
    Bus(walking).RaiseEvent(BattleUnit::OwnerTakesDamageEvent(nullptr, hit, Vec3(0), std::nullopt));
    EXPECT_NEAR(Mover(walking).Velocity().x, before.x + 1, 1e-3f) << "no impulse, no push";
}

TEST_F(Movers, ASpinSweepsTheWholeTurnAndComesBackToItsStart) {
    for (bool isStatic : {false, true}) {
        Object& unit = Spawn(isStatic ? R"("static": true)" : "");
        unit.SetRotation(YawRotation(30));
        Mover(unit).RotateDirection(360, 1);
        world.RunSeconds(0.5f);
        // Brings a yaw that may be negative into 0 to 360, so -150 becomes 210. That is the
        // halfway mark: 30 at the start plus half of 360.
        const float midway = std::fmod(Yaw(unit) + 360, 360);
        EXPECT_NEAR(midway, 210, 8) << (isStatic ? "static" : "walking");
        // Together 1.1 seconds, just past the end of the one-second turn.
        world.RunSeconds(0.6f);
        EXPECT_NEAR(glm::dot(unit.Forward(), YawRotation(30) * WorldForward), 1, 1e-3f);
        unit.SetRotation(YawRotation(30));
        Mover(unit).RotateDirection(360, 0);
        world.RunFrames(2);
        EXPECT_NEAR(glm::dot(unit.Forward(), YawRotation(30) * WorldForward), 1, 1e-4f) << "no time, no turn";
    }
}

TEST_F(Movers, TheBodyTurnsTowardWhatItHoldsInSightButNotTowardWhatStandsInIt) {
    Object& unit = Spawn("");
    Marker target;
    // About 0.07 away and 135 degrees off the unit's facing, so even a short turn towards it would
    // show.
    target.Place = Vec3(0.05f, 0, -0.05f);
    Mover(unit).HoldInSight(&target);
    world.RunSeconds(0.5f);
    EXPECT_NEAR(glm::dot(unit.Forward(), WorldForward), 1, 1e-4f) << "nearer than 0.1: no turn";
    // Straight to the left and 3 units up. The quarter second covers 45 of the 90 degrees, the
    // next half second more than the rest, and the height must not tilt the body.
    target.Place = Vec3(-4, 3, 0);
    world.RunSeconds(0.25f);
    EXPECT_NEAR(Angle(unit.Forward(), WorldForward), 45, 2) << "180 degrees a second";
    world.RunSeconds(0.5f);
    EXPECT_NEAR(glm::dot(unit.Forward(), Vec3(-1, 0, 0)), 1, 1e-3f) << "and flat";
    Mover(unit).ClearSight();
    target.Place = Vec3(4, 0, 0);
    world.RunSeconds(0.5f);
    EXPECT_NEAR(glm::dot(unit.Forward(), Vec3(-1, 0, 0)), 1, 1e-3f);
}

TEST_F(Movers, TheStaticMoverOnlyTurnsAndOnlyBetweenItsSpawnAndItsDeath) {
    Object& unit = Spawn(R"("static": true)");
    IUnitMover& mover = Mover(unit);
    Marker target;
    target.Place = Vec3(5, 0, 0);
    // Given before UnitInitializedEvent, this order has no effect, and the test gives it again
    // after the event.
    mover.HoldInSight(&target);
    mover.MoveTo(Vec3(5, 0, 0));
    mover.Pursue(&target);
    world.RunSeconds(1);
    EXPECT_LT(Length(unit.Position()), 1e-4f);
    EXPECT_NEAR(glm::dot(unit.Forward(), WorldForward), 1, 1e-4f) << "not yet spawned";
    EXPECT_FALSE(mover.CanGetTo(Vec3(1, 0, 0)));
    EXPECT_EQ(mover.Velocity(), Vec3(0));
    EXPECT_EQ(mover.AreaMask(), AllAreas);

    Bus(unit).RaiseEvent(BattleUnit::UnitInitializedEvent());
    mover.HoldInSight(&target);
    world.RunSeconds(1);
    EXPECT_NEAR(glm::dot(unit.Forward(), Vec3(1, 0, 0)), 1, 1e-3f);
    EXPECT_FALSE(mover.IsMoving().Value());
    Bus(unit).RaiseEvent(BattleUnit::UnitIsDeadEvent());
    // The target moves while the mover still holds it, so a body that went on tracking would turn
    // away from the east.
    target.Place = Vec3(0, 0, -5);
    world.RunSeconds(1);
    EXPECT_NEAR(glm::dot(unit.Forward(), Vec3(1, 0, 0)), 1, 1e-3f) << "the dead look nowhere";
}

}  // namespace
}  // namespace Game::Enemies
