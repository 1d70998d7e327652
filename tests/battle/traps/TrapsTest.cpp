/*
 * Spawns traps beside a hero in a running battle and checks what they do to the hero's health and
 * speed, and to themselves. The fixture loads the battle and waits for the hero; a test then
 * places a trap from JSON, lets simulated time run in frames or seconds, and compares the hero
 * with values read before the trap could act. Zones are switched by raising the request on the
 * battle messenger, so each test decides the moment itself.
 */
#include <gmock/gmock.h>

#include "battle/traps/Traps.h"
#include "frame/messages/BattleMessages.h"
#include "frame/views/InterfaceServices.h"
#include "platform/input/Input.h"
#include "support/game/BattleWorld.h"

namespace Game {
namespace {

using namespace Battle::LevelObjects;

/// The shipped traps beside the hero at the origin of an open yard. Numbers from the traps' records: a mine of 60
/// that blows 1.5 s after it is stepped on, within 3; a pillbox gun of 14 every 1.1 s; a fence of 9, 2.5 times a
/// second; a swamp that slows to 0.45.
class Traps : public testing::Test {
protected:
    // The battle has to be loaded before there is a hero to wait for. Control is enabled so that
    // the key held in the fence test can move the hero.
    Traps() {
        world.LoadBattle();
        hero = world.WaitForHero();
        world.Project<Services::UserControlService>().SetControlEnabled(true);
    }
    Object& Place(std::string_view json, Vec3 at) { return world.SpawnJson(std::string(json), {.Position = at}); }
    int Health() { return hero->Health().Value(); }
    // A trap has switched by the time this returns: the tests read Shooting and Humming straight
    // after it, with no frame between.
    void Zone(std::string id, Zones::ZoneState state) {
        world.BattleBus().RaiseEvent(ZoneChangeStateRequestEvent(std::move(id), state));
    }

    Testing::BattleWorld world;
    IPlayerHero* hero = nullptr;
};

TEST_F(Traps, AMineSteppedOnCountsDownThenBlowsOnceWithinItsReach) {
    ASSERT_NE(hero, nullptr);
    Object& mine = Place(R"({"extends": "traps/Landmine"})", {0.5f, 0, 0.3f});
    const int full = Health();
    world.RunFrames(3);
    EXPECT_TRUE(mine.Get<LandmineView>().CountingDown()) << "the hero stands on it";
    // Three frames and 1.3 s stay short of the 1.5 s fuse; the 0.5 s that follows carries the time
    // past it.
    world.RunSeconds(1.3f);
    EXPECT_EQ(Health(), full) << "still counting down";
    world.RunSeconds(0.5f);
    EXPECT_EQ(Health(), full - 60);
    // Longer than a whole fuse, so a second blast would show.
    world.RunSeconds(2);
    EXPECT_EQ(Health(), full - 60) << "once";
    EXPECT_EQ(world.SceneRoot().FindBelow<LandmineView>(Search::InactiveToo), nullptr) << "it is gone";
}

TEST_F(Traps, APillboxFiresFromOneIntervalAfterItsZoneIsActiveUntilAnotherZoneIs) {
    // Six units north of the hero, facing it.
    Object& pillbox = world.SpawnJson(
        R"({"extends": "traps/Pillbox", "rotation": [0, 180, 0], "components": {"PillBoxTrap": {"zoneId": "z1"}}})",
        {.Position = Vec3(0, 0, 6)});
    const int full = Health();
    // Longer than the 1.1 s interval, so a gun that ignored its zone would have fired by now.
    world.RunSeconds(2);
    EXPECT_EQ(Health(), full) << "idle until its zone is active";

    Zone("z1", Zones::ZoneState::Activated);
    EXPECT_TRUE(pillbox.Get<PillBoxTrap>().Shooting());
    world.RunSeconds(1.0f);
    EXPECT_EQ(Health(), full) << "the first shot comes one interval later";
    // Shots leave about 1.1 s and 2.2 s after activation. At 2.3 s only one has cost health, as
    // the second is still crossing the six units to the hero.
    world.RunSeconds(1.3f);
    EXPECT_EQ(Health(), full - 14);

    Zone("z2", Zones::ZoneState::Activated);
    EXPECT_FALSE(pillbox.Get<PillBoxTrap>().Shooting()) << "another zone's request stops it";
    world.RunSeconds(0.6f);  // A shot already in the air still lands.
    const int stopped = Health();
    world.RunSeconds(3);
    EXPECT_EQ(Health(), stopped);
}

TEST_F(Traps, AFenceShocksWhileLeanedOnAndASwampSlowsWhileStoodIn) {
    Object& fence =
        Place(R"({"extends": "traps/ElectricBarrier", "components": {"BarrierTrap": {"zoneId": "z1"}}})", {0, 0, 1.6f});
    const int full = Health();
    Input& input = world.Get<Input>();
    input.PressKey(Key::W);
    // At one shock every 0.4 s, 2.1 s holds at most six: 0, 0.4, 0.8, 1.2, 1.6 and 2.0. The lower
    // bound of three leaves time to reach the wires.
    world.RunSeconds(2.1f);
    input.ReleaseKey(Key::W);
    const int shocked = full - Health();
    EXPECT_GE(shocked, 3 * 9) << "every 0.4 s while the hero runs into the wires";
    EXPECT_LE(shocked, 6 * 9);
    // A second activation of its zone keeps the one hum.
    Zone("z1", Zones::ZoneState::Activated);
    Zone("z1", Zones::ZoneState::Activated);
    EXPECT_TRUE(fence.Get<BarrierTrap>().Humming());
    Zone("z1", Zones::ZoneState::Deactivated);
    EXPECT_FALSE(fence.Get<BarrierTrap>().Humming());

    const float speed = hero->UnitParameters().Speed().Value();
    Object& swamp = Place(R"({"extends": "traps/SwampArea"})", hero->Position());
    world.RunFrames(3);
    EXPECT_NEAR(hero->UnitParameters().Speed().Value(), speed * 0.45f, 1e-3f);
    // Left and entered again, the swamp slows the hero again.
    const Vec3 spot = swamp.Position();
    // Moving the swamp instead of the hero ends the overlap just as well, and keeps the spot for
    // the way back.
    swamp.SetPosition(spot + Vec3(20, 0, 0));
    world.RunFrames(3);
    EXPECT_NEAR(hero->UnitParameters().Speed().Value(), speed, 1e-3f);
    swamp.SetPosition(spot);
    world.RunFrames(3);
    EXPECT_NEAR(hero->UnitParameters().Speed().Value(), speed * 0.45f, 1e-3f);
    // Clear lifts the slowing while the hero still stands inside the area.
    swamp.Get<EffectArea>().Clear();
    world.RunFrames(1);
    EXPECT_NEAR(hero->UnitParameters().Speed().Value(), speed, 1e-3f);
}

TEST_F(Traps, ATrapWithoutItsRecordSaysSoAndHarmsNobody) {
    const int full = Health();
    const float speed = hero->UnitParameters().Speed().Value();
    struct Case {
        const char* trap;
        const char* log;
    };
    // The four broken traps stay in the same world, so the three seconds at the end try all of
    // them together.
    for (const Case& missing :
         {Case{R"({"extends": "traps/Landmine", "components": {"LandmineView": {"settingsId": "NoMine"}}})",
               "cant setup landmine settings id:NoMine. no settings for this id. destroying object"},
          Case{R"({"extends": "traps/Pillbox", "rotation": [0, 180, 0],
                      "components": {"PillBoxTrap": {"zoneId": "z1", "weaponId": "NoGun"}}})",
               "PillBoxTrap: no weapon config found (id: NoGun)"},
          Case{R"({"extends": "traps/ElectricBarrier", "components": {"BarrierTrap": {"weaponId": "NoWire"}}})",
               "BarrierTrap: no weapon config found (id: NoWire)"},
          Case{R"({"extends": "traps/SwampArea", "components": {"EffectArea": {"effectId": "NoMud"}}})",
               "no effect settings for id NoMud"}}) {
        SCOPED_TRACE(missing.trap);
        Place(missing.trap, {0, 0, 0.3f});
        EXPECT_EQ(world.Logs.Take(missing.log), 1);
    }
    EXPECT_EQ(world.Logs.Take("there is no"), 2) << "the configuration's own word on the mine's and the swamp's ids";
    // Gives the pillbox its cue to fire; three seconds also outlast the mine's fuse.
    Zone("z1", Zones::ZoneState::Activated);
    world.RunSeconds(3);
    EXPECT_EQ(Health(), full);
    EXPECT_NEAR(hero->UnitParameters().Speed().Value(), speed, 1e-3f);
    EXPECT_EQ(world.SceneRoot().FindBelow<LandmineView>(Search::InactiveToo), nullptr) << "the mine destroyed itself";
}

}  // namespace
}  // namespace Game
