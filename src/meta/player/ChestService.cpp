/*
 * Selects chests from the configuration by level or kind and works out the contents of one.
 * Opening gives the guaranteed entries first and hands the remaining slots to the weighted draw,
 * with merging as an optional last step. Nothing here grants rewards or takes payment; the caller
 * does both with the results.
 */
#include "meta/player/ChestService.h"

#include "meta/config/GameConfigService.h"
#include "meta/player/CalculationHelpers.h"
#include "meta/player/CurrencyService.h"
#include "records/GameConfig.h"

namespace Game::Services {

ChestService::ChestService(Common::CurrencyService& currencies, const GameConfigService& configs, RandomSource& random)
    : _currencies(currencies), _configs(configs), _random(random) {}

const std::vector<const ChestSettings*>& ChestService::GetChestsByLevel(int level) {
    const auto cached = _chestsByLevelCache.find(level);
    if (cached != _chestsByLevelCache.end()) return cached->second;
    // The entry is created even when no chest matches, so an empty level is also searched only
    // once. Map nodes do not move, so a returned reference outlives the adding of other levels.
    std::vector<const ChestSettings*>& chests = _chestsByLevelCache[level];
    for (const ChestSettings& chest : _configs.Config().ChestSettings) {
        if (chest.Level == level) chests.push_back(&chest);
    }
    return chests;
}

const ChestSettings* ChestService::GetChestByLevelAndRarity(int level, ChestType chestType) const {
    const ChestSettings* found = nullptr;
    for (const ChestSettings& chest : _configs.Config().ChestSettings) {
        // Later matches replace earlier ones, so configuration order decides, and the nearest
        // level is found only if records ascend. With levels 1, 3 and 5 in that order, a player at
        // level 4 gets the chest of level 3.
        if (chest.Type == chestType && chest.Level <= level) found = &chest;
    }
    return found;
}

std::vector<ItemRewardData> ChestService::GetChestRewards(const ChestSettings& settings, bool aggregate) {
    const GameConfig& config = _configs.Config();
    std::vector<ItemRewardData> rewards;
    for (const ChestRewardEntry& entry : settings.Guaranteed) {
        // A missing record is warned of by the lookup; the chest still gives the rest.
        if (const RewardSettings* reward = config.GetElement<RewardSettings>(entry.RewardSettingId))
            rewards.push_back(CalculationHelpers::RewardDataFromConfig(*reward, entry.Count));
    }
    // Guaranteed entries take slots by their number, even one whose record is missing. With 5
    // slots and 2 guaranteed, 3 are drawn; with 3 slots and 4 guaranteed, all 4 are given and none
    // drawn.
    const int slotsLeft = settings.SlotsCount - static_cast<int>(settings.Guaranteed.size());
    if (slotsLeft > 0) CalculationHelpers::RewardDataFromChase(config, settings.Chased, slotsLeft, rewards, _random);
    return aggregate ? CalculationHelpers::AggregateRewards(std::move(rewards)) : rewards;
}

std::vector<ItemRewardData> ChestService::GetChestRewards(std::string_view id) {
    const ChestSettings* chest = _configs.Config().GetElement<ChestSettings>(id);
    return chest ? GetChestRewards(*chest, false) : std::vector<ItemRewardData>{};
}

bool ChestService::CanOpenMoreChestsOfType(CurrencyType settingsCurrencyType, int settingsPrice) const {
    // Compares only and takes nothing; holding exactly the price is enough.
    return _currencies.GetCurrency(settingsCurrencyType) >= settingsPrice;
}

}  // namespace Game::Services
