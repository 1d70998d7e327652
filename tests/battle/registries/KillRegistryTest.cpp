/*
 * Feeds spawn records and death events to the service that counts enemies and checks the numbers
 * it publishes, then checks how zones are registered and switched. Counts are kept under addresses
 * of the form trigger, trigger.request and trigger.request.wave, and under the id of the zone. The
 * fixture puts both services into one scene scope, and the tests reach them by direct calls and by
 * events on the shared messenger. Counts have to be set up before the deaths arrive, since a death
 * at an unknown address starts from zero and goes below it.
 */
#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "battle/registries/EnemyKillRegistryService.h"
#include "battle/registries/ZoneService.h"
#include "support/game/TestUnit.h"

namespace Game {
namespace {

using testing::ElementsAre;

// Trigger t1 brings r1 (w1: 3 enemies) and r2 (w2, w3: 1 each); t2 brings r3 (w4: 2). In "x" the trigger, one of
// its requests and one of its waves share the id.
constexpr const char* Spawns = R"({
    "SpawnTriggerConfigs": [{"Id": "t1", "SpawnRequestIds": ["r1", "r2"]}, {"Id": "t2", "SpawnRequestIds": ["r3"]},
                            {"Id": "x", "SpawnRequestIds": ["x"]}, {"Id": "idle"}],
    "SpawnRequestConfigs": [
        {"Id": "r1", "WaveSpawnConditionInfos": [{"WaveSpawnInfoId": "w1"}]},
        {"Id": "r2", "WaveSpawnConditionInfos": [{"WaveSpawnInfoId": "w2"}, {"WaveSpawnInfoId": "w3"},
                                                 {"WaveSpawnInfoId": "nowhere"}]},
        {"Id": "r3", "WaveSpawnConditionInfos": [{"WaveSpawnInfoId": "w4"}]},
        {"Id": "x", "WaveSpawnConditionInfos": [{"WaveSpawnInfoId": "x"}, {"WaveSpawnInfoId": "w1"}]},
        {"Id": "bare"}],
    "WaveSpawnInfos": [{"Id": "w1", "Quantity": 3}, {"Id": "w2", "Quantity": 1}, {"Id": "w3", "Quantity": 1},
                       {"Id": "w4", "Quantity": 2}, {"Id": "x", "Quantity": 2}]})";

struct KillRegistry : testing::Test {
    bool Compose() {
        // The records are in place before the project is composed, and the scene starts last, when
        // the messenger and both services are in it.
        world.GetAssets().Provide("config/spawns/TestSpawns.json", Spawns);
        Installers::ComposeProject(world, {});
        scene.Add<BattleMessenger>();
        scene.Add<Services::EnemyKillRegistryService>();
        scene.Add<Services::ZoneService>();
        scene.Start();
        return true;
    }

    /// Sets up a trigger's counts as its spawn trigger does: requests and waves first, then the trigger.
    void Init(const std::string& zone, const std::string& trigger,
              const std::vector<std::pair<std::string, std::vector<std::string>>>& requests) {
        for (const auto& [request, waves] : requests) {
            kills.InitSpawnRequest(zone, trigger, request);
            for (const std::string& wave : waves) kills.InitWave(zone, trigger, request, wave);
        }
        kills.InitSpawnTrigger(zone, trigger);
    }
    // The record of r2 also names the wave "nowhere", which has no record of its own. It is left
    // out here and adds nothing to the count.
    void InitT1() { Init("z", "t1", {{"r1", {"w1"}}, {"r2", {"w2", "w3"}}}); }
    void InitT2() { Init("z", "t2", {{"r3", {"w4"}}}); }

    // The three ids decide at which addresses the death of this unit is counted.
    Testing::TestUnit& Enemy(std::string trigger, std::string request, std::string wave) {
        Testing::TestUnit& enemy = world.SpawnUnit();
        enemy.TriggerId = std::move(trigger);
        enemy.RequestId = std::move(request);
        enemy.WaveId = std::move(wave);
        return enemy;
    }
    void Kill(Testing::TestUnit& enemy, int times = 1) {
        // A death here is only the event; the unit itself stays as it was. One unit can therefore
        // stand for a whole wave and die several times.
        for (int death = 0; death < times; ++death) bus.RaiseEvent(EnemyDestroyedEvent(&enemy));
    }
    int Left(const std::string& address) const {
        // An address that was never counted has no property. -100 lies outside the counts used
        // here, so it cannot be mistaken for a real one, not even for one below zero.
        const Property<int>* left = kills.GetLeftByAddressReactive(address);
        return left ? left->Value() : -100;
    }
    // The address must have been counted before, because the pointer is used without a check.
    bool AllKilled(const std::string& address) const { return kills.GetAllKilledReactive(address)->Value(); }

    Testing::UnitWorld world;
    Scope scene{world.GetScheduler(), &world.ProjectScope()};
    // The value itself is not needed: its initialiser runs Compose() at this point. Members are
    // built in the order of their declaration, so the world and the scope exist by now and the
    // references below find their services already added. Moving this line would break that.
    bool composed = Compose();
    BattleMessenger& bus = scene.Get<BattleMessenger>();
    Services::EnemyKillRegistryService& kills = scene.Get<Services::EnemyKillRegistryService>();
    Services::ZoneService& zones = scene.Get<Services::ZoneService>();
};

TEST_F(KillRegistry, CountsComeFromTheSpawnRecordsAndAZoneIsClearOnlyWhenAllItsTriggersAre) {
    InitT1();
    InitT2();
    // The requests of t1 give 3 and 1 + 1, so 5 in all; with the 2 of t2 the zone has 7.
    for (auto [address, count] : std::vector<std::pair<std::string, int>>{
             {"t1", 5}, {"t1.r1", 3}, {"t1.r2", 2}, {"t1.r1.w1", 3}, {"t1.r2.w2", 1}, {"t1.r2.w3", 1}, {"z", 7}})
        EXPECT_EQ(Left(address), count) << address;
    EXPECT_EQ(kills.GetTotalByAddressReactive("z")->Value(), 7);
    EXPECT_EQ(kills.GetTotalByAddressReactive("t1"), nullptr) << "totals are kept for zones only";
    EXPECT_EQ(kills.GetSpawnWaveEnemyCount("w1"), 3);
    EXPECT_EQ(kills.GetSpawnWaveEnemyCount("nowhere"), 0);

    std::vector<bool> zoneClear;
    // The subscriber hears the current value at once, which is the first false in the list checked
    // below. After that it hears only the change to true.
    Subscription watch = kills.GetAllKilledReactive("z")->Subscribe([&](bool clear) { zoneClear.push_back(clear); });
    Kill(Enemy("t1", "r1", "w1"), 3);
    Kill(Enemy("t1", "r2", "w2"));
    Kill(Enemy("t1", "r2", "w3"));
    for (const char* address : {"t1", "t1.r1", "t1.r2", "t1.r1.w1", "t1.r2.w2", "t1.r2.w3"}) {
        EXPECT_EQ(Left(address), 0) << address;
        EXPECT_TRUE(AllKilled(address)) << address;
    }
    // All five enemies of t1 are dead, but the two of t2 still keep the zone from being clear.
    EXPECT_EQ(Left("z"), 2);
    Kill(Enemy("t2", "r3", "w4"), 2);
    EXPECT_THAT(zoneClear, ElementsAre(false, true)) << "the flag tells only of changes";
    EXPECT_EQ(kills.GetTotalByAddressReactive("z")->Value(), 7) << "deaths leave the total alone";
}

TEST_F(KillRegistry, AWaveARequestAndATriggerOfOneIdAreCountedEachByItsOwnRecord) {
    // Only wave x is set up by name, yet the request counts 2 + 3 = 5, because its own record also
    // lists w1. The wave alone stays at 2.
    Init("z", "x", {{"x", {"x"}}});
    EXPECT_EQ(Left("x.x.x"), 2);
    EXPECT_EQ(Left("x.x"), 5);
    EXPECT_EQ(Left("x"), 5);
    EXPECT_EQ(Left("z"), 5);
}

TEST_F(KillRegistry, ATriggerThatStartsAgainReachesThoseAlreadyWaitingOnIt) {
    InitT2();
    // Both references are taken before the second start and read after it. The service has to set
    // the same properties back; new ones in their place would leave these two, and whoever watches
    // them, with the old state.
    const Property<bool>& triggerClear = *kills.GetAllKilledReactive("t2");
    const Property<bool>& waveClear = *kills.GetAllKilledReactive("t2.r3.w4");
    Testing::TestUnit& enemy = Enemy("t2", "r3", "w4");
    Kill(enemy, 2);
    ASSERT_TRUE(triggerClear.Value());

    InitT2();  // Spawned on demand again.
    EXPECT_FALSE(triggerClear.Value());
    EXPECT_FALSE(waveClear.Value());
    // The first two are dead, so only the second round is left, while the total below adds up both
    // rounds: 2 + 2 = 4.
    EXPECT_EQ(Left("z"), 2);
    EXPECT_EQ(kills.GetTotalByAddressReactive("z")->Value(), 4);
    Kill(enemy, 2);
    EXPECT_TRUE(triggerClear.Value()) << "a wave waiting on the first flag hears the second round end";
    EXPECT_TRUE(waveClear.Value());
    EXPECT_TRUE(AllKilled("z"));
}

TEST_F(KillRegistry, StrangersCountBelowZeroAndMinionsAddToTheirParentsAddresses) {
    // Nothing was set up for this trigger, so one death takes all three addresses from zero to -1,
    // and a count below zero also passes as all killed.
    Kill(Enemy("ghost", "r", "w"));
    for (const char* address : {"ghost", "ghost.r", "ghost.r.w"}) {
        EXPECT_EQ(Left(address), -1) << address;
        EXPECT_TRUE(AllKilled(address)) << address;
    }
    // Three empty ids joined by full stops give "..", the address of the wave. The empty address
    // itself still has no count.
    Kill(Enemy("", "", ""));
    EXPECT_EQ(Left(".."), -1) << "empty parts keep their full stops";
    EXPECT_EQ(kills.GetLeftByAddressReactive(""), nullptr);

    InitT2();
    Testing::TestUnit& carrier = Enemy("t2", "r3", "w4");
    kills.AddTotalCountByParent(carrier, 4);
    // A negative number is ignored: 2 + 4 = 6 stays 6 at each address and in the total of the
    // zone.
    kills.AddTotalCountByParent(carrier, -3);
    for (const char* address : {"t2", "t2.r3", "t2.r3.w4", "z"}) EXPECT_EQ(Left(address), 6) << address;
    EXPECT_EQ(kills.GetTotalByAddressReactive("z")->Value(), 6);
    // Two deaths leave 4 of the 6, which would have been enough to clear the wave without its
    // minions.
    Kill(carrier, 2);
    EXPECT_FALSE(AllKilled("z")) << "the minions are still alive";
    Kill(carrier, 4);
    EXPECT_TRUE(AllKilled("z"));
}

TEST_F(KillRegistry, RecordsWithoutTheirListsCountNothingAndATriggerSaysSo) {
    // "bare" has no list of waves and "idle" no list of requests. Both still get a count, and it
    // is 0, not a missing one.
    kills.InitSpawnRequest("z", "idle", "bare");
    EXPECT_EQ(Left("idle.bare"), 0);
    kills.InitSpawnTrigger("z", "idle");
    EXPECT_EQ(Left("idle"), 0);
    EXPECT_TRUE(AllKilled("idle"));
    EXPECT_EQ(world.Logs.Take("empty requests array for trigger idle"), 1);
}

TEST_F(KillRegistry, ZonesSwitchOnlyWhenRegisteredAndTellOfEveryRequest) {
    std::vector<std::string> told;
    // Both streams write into one list, so the check below covers their order as well as their
    // number.
    Subscription on = zones.ZoneActivated().Subscribe([&](const std::string& id) { told.push_back("+" + id); });
    Subscription off = zones.ZoneDeActivated().Subscribe([&](const std::string& id) { told.push_back("-" + id); });
    // An event for a zone that is not registered is dropped: no state appears for it and nobody is
    // told.
    bus.RaiseEvent(ZoneChangeStateRequestEvent("a", Zones::ZoneState::Activated));
    EXPECT_EQ(zones.IsZoneActivated("a"), nullptr);
    zones.RegisterZone("a");
    // Registering twice changes nothing; each of the three requests that follow is still told just
    // once.
    zones.RegisterZone("a");
    bus.RaiseEvent(ZoneChangeStateRequestEvent("a", Zones::ZoneState::Activated));
    bus.RaiseEvent(ZoneChangeStateRequestEvent("a", Zones::ZoneState::Activated));
    EXPECT_TRUE(zones.IsZoneActivated("a")->Value());
    bus.RaiseEvent(ZoneChangeStateRequestEvent("a", Zones::ZoneState::Deactivated));
    EXPECT_FALSE(zones.IsZoneActivated("a")->Value());
    EXPECT_THAT(told, ElementsAre("+a", "+a", "-a"));

    zones.RegisterTrigger("t1", "a");
    // The first zone given for a trigger stays, so this second call has no effect.
    zones.RegisterTrigger("t1", "b");
    EXPECT_EQ(zones.GetZoneIdByTriggerId("t1"), "a");
    EXPECT_EQ(zones.GetZoneIdByTriggerId("t9"), "");
    EXPECT_FALSE(zones.IsGateExists("g"));
    EXPECT_FALSE(zones.IsGateIgnoreShowMarker("g"));
}

}  // namespace
}  // namespace Game
