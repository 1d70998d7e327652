/*
 * Checks how triggers, requests, waves and spawners bring enemies into a level, and how many
 * enemies each address still waits for. The wave records, triggers, carriers and level are built
 * here as JSON text and handed to the test world in place of files. A test activates a trigger by
 * name, lets a few frames or seconds pass, and compares the spawns noted by the fixture with the
 * counts of the kill registry. Enemies expected from a wave are counted before they come, so the
 * tests also follow how the count shrinks when some of them die or can no longer come.
 */
#include <fstream>
#include <map>

#include <gmock/gmock.h>

#include "battle/registries/EnemyKillRegistryService.h"
#include "enemies/Enemy.h"
#include "enemies/spawning/EnemySpawnTrigger.h"
#include "enemies/spawning/EnemySpawner.h"
#include "frame/messages/BattleMessages.h"
#include "platform/scene/Object.h"
#include "support/game/BattleWorld.h"
#include "support/platform/SourceFolder.h"
#include "units/registry/BattleUnits.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Walkers and runners are zombies by other names. "Nameless" has no numbers of its own, "Ghost" no template.
// Each trigger of the street names one request of one wave, sent to the spawner of the wave's record.
constexpr const char* Street = R"({
    "SpawnEnemyConfigs": [
        {"Id": "Walker", "AssetReferenceId": "Clawer", "AiType": "Zombie", "WeaponIds": ["ZombieClaws"]},
        {"Id": "Runner", "AssetReferenceId": "Clawer", "AiType": "Zombie", "WeaponIds": ["ZombieClaws"]},
        {"Id": "Nameless", "AssetReferenceId": "Clawer", "AiType": "Zombie"},
        {"Id": "Ghost", "AssetReferenceId": "NoSuchEnemy", "AiType": "Zombie"},
        {"Id": "Mother", "AssetReferenceId": "Mother", "AiType": "Matryoshka"},
        {"Id": "Caller", "AssetReferenceId": "Caller", "AiType": "Matryoshka"},
        {"Id": "Late", "AssetReferenceId": "Late", "AiType": "Matryoshka"}],
    "CommonEnemyParameters": [
        {"Id": "Walker", "Health": 50, "Speed": 2}, {"Id": "Runner", "Health": 50, "Speed": 4},
        {"Id": "Mother", "Health": 80, "Speed": 2}, {"Id": "Caller", "Health": 80, "Speed": 2},
        {"Id": "Late", "Health": 80, "Speed": 2}],
    "WaveEnemyConfigs": [
        {"Id": "pair", "EnemyConfigIds": ["Walker", "Runner"], "Weights": [1, 1]},
        {"Id": "heavy", "EnemyConfigIds": ["Walker", "Runner"], "Weights": [3, 1]},
        {"Id": "firstOnly", "EnemyConfigIds": ["Walker", "Runner"], "Weights": [1, 0]},
        {"Id": "short", "EnemyConfigIds": ["Walker", "Runner"], "Weights": [0]},
        {"Id": "walkers", "EnemyConfigIds": ["Walker"], "Weights": [1]},
        {"Id": "haunted", "EnemyConfigIds": ["Walker", "Ghost"], "Weights": [1, 1]},
        {"Id": "nameless", "EnemyConfigIds": ["Nameless", "Walker"], "Weights": [1, 1]},
        {"Id": "nobody", "EnemyConfigIds": ["Nobody"], "Weights": [1]},
        {"Id": "mothers", "EnemyConfigIds": ["Mother"], "Weights": [1]},
        {"Id": "callers", "EnemyConfigIds": ["Caller"], "Weights": [1]},
        {"Id": "lates", "EnemyConfigIds": ["Late"], "Weights": [1]}],
    "WaveSpawnInfos": [
        {"Id": "column", "WaveEnemyConfigId": "pair", "Quantity": 6},
        {"Id": "trickle", "WaveEnemyConfigId": "walkers", "Quantity": 3, "BetweenSpawnDelay": 1.5},
        {"Id": "porch", "WaveEnemyConfigId": "walkers", "Quantity": 3},
        {"Id": "huddle", "WaveEnemyConfigId": "walkers", "Quantity": 2},
        {"Id": "heavy", "WaveEnemyConfigId": "heavy", "SelectionMethod": "RandomWithWeight", "Quantity": 16},
        {"Id": "firstOnly", "WaveEnemyConfigId": "firstOnly", "SelectionMethod": "RandomWithWeight", "Quantity": 8},
        {"Id": "short", "WaveEnemyConfigId": "short", "SelectionMethod": "RandomWithWeight", "Quantity": 8},
        {"Id": "none", "WaveEnemyConfigId": "walkers", "Quantity": 0},
        {"Id": "below", "WaveEnemyConfigId": "walkers", "Quantity": -2},
        {"Id": "lost", "WaveEnemyConfigId": "missing", "Quantity": 2},
        {"Id": "haunted", "WaveEnemyConfigId": "haunted", "Quantity": 4},
        {"Id": "nameless", "WaveEnemyConfigId": "nameless", "Quantity": 2},
        {"Id": "nobody", "WaveEnemyConfigId": "nobody", "Quantity": 2},
        {"Id": "walled", "WaveEnemyConfigId": "walkers", "Quantity": 2},
        {"Id": "mother", "WaveEnemyConfigId": "mothers", "Quantity": 1},
        {"Id": "caller", "WaveEnemyConfigId": "callers", "Quantity": 1},
        {"Id": "late", "WaveEnemyConfigId": "lates", "Quantity": 1},
        {"Id": "brood", "WaveEnemyConfigId": "walkers", "Quantity": 2},
        {"Id": "slowBrood", "WaveEnemyConfigId": "walkers", "Quantity": 4, "BetweenSpawnDelay": 6}]})";

/// One trigger per wave, each with a request of that wave alone, sent to `spawner`.
std::string TriggerRecords(const std::vector<std::pair<std::string, std::string>>& wavesAndSpawners) {
    // Builds two lists in step. For "column" and "North" it writes a trigger "column" that names
    // the request "column_r", and a request "column_r" that sends the wave "column" to the spawner
    // "North". A comma goes before each record but the first.
    std::string triggers, requests;
    for (const auto& [wave, spawner] : wavesAndSpawners) {
        triggers +=
            fmt::format(R"({}{{"Id": "{}", "SpawnRequestIds": ["{}_r"]}})", triggers.empty() ? "" : ",", wave, wave);
        requests += fmt::format(
            R"({}{{"Id": "{}_r", "WaveSpawnConditionInfos": [{{"WaveSpawnInfoId": "{}", "SpawnerId": "{}"}}]}})",
            requests.empty() ? "" : ",", wave, wave, spawner);
    }
    return fmt::format(R"({{"SpawnTriggerConfigs": [{}], "SpawnRequestConfigs": [{}]}})", triggers, requests);
}

// The names must match the list in Level(), which makes an object "T_<name>" for each; Activate()
// finds the trigger through that object. The waves "brood" and "slowBrood" are absent because the
// carriers request them through triggers of their own.
const std::string Triggers = TriggerRecords({{"column", "North"},
                                             {"trickle", "Lone"},
                                             {"porch", "Porch"},
                                             {"huddle", "Huddle"},
                                             {"heavy", "Lone"},
                                             {"firstOnly", "Lone"},
                                             {"short", "Lone"},
                                             {"none", "Lone"},
                                             {"below", "Lone"},
                                             {"lost", "Lone"},
                                             {"haunted", "Lone"},
                                             {"nameless", "Lone"},
                                             {"nobody", "Lone"},
                                             {"walled", "Walled"},
                                             {"mother", "Lone"},
                                             {"caller", "Lone"},
                                             {"late", "Lone"}});

/// The shipped registry, which also knows the two carriers below.
std::string Registry() {
    std::ifstream file(Testing::SourceFolder() / "assets/settings/AssetReferenceRegistry.json");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string enemies = R"("Enemies": [)";
    // The text is matched exactly, spaces included. A file that can't be read leaves the text
    // empty and ends in the same exception, so the tests don't run on with carriers that nobody
    // can find.
    const size_t at = text.find(enemies);
    if (at == std::string::npos) throw std::logic_error("the shipped registry lists no enemies");
    // The new entries go in front of the shipped ones and end with a comma, which relies on the
    // shipped list having at least one entry.
    text.insert(at + enemies.size(), R"({"Id": "Mother", "AssetReference": "Mother"},
                                       {"Id": "Caller", "AssetReference": "Caller"},
                                       {"Id": "Late", "AssetReference": "Late"},)");
    return text;
}

// A zombie that releases two walkers when it dies, and one that calls four slowly when asked, or never.
constexpr const char* Mother = R"({"extends": "Clawer", "components": {"EnemySpawnTrigger": {
    "activationMethod": "OwnerUnitDeath", "maxActivationTimes": 1,
    "requestConfigs": [{"Id": "brood_r", "WaveSpawnConditionInfos": [{"WaveSpawnInfoId": "brood"}]}]}},
    "children": [{"name": "Brood", "position": [0, 0, -1], "components": {"EnemySpawner": {}}}]})";
// Its wave brings four walkers 6 s apart, so they are due 0, 6, 12 and 18 s after the call. The
// request names no spawner, and the spawner below it has no id; the two belong together by being
// on the same carrier.
constexpr const char* Caller = R"({"extends": "Clawer", "components": {"EnemySpawnTrigger": {
    "activationMethod": "OnDemand",
    "requestConfigs": [{"Id": "call_r", "WaveSpawnConditionInfos": [{"WaveSpawnInfoId": "slowBrood"}]}]}},
    "children": [{"name": "Brood", "position": [0, 0, -1], "components": {"EnemySpawner": {}}}]})";

// After the triggers, whose counts they read: one that opens the way once the column is dead, one with nothing to wait
// for, and one that waits for any of nothing.
constexpr const char* Starters = R"(,
    {"name": "AfterColumn", "components": {"ConditionStarterMono": {"onActivate": ["Way"],
        "unlockConditionConfigs": [{"Type": "KillEnemiesByAddress", "TargetId": "column"}]}},
     "children": [{"name": "Way", "active": false}]},
    {"name": "AtOnce", "components": {"ConditionStarterMono": {"onActivate": ["Way"]}},
     "children": [{"name": "Way", "active": false}]},
    {"name": "Never", "components": {"ConditionStarterMono": {"onActivate": ["Way"], "logic": "Any"}},
     "children": [{"name": "Way", "active": false}]})";

// A carrier whose brood would come only 12 s after its death, when it is back in its pool.
constexpr const char* Late = R"({"extends": "Clawer", "components": {"EnemySpawnTrigger": {
    "activationMethod": "OwnerUnitDeath", "maxActivationTimes": 1, "firstDelay": 12,
    "requestConfigs": [{"Id": "late_r", "WaveSpawnConditionInfos": [{"WaveSpawnInfoId": "brood"}]}]}},
    "children": [{"name": "Brood", "position": [0, 0, -1], "components": {"EnemySpawner": {}}}]})";

// The hero stands at the origin. North: four points far up the street; Lone: one point; Porch: three points, one
// at the hero's feet; Huddle: two points, both at the hero's feet; Walled: points that are all switched off.
std::string Level() {
    // Each trigger gets a zone named after it, so a test can read a count by trigger ("column") or
    // by zone ("zone_column"). No activation method is given; the tests call Activate()
    // themselves.
    std::string triggers;
    for (const char* id : {"column", "trickle", "porch", "huddle", "heavy", "firstOnly", "short", "none", "below",
                           "lost", "haunted", "nameless", "nobody", "walled", "mother", "caller", "late"})
        triggers += fmt::format(R"(, {{"name": "T_{0}", "components": {{"EnemySpawnTrigger": {{
            "id": "{0}", "triggerZoneId": "zone_{0}"}}}}}})",
                                id);
    // Braces are doubled because fmt reads single ones as placeholders. The two placeholders at
    // the end take the triggers and then the starters, and both texts begin with their own comma.
    return fmt::format(R"({{
        "components": {{
          "BattleSceneInstaller": {{"camera3d": "Camera", "camera2d": "Interface", "canvas": "Overlay",
                                    "heroSpawnPoint": "Spawn", "enemyPoolPrewarmPoint": "Pooled"}},
          "ControlInstaller": {{"uiJoystick": "Overlay/MoveJoystick"}},
          "NavigationSurface": {{}}}},
        "children": [
          {{"name": "Camera", "position": [0, 16, -10], "rotation": [51, 0, 0], "components": {{"Camera": {{}}}}}},
          {{"name": "Interface", "components": {{"Camera": {{"screenSpace": true}}}}}},
          {{"name": "Overlay", "extends": "BattleOverlay"}},
          {{"name": "Spawn"}},
          {{"name": "Pooled", "position": [0, -50, 0]}},
          {{"name": "Ground", "layer": "Ground", "position": [0, -0.5, 10],
           "components": {{"BoxCollider": {{"size": [80, 1, 80]}}}}}},
          {{"name": "North", "position": [0, 0, 30], "components": {{"EnemySpawner": {{"id": "North"}}}},
           "children": [{{"name": "P1", "position": [-9, 0, 0], "components": {{"SpawnPointDisplay": {{}}}}}},
                        {{"name": "P2", "position": [-3, 0, 0]}}, {{"name": "P3", "position": [3, 0, 0]}},
                        {{"name": "P4", "position": [9, 0, 0]}},
                        {{"name": "Off", "position": [0, 0, 5], "active": false}}]}},
          {{"name": "Lone", "position": [20, 0, 30], "components": {{"EnemySpawner": {{"id": "Lone"}}}}}},
          {{"name": "Porch", "components": {{"EnemySpawner": {{"id": "Porch"}}}},
           "children": [{{"name": "Near", "position": [1.5, 0, 0]}}, {{"name": "Left", "position": [-15, 0, 20]}},
                        {{"name": "Right", "position": [15, 0, 20]}}]}},
          {{"name": "Huddle", "components": {{"EnemySpawner": {{"id": "Huddle"}}}},
           "children": [{{"name": "A", "position": [1, 0, 0]}}, {{"name": "B", "position": [-1, 0, 0]}}]}},
          {{"name": "Walled", "components": {{"EnemySpawner": {{"id": "Walled"}}}},
           "children": [{{"name": "A", "active": false}}]}},
          {{"name": "Zone", "components": {{"ZoneController": {{"id": "zone_mother", "logic": "All"}}}}}}{}{}]}})",
                       triggers, Starters);
}

/// One spawn as the battle saw it begin.
struct Spawned {
    Handle<Enemies::IEnemy> Enemy;
    // Empty when the enemy is of another class or has no settings.
    std::string ConfigId;
    // Copied when the spawn is announced, since the enemy walks on afterwards and its point could
    // no longer be told.
    Vec3 Place;
    double Time;
};

struct Spawners : testing::Test {
    // Subscribes once the level is up and the hero is there; the waves come later, when a test
    // activates their triggers.
    Spawners() {
        world.LoadSceneJson(Level());
        world.WaitForHero();
        listening = world.BattleBus().Subscribe<EnemySpawnStartedEvent>([this](const EnemySpawnStartedEvent& m) {
            // The message carries only the interface, while the settings with the config id belong
            // to the concrete class.
            const auto* enemy = dynamic_cast<Enemies::Enemy*>(m.Enemy);
            spawned.push_back({m.Enemy, enemy && enemy->Settings() ? enemy->Settings()->EnemyConfigId() : "",
                               m.Enemy->Position(), world.Clock().Time()});
        });
    }

    // The name must be one of those listed in Level(), as the object found is used unchecked.
    void Activate(const std::string& trigger) {
        world.SceneRoot().FindNamed("T_" + trigger)->Get<EnemySpawn::EnemySpawnTrigger>().Activate();
    }
    /// Long enough for the request's frame, the pool's reading of its template and the spawns.
    void Settle() { world.RunFrames(6); }
    // An address that nobody counts gives -100, a number no test expects. A missing count
    // therefore fails a check for 0 instead of passing as "nothing left". Addresses may be a
    // trigger, a zone, or trigger, request and wave joined by dots.
    int Left(const std::string& address) {
        const Property<int>* left =
            world.Battle().Get<Services::EnemyKillRegistryService>().GetLeftByAddressReactive(address);
        return left ? left->Value() : -100;
    }
    std::vector<std::string> ConfigIds() const {
        std::vector<std::string> ids;
        for (const Spawned& each : spawned) ids.push_back(each.ConfigId);
        return ids;
    }
    // Compares only the horizontal place, so height doesn't matter. The spawners' points lie at
    // least 2 apart, so a radius of 0.3 can't match two of them.
    std::string PointOf(const Spawned& each, const std::string& spawner) {
        for (Object* point : world.SceneRoot().FindNamed(spawner)->Children())
            if (Distance(Vec2(point->Position().x, point->Position().z), Vec2(each.Place.x, each.Place.z)) < 0.3f)
                return point->Name();
        return "elsewhere";
    }
    /// The pooled object that carries the enemy.
    Object& ObjectOf(const Enemies::IEnemy& enemy) {
        // Finds the object whose facade is this very enemy. Tests need the object to see whether
        // it is back in its pool and to reach the enemy's own bus.
        for (Object* object : world.SceneRoot().FindNamed("Pooled")->Children())
            if (object->NearestScope().Get<Enemies::EnemyFacadeValue>().Value() == &enemy) return *object;
        throw std::logic_error("no object carries the enemy");
    }
    // Far more than the 80 health of the strongest enemy configured here. Several tests read the
    // counts straight after this call, with no frame in between, so a death has to be counted at
    // once.
    void Kill(Enemies::IEnemy& enemy) {
        enemy.TakeDamage({.Damage = 10000, .Type = DamageType::Absolute}, {}, nullptr);
    }

    // Declared first, so the world exists before the list and the subscription and is destroyed
    // after them.
    Testing::BattleWorld world{{{"config/spawns/TestStreet.json", Street},
                                {"config/spawns/TestStreetTriggers.json", Triggers},
                                {"templates/Mother.json", Mother},
                                {"templates/Caller.json", Caller},
                                {"templates/Late.json", Late},
                                {"settings/AssetReferenceRegistry.json", Registry()}}};
    std::vector<Spawned> spawned;
    Subscription listening;
};

// Six enemies on four points: the two candidates alternate three times, the first four spawns take
// four different points, and the last two start a second round on two different ones.
TEST_F(Spawners, AWaveTakesItsCandidatesInTurnAndUsesEveryFreePointBeforeAnyAgain) {
    Activate("column");
    Settle();
    ASSERT_EQ(spawned.size(), 6u) << "a wave without a delay comes in one frame";
    EXPECT_THAT(ConfigIds(), ElementsAre("Walker", "Runner", "Walker", "Runner", "Walker", "Runner"));
    // Equal times show that all six came in the same frame and not merely within the frames that
    // were run.
    for (const Spawned& each : spawned) EXPECT_DOUBLE_EQ(each.Time, spawned[0].Time);
    std::set<std::string> firstRound, secondRound;
    for (size_t index = 0; index < 4; ++index) firstRound.insert(PointOf(spawned[index], "North"));
    for (size_t index = 4; index < 6; ++index) secondRound.insert(PointOf(spawned[index], "North"));
    EXPECT_EQ(firstRound, (std::set<std::string>{"P1", "P2", "P3", "P4"})) << "switched-off children are no points";
    EXPECT_EQ(secondRound.size(), 2u);
    EXPECT_FALSE(secondRound.contains("elsewhere"));

    // An enemy carries the ids of the records that brought it, and the registry's addresses are
    // made of the same ids.
    Enemies::IEnemy& first = *spawned[0].Enemy;
    EXPECT_EQ(first.SpawnTriggerId(), "column");
    EXPECT_EQ(first.SpawnRequestId(), "column_r");
    EXPECT_EQ(first.WaveSpawnInfoId(), "column");
    EXPECT_EQ(first.SpawnerId(), "North");
    // The zone's count covers the whole wave, even though the trigger was activated without any
    // zone being entered.
    EXPECT_EQ(Left("zone_column"), 6);
    EXPECT_THAT(world.Logs.TakeProblems(), IsEmpty());
}

TEST_F(Spawners, ALevelsStarterActsWhenItsConditionsHold) {
    Object& afterColumn = *world.SceneRoot().FindNamed("AfterColumn/Way");
    EXPECT_TRUE(world.SceneRoot().FindNamed("AtOnce/Way")->IsSwitchedOn()) << "all of no conditions hold at once";
    EXPECT_FALSE(world.SceneRoot().FindNamed("Never/Way")->IsSwitchedOn()) << "any of none never does";
    Activate("column");
    Settle();
    ASSERT_EQ(spawned.size(), 6u);
    // Five of six dead isn't enough. The sixth kill must switch the child on straight away, as no
    // frame runs before the check.
    for (size_t index = 0; index < 5; ++index) Kill(*spawned[index].Enemy);
    EXPECT_FALSE(afterColumn.IsSwitchedOn());
    Kill(*spawned[5].Enemy);
    EXPECT_TRUE(afterColumn.IsSwitchedOn());
}

TEST_F(Spawners, AWaveWithADelayBringsOneEnemyAtATimeAndASinglePointIsAlwaysUsed) {
    Activate("trickle");
    // The three are due at 0, 1.5 and 3 s, so 3.5 s covers them all with half a second for the
    // request and the pool to get going.
    world.RunSeconds(3.5f);
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_NEAR(spawned[1].Time - spawned[0].Time, 1.5, 0.05);
    EXPECT_NEAR(spawned[2].Time - spawned[0].Time, 3, 0.05);
    // This spawner has no child points, so its own position serves as the only one and is used
    // three times in a row.
    for (const Spawned& each : spawned) EXPECT_LT(Distance(each.Place, Vec3(20, 0, 30)), 0.1f);
}

// The near point lies 1.5 from the hero and the other two 25 away. Two enemies use up the far
// points; the third must go back to one of them, although the near one is still unused.
TEST_F(Spawners, APointAtTheHerosFeetIsPassedOverWhileAFartherOneIsFree) {
    Activate("porch");
    Settle();
    ASSERT_EQ(spawned.size(), 3u);
    std::vector<std::string> points;
    for (const Spawned& each : spawned) points.push_back(PointOf(each, "Porch"));
    EXPECT_THAT(points, testing::Not(testing::Contains("Near"))) << "the third finds all free again, but the far ones";
    EXPECT_THAT(points, testing::Contains("Left"));
    EXPECT_THAT(points, testing::Contains("Right"));

    Activate("huddle");  // Every point is too near: the last one drawn is used anyway.
    Settle();
    // Three from the porch and two from here, so the new ones are at 3 and 4.
    ASSERT_EQ(spawned.size(), 5u);
    EXPECT_NE(PointOf(spawned[3], "Huddle"), "elsewhere");
    EXPECT_NE(PointOf(spawned[4], "Huddle"), "elsewhere");
}

TEST_F(Spawners, WeightedDrawsFollowTheWeightsAndAnIdWithoutAWeightWeighsOne) {
    // The world's chance is seeded, so the draws are the same on every run.
    std::map<std::string, std::pair<int, int>> counts;
    for (const char* wave : {"heavy", "firstOnly", "short"}) {
        // Only the notes are cleared, so that each wave is counted alone; the enemies already
        // there stay in the world.
        spawned.clear();
        Activate(wave);
        Settle();
        // The conditional picks one of the two counters itself, and the increment then applies to
        // it: walkers first, everyone else second.
        for (const Spawned& each : spawned) (each.ConfigId == "Walker" ? counts[wave].first : counts[wave].second)++;
    }
    EXPECT_EQ(counts["heavy"].first + counts["heavy"].second, 16);
    // Weights of 3 and 1 make about 12 walkers to 4 runners in 16 draws. The bound leaves room for
    // chance: 11 to 5 passes, 10 to 6 doesn't.
    EXPECT_GT(counts["heavy"].first, 2 * counts["heavy"].second) << "three to one";
    EXPECT_GT(counts["heavy"].second, 0);
    EXPECT_EQ(counts["firstOnly"], std::make_pair(8, 0)) << "a weight of 0 is never drawn after a first candidate";
    // This wave lists two candidates but a single weight of 0, for the walker. Without the default
    // of 1 the runner would have nothing to be drawn by.
    EXPECT_GT(counts["short"].second, 0) << "the runner weighs 1 without a weight";
    EXPECT_EQ(counts["short"].first + counts["short"].second, 8);
    // The text must match to the letter, double space included. One report is expected for the
    // wave, not one for each of its eight draws, and taking it leaves the log empty for the next
    // line.
    EXPECT_EQ(world.Logs.Take("Weights and  EnemyConfigIds not match  for short - check config"), 1);
    EXPECT_THAT(world.Logs.TakeProblems(), IsEmpty());
}

// Each wave here asks for enemies that can't all come, whether through its quantity, its records
// or its points. What can't come must leave the count, or a zone waiting for it would stay shut.
TEST_F(Spawners, EnemiesThatCannotComeLeaveTheCountsSoTheZoneStillOpens) {
    struct Case {
        const char* Wave;
        size_t Spawned;
        // Null means that the wave must pass without any logged problem.
        const char* Problem;
    };
    // A quantity of 0 or -2 and a missing wave record are passed over silently. "haunted" asks for
    // four but gets only the walker that comes before the ghost; "nameless" loses its first
    // candidate and still gets its walker.
    for (const Case& each :
         std::vector<Case>{{"none", 0, nullptr},
                           {"below", 0, nullptr},
                           {"lost", 0, nullptr},
                           {"haunted", 1, "cant find reference for NoSuchEnemy"},
                           {"nameless", 1, "could not find common Enemy Settings for id:Nameless"},
                           {"nobody", 0, "There is no more enemies in list to satisfy spawn request"},
                           {"walled", 0, "There is no vacant spawn points in spawner: Walled"}}) {
        SCOPED_TRACE(each.Wave);
        spawned.clear();
        Activate(each.Wave);
        world.RunSeconds(0.2f);
        EXPECT_EQ(spawned.size(), each.Spawned);
        // The same problem may be reported several times, so at least one is enough. Taking it out
        // lets the next check demand that nothing else was logged.
        if (each.Problem) {
            EXPECT_GE(world.Logs.Take(each.Problem), 1);
        }
        EXPECT_THAT(world.Logs.TakeProblems(), IsEmpty());
        // Read by trigger before the kills and by zone after them, so both kinds of address are
        // checked. For waves that brought nobody, the count must exist and be 0.
        EXPECT_EQ(Left(each.Wave), static_cast<int>(each.Spawned)) << "only what came is awaited";
        for (const Spawned& enemy : spawned) Kill(*enemy.Enemy);
        EXPECT_EQ(Left(std::string("zone_") + each.Wave), 0);
    }
}

TEST_F(Spawners, MinionsComeFromTheirCarrierAndCountAsIt) {
    Activate("mother");
    Settle();
    ASSERT_EQ(spawned.size(), 1u);
    Enemies::IEnemy& mother = *spawned[0].Enemy;
    // The two she releases only at her death are already counted with her, under her own trigger,
    // request and wave.
    EXPECT_EQ(Left("mother.mother_r.mother"), 3) << "the mother and her two";
    const Vec3 at = mother.Position();
    // Waits until she counts as active before striking her; an announced enemy isn't active yet.
    ASSERT_TRUE(world.RunUntil([&] { return world.Units().EnemiesActiveCount() == 1; }, 3));
    Kill(mother);
    Settle();
    ASSERT_EQ(spawned.size(), 3u);
    // The minions carry their mother's ids, not those of the wave "brood" that brought them, so
    // whoever waits for her waits for them too.
    for (size_t index = 1; index < 3; ++index) {
        Enemies::IEnemy& minion = *spawned[index].Enemy;
        EXPECT_EQ(minion.SpawnTriggerId(), "mother");
        EXPECT_EQ(minion.SpawnRequestId(), "mother_r");
        EXPECT_EQ(minion.WaveSpawnInfoId(), "mother");
        EXPECT_EQ(minion.SpawnerId(), "Lone");
        // Her spawner sits 1 behind her, so a bound of 1.5 leaves half a unit to spare.
        EXPECT_LT(Distance(spawned[index].Place, at), 1.5f) << "at her spawner";
    }
    // Only the mother has left the count: 3 - 1 = 2. Had the minions been counted again on
    // arrival, it would be 4.
    EXPECT_EQ(Left("mother.mother_r.mother"), 2);
    Kill(*spawned[1].Enemy);
    Kill(*spawned[2].Enemy);
    EXPECT_EQ(Left("zone_mother"), 0);
    EXPECT_THAT(world.Logs.TakeProblems(), IsEmpty());
}

TEST_F(Spawners, ACarrierThatGoesBackToItsPoolStopsItsMinionsAndTheRestAreNotAwaited) {
    Activate("caller");
    Settle();
    ASSERT_EQ(spawned.size(), 1u);
    Enemies::IEnemy& caller = *spawned[0].Enemy;
    EXPECT_EQ(Left("zone_caller"), 5) << "the caller and the four it may call";
    ASSERT_TRUE(world.RunUntil([&] { return world.Units().EnemiesActiveCount() == 1; }, 3));
    Object& object = ObjectOf(caller);
    // The call goes to the carrier's own bus, where the trigger on that carrier listens, and not
    // to the battle's.
    object.NearestScope().Get<UnitMessenger>().RaiseEvent(BattleUnit::DemandMinionsSpawnEvent());
    // Minions are due 0 and 6 s after the call, so 7 s brings two; with the caller that makes
    // three spawns.
    world.RunSeconds(7);
    ASSERT_EQ(spawned.size(), 3u) << "at once and six seconds later";
    Kill(caller);
    // Five less the caller. As it had already called, the two still due stay in the count, since a
    // dead carrier goes on spawning until it returns to its pool.
    EXPECT_EQ(Left("zone_caller"), 4) << "two came, two are still to come";
    // Now about 18 s after the call. The third minion was due at 12 s, 5 s after the death; the
    // fourth is due only now, when the carrier is already in its pool.
    world.RunSeconds(11);
    EXPECT_FALSE(object.IsActive()) << "back in its pool";
    EXPECT_EQ(spawned.size(), 4u) << "the third came while it lay dead; the fourth never will";
    // The three minions that came are alive, and the fourth left the count together with its
    // carrier.
    EXPECT_EQ(Left("zone_caller"), 3);
    // Starts at 1 because the caller itself, at 0, is already dead.
    for (size_t index = 1; index < spawned.size(); ++index) Kill(*spawned[index].Enemy);
    EXPECT_EQ(Left("zone_caller"), 0);
}

TEST_F(Spawners, ARequestStillWaitingWhenItsCarrierGoesBackToItsPoolIsDropped) {
    Activate("late");
    Settle();
    ASSERT_EQ(spawned.size(), 1u);
    // The carrier and the two of its brood, counted although the brood's request has yet to be
    // made.
    EXPECT_EQ(Left("zone_late"), 3);
    ASSERT_TRUE(world.RunUntil([&] { return world.Units().EnemiesActiveCount() == 1; }, 3));
    Object& object = ObjectOf(*spawned[0].Enemy);
    Kill(*spawned[0].Enemy);
    // The brood is due 12 s after the death, so at 11 s it is still pending while its carrier must
    // already be in the pool.
    world.RunSeconds(11);
    ASSERT_FALSE(object.IsActive()) << "back in its pool before its brood was due";
    // That makes 14 s since the death, 2 s past the time when the brood would have come.
    world.RunSeconds(3);
    EXPECT_EQ(spawned.size(), 1u) << "nothing reaches the object in its pool or its next life";
    EXPECT_EQ(Left("zone_late"), 0) << "and nothing is awaited";
}

// The counterpart of the test in which the carrier was asked: there the minions still due stay in
// the count after its death, while here nobody called, so all four leave the count with it at
// once.
TEST_F(Spawners, MinionsCountedForACallThatNeverCameAreNotAwaitedOnceTheCarrierDies) {
    Activate("caller");
    Settle();
    ASSERT_EQ(spawned.size(), 1u);
    ASSERT_TRUE(world.RunUntil([&] { return world.Units().EnemiesActiveCount() == 1; }, 3));
    Kill(*spawned[0].Enemy);
    EXPECT_EQ(Left("zone_caller"), 0);
}

}  // namespace
}  // namespace Game
