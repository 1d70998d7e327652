/*
 * Runs enemy spawn requests through a simulated battle and checks which waves reach a spawner,
 * when, and how many enemies the kill registry still awaits. A test loads a level, often with a
 * trigger that raises the request, then steps the clock. The fixture plays the spawners: it
 * records wave requests from the battle bus and accepts those for the spawner ids it was given.
 * Kills are faked by raising destroyed events, which lower counts kept by address, from a zone
 * such as "z" down to trigger.request.wave.
 */
#include <gmock/gmock.h>

#include "battle/registries/EnemyKillRegistryService.h"
#include "enemies/spawning/EnemySpawnTrigger.h"
#include "enemies/spawning/SpawnService.h"
#include "frame/messages/BattleMessages.h"
#include "platform/reactive/Scheduler.h"
#include "support/game/BattleWorld.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The yard's trigger brings one request of three waves: the front (2) and the flank (1) come on their delays, the
// rear (3) only once both are dead. "Broken" names a kill condition that is missing and one that lists nothing;
// "shuffled" names a wave record that does not exist between two that do.
constexpr const char* Waves = R"({
    "SpawnTriggerConfigs": [{"Id": "yard", "SpawnRequestIds": ["assault"]},
                            {"Id": "alley", "SpawnRequestIds": ["broken"]},
                            {"Id": "square", "SpawnRequestIds": ["shuffled"]}],
    "SpawnRequestConfigs": [
        {"Id": "assault", "WaveSpawnConditionInfos": [
            {"WaveSpawnInfoId": "front", "Delay": 1, "WaveConditionConfigId": "rearDead", "SpawnerId": "north"},
            {"WaveSpawnInfoId": "flank", "Delay": 0.5, "SpawnerId": "east"},
            {"WaveSpawnInfoId": "rear", "Delay": 2, "WaveConditionConfigId": "frontAndFlank", "SpawnerId": "north"}]},
        {"Id": "broken", "WaveSpawnConditionInfos": [
            {"WaveSpawnInfoId": "front", "SpawnerId": "north"},
            {"WaveSpawnInfoId": "flank", "WaveConditionConfigId": "missing", "SpawnerId": "north"},
            {"WaveSpawnInfoId": "rear", "WaveConditionConfigId": "hollow", "SpawnerId": "north"},
            {"WaveSpawnInfoId": "front", "SpawnerId": "east"}]},
        {"Id": "shuffled", "WaveSpawnConditionInfos": [
            {"WaveSpawnInfoId": "front", "SpawnerId": "north"},
            {"WaveSpawnInfoId": "nowhere", "SpawnerId": "east"},
            {"WaveSpawnInfoId": "rear", "SpawnerId": "west"}]}],
    "WaveKillConditionConfigs": [{"Id": "frontAndFlank", "WaveIds": ["front", "flank"]},
                                 {"Id": "rearDead", "WaveIds": ["rear"]}, {"Id": "hollow"}],
    "WaveSpawnInfos": [{"Id": "front", "Quantity": 2}, {"Id": "flank", "Quantity": 1},
                       {"Id": "rear", "Quantity": 3}]})";

/// A level of one zone, "z", whose triggers go off as the level loads.
std::string Level(const std::string& triggers) {
    // Braces are doubled because fmt reads single ones as placeholders; the single pair after
    // Spawn takes the triggers. They land behind the last element of an array, so the text must be
    // empty or start with a comma.
    return fmt::format(R"({{
        "components": {{
          "BattleSceneInstaller": {{"camera3d": "Camera", "camera2d": "Interface", "canvas": "Overlay",
                                    "heroSpawnPoint": "Spawn"}},
          "ControlInstaller": {{"uiJoystick": "Overlay/MoveJoystick"}}}},
        "children": [
          {{"name": "Camera", "position": [0, 16, -10], "rotation": [51, 0, 0], "components": {{"Camera": {{}}}}}},
          {{"name": "Interface", "components": {{"Camera": {{"screenSpace": true}}}}}},
          {{"name": "Overlay", "extends": "BattleOverlay"}},
          {{"name": "Spawn"}}{}]}})",
                       triggers);
}

// The leading comma lets the result follow Spawn in Level. {0} fills both the object name and the
// trigger id; extra goes in behind the last field, so it needs its own leading comma.
std::string Trigger(const std::string& id, const std::string& extra = "") {
    return fmt::format(R"(, {{"name": "{0}", "components": {{"EnemySpawnTrigger": {{
        "id": "{0}", "activationMethod": "OnLevelLoad", "maxActivationTimes": 1, "triggerZoneId": "z"{1}}}}}}})",
                       id, extra);
}

struct WaveSequencing : testing::Test {
    /// What reached a spawner, and when.
    struct Sent {
        std::string Wave, Spawner;
        double Time;
    };

    // The handler is attached after the scene has loaded, so a wave sent during the load itself
    // would be missing from sent. This works because even a wave without a delay goes out on a
    // later frame.
    void Load(const std::string& triggers, std::vector<std::string> spawners = {"north", "east", "west"}) {
        world.LoadSceneJson(Level(triggers));
        takes = std::move(spawners);
        listening = world.BattleBus().Subscribe<WaveRequestEvent>([this](const WaveRequestEvent& request) {
            sent.push_back({request.WaveSpawnInfo->Id, request.SpawnerId, world.Clock().Time()});
            // Taken is the answer to the sender, written through the const message. Leaving it
            // unset for a spawner outside takes plays a wave that nobody accepts.
            if (std::find(takes.begin(), takes.end(), request.SpawnerId) != takes.end()) request.Taken = true;
        });
    }
    Services::EnemyKillRegistryService& Kills() { return world.Battle().Get<Services::EnemyKillRegistryService>(); }
    // Returns -100 for an address that has no counter, so that a test can tell this from a counter
    // that has gone down to 0.
    int Left(const std::string& address) {
        const Property<int>* left = Kills().GetLeftByAddressReactive(address);
        return left ? left->Value() : -100;
    }
    // Raises the destroyed event of a single unit several times, since deaths are counted by event
    // and by the ids the unit carries. "yard", "assault", "front" with 2 lowers yard.assault.front
    // by 2, and the zone with it.
    void Kill(const std::string& trigger, const std::string& request, const std::string& wave, int times) {
        Testing::TestUnit& enemy = world.SpawnUnit();
        enemy.TriggerId = trigger;
        enemy.RequestId = request;
        enemy.WaveId = wave;
        for (int death = 0; death < times; ++death) world.BattleBus().RaiseEvent(EnemyDestroyedEvent(&enemy));
    }
    std::vector<std::string> SentWaves() const {
        std::vector<std::string> waves;
        for (const Sent& wave : sent) waves.push_back(wave.Wave + "@" + wave.Spawner);
        return waves;
    }

    Testing::BattleWorld world{{{"config/spawns/TestWaves.json", Waves}}};
    std::vector<std::string> takes;
    std::vector<Sent> sent;
    // Declared last and so destroyed first, before the vectors its handler writes to and the world
    // it listens in.
    Subscription listening;
};

TEST_F(WaveSequencing, WavesComeOnTheirDelaysAndALaterOneWaitsForTheKillsItNames) {
    Load(Trigger("yard"));
    EXPECT_EQ(Left("yard.assault"), 6) << "the trigger seeds what its request brings";
    EXPECT_EQ(Left("z"), 6);
    // The flank's delay of 0.5 runs from the sending of the front, not from the load, so it is due
    // at 1 + 0.5 = 1.5. Stopping at 1.4 and then at 1.6 checks both sides of that.
    world.RunSeconds(1.4f);
    // The front's condition names the rear, which comes last; if it were honoured, the request
    // could never start.
    ASSERT_THAT(SentWaves(), ElementsAre("front@north")) << "the first wave ignores its kill condition";
    EXPECT_NEAR(sent[0].Time, 1, 0.05);
    world.RunSeconds(0.2f);
    ASSERT_THAT(SentWaves(), ElementsAre("front@north", "flank@east")) << "the second does not wait for kills";
    EXPECT_NEAR(sent[1].Time, 1.5, 0.05);

    Kill("yard", "assault", "front", 2);
    // Five seconds is well past the rear's delay of 2, so it is the living flank that holds it
    // back, not time.
    world.RunSeconds(5);
    EXPECT_EQ(sent.size(), 2u) << "the flank still lives";
    Kill("yard", "assault", "flank", 1);
    const double cleared = world.Clock().Time();
    world.RunSeconds(2.2f);
    ASSERT_THAT(SentWaves(), ElementsAre("front@north", "flank@east", "rear@north"));
    EXPECT_NEAR(sent[2].Time - cleared, 2, 0.05) << "then it waits its own delay";
    EXPECT_EQ(Left("z"), 3);
    EXPECT_THAT(world.Logs.TakeProblems(), IsEmpty());
}

TEST_F(WaveSequencing, AWaveWithAMissingKillConditionIsSkippedAndNoLongerCounted) {
    Load(Trigger("alley"));
    world.RunFrames(3);
    EXPECT_THAT(SentWaves(), ElementsAre("front@north", "front@east"));
    EXPECT_EQ(world.Logs.Take("no condition or zero length missing in WaveKillConditionConfig[] check your config"), 1);
    EXPECT_EQ(world.Logs.Take("no condition or zero length hollow"), 1);
    // The request lists 2 + 1 + 3 + 2 = 8 enemies. Skipping the flank and the rear takes off 1 + 3
    // and leaves 4 in the zone, while their own counters stay in place at 0 rather than vanish.
    EXPECT_EQ(Left("alley.broken.flank"), 0);
    EXPECT_EQ(Left("alley.broken.rear"), 0);
    EXPECT_EQ(Left("z"), 4) << "only the two fronts are awaited";
    EXPECT_EQ(world.Battle().Get<Services::EnemyKillRegistryService>().GetTotalByAddressReactive("z")->Value(), 4);
    // Both front entries share the address alley.broken.front, so four deaths under one set of ids
    // clear them together.
    Kill("alley", "broken", "front", 4);
    EXPECT_TRUE(Kills().GetAllKilledReactive("z")->Value());
}

TEST_F(WaveSequencing, EachConditionTakesTheWaveOfItsOwnIdAndDelayZeroWaitsAFrame) {
    Load(Trigger("square"));
    EXPECT_THAT(sent, IsEmpty()) << "a delay of 0 still waits for the next frame";
    world.RunFrames(2);
    // The rear must go to west, the spawner of its own entry. Matching the records that were found
    // to the entries by position would move it into the missing wave's slot and send it to east.
    EXPECT_THAT(SentWaves(), ElementsAre("front@north", "rear@west"));
    EXPECT_EQ(world.Logs.Take("no wave record nowhere for the spawn request shuffled"), 1);
    EXPECT_EQ(Left("z"), 5);
}

TEST_F(WaveSequencing, AWaveThatNoSpawnerTakesIsNoLongerCounted) {
    Load(Trigger("square"), {"north"});
    world.RunFrames(2);
    EXPECT_EQ(world.Logs.Take("no spawner west takes the wave rear of the spawn request shuffled"), 1);
    world.Logs.Take("no wave record nowhere");
    EXPECT_EQ(Left("square.shuffled.rear"), 0);
    EXPECT_EQ(Left("square"), 2);
    EXPECT_EQ(Left("z"), 2);
}

TEST_F(WaveSequencing, AKillWaitOnAnAddressThatCountsNothingTakesItAsCleared) {
    Load("");
    // Index 0 is assault, the first request in Waves. The level has no trigger, so nothing has
    // seeded counts under "stranger".
    const Config::SpawnRequestConfig& assault = world.Battle().Get<const GameConfig>().SpawnRequestConfigs[0];
    world.BattleBus().RaiseEvent(SpawnRequestEvent(&assault, "stranger", nullptr));
    // With no kills to wait for, the rear is due at 1 + 0.5 + 2 = 3.5, within these four seconds.
    world.RunSeconds(4);
    EXPECT_THAT(SentWaves(), ElementsAre("front@north", "flank@east", "rear@north"));
    EXPECT_EQ(world.Logs.Take("the wave address stranger.assault.front counts nothing"), 1);
    EXPECT_EQ(world.Logs.Take("the wave address stranger.assault.flank counts nothing"), 1);
}

TEST_F(WaveSequencing, ARequestWhoseCarrierHasGoneSendsNoMoreAndItsWavesAreNoLongerCounted) {
    Load("");
    Object& carrierObject = world.SpawnJson(R"({"components": {"TestUnitInstaller": {}}})");
    Testing::TestUnit& carrier = carrierObject.NearestScope().Get<Testing::TestUnit>();
    carrier.TriggerId = "t";
    carrier.RequestId = "r";
    carrier.WaveId = "w";
    const Config::SpawnRequestConfig& assault = world.Battle().Get<const GameConfig>().SpawnRequestConfigs[0];
    world.BattleBus().RaiseEvent(SpawnRequestEvent(&assault, "t", &carrier));
    // Stops between the front at 1 and the flank at 1.5, so the carrier goes with two waves
    // outstanding.
    world.RunSeconds(1.2f);
    ASSERT_THAT(SentWaves(), ElementsAre("front@north"));
    Kills().AddTotalCountByParent(carrier, 6);  // As its trigger counted them.
    // Losing the carrier ends the sequence and takes the unsent waves off the carrier's own
    // address: 6 - 1 - 3 = 2. Its reference must not be used from here on, so the check goes by
    // address.
    carrierObject.Destroy();
    world.RunSeconds(5);
    EXPECT_THAT(SentWaves(), ElementsAre("front@north"));
    EXPECT_EQ(Left("t.r.w"), 2) << "the flank and the rear will not come; the front came";
}

TEST_F(WaveSequencing, ADynamicTriggerSendsAndCountsItsRequestsAtEachActivation) {
    Load(R"(, {"name": "Again", "components": {"EnemySpawnTrigger": {
        "id": "square", "triggerZoneId": "z", "isDynamicallySpawnTrigger": true}}})");
    EXPECT_EQ(Left("z"), -100) << "nothing is counted before it goes off";
    auto& trigger = world.SceneRoot().FindNamed("Again")->Get<EnemySpawn::EnemySpawnTrigger>();
    for (int activation = 1; activation <= 3; ++activation) {
        trigger.Activate();
        world.RunFrames(3);
        // Two waves per activation, the front and the rear, as "nowhere" has no record to send.
        EXPECT_EQ(sent.size(), 2u * activation);
    }
    EXPECT_EQ(Left("square.shuffled"), 5) << "each activation starts its counts anew";
    EXPECT_EQ(Kills().GetTotalByAddressReactive("z")->Value(), 15) << "and adds to the zone";
    world.Logs.Take("no wave record nowhere");
}

TEST_F(WaveSequencing, SequencesEndWithTheirService) {
    Load("");
    // On a separate bus the request reaches just the service created below, and the fixture's
    // handler on the battle bus stays out of it.
    BattleMessenger ownBus;
    std::vector<std::string> waves;
    Subscription listen = ownBus.Subscribe<WaveRequestEvent>([&](const WaveRequestEvent& m) {
        waves.push_back(m.WaveSpawnInfo->Id);
        m.Taken = true;
    });
    auto service = world.Battle().Create<Services::SpawnService>(ownBus);
    const Config::SpawnRequestConfig& assault = world.Battle().Get<const GameConfig>().SpawnRequestConfigs[0];
    ownBus.RaiseEvent(SpawnRequestEvent(&assault, "yard", nullptr));
    world.RunSeconds(1.2f);
    ASSERT_THAT(waves, ElementsAre("front"));
    // The flank was due at 1.5 and waits for no kills, so nothing but the end of the service can
    // hold it back.
    service.reset();
    world.RunSeconds(3);
    EXPECT_THAT(waves, ElementsAre("front"));
}

}  // namespace
}  // namespace Game
