/*
 * Runs zones, gates and triggers in small JSON scenes and checks which messages they raise and in
 * what order. A trigger raises a zone request on the battle messenger; the zone controller
 * announces the change on the game messenger and then sends gate requests, which the gate turns
 * into visible locks and a blocked path. Coins, items and deaths raised by the tests meet a zone's
 * conditions and close it again. The fixture writes zone events and gate requests into one list,
 * so order can be compared across both messengers. Load has to run before a test uses the battle
 * messenger.
 */
#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "battle/registries/EnemyKillRegistryService.h"
#include "battle/registries/ZoneService.h"
#include "battle/triggers/Triggers.h"
#include "battle/zones/ZoneController.h"
#include "battle/zones/ZoneGateController.h"
#include "frame/effects/VfxManager.h"
#include "frame/messages/GameMessages.h"
#include "platform/navigation/Navigation.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "support/game/StandInHero.h"
#include "support/game/TestUnit.h"
#include "units/registry/BattleUnits.h"

namespace Game {
namespace {

using testing::ElementsAre;
using Zones::ZoneGateState;

/// The battle's registries, as the battle scene binds them.
class BattleTestInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override {
        scope.Add<BattleMessenger>();
        scope.Add<BattleUnits>().Eager();
        scope.Add<Services::EnemyKillRegistryService>();
        scope.Add<Services::ZoneService>();
        scope.Add<::Common::Vfx::VfxManager>();
    }

    FIELDS(BattleTestInstaller, (Installer));
};

constexpr AreaSet OnFoot = AreaBit(NavigationArea::Walkable);

// Seen from above, north being +z: a yard split by a wall whose gap holds gate g1. South of it the hero, and the
// porch that opens zone z1; the finish waits, switched off.
constexpr const char* Yard = R"({
    "components": {"BattleTestInstaller": {}, "NavigationSurface": {}},
    "children": [
        {"layer": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 40]}}},
        {"name": "Wall", "copies": [[-6, 1, 0], [6, 1, 0]], "components": {"BoxCollider": {"size": [8, 2, 1]}}},
        {"name": "Gate", "components": {"ZoneGateController": {
            "id": "g1", "barrier": "Bars", "lockLocked": "Locked", "lockUnlocked": "Unlocked", "obstacle": "Blocker",
            "collider": "Blocker", "initialState": "NoBarrier"}},
         "children": [{"name": "Bars"}, {"name": "Locked"}, {"name": "Unlocked"},
                      {"name": "Blocker", "layer": "Fence", "position": [0, 1, 0],
                       "components": {"BoxCollider": {"size": [4, 2, 0.4]}, "NavigationObstacle": {}}}]},
        {"name": "Porch", "position": [0, 1, -5], "components": {"BoxCollider": {"size": [4, 2, 2]}, "ZoneTrigger": {
            "id": "porch", "activationMethod": "EnterOnlyTriggerArea", "maxActivationTimes": 1,
            "zoneActions": [{"ZoneId": "z1", "TargetState": "Activated"}]}}},
        {"name": "Zone1", "components": {"ZoneController": {"id": "z1", "logic": "All",
            "unlockConditionConfigs": [{"Type": "CollectCoin", "Count": 10}],
            "onZoneActivationGateActions": [{"GateId": "g1", "TargetState": "LockedBarrier"}],
            "onZoneDeactivationGateActions": [{"GateId": "g1", "TargetState": "NoBarrier"}]}}},
        {"name": "Finish", "active": false, "components": {"FinishLevelTrigger": {"activationMethod": "OnLevelLoad"}}},
        {"name": "Hero", "layer": "Hero", "position": [0, 0, -15], "components": {
            "Body": {}, "CapsuleCollider": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}}}
    ]
})";

struct ZonesTest : testing::Test {
    // Returns a value only so that it can run as a member initializer, between the making of the
    // world and the first use of the project scope. The installer type is registered here because
    // the scenes name it in their JSON.
    bool Compose() {
        world.Types().Add<BattleTestInstaller>();
        Installers::ComposeProject(world, {});
        return true;
    }
    // Prepares a scene and starts the record afresh. The list is emptied after the first frame, so
    // messages from starting up are not counted. The old subscriptions are dropped before new ones
    // are made: a test that loads several scenes would otherwise record every zone event on the
    // game messenger twice, and would still be listening to the previous scene's battle messenger.
    Object& Load(std::string json) {
        Object& scene = world.LoadSceneJson(std::move(json));
        world.RunFrames(1);
        bus = &scene.NearestScope().Get<BattleMessenger>();
        told.clear();
        subscriptions.Clear();
        // In the record "+z1" is zone z1 activated, "-z1" the same zone deactivated, and
        // "g1:NoBarrier" a request that gate g1 take that state.
        subscriptions += game.Subscribe<ZoneActivatedEvent>([this](const auto& m) { told.push_back("+" + m.Param); });
        subscriptions += game.Subscribe<ZoneDeActivatedEvent>([this](const auto& m) { told.push_back("-" + m.Param); });
        subscriptions += bus->Subscribe<ZoneGateChangeStateRequestEvent>(
            [this](const auto& m) { told.push_back(fmt::format("{}:{}", m.GateId, EnumName(m.GateState))); });
        return scene;
    }
    // Sets the hero down at the place instead of moving through the space between, so walls and
    // triggers on the way play no part. The three frames let physics and the triggers notice the
    // new position.
    void Walk(Object& hero, Vec3 to) {
        hero.SetPosition(to);
        world.RunFrames(3);
    }

    Testing::UnitWorld world;
    // Must stand between world and game: members are initialized in the order of declaration, and
    // game is looked up in the scope that Compose fills.
    bool composed = Compose();
    GameMessenger& game = world.ProjectScope().Get<GameMessenger>();
    // Null until Load, and then the messenger of the scene loaded last.
    BattleMessenger* bus = nullptr;
    std::vector<std::string> told;
    // Declared last so that it is destroyed first, while the list its handlers write to still
    // exists.
    Subscriptions subscriptions;
};

TEST_F(ZonesTest, TheHeroWalksInTheGateShutsAndTheCoinsOpenItForTheFinish) {
    Object& scene = Load(Yard);
    Object& hero = *scene.FindNamed("Hero");
    Object& gate = *scene.FindNamed("Gate");
    Navigation& navigation = world.Get<Navigation>();
    // One point on each side of the wall at z = 0. The wall's halves reach from x = -10 to -2 and
    // from 2 to 10, as wide as the ground, so the gap of four units is the only way through.
    const Vec3 south(0, 0, -10), north(0, 0, 10);
    EXPECT_EQ(navigation.CheckPath(south, north, OnFoot), PathStatus::Complete);

    // The porch covers z from -6 to -4, so this puts the hero in its middle.
    Walk(hero, {0, 0, -5});
    EXPECT_THAT(told, ElementsAre("+z1", "g1:LockedBarrier"));
    EXPECT_EQ(gate.Get<Zones::ZoneGateController>().State(), ZoneGateState::LockedBarrier);
    EXPECT_TRUE(scene.FindNamed("Gate/Locked")->IsActive());
    EXPECT_EQ(navigation.CheckPath(south, north, OnFoot), PathStatus::Partial) << "the gate carves the way";
    EXPECT_TRUE(scene.NearestScope().Get<Services::ZoneService>().IsZoneActivated("z1")->Value());

    // With the way free, one second at 4 units/s would take the hero from z = -2 to z = 2. The
    // blocker's near face is at -0.2 and the hero's radius is 0.4, so the hero stops near -0.6.
    Walk(hero, {0, 0, -2});
    hero.Get<Body>().SetVelocity({0, 0, 4});
    world.RunSeconds(1);
    EXPECT_LT(hero.Position().z, -0.5f) << "the barrier holds the hero back";
    // Without this the hero could drift on through the gap once the gate opens.
    hero.Get<Body>().SetVelocity({0, 0, 0});

    // Two lots of three make six of the ten coins, so nothing is told yet; the four that follow
    // complete the ten and close the zone.
    bus->RaiseEvent(CoinCollectedEvent(3));
    bus->RaiseEvent(CoinCollectedEvent(3));
    EXPECT_EQ(told.size(), 2u);
    bus->RaiseEvent(CoinCollectedEvent(4));
    EXPECT_THAT(told, ElementsAre("+z1", "g1:LockedBarrier", "-z1", "g1:NoBarrier"));
    // Coins beyond the target reach a closed zone; the count of four messages further down would
    // show any answer to them.
    bus->RaiseEvent(CoinCollectedEvent(4));
    world.RunFrames(1);
    EXPECT_EQ(navigation.CheckPath(south, north, OnFoot), PathStatus::Complete);

    // Leaves the porch and enters it again. Its limit of one activation has been used up, so the
    // second visit raises nothing.
    Walk(hero, {0, 0, -15});
    Walk(hero, {0, 0, -5});
    EXPECT_EQ(told.size(), 4u) << "the porch opens its zone once";

    int won = 0;
    // Counts victories only; a finish by defeat adds nothing.
    subscriptions +=
        game.Subscribe<LevelFinishedEvent>([&](const LevelFinishedEvent& m) { won += m.IsDefeat ? 0 : 1; });
    world.RunFrames(3);
    EXPECT_EQ(won, 0);
    // The finish uses OnLevelLoad but is switched off in the scene, so its moment comes when it is
    // activated, not when the scene loads.
    scene.FindNamed("Finish")->SetActive(true);
    world.RunFrames(3);
    EXPECT_EQ(won, 1) << "the finish trigger fires when the level switches it on";
}

TEST_F(ZonesTest, ATriggerWaitsItsFirstDelayActsUpToItsLimitAndRestsBetween) {
    struct Case {
        const char* method;
        float firstDelay;
        // Zero means no limit: the first case fires four times with it.
        int maxActivationTimes;
        // Zero means no repeat while the hero stays inside: the fourth case has neither limit nor
        // rest and still fires once.
        float repeatedUseDelay;
        std::vector<double> firedAt;  // Seconds after the hero came, standing in the volume for 3.5 s.
    };
    // The cases cover a rest without a limit, a limit reached within the window, a trigger for
    // entering only, and a first delay without and with a rest. In the last one, no second firing
    // comes at 3 s, one rest after the first.
    for (const Case& trigger :
         {Case{"EnterTriggerArea", 0, 0, 1, {0, 1, 2, 3}}, Case{"EnterTriggerArea", 0, 2, 0.5f, {0, 0.5}},
          Case{"EnterOnlyTriggerArea", 0, 0, 0, {0}}, Case{"EnterTriggerArea", 2, 0, 0, {2}},
          Case{"EnterTriggerArea", 2, 0, 1, {2}}}) {
        SCOPED_TRACE(fmt::format("{} after {} s, at most {}, resting {} s", trigger.method, trigger.firstDelay,
                                 trigger.maxActivationTimes, trigger.repeatedUseDelay));
        // Doubled braces come out as single ones after formatting. The four bare pairs take the
        // method, first delay, limit and rest, in that order.
        Object& scene =
            Load(fmt::format(R"({{"components": {{"BattleTestInstaller": {{}}}}, "children": [
            {{"name": "Pad", "position": [0, 1, 0], "components": {{"BoxCollider": {{"size": [2, 2, 2]}},
                "ZoneTrigger": {{"id": "pad", "activationMethod": "{}", "firstDelay": {}, "maxActivationTimes": {},
                                 "repeatedUseDelay": {}, "zoneActions": [{{"ZoneId": "a", "TargetState": "Activated"}},
                                                                         {{"ZoneId": "b", "TargetState": "Deactivated"}}]}}}}}},
            {{"name": "Hero", "layer": "Hero", "position": [0, 0, -10], "components": {{
                "Body": {{}}, "CapsuleCollider": {{"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}}}}}}]}})",
                             trigger.method, trigger.firstDelay, trigger.maxActivationTimes, trigger.repeatedUseDelay));
        std::vector<std::string> requests;
        std::vector<double> firedAt;
        // The handler reads this by reference, so it is enough to set it after the hero is moved
        // and before time runs. Until then the hero stands ten units away and nothing fires.
        double arrived = 0;
        // Declared after the lists it fills, so it unsubscribes before they go. It lives for one
        // case, as the next one loads a scene with another messenger.
        Subscription watch = bus->Subscribe<ZoneChangeStateRequestEvent>([&](const ZoneChangeStateRequestEvent& m) {
            requests.push_back(m.ZoneId);
            // A firing asks for both zones; taking the time of zone a alone records it once.
            if (m.ZoneId == "a") firedAt.push_back(world.Clock().Time() - arrived);
        });
        scene.FindNamed("Hero")->SetPosition({0, 0, 0});
        arrived = world.Clock().Time();
        world.RunSeconds(3.5f);
        // The loop below indexes both lists, so their lengths must agree first. Its tolerance
        // grows with each firing: 0.04 s for the first and 0.16 s for the fourth.
        ASSERT_EQ(firedAt.size(), trigger.firedAt.size());
        // Each rest ends on a frame and the next firing waits for the next physics step.
        for (size_t shot = 0; shot < firedAt.size(); ++shot)
            EXPECT_NEAR(firedAt[shot], trigger.firedAt[shot], 0.04 * static_cast<double>(shot + 1));
        // Neither of the two zone actions may be dropped or repeated at any firing.
        EXPECT_EQ(requests.size(), 2 * firedAt.size());
        if (!requests.empty()) {
            EXPECT_THAT(std::vector(requests.begin(), requests.begin() + 2), ElementsAre("a", "b"));
        }
    }
}

TEST_F(ZonesTest, ASpentTriggerActsAgainAfterItsCountsAreReset) {
    // The hero loads at the origin, already inside the pad, and stays there for the whole test.
    // What keeps the pad quiet after its first firing is the limit of one.
    Object& scene = Load(R"({"components": {"BattleTestInstaller": {}}, "children": [
        {"name": "Pad", "position": [0, 1, 0], "components": {"BoxCollider": {"size": [2, 2, 2]}, "ZoneTrigger": {
            "activationMethod": "EnterTriggerArea", "maxActivationTimes": 1,
            "zoneActions": [{"ZoneId": "a", "TargetState": "Activated"}]}}},
        {"name": "Hero", "layer": "Hero", "components": {
            "Body": {}, "CapsuleCollider": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}}}]})");
    int fired = 0;
    Subscription watch = bus->Subscribe<ZoneChangeStateRequestEvent>([&] { ++fired; });
    world.RunSeconds(1);
    EXPECT_EQ(fired, 1);
    auto& pad = scene.FindNamed("Pad")->Get<Zones::ZoneTrigger>();
    // Gives the trigger its one activation back although the hero has never left the volume.
    pad.ResetCounters();
    world.RunSeconds(1);
    EXPECT_EQ(fired, 2) << "a carrier back from its pool acts again";
    // The pad's JSON names no layer, so this one does not come from the scene's text.
    EXPECT_EQ(scene.FindNamed("Pad")->Layer(), *world.GetAssets().Layer("HeroChecker"));
}

TEST_F(ZonesTest, AHelperReloadsOrHealsTheHeroOnlyOnceThereIsOne) {
    Object& scene = Load(R"({"components": {"BattleTestInstaller": {}}, "children": [
        {"name": "Ammo", "active": false, "components": {"PlayerActionTrigger": {
            "activationMethod": "OnLevelLoad", "onTriggerActionType": "Reload"}}},
        {"name": "Medic", "active": false, "components": {"PlayerActionTrigger": {
            "activationMethod": "OnLevelLoad", "onTriggerActionType": "Heal"}}},
        {"name": "Idle", "active": false, "components": {"PlayerActionTrigger": {"activationMethod": "OnLevelLoad"}}}]})");
    // Switching the object on is what sets off an OnLevelLoad trigger. It is switched off again so
    // that the same object can be fired later, as Ammo is.
    auto fire = [&](const char* name) {
        scene.FindNamed(name)->SetActive(true);
        scene.FindNamed(name)->SetActive(false);
        world.RunFrames(1);
    };
    // Comes before any hero is announced. The request is lost rather than kept for later, or the
    // hero would be asked to reload twice.
    fire("Ammo");
    Testing::StandInHero hero;
    bus->RaiseEvent(PlayerHeroSpawnedEvent(&hero));
    // Idle names no action, so it must add nothing to what the hero is asked.
    for (const char* name : {"Ammo", "Medic", "Idle"}) fire(name);
    EXPECT_THAT(hero.Asked, ElementsAre("reload", "heal")) << "the first reload came before the hero";
}

TEST_F(ZonesTest, AnAdvertisedHealIsOfferedOnceAndItsObjectGoesWhateverTheAnswer) {
    Object& scene = Load(R"({"components": {"BattleTestInstaller": {}}, "children": [
        {"name": "Kit", "position": [0, 1, 0], "components": {"BoxCollider": {"size": [2, 2, 2]},
            "AdsHealTrigger": {"activationMethod": "EnterTriggerArea", "maxActivationTimes": 1}}},
        {"name": "Booth", "components": {"AdsHealTrigger": {"activationMethod": "OnLevelLoad"}}},
        {"name": "Hero", "layer": "Hero", "position": [0, 0, -10], "components": {
            "Body": {}, "CapsuleCollider": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}}}]})");
    // Whole requests are kept, because each carries the callbacks through which the test answers
    // later. The booth's offer is at index 0 and the kit's at index 1.
    std::vector<AdsHealBattleRequest> offers;
    Subscription watch =
        bus->Subscribe<AdsHealBattleRequest>([&](const AdsHealBattleRequest& m) { offers.push_back(m); });
    Object& kit = *scene.FindNamed("Kit");
    Object& booth = *scene.FindNamed("Booth");
    booth.SetActive(false);
    booth.SetActive(true);
    ASSERT_EQ(offers.size(), 1u) << "the booth offered when the level began, and only then";

    scene.FindNamed("Hero")->SetPosition({0, 0, 0});
    // Long enough for many frames inside the volume; the limit of one keeps the kit from asking
    // again.
    world.RunSeconds(0.5f);
    ASSERT_EQ(offers.size(), 2u) << "standing at the kit asks once";
    // The kit is answered first although it asked second, so an answer has to find the object that
    // made the offer. Success and failure both switch that object off.
    offers[1].Success();
    EXPECT_FALSE(kit.IsActive());
    offers[0].Failure();
    EXPECT_FALSE(booth.IsActive());
    booth.Destroy();
    world.RunFrames(1);
    offers[0].Failure();  // An answer after the object has gone changes nothing.
    EXPECT_EQ(offers.size(), 2u);
}

// Zones switched by requests alone, each with its own conditions.
constexpr const char* Zones = R"({
    "components": {"BattleTestInstaller": {}},
    "children": [
        {"name": "AllOfNothing", "components": {"ZoneController": {"id": "all", "logic": "All",
            "onZoneDeactivationGateActions": [{"GateId": "g1", "TargetState": "NoBarrier"}]}}},
        {"name": "AnyOfNothing", "components": {"ZoneController": {"id": "any", "logic": "Any"}}},
        {"name": "Cleared", "components": {"ZoneController": {"id": "cleared", "unlockConditionConfigs": [
            {"Type": "KillEnemiesByAddress", "TargetId": " .t2. "}]}}},
        {"name": "Coins", "components": {"ZoneController": {"id": "coins", "logic": "Any", "unlockConditionConfigs": [
            {"Type": "KillEnemiesByAddress", "TargetId": "nowhere"}, {"Type": "CollectCoin", "Count": 10}]}}},
        {"name": "Loot", "components": {"ZoneController": {"id": "loot", "unlockConditionConfigs": [
            {"Type": "CollectItem", "TargetId": "key", "Count": 2}, {"Type": "KillEnemy", "Count": 0}]}}},
        {"name": "Empty", "components": {"ZoneController": {"id": "empty", "unlockConditionConfigs": [
            {"Type": "NoEnemiesLeft"}]}}},
        {"name": "Gate", "components": {"ZoneGateController": {
            "id": "g1", "barrier": "Bars", "lockLocked": "Locked", "lockUnlocked": "Unlocked", "obstacle": "Bars",
            "collider": "Bars", "initialState": "LockedBarrier", "ignoreMarkerShowOnOpen": true}},
         "children": [{"name": "Bars", "components": {"BoxCollider": {}, "NavigationObstacle": {}}},
                      {"name": "Locked"}, {"name": "Unlocked"}]}
    ]
})";

// The scene is a member with an initializer, so it loads once the base fixture is complete and
// before the test body runs. Each of these tests therefore starts with the zones in place and an
// empty record.
struct ZoneLogic : ZonesTest {
    // Raises the request itself, as no trigger stands in this scene. The activation and whatever
    // follows at once are in the record when it returns.
    void Switch(const std::string& zone, Zones::ZoneState state = Zones::ZoneState::Activated) {
        bus->RaiseEvent(ZoneChangeStateRequestEvent(zone, state));
    }

    Object& scene = Load(Zones);
};

TEST_F(ZoneLogic, AZoneOpensAtOnceOnlyWhenAllOfNothingOrAClearedAddressIsAskedOf) {
    // With no conditions, "all" counts as met, so the zone closes within the call that opened it
    // and sends its gate request after that. Under "any" there is nothing that could be met, so
    // that zone stays open.
    Switch("all");
    EXPECT_THAT(told, ElementsAre("+all", "-all", "g1:NoBarrier")) << "all in the same call";
    told.clear();
    Switch("any");
    EXPECT_THAT(told, ElementsAre("+any")) << "any of nothing never holds";
    told.clear();

    // Makes the address known with nothing to kill under it, so the condition holds at once. The
    // zone writes its target as " .t2. ", which has to match in spite of the spaces and dots.
    scene.NearestScope().Get<Services::EnemyKillRegistryService>().InitSpawnTrigger("z", "t2");
    Switch("cleared");
    // The zone has already closed by its own condition, yet the request is announced again; hence
    // the second "-cleared".
    Switch("cleared", Zones::ZoneState::Deactivated);
    EXPECT_THAT(told, ElementsAre("+cleared", "-cleared", "-cleared")) << "opened once by the logic";
    auto& zones = scene.NearestScope().Get<Services::ZoneService>();
    // The service follows the requests, not the closing by conditions. "cleared" was sent a
    // Deactivated request and reads false; "all" closed itself, was sent none, and still reads
    // true.
    EXPECT_FALSE(zones.IsZoneActivated("cleared")->Value());
    EXPECT_TRUE(zones.IsZoneActivated("any")->Value());
    EXPECT_TRUE(zones.IsZoneActivated("all")->Value()) << "opened by its logic, so no trigger has switched it off";
}

TEST_F(ZoneLogic, ConditionsCountFromZeroAtEachActivationAndAnAddressWithoutCountIsLeftOut) {
    // The address "nowhere" was never registered, so its condition is left out with a log line and
    // only the ten coins remain to be met.
    Switch("coins");
    EXPECT_EQ(world.Logs.Take("no kill count for the address 'nowhere'"), 1);
    bus->RaiseEvent(CoinCollectedEvent(5));
    // Activating an open zone again starts its conditions over. The five coins before this are
    // forgotten, the next five bring the count to 5, not 10, and only the five after those close
    // the zone.
    Switch("coins");
    // Take removes the lines it counts, so this finds only the one logged by the second
    // activation.
    EXPECT_EQ(world.Logs.Take("no kill count"), 1);
    bus->RaiseEvent(CoinCollectedEvent(5));
    EXPECT_THAT(told, ElementsAre("+coins", "+coins"));
    bus->RaiseEvent(CoinCollectedEvent(5));
    EXPECT_THAT(told, ElementsAre("+coins", "+coins", "-coins"));
    bus->RaiseEvent(CoinCollectedEvent(50));
    EXPECT_EQ(told.size(), 3u) << "a closed zone hears nothing";
    told.clear();

    // Both conditions must hold here, although the zone names no logic: two keys and a kill target
    // of 0. The gem has another id and does not count towards the keys.
    Switch("loot");
    bus->RaiseEvent(ItemCollectedEvent("key", 1));
    bus->RaiseEvent(ItemCollectedEvent("gem", 5));
    Testing::TestUnit& enemy = world.SpawnUnit();
    bus->RaiseEvent(EnemyDestroyedEvent(&enemy));  // A target of 0 is met by the first death, alive or not.
    EXPECT_THAT(told, ElementsAre("+loot"));
    // The kill condition is already met, so the second key is what closes the zone.
    bus->RaiseEvent(ItemCollectedEvent("key", 1));
    EXPECT_THAT(told, ElementsAre("+loot", "-loot"));
}

TEST_F(ZoneLogic, NoEnemiesLeftIsJudgedAFrameAfterTheLastDeparture) {
    Testing::TestUnit& first = world.SpawnUnit();
    Testing::TestUnit& second = world.SpawnUnit();
    Switch("empty");
    // Having no enemies is not enough by itself: the zone stays open until one has departed.
    world.RunFrames(3);
    EXPECT_THAT(told, ElementsAre("+empty")) << "no enemy has left yet";
    // Both enemies are announced as started and completed before either dies, so one is still left
    // after the first death.
    for (Testing::TestUnit* enemy : {&first, &second}) {
        bus->RaiseEvent(EnemySpawnStartedEvent(enemy));
        bus->RaiseEvent(EnemySpawnCompletedEvent(enemy));
    }
    bus->RaiseEvent(EnemyDestroyedEvent(&first));
    world.RunFrames(2);
    EXPECT_EQ(told.size(), 1u);
    // The last death closes nothing within its own call; the closing comes with the next frame.
    bus->RaiseEvent(EnemyDestroyedEvent(&second));
    EXPECT_EQ(told.size(), 1u);
    world.RunFrames(1);
    EXPECT_THAT(told, ElementsAre("+empty", "-empty"));
    EXPECT_EQ(world.Logs.Take("no enemies left"), 1);
}

TEST_F(ZoneLogic, AGateShowsItsLocksAndBlocksWhileItsBarrierStands) {
    auto& gate = scene.FindNamed("Gate")->Get<Zones::ZoneGateController>();
    // The same object serves as barrier, obstacle and collider in this scene, so a blocking state
    // has to switch on the object and both of its components.
    Object& bars = *scene.FindNamed("Gate/Bars");
    auto& zones = scene.NearestScope().Get<Services::ZoneService>();
    EXPECT_TRUE(zones.IsGateExists("g1"));
    EXPECT_TRUE(zones.IsGateIgnoreShowMarker("g1"));
    // What a state should look like: which lock shows, and whether the bars stand. None and
    // NoBarrier look the same and differ only in what State returns.
    struct Case {
        ZoneGateState state;
        bool locked, unlocked, blocks;
    };
    for (const Case& look :
         {Case{ZoneGateState::None, false, false, false}, Case{ZoneGateState::LockedBarrier, true, false, true},
          Case{ZoneGateState::UnlockedBarrier, false, true, true}, Case{ZoneGateState::BarrierOnly, false, false, true},
          Case{ZoneGateState::NoBarrier, false, false, false}}) {
        SCOPED_TRACE(EnumName(look.state));
        // A request for a gate that is not in the scene goes first; the state read below has to be
        // the one asked of g1.
        bus->RaiseEvent(ZoneGateChangeStateRequestEvent("g2", ZoneGateState::None, "z"));
        bus->RaiseEvent(ZoneGateChangeStateRequestEvent("g1", look.state, "z"));
        EXPECT_EQ(gate.State(), look.state);
        EXPECT_EQ(scene.FindNamed("Gate/Locked")->IsActive(), look.locked);
        EXPECT_EQ(scene.FindNamed("Gate/Unlocked")->IsActive(), look.unlocked);
        EXPECT_EQ(bars.IsActive(), look.blocks);
        EXPECT_EQ(bars.Get<Collider>().IsEnabled(), look.blocks);
        EXPECT_EQ(bars.Get<NavigationObstacle>().IsEnabled(), look.blocks);
    }
    // The loop ends on NoBarrier, so LockedBarrier can only come from the configured initial state
    // being applied again.
    gate.Initialize();
    EXPECT_EQ(gate.State(), ZoneGateState::LockedBarrier);
}

}  // namespace
}  // namespace Game
