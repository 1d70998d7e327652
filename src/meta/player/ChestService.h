#pragma once

#include <map>
#include <vector>

#include "frame/lifecycle/Lifecycle.h"
#include "records/Rewards.h"
#include "records/ShopRecords.h"

namespace Platform {
class RandomSource;
}

namespace Game::Services {

class GameConfigService;

namespace Common {
class CurrencyService;
}

/// Which chest a player's level gets, whether the player can pay for another, and what one holds when opened.
class ChestService : public IPlayerDataInitializer, public IReset {
public:
    ChestService(Common::CurrencyService& currencies, const GameConfigService& configs, RandomSource& random);

    /// The chests of exactly that level, in configuration order.
    const std::vector<const ChestSettings*>& GetChestsByLevel(int level);
    /// The last chest of the kind for that level or below; none when there is none.
    const ChestSettings* GetChestByLevelAndRarity(int level, ChestType chestType) const;
    /// The guaranteed lines, then draws for the slots left, merged when `aggregate`.
    std::vector<ItemRewardData> GetChestRewards(const ChestSettings& settings, bool aggregate);
    /// Unmerged; empty, with a warning, for an unknown chest.
    std::vector<ItemRewardData> GetChestRewards(std::string_view id);
    bool CanOpenMoreChestsOfType(CurrencyType settingsCurrencyType, int settingsPrice) const;

    // It keeps no player state.
    void SavePlayerData(PlayerData&) override {}
    void LoadPlayerData(const PlayerData&) override {}
    void Reset() override {}

private:
    Common::CurrencyService& _currencies;
    const GameConfigService& _configs;
    RandomSource& _random;
    std::map<int, std::vector<const ChestSettings*>> _chestsByLevelCache;
};

}  // namespace Game::Services
