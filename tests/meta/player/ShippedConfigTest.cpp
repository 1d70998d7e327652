/*
 * Checks that the game's built-in configuration loads and holds together, first on small invented
 * files and then on the real records. The fixture loads the real config anew for each test, and
 * its helpers turn an id into a lookup that throws when no such record exists, so a dangling
 * reference fails the test that follows it. The middle tests walk the record lists along those ids
 * and add rules on prices, distances and order. The last one follows a new player through the
 * first missions, levels, upgrade and chest; it reads many records by position, so reordering the
 * config can break it.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "meta/config/BuiltInConfig.h"
#include "platform/assets/Assets.h"
#include "records/PlayerData.h"
#include "support/platform/TestWorld.h"

namespace Game {
namespace {

using testing::HasSubstr;

// The extending record comes first and its base sits in another file, so the chain can be resolved
// only with the records of both files at hand.
TEST(BuiltInConfig, RecordsExtendOthersAcrossFiles) {
    Testing::TestWorld world(WorldSettings{});
    Assets& assets = world.GetAssets();
    assets.Provide("config/a.json", R"({"Version": 4, "WeaponConfigs": [{"Id": "c", "Extends": "b", "Damage": 3}]})");
    assets.Provide("config/more/b.json", R"({"WeaponConfigs": [
        {"Id": "a", "Damage": 1, "ClipSize": 1, "BurstSize": 1}, {"Id": "b", "Extends": "a", "ClipSize": 2}]})");

    const GameConfig config = LoadBuiltInConfig(assets);

    EXPECT_EQ(config.Version, 4);
    ASSERT_EQ(config.WeaponConfigs.size(), 3u);
    const WeaponConfig& weapon = config.WeaponConfigs[0];
    // One value comes from each link of the chain: Damage 3 is c's own, ClipSize 2 comes from b,
    // which overrides a's 1, and BurstSize 1 comes through b from a.
    EXPECT_EQ(std::tuple(weapon.Id, weapon.Damage, weapon.ClipSize, weapon.BurstSize), std::tuple("c", 3, 2, 1));
}

TEST(BuiltInConfig, MistakesNameTheirFile) {
    // In turn: an id used twice, a base that does not exist, a misspelt field, and two records
    // that extend each other. The last must end in an error and not in an endless walk.
    for (const char* records :
         {R"({"Id": "a"}, {"Id": "a"})", R"({"Id": "a", "Extends": "b"})", R"({"Id": "a", "Damge": 1})",
          R"({"Id": "a", "Extends": "b"}, {"Id": "b", "Extends": "a"})"}) {
        Testing::TestWorld world(WorldSettings{});
        // The doubled braces are fmt's escape for literal ones; only the inner pair takes the
        // records.
        world.GetAssets().Provide("config/bad.json", fmt::format(R"({{"WeaponConfigs": [{}]}})", records));
        EXPECT_THAT([&] { LoadBuiltInConfig(world.GetAssets()); },
                    testing::ThrowsMessage<DataError>(HasSubstr("bad.json")))
            << records;
    }
}

class ShippedConfig : public testing::Test {
protected:
    // Looks a record up by id and throws when there is none, so callers can use the reference
    // without a check. GoogleTest reports the exception as a failure and ends the test body there,
    // so one run shows only the first dangling id of a test.
    template <class T>
    const T& Get(const std::string& id) {
        const T* record = _config.GetElement<T>(id);
        if (!record) throw std::runtime_error(fmt::format("no {} \"{}\"", TypeName<T>(), id));
        return *record;
    }

    // Called for the throw alone; the records found are dropped, and an empty list passes.
    template <class T>
    void GetAll(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) Get<T>(id);
    }

    // The type decides in which list the id must exist. A currency has no record: its id is the
    // name of an enum value, and that value must lie above None.
    void ResolveGoods(RewardType type, const std::string& id) {
        switch (type) {
            case RewardType::Currency: EXPECT_GT(ParseEnum<CurrencyType>(id), CurrencyType::None) << id; break;
            case RewardType::HeroCard: Get<HeroClassConfig>(id); break;
            case RewardType::Chest: Get<ChestSettings>(id); break;
            case RewardType::Stash: Get<StashSettings>(id); break;
            case RewardType::Item: Get<ItemConfig>(id); break;
            case RewardType::None: ADD_FAILURE() << id << " has no type";
        }
    }

    // The special settings have no reference of their own: they are found under the enemy's id, in
    // the list that its AI type selects. Zombie and Matryoshka need no such record.
    void ResolveSpecialSettings(const SpawnEnemyConfig& enemy) {
        switch (enemy.AiType) {
            case AiType::Ram: Get<RamSettings>(enemy.Id); break;
            case AiType::Pyro: Get<PyroSettings>(enemy.Id); break;
            case AiType::Scout: Get<ScoutSettings>(enemy.Id); break;
            case AiType::HybridBoss: Get<HybridBossSettings>(enemy.Id); break;
            case AiType::SpiderBoss: Get<SpiderBossSettings>(enemy.Id); break;
            case AiType::JuggernautBoss: Get<JuggernautBossSettings>(enemy.Id); break;
            case AiType::WormBoss: Get<WormBossSettings>(enemy.Id); break;
            case AiType::Zombie:
            case AiType::Matryoshka: break;
        }
    }

    /// Amounts by the name of the currency, hero or item.
    using Payout = std::map<std::string, int>;

    // Adds up what a reward comes to, opening stashes on the way, which may hold further stashes.
    // A part with Count 2 whose reward pays 50 Gold adds 100 Gold, and two parts that pay the same
    // name are summed. Any other reward is one entry under its ItemId, so a chest counts as itself
    // and is not opened. The recursion ends only as long as no stash leads back to itself.
    Payout PayoutOf(const std::string& rewardId) {
        const auto& reward = Get<RewardSettings>(rewardId);
        if (reward.Type != RewardType::Stash) return {{reward.ItemId, reward.Count}};
        Payout payout;
        for (const ComplexReward& part : Get<StashSettings>(reward.ItemId).Rewards) {
            for (const auto& [name, count] : PayoutOf(part.RewardId)) payout[name] += count * part.Count;
        }
        return payout;
    }

    // Must stay above _config, whose initializer reads the assets of this world.
    Testing::TestWorld _world;
    const GameConfig _config = LoadBuiltInConfig(_world.GetAssets());
};

TEST_F(ShippedConfig, HeroesAndItemsResolve) {
    for (const HeroClassConfig& hero : _config.HeroClassConfigs) {
        // The default weapon must be of a class that the hero may use, or the hero would start
        // with a weapon closed to it.
        EXPECT_THAT(hero.EnabledWeaponClassIds,
                    testing::Contains(Get<ItemConfig>(hero.DefaultWeaponItemConfigId).ClassId));
        // Holds the rarities met so far on this hero's steps, so the steps must stand in upgrade
        // order in the config.
        std::set<Rarity> rarities;
        for (const HeroConfig& step : _config.HeroConfigs) {
            if (step.ClassId != hero.Id) continue;
            // A price in cards announces a new rarity.
            const bool opensRarity = rarities.insert(step.Rarity).second && step.Rarity != Rarity::Common;
            // With two Common steps followed by two of the next rarity, only the third step may
            // cost cards. The insert above runs before the test for Common, so Common is recorded
            // too and counts towards the four rarities expected below.
            EXPECT_EQ(step.UpgradePriceCards > 0, opensRarity) << step.Id;
        }
        EXPECT_EQ(rarities.size(), 4u) << hero.Id;
    }
    for (const HeroConfig& step : _config.HeroConfigs) {
        Get<HeroClassConfig>(step.ClassId);
        Get<AbilitiesConfig>(step.AbilityId);
    }
    for (const AbilitiesConfig& set : _config.AbilitiesSystemConfigs) {
        for (const HeroAbilityConfig& ability : set.HeroAbilityConfigs) {
            EXPECT_LE(ability.Price, set.MaxAnger) << set.Id;
            // Only these two kinds of ability have their ConfigId looked up here; for the others
            // it is not checked.
            if (ability.Type == HeroAbilityId::Airstrike) Get<AirStrikeConfig>(ability.ConfigId);
            if (ability.Type == HeroAbilityId::Shadow) Get<ShadowAllyConfig>(ability.ConfigId);
        }
    }
    for (const ShadowAllyConfig& shadow : _config.ShadowAllyConfigs) {
        GetAll<WeaponConfig>(shadow.WeaponIds);
        // Both comparisons are strict: the closing distance lies between 1 and the greatest
        // distance from the hero and equals neither.
        EXPECT_TRUE(1 < shadow.ClosingDistance && shadow.ClosingDistance < shadow.MaxHeroDistance) << shadow.Id;
    }
    for (const ItemConfig& item : _config.ItemConfigs) {
        Get<WeaponConfig>(item.ParametersConfigId);
        // An item's UpgradePrice is what it costs to reach that item's level, not to leave it.
        // Level 1 therefore has none, and each higher level must have one.
        EXPECT_EQ(item.UpgradePrice.empty(), item.Level == 1) << item.Id;
        // At least one hero must be able to use the item's class, or nobody could equip it.
        EXPECT_TRUE(std::ranges::any_of(_config.HeroClassConfigs, [&](const HeroClassConfig& hero) {
            return std::ranges::count(hero.EnabledWeaponClassIds, item.ClassId) > 0;
        })) << item.Id;
    }
}

TEST_F(ShippedConfig, MissionsRewardsAndShopResolve) {
    for (const MissionsSettings& mission : _config.MissionsSettings) {
        GetAll<RewardSettings>({mission.SuccessRewardId, mission.FailRewardId});
        // More stars demand a shorter time, so TimeStar3 is the smallest of the three, and no two
        // may be equal.
        EXPECT_TRUE(mission.TimeStar3 < mission.TimeStar2 && mission.TimeStar2 < mission.TimeStar1) << mission.Id;
        EXPECT_LE(mission.EnergyCost, _config.GeneralConfig.EnergyCap) << mission.Id;
    }
    for (const RewardSettings& reward : _config.RewardSettings) ResolveGoods(reward.Type, reward.ItemId);
    for (const StashSettings& stash : _config.StashSettings) {
        for (const ComplexReward& part : stash.Rewards) Get<RewardSettings>(part.RewardId);
    }
    // Starts at 1 because each level is compared with the one before. Ids count from 1, so index 1
    // holds level 2; the first record's own id and reward are not looked at here.
    for (std::size_t index = 1; index < _config.PlayerLevelSettings.size(); ++index) {
        const PlayerLevelSettings& level = _config.PlayerLevelSettings[index];
        EXPECT_EQ(level.Id, static_cast<int>(index) + 1);
        EXPECT_GT(level.TotalXP, _config.PlayerLevelSettings[index - 1].TotalXP);
        Get<RewardSettings>(level.RewardId);
    }
    for (const ChestSettings& chest : _config.ChestSettings) {
        for (const ChestRewardEntry& entry : chest.Guaranteed) Get<RewardSettings>(entry.RewardSettingId);
        for (const ChestRewardEntry& entry : chest.Chased) Get<RewardSettings>(entry.RewardSettingId);
        // A chest may not promise more slots than it has entries to fill them with, guaranteed and
        // chased together.
        EXPECT_LE(chest.SlotsCount, std::ssize(chest.Guaranteed) + std::ssize(chest.Chased)) << chest.Id;
    }
    for (const ShopItemSettings& offer : _config.ShopItemSettings) {
        // For such an offer ItemId is the name of a chest type, for example RareChest, and not the
        // id of a chest. A level 1 chest of that type has to exist, so that the lowest level finds
        // one.
        if (offer.LevelDepended) {
            EXPECT_TRUE(std::ranges::any_of(_config.ChestSettings, [&](const ChestSettings& chest) {
                return EnumName(chest.Type) == offer.ItemId && chest.Level == 1;
            })) << offer.Id;
        } else {
            ResolveGoods(offer.Type, offer.ItemId);
        }
        // An offer with a price must ask for a currency that comes after Gold in the enum; an
        // offer without one must have an ad counter above zero.
        EXPECT_TRUE(offer.PurchasePrice > 0 ? offer.PurchaseCurrency > CurrencyType::Gold : offer.AdsCounterHours > 0)
            << offer.Id;
    }
    for (const MiniShopConfig& page : _config.MiniShopSettings) GetAll<ShopItemSettings>(page.ShopItemIds);
    GetAll<MiniShopConfig>({"Energy", "ChestsShopGroup"});
}

TEST_F(ShippedConfig, SpawnsAndDropsResolve) {
    // The loops follow the chain from trigger to request, wave, enemy list, enemy, weapons and
    // drops, one link at a time. Each goes over a whole list, so a record that nothing refers to
    // has its references checked as well.
    for (const auto& trigger : _config.SpawnTriggerConfigs) GetAll<SpawnRequestConfig>(trigger.SpawnRequestIds);
    for (const SpawnRequestConfig& request : _config.SpawnRequestConfigs) {
        for (const WaveSpawnConditionInfo& wave : request.WaveSpawnConditionInfos) {
            Get<WaveSpawnInfo>(wave.WaveSpawnInfoId);
            // An empty id is allowed and means that the wave has no condition; looking it up would
            // throw. The drop id further down is treated the same way.
            if (!wave.WaveConditionConfigId.empty()) Get<WaveKillConditionConfig>(wave.WaveConditionConfigId);
        }
    }
    for (const auto& condition : _config.WaveKillConditionConfigs) GetAll<WaveSpawnInfo>(condition.WaveIds);
    for (const WaveSpawnInfo& wave : _config.WaveSpawnInfos) Get<WaveEnemyConfig>(wave.WaveEnemyConfigId);
    for (const WaveEnemyConfig& list : _config.WaveEnemyConfigs) GetAll<SpawnEnemyConfig>(list.EnemyConfigIds);
    for (const SpawnEnemyConfig& enemy : _config.SpawnEnemyConfigs) {
        Get<CommonEnemySettings>(enemy.Id);
        ResolveSpecialSettings(enemy);
        GetAll<WeaponConfig>(enemy.WeaponIds);
        if (!enemy.DropInfoConfigId.empty()) Get<DropConfig>(enemy.DropInfoConfigId);
    }
    for (const DropConfig& drop : _config.DropConfigs) GetAll<DropElementConfig>(drop.DropElementConfigIds);
    for (const DropElementConfig& entry : _config.DropElementConfigs) {
        if (entry.Type != DropType::PowerUp) continue;
        // A power-up is either an air strike or an effect. The air strikes are counted first
        // because Get throws on a missing record and so cannot be used to ask whether one exists.
        if (std::ranges::count(_config.AirStrikeConfigs, entry.Id, &AirStrikeConfig::Id) == 0)
            Get<EffectPowerUpSettings>(entry.Id);
    }
}

TEST_F(ShippedConfig, CarriesTheTutorial) {
    using testing::ElementsAre, testing::Key;
    const auto profile = _world.GetAssets().Load<PlayerData>("DefaultProfile");
    // Level 1 is already marked as rewarded, so the first level reward still to come is that of
    // level 2.
    EXPECT_THAT(profile->RewardedPlayerLevels, ElementsAre(1));
    EXPECT_TRUE(profile->TutorialPassed.empty() && profile->PassedMissions.empty() && profile->PendingEvents.empty() &&
                profile->HeroesData.empty() && profile->ItemsData.empty());
    int energy = 0;
    for (const CurrencyEntry& entry : profile->CurrencyEntries) {
        EXPECT_LE(entry.CurrencyType, CurrencyType::Energy);
        // Without an Energy entry the amount stays 0, and the sum of mission costs below then
        // fails unless those missions are free.
        if (entry.CurrencyType == CurrencyType::Energy) energy = entry.Value;
    }

    const auto& missions = _config.MissionsSettings;
    // The count and the two positions together prove that the tutorial missions are the first two
    // and that no later mission carries the flag.
    EXPECT_EQ(std::ranges::count(missions, true, &MissionsSettings::IsTutorial), 2);
    EXPECT_TRUE(missions[0].IsTutorial && missions[1].IsTutorial);
    EXPECT_EQ(missions[0].SceneName, "Level_Tutorial_01");
    EXPECT_EQ(missions[1].SceneName, "Level_Tutorial_02");
    // A new player finishes the tutorial and the first land in one sitting.
    int firstLand = 0;
    // The five are the two tutorial missions and the three after them. Their costs together must
    // fit the energy that the default profile starts with.
    for (std::size_t index = 0; index < 5; ++index) firstLand += missions[index].EnergyCost;
    EXPECT_LE(firstLand, energy);
    // These two are not const because operator[] is used on them below. Payout is an ordered map,
    // so the matchers list the names alphabetically, Gold before XP.
    Payout first = PayoutOf(missions[0].SuccessRewardId);
    Payout second = PayoutOf(missions[1].SuccessRewardId);
    EXPECT_THAT(first, ElementsAre(Key("Gold"), Key("XP")));
    EXPECT_THAT(second, ElementsAre(Key("Gold"), Key("XP")));
    EXPECT_THAT(PayoutOf(missions[0].FailRewardId), ElementsAre(Key("Gold")));
    EXPECT_THAT(PayoutOf(missions[1].FailRewardId), ElementsAre(Key("Gold"), Key("Scrap")));

    const auto& levels = _config.PlayerLevelSettings;
    // The first mission must not reach level 2, both together must, and they must stop short of
    // level 3. With thresholds of 100 and 250, payouts of 60 and 60 would pass: 60 is below 100,
    // and 120 lies between the two.
    EXPECT_LT(first["XP"], levels[1].TotalXP);
    EXPECT_GE(first["XP"] + second["XP"], levels[1].TotalXP);
    EXPECT_LT(first["XP"] + second["XP"], levels[2].TotalXP);
    // The reward for level 2 is a single key, exactly the price of the tutorial chest checked
    // further down.
    EXPECT_EQ(PayoutOf(levels[1].RewardId), (Payout{{"RareChestKey", 1}}));

    const HeroClassConfig& hero = _config.HeroClassConfigs[0];
    const HeroClassConfig& newcomer = _config.HeroClassConfigs[1];
    // Takes the record right after the hero's first one as the second step. That holds only while
    // the steps of a class stand together, which the comparison of ClassId confirms.
    const HeroConfig& step = *std::next(std::ranges::find(_config.HeroConfigs, hero.Id, &HeroConfig::ClassId));
    EXPECT_EQ(std::tuple(step.ClassId, step.Rarity, step.UpgradePriceCards, step.UpgradePriceCurrency),
              std::tuple(hero.Id, Rarity::Common, 0, CurrencyType::Gold));
    // The gold of the first mission alone has to pay for the first hero upgrade.
    EXPECT_LE(step.UpgradePriceAmount, first["Gold"]);

    // The first weapon upgrade waits for the chest: three levels, the second priced in scrap and gold alone.
    const ItemConfig& weapon = Get<ItemConfig>(hero.DefaultWeaponItemConfigId);
    EXPECT_GE(std::ranges::count_if(_config.ItemConfigs,
                                    [&](const ItemConfig& item) {
                                        return item.TemplateId == weapon.TemplateId && item.Rarity == weapon.Rarity;
                                    }),
              3);

    const auto& offer = Get<ShopItemSettings>("tutorial_chest");
    EXPECT_EQ(std::tuple(offer.PurchaseCurrency, offer.PurchasePrice, offer.AdsCounterHours),
              std::tuple(CurrencyType::RareChestKey, 1, 0.f));
    const auto& chest = Get<ChestSettings>(offer.ItemId);
    // With as many slots as guaranteed entries, the sum below can stand for the chest's contents
    // without regard to the chased ones.
    EXPECT_EQ(chest.SlotsCount, std::ssize(chest.Guaranteed));
    Payout inside;
    std::vector<std::string> weaponClasses;
    for (const ChestRewardEntry& entry : chest.Guaranteed) {
        const auto& reward = Get<RewardSettings>(entry.RewardSettingId);
        // A reward of 10 taken 3 times adds 30. Unlike PayoutOf, this does not open a stash, which
        // would count under its own id.
        inside[reward.ItemId] += reward.Count * entry.Count;
        if (reward.Type == RewardType::Item) weaponClasses.push_back(Get<ItemConfig>(reward.ItemId).ClassId);
    }
    // Steps by address to the record after the default weapon. This relies on Get returning a
    // reference into the item list and on level 2 following level 1 directly, which the next check
    // confirms.
    const ItemConfig& secondLevel = *std::next(&Get<ItemConfig>(hero.DefaultWeaponItemConfigId));
    EXPECT_EQ(std::tuple(secondLevel.TemplateId, secondLevel.Level), std::tuple(weapon.TemplateId, 2));
    for (const CurrencyPrice& price : secondLevel.UpgradePrice) {
        EXPECT_TRUE(price.Type == CurrencyType::Scrap || price.Type == CurrencyType::Gold) << EnumName(price.Type);
        // The chest alone must cover the whole price. A currency that it does not hold reads as 0
        // and fails.
        EXPECT_GE(inside[EnumName(price.Type)], price.Count);
        if (price.Type == CurrencyType::Scrap) {
            // Failing the second mission also pays scrap, but less than the upgrade costs, so that
            // scrap alone does not allow the upgrade before the chest.
            EXPECT_GT(price.Count, PayoutOf(missions[1].FailRewardId)["Scrap"]);
        }
    }
    EXPECT_EQ(chest.Type, ChestType::RareChest);
    EXPECT_EQ(std::tuple(chest.CurrencyType, chest.Price), std::tuple(CurrencyType::RareChestKey, 1));
    EXPECT_EQ(offer.Type, RewardType::Chest);
    EXPECT_FALSE(offer.LevelDepended);
    EXPECT_FALSE(Get<MiniShopConfig>("ChestsShopGroup").ShopItemIds.empty());
    // XP from the chest would upset the level thresholds checked above.
    EXPECT_EQ(inside["XP"], 0);
    EXPECT_GT(inside[newcomer.Id], 0);
    ASSERT_EQ(weaponClasses.size(), 1u);
    // The chest's single weapon fits the second hero and not the first, so it goes together with
    // the cards for that hero counted above.
    EXPECT_THAT(newcomer.EnabledWeaponClassIds, testing::Contains(weaponClasses[0]));
    EXPECT_THAT(hero.EnabledWeaponClassIds, testing::Not(testing::Contains(weaponClasses[0])));
}

}  // namespace
}  // namespace Game
