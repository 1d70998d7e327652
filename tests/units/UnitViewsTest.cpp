/*
 * Spawns a test unit from JSON, raises unit events by hand on the messenger of its nearest scope,
 * and checks what its view components then do to its named children. The components are named in
 * the JSON, so the fixture registers the unit types before a unit is spawned. Switches of active
 * state are checked right after an event, while growth and rotation need the world's frames run
 * first.
 */
#include <gmock/gmock.h>

#include "platform/render/Line.h"
#include "platform/scene/Object.h"
#include "support/game/TestUnit.h"
#include "units/UnitTypes.h"
#include "units/contracts/UnitEvents.h"

namespace Game {
namespace {

class UnitViews : public testing::Test {
protected:
    UnitViews() { AddUnitTypes(world.Types()); }

    /// A test unit whose root carries these components and children, as JSON without the braces.
    Object& Unit(std::string_view components, std::string_view children) {
        // The format call turns doubled braces into single ones and fills the two lone pairs. The
        // comma before the first pair is fixed text, so the components string needs at least one
        // entry: an empty one would leave a trailing comma, which standard JSON forbids.
        Object& unit = world.SpawnJson(fmt::format(
            R"({{"components": {{"TestUnitInstaller": {{}}, {}}}, "children": [{}]}})", components, children));
        world.RunFrames(1);
        return unit;
    }
    static UnitMessenger& Bus(Object& unit) { return unit.NearestScope().Get<UnitMessenger>(); }

    Testing::UnitWorld world;
};

TEST_F(UnitViews, EachSpawnWearsOneLookOrNoneEachAboutAsOften) {
    Object& unit = Unit(R"("RandomFormSwitcher": {"dressParts": ["Cap", "Hood", "Mask"]})",
                        R"({"name": "Cap"}, {"name": "Hood"}, {"name": "Mask"})");
    // Four equally likely looks give 500 each. The tolerance is 100, about five standard
    // deviations, so chance alone will hardly fail it.
    constexpr int spawns = 2000;
    std::map<std::string, int> worn;
    for (int spawn = 0; spawn < spawns; ++spawn) {
        // The same unit is initialized again each time and no frame runs in between, so the look
        // has to be replaced within the event.
        Bus(unit).RaiseEvent(UnitInitializedEvent());
        std::string look = "none";
        int shown = 0;
        for (const char* part : {"Cap", "Hood", "Mask"}) {
            if (!unit.FindNamed(part)->IsActive()) continue;
            look = part;
            ++shown;
        }
        // With two parts shown, the look would hold just the later one and the tally would hide
        // the mistake.
        ASSERT_LE(shown, 1);
        ++worn[look];
    }
    for (const char* look : {"Cap", "Hood", "Mask", "none"}) {
        // A look that was never worn is read as 0 here and fails against 500.
        EXPECT_NEAR(worn[look], spawns / 4, spawns / 20) << look;
    }
}

TEST_F(UnitViews, TheAimingLineGrowsBackToTheUnitUntilTheRushStartsWhichLightsTheRushGlow) {
    Object& unit = Unit(R"("RamVfxSwitcher": {"rushEnabledObjects": ["Glow"], "rushDisabledObjects": ["Dust"]},
                           "RushPreparingDisplay": {"lineRenderer": "Aim"})",
                        R"({"name": "Glow", "active": false}, {"name": "Dust"},
                           {"name": "Aim", "components": {"Line": {"points": [[0, 0, 0.5], [0, 0, 6]]}}})");
    Object& aim = *unit.FindNamed("Aim");
    const auto firstPoint = [&] { return aim.Get<Line>().Points()[0]; };
    EXPECT_FALSE(aim.IsActive()) << "hidden until a rush is prepared";

    Bus(unit).RaiseEvent(RushPreparingEvent());
    EXPECT_TRUE(aim.IsActive());
    world.RunFrames(1);
    EXPECT_GT(firstPoint().z, 5.5f) << "it starts from its far end";
    world.RunSeconds(0.2f);
    EXPECT_GT(firstPoint().z, 0.6f);
    EXPECT_LT(firstPoint().z, 5.5f);
    // In all a little over 0.6 seconds have passed, and the first point is back at its authored z
    // of 0.5, having started near the far point's 6.
    world.RunSeconds(0.4f);
    EXPECT_NEAR(firstPoint().z, 0.5f, 1e-4f);

    Bus(unit).RaiseEvent(RushEnabledEvent());
    EXPECT_FALSE(aim.IsActive());
    EXPECT_TRUE(unit.FindNamed("Glow")->IsActive());
    EXPECT_FALSE(unit.FindNamed("Dust")->IsActive());
    Bus(unit).RaiseEvent(RushDisabledEvent());
    EXPECT_FALSE(unit.FindNamed("Glow")->IsActive());
    EXPECT_TRUE(unit.FindNamed("Dust")->IsActive());

    Bus(unit).RaiseEvent(RushPreparingEvent());
    world.RunSeconds(0.1f);
    // The death comes 0.1 seconds into the growth, and the wait after it outlasts the whole
    // growth, so a line that went on growing or came back would show.
    Bus(unit).RaiseEvent(UnitIsDeadEvent());
    EXPECT_FALSE(aim.IsActive());
    world.RunSeconds(0.6f);
    EXPECT_FALSE(aim.IsActive()) << "a dead unit prepares nothing";

    // Killed mid-rush, it has no end of its rush: its next spawn starts without the glow.
    Bus(unit).RaiseEvent(RushEnabledEvent());
    Bus(unit).RaiseEvent(UnitIsDeadEvent());
    Bus(unit).RaiseEvent(UnitSpawnStartedEvent());
    EXPECT_FALSE(unit.FindNamed("Glow")->IsActive());
    EXPECT_TRUE(unit.FindNamed("Dust")->IsActive());
}

TEST_F(UnitViews, AFrozenChildKeepsItsWorldRotationHoweverTheUnitTurns) {
    Object& unit = Unit(R"("Body": {})",
                        R"({"name": "Ring", "components": {"RotationFreezer": {"worldEulerToFreeze": [0, 30, 0]}}})");
    Object& ring = *unit.FindNamed("Ring");
    for (const float yaw : {90.f, 200.f}) {
        unit.SetRotation(YawRotation(yaw));
        world.RunFrames(1);
        // A quaternion and its negative are the same rotation, so a dot product of -1 matches as
        // well as 1 does.
        EXPECT_NEAR(std::abs(glm::dot(ring.Rotation(), YawRotation(30))), 1, 1e-5f) << yaw;
    }
}

}  // namespace
}  // namespace Game
