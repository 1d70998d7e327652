#pragma once

#include <string>
#include <vector>

#include "records/ConfigElement.h"
#include "records/Enums.h"

namespace Game::Config {

/// An amount of one currency.
struct CurrencyPrice {
    CurrencyType Type = CurrencyType::Gold;
    int Count = 0;

    /// For instance "100 Gems".
    std::string ToString() const;

    bool operator==(const CurrencyPrice&) const = default;

    FIELDS(CurrencyPrice, (), Type, Count);
};

/// One reward.
struct RewardSettings : ConfigElementBase {
    RewardType Type = RewardType::Currency;
    std::string ItemId;  ///< By type: a currency's name, or the id of a hero class, chest, stash or item.
    int Count = 0;

    FIELDS(RewardSettings, (ConfigElementBase), Type, ItemId, Count);
};

/// A reward inside a stash, `Count` times over.
struct ComplexReward {
    std::string RewardId{};
    int Count = 0;

    FIELDS(ComplexReward, (), RewardId, Count);
};

/// Rewards that are granted together.
struct StashSettings : ConfigElementBase {
    std::vector<ComplexReward> Rewards;

    FIELDS(StashSettings, (ConfigElementBase), Rewards);
};

/// A player level, whose `Id` is its number.
struct PlayerLevelSettings {
    int Id = 0;
    int TotalXP = 0;  ///< The experience at which the level is reached.
    std::string RewardId{};

    FIELDS(PlayerLevelSettings, (), Id, TotalXP, RewardId);
};

}  // namespace Game::Config

namespace Game::Data {

/// One line of a list of rewards; `RewardId` is read like `RewardSettings::ItemId`.
struct ItemRewardData {
    Config::RewardType RewardType = Config::RewardType::Currency;
    std::string RewardId{};
    int Count = 0;

    bool operator==(const ItemRewardData&) const = default;

    FIELDS(ItemRewardData, (), RewardType, RewardId, Count);
};

}  // namespace Game::Data
