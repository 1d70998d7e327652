/*
 * Checks items, heroes and chests against one small roster: how models work out their next step
 * and price, how saved data is repaired on load, and how chests are picked and opened. Items and
 * heroes are model objects that point at a configuration entry and refresh their derived values
 * when that entry or the currencies change. Entries that match no configuration are held aside and
 * written back on save, so a load followed by a save does not lose them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayerWorld.h"

namespace Game::Testing {
namespace {

using testing::ElementsAre;

// Builds three levels of one rifle, three hero classes that start with Rifle_1, and a ladder of
// hero steps. The tests below rely on these numbers and on the order of the entries.
std::shared_ptr<GameConfig> Roster() {
    auto config = std::make_shared<GameConfig>();
    config->PlayerLevelSettings = {{1, 0, ""}};
    for (int level = 1; level <= 3; ++level) {
        ItemConfig item;
        item.Id = fmt::format("Rifle_{}", level);
        item.TemplateId = "Rifle";
        item.ClassId = "Rifle";
        item.Level = level;
        item.Power = 10 * level;
        item.DisassembleValue = 5;
        item.ParametersConfigId = item.Id;
        // A price sits on the level it leads to: a level 1 rifle reads its cost, 50 scrap and 100
        // gold, from the level 2 entry.
        if (level == 2) item.UpgradePrice = {{CurrencyType::Scrap, 50}, {CurrencyType::Gold, 100}};
        if (level == 3) item.UpgradePrice = {{CurrencyType::Scrap, 80}};
        config->ItemConfigs.push_back(item);
        WeaponConfig weapon;
        weapon.Id = item.Id;
        weapon.Damage = 7 * level;
        weapon.ClipSize = 10 + level;
        config->WeaponConfigs.push_back(weapon);
    }
    config->HeroClassConfigs = {{{"Ranger"}, "Rifle_1", "Ranger", "", "", "", {"Rifle"}},
                                {{"Bulwark"}, "Rifle_1", "Bulwark", "", "", "", {"Shotgun"}},
                                {{"Wisp"}, "Rifle_1", "Wisp", "", "", "", {}}};
    // Power and health grow with the gold price, so steps can be told apart: R_C3 at 200 gold has
    // 120 power and 500 health.
    const auto step = [](std::string id, std::string classId, Rarity rarity, int cards, int gold) {
        HeroConfig hero;
        hero.Id = std::move(id);
        hero.ClassId = std::move(classId);
        hero.Rarity = rarity;
        hero.UpgradePriceCards = cards;
        hero.UpgradePriceAmount = gold;
        hero.Power = 100 + gold / 10;
        hero.HpBase = 300 + gold;
        return hero;
    };
    // Cards are asked for only on the first step into a higher rarity: 10 for R_R1 and 20 for
    // R_E1. The steps in between cost gold alone.
    config->HeroConfigs = {
        step("R_C1", "Ranger", Rarity::Common, 0, 0),   step("R_C2", "Ranger", Rarity::Common, 0, 100),
        step("R_C3", "Ranger", Rarity::Common, 0, 200), step("R_R1", "Ranger", Rarity::Rare, 10, 300),
        step("R_R2", "Ranger", Rarity::Rare, 0, 400),   step("R_E1", "Ranger", Rarity::Epic, 20, 500),
        step("B_C1", "Bulwark", Rarity::Common, 0, 0),  step("W_C1", "Wisp", Rarity::Common, 0, 0),
    };
    return config;
}

TEST(ItemModel, KnowsItsNextLevelAndWhetherThePriceIsHeld) {
    PlayerWorld player(Roster());
    auto& items = player.Get<ItemsService>();
    auto& currencies = player.Get<CurrencyService>();
    // Items are made from pointers into the configuration, so the entries are taken from the one
    // the service holds.
    const GameConfig& config = player.Configs().Config();
    const auto item = items.AddNew(&config.ItemConfigs[0], false);

    EXPECT_EQ(item->Id().size(), 36u);
    EXPECT_TRUE(item->IsNew.Value());
    EXPECT_EQ(std::tuple(item->NextLevel.Value(), item->MaxLevel(), item->IsAtMaxLevel()), std::tuple(2, 3, false));
    EXPECT_EQ(std::tuple(item->ScrapToUpgrade(), item->UpgradeCurrencyType(), item->UpgradeCurrencyAmount()),
              std::tuple(50, CurrencyType::Gold, 100));
    // Both parts of the price must be held: 50 scrap alone is not enough, 100 gold completes it,
    // and dropping to 49 scrap undoes it again.
    currencies.AddCurrency(CurrencyType::Scrap, 50);
    EXPECT_FALSE(item->CurrencyEnoughToUpgrade().Value());
    currencies.AddCurrency(CurrencyType::Gold, 100);
    EXPECT_TRUE(item->CurrencyEnoughToUpgrade().Value());
    currencies.TakeCurrency(CurrencyType::Scrap, 1);
    EXPECT_FALSE(item->CurrencyEnoughToUpgrade().Value());

    // With more scrap than any level costs, the false below can only come from the item being at
    // its top level.
    currencies.AddCurrency(CurrencyType::Scrap, 1000);
    item->SetCurrentConfig(&config.ItemConfigs[2]);
    EXPECT_TRUE(item->IsAtMaxLevel());
    EXPECT_FALSE(item->CurrencyEnoughToUpgrade().Value()) << "nothing is left to buy at the top";
    EXPECT_EQ(static_cast<WeaponItemModel&>(*item).Damage.Value(), 21);

    EXPECT_FALSE(items.AddNew(&config.ItemConfigs[0], true)->IsNew.Value()) << "a default weapon is not news";
    ItemConfig armour = config.ItemConfigs[0];
    armour.ItemType = ItemType::Armor;
    EXPECT_EQ(items.AddNew(&armour, false), nullptr);
}

TEST(ItemsService, WritesAnEmptyInventoryAndKeepsItemsItCannotRead) {
    PlayerWorld player(Roster());
    auto& items = player.Get<ItemsService>();
    PlayerData profile;
    // Three saved entries, one readable item: Rifle_9 is not in the roster, and the second "a"
    // repeats an id already read.
    profile.ItemsData = {{"a", "Rifle_1", false}, {"b", "Rifle_9", true}, {"a", "Rifle_2", true}};
    player.Load(profile);
    EXPECT_EQ(player.World().Logs.Take("No config for id:Rifle_9 of saved item. skipping add"), 1);
    player.World().Logs.Take("Rifle_9");
    ASSERT_EQ(items.ItemsList().size(), 2u) << "the saved one, read once, and the first hero's default weapon";

    // With "a" gone, the default weapon is written first and the unreadable entry after it.
    items.RemoveItem(items.GetItemById("a"));
    const PlayerData saved = player.Save();
    ASSERT_EQ(saved.ItemsData.size(), 2u);
    EXPECT_EQ(std::tie(saved.ItemsData[1].Id, saved.ItemsData[1].ConfigId), std::tuple("b", "Rifle_9"))
        << "the unknown item goes back as it came";
}

TEST(HeroDataModel, ClimbsItsLadderThroughTheRarities) {
    PlayerWorld player(Roster());
    player.Load(PlayerData{});
    auto& heroes = player.Get<HeroService>();
    // An empty id gives the hero a fresh profile starts with.
    const auto hero = heroes.GetHeroById("");
    ASSERT_EQ(hero->Id(), "Ranger");
    EXPECT_EQ(hero->Level, 1);
    EXPECT_EQ(hero->NextHeroConfig->Id, "R_C2");

    hero->SetHeroConfigById("R_C3");
    // Level 3 is the last Common step, so evolving needs the 10 cards of R_R1, which 12 cards
    // cover.
    hero->SetCards(12);
    EXPECT_EQ(hero->Level, 3);
    EXPECT_TRUE(hero->IsAtMaxLevelForRarity);
    EXPECT_EQ(hero->NextHeroConfig->Id, "R_R1");
    EXPECT_EQ(hero->NextRarityTotalCards, 10);
    EXPECT_TRUE(hero->CardsEnoughToEvolve);

    hero->SetHeroConfigById("R_R2");
    // The card goal adds up over the rarities, 10 for Rare and 20 for Epic, so the same 12 cards
    // now fall short of 30.
    EXPECT_EQ(hero->NextRarityTotalCards, 30);
    EXPECT_FALSE(hero->CardsEnoughToEvolve);

    player.Get<CurrencyService>().AddCurrency(CurrencyType::Gold, 1000);
    // Gold is judged apart from cards: 1000 covers the 500 of R_E1 although the cards do not
    // suffice.
    EXPECT_TRUE(hero->CurrencyEnoughToUpgrade);
    hero->SetHeroConfigById("R_E1");
    EXPECT_EQ(hero->NextHeroConfig, nullptr);
    EXPECT_FALSE(hero->CurrencyEnoughToUpgrade) << "nothing is left to buy at the top";
    EXPECT_EQ(hero->NextHealth(), hero->Health());

    // 12 - 50 is held at 0, and a hero without cards counts as not owned.
    hero->AddCards(-50);
    EXPECT_EQ(hero->CardsTotal, 0);
    EXPECT_FALSE(hero->IsEnabled().Value());
}

TEST(HeroService, RestoresTheRosterAndAlwaysHasAPlayableHero) {
    PlayerWorld player(Roster());
    auto& heroes = player.Get<HeroService>();
    PlayerData profile;
    // The last number is the card count. The first Bulwark entry wins even though its step belongs
    // to the Ranger and the later one is valid; Wisp's -4 is read as 0, which leaves it unowned
    // and so not selectable.
    profile.HeroesData = {{"Bulwark", "R_C2", "", "", "", 3},
                          {"Ghost", "G_1", "", "", "", 9},
                          {"Bulwark", "B_C1", "", "", "", 7},
                          {"Wisp", "", "", "", "", -4}};
    profile.SelectedHeroClassId = "Wisp";
    player.Load(profile);

    ASSERT_EQ(heroes.HeroesList().size(), 3u);
    const auto bulwark = heroes.GetHeroById("Bulwark");
    EXPECT_EQ(bulwark->CardsTotal, 3) << "the first entry counts";
    EXPECT_EQ(bulwark->CurrentHeroConfig->Id, "B_C1") << "a step of another class falls back to the first";
    EXPECT_EQ(heroes.GetHeroById("Wisp")->CardsTotal, 0);
    EXPECT_EQ(heroes.GetHeroById("Ranger")->CardsTotal, 0) << "Bulwark is owned, so nobody is given a card";
    EXPECT_EQ(heroes.Selected().Value(), "Bulwark") << "Wisp is not owned";

    const PlayerData saved = player.Save();
    ASSERT_EQ(saved.HeroesData.size(), 4u);
    EXPECT_EQ(saved.HeroesData[3].Id, "Ghost") << "a hero of a class that has gone is kept for later";

    // With nobody owned, the Ranger gets one card and is selected, so the player has a hero to
    // start with.
    PlayerWorld fresh(Roster());
    fresh.Load(PlayerData{});
    EXPECT_EQ(fresh.Get<HeroService>().GetHeroById("Ranger")->CardsTotal, 1);
    EXPECT_EQ(fresh.Get<HeroService>().Selected().Value(), "Ranger");
}

TEST(ChestService, PicksTheChestOfThePlayersLevel) {
    // The chests are added before the world is built, because PlayerWorld loads the configuration
    // in its constructor.
    auto config = Roster();
    for (int level : {1, 5, 10}) {
        ChestSettings chest;
        chest.Id = fmt::format("rare_{}", level);
        chest.Level = level;
        chest.SlotsCount = 2;
        chest.Guaranteed = {{"gold", 10}};
        chest.Chased = {{"gold", 5, 1}, {"gems", 1, 1}};
        config->ChestSettings.push_back(chest);
    }
    config->RewardSettings = {{{"gold"}, RewardType::Currency, "Gold", 1}, {{"gems"}, RewardType::Currency, "Gems", 1}};
    PlayerWorld player(config);
    auto& chests = player.Get<ChestService>();

    // This lookup takes the highest chest not above the player's level, so level 7 gets rare_5 and
    // level 0 gets none. GetChestsByLevel wants an exact level instead.
    EXPECT_EQ(chests.GetChestByLevelAndRarity(7, ChestType::RareChest)->Id, "rare_5");
    EXPECT_EQ(chests.GetChestByLevelAndRarity(0, ChestType::RareChest), nullptr);
    EXPECT_TRUE(chests.GetChestsByLevel(7).empty());
    // Repeated calls must return the same container, not a new one each time.
    EXPECT_EQ(&chests.GetChestsByLevel(5), &chests.GetChestsByLevel(5));
    // The second slot is drawn at random, hence the repeats. Unmerged, the guaranteed gold and the
    // draw stay two lines. Merged, drawn gold joins the guaranteed gold as 10 + 5 = 15, while
    // drawn gems keep a line of their own.
    for (int run = 0; run < 20; ++run) {
        const auto merged = chests.GetChestRewards(config->ChestSettings[0], true);
        const auto drawn = chests.GetChestRewards("rare_1");
        EXPECT_EQ(drawn.size(), 2u);
        EXPECT_TRUE(merged.size() == 1 ? merged[0].Count == 15 : merged.size() == 2);
    }
    EXPECT_TRUE(chests.GetChestRewards("nothing").empty());
    EXPECT_EQ(player.World().Logs.Take("nothing"), 1);
}

}  // namespace
}  // namespace Game::Testing
