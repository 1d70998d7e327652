#include "battle/pickups/LootBattle.h"
#include "platform/assets/Reader.h"
#include "platform/scene/World.h"

namespace Game::Testing {
namespace {

// "b" is listed after "a", though the tables name it first; "never" has no chance; "shield_drop" is both a drop
// element and the power-up settings it applies.
constexpr const char* DropRecords = R"({
    "EffectPowerUpSettings": [{"Id": "shield_drop", "PowerUpType": "Shield", "Time": 5}],
    "DropElementConfigs": [
        {"Id": "a", "Type": "Coin", "Count": 3, "Chance": 1},
        {"Id": "b", "Type": "Key", "Count": 2, "ItemId": "blue_key", "Chance": 1},
        {"Id": "never", "Type": "Coin", "Count": 100, "Chance": 0},
        {"Id": "shield_drop", "Type": "PowerUp", "ItemId": "PowerUpShield", "Chance": 1},
        {"Id": "lost", "Type": "PowerUp", "ItemId": "no_such_pickup", "Chance": 1}],
    "DropConfigs": [
        {"Id": "mixed", "DropElementConfigIds": ["b", "a", "never", "a", "lost"]},
        {"Id": "shielded", "DropElementConfigIds": ["shield_drop"]},
        {"Id": "bare"}]})";

struct Loot : LootBattle {
    Loot() : LootBattle(DropRecords) {}

    /// An enemy that drops from this table, at this place.
    ::Testing::TestUnit& Enemy(const std::string& dropId, Vec3 place) {
        Object& object = world.SpawnJson(R"({"components": {"DroppingUnitInstaller": {}}})");
        auto& unit = object.NearestScope().Get<::Testing::TestUnit>();
        unit.Place = place;
        Config::SpawnEnemyConfig spawn;
        spawn.DropInfoConfigId = dropId;
        object.NearestScope().Get<Property<std::shared_ptr<const Settings::EnemySettings>>>().Set(
            std::make_shared<Settings::EnemySettings>(Config::CommonEnemySettings{}, spawn,
                                                      Config::EnemySpawnDataInjected{}, nullptr));
        return unit;
    }
    void Kill(::Testing::TestUnit& unit) {
        DamageInfo hit;
        hit.Damage = 100000;
        unit.TakeDamage(hit, unit.Place, nullptr);
    }
    /// What lies on the ground, in the order it was made.
    std::vector<std::string> Ground() {
        std::vector<std::string> found;
        for (auto* coin : world.FindAll<Coin>()) found.push_back(fmt::format("coin {}", coin->GoldAmount()));
        for (auto* key : world.FindAll<GateKey>()) found.push_back("key " + key->Id());
        for (auto* powerUp : world.FindAll<PowerUpCollectView>()) found.push_back("power-up " + powerUp->PowerUpId());
        return found;
    }
};

TEST_F(Loot, ADeathDropsTheTableInTheOrderOfTheElementListWhereTheEnemyFell) {
    Enter();
    ::Testing::TestUnit& enemy = Enemy("mixed", {5, 0, 5});
    world.RunFrames(2);
    EXPECT_TRUE(Ground().empty());
    Kill(enemy);
    // "a" is named twice and rolled twice; "never" does not come, nor the pickup that no template names.
    EXPECT_THAT(Ground(), testing::ElementsAre("coin 3", "coin 3", "key blue_key"));
    EXPECT_EQ(world.FindAll<GateKey>()[0]->GetObject().Position(), Vec3(5, 0, 5));
    world.RunSeconds(0.5f);
    const auto coins = world.FindAll<Coin>();
    for (auto* coin : coins) EXPECT_LE(Distance(coin->GetObject().Position(), Vec3(5, 0, 5)), 0.9f + 1e-4f);
    EXPECT_NE(coins[0]->GetObject().Position(), coins[1]->GetObject().Position()) << "the coins roll apart";
}

TEST_F(Loot, AnEnemyBackToLifeDropsAgainAtItsNextDeathAndTablesOfNothingDropNothing) {
    Enter();
    ::Testing::TestUnit& enemy = Enemy("mixed", {5, 0, 5});
    Kill(enemy);
    enemy.Life().Heal();
    Kill(enemy);
    EXPECT_EQ(world.FindAll<Coin>().size(), 4u);
    // A stored table whose list is null or absent is read as empty.
    const auto stored = Platform::Json::Parse(R"({"Id": "stored", "DropElementConfigIds": null})");
    EXPECT_TRUE(Platform::Reader(stored, {.Strict = false}).As<Config::DropConfig>().DropElementConfigIds.empty());
    for (const char* table : {"bare", "nowhere"}) {
        ::Testing::TestUnit& other = Enemy(table, {-5, 0, 5});
        Kill(other);
    }
    EXPECT_EQ(world.FindAll<Coin>().size(), 4u);
}

TEST_F(Loot, ADroppedPowerUpCarriesItsElementsSettingsAndAWaitingPoolDeliversItOnceReady) {
    // Killed in the scene's first frame, before the pickup's template has been read: the drop comes a frame later.
    world.LoadBattle();
    ::Testing::TestUnit& enemy = Enemy("shielded", {0, 0, 6});
    Kill(enemy);
    EXPECT_TRUE(Ground().empty());
    world.RunFrames(3);
    ASSERT_THAT(Ground(), testing::ElementsAre("power-up shield_drop"));
    EXPECT_EQ(world.FindAll<PowerUpCollectView>()[0]->GetObject().Position(), Vec3(0, 0, 6));
    PutHeroAt({0, 0, 6});
    EXPECT_TRUE(Hero().HasEffect("Immortal")) << "the drop applies the settings of its element";
    EXPECT_TRUE(Controller().IsRunning("shield_drop"));
}

}  // namespace
}  // namespace Game::Testing
