#pragma once

#include <string>
#include <vector>

#include "records/ConfigElement.h"
#include "records/Enums.h"

namespace Game::Config {

/// A reward that a chest may hold.
struct ChestRewardEntry {
    std::string RewardSettingId{};
    int Count = 0;  ///< Multiplies the reward's own count.
    float Weight = 0;
    float Scatter = 0;  ///< 0.2 spreads a drawn 100 over 90 to 110.

    FIELDS(ChestRewardEntry, (), RewardSettingId, Count, Weight, Scatter);
};

/// A chest of one kind, for players from `Level` on.
struct ChestSettings : ConfigElementBase {
    ChestType Type = ChestType::RareChest;
    int Level = 0;
    int SlotsCount = 0;
    std::vector<ChestRewardEntry> Guaranteed;
    std::vector<ChestRewardEntry> Chased;  ///< Drawn by weight for the remaining slots.
    int Price = 0;
    Config::CurrencyType CurrencyType = Config::CurrencyType::Gold;

    FIELDS(ChestSettings, (ConfigElementBase), Type, Level, SlotsCount, Guaranteed, Chased, Price, CurrencyType);
};

/// One shop offer.
struct ShopItemSettings : ConfigElementBase {
    RewardType Type = RewardType::Currency;
    std::string ItemId;  ///< Read like `RewardSettings::ItemId`.
    int Count = 0;
    float AdsCounterHours = 0;   ///< Above 0: the wait between two purchases by video.
    bool LevelDepended = false;  ///< `ItemId` names a `ChestType`, and the player's level picks the chest.
    CurrencyType PurchaseCurrency = CurrencyType::Gold;  ///< `Gold` stands for no price.
    int PurchasePrice = 0;

    FIELDS(ShopItemSettings, (ConfigElementBase), Type, ItemId, Count, AdsCounterHours, LevelDepended, PurchaseCurrency,
           PurchasePrice);
};

/// Offers that are shown together.
struct MiniShopConfig : ConfigElementBase {
    std::vector<std::string> ShopItemIds;
    std::string Title;

    FIELDS(MiniShopConfig, (ConfigElementBase), ShopItemIds, Title);
};

}  // namespace Game::Config
