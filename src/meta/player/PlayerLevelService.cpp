/*
 * Derives the player's level and the progress within it from the XP currency, and remembers which
 * levels were rewarded. The level itself is not saved: it is worked out again at each XP change
 * and after a profile load, while only the rewarded levels go to the profile.
 */
#include "meta/player/PlayerLevelService.h"

#include <algorithm>

#include "meta/config/GameConfigService.h"
#include "meta/player/CurrencyService.h"
#include "platform/core/Log.h"
#include "records/PlayerData.h"

namespace Game::Services::Common {
namespace {

struct LevelState {
    int Level = -1;
    int Progress = 0;
    // Stays above 0 when no level is reached, so the bar shows 0 / 1, empty; a 0 here would show
    // it full.
    int Delta = 1;
};

// Expects the table in ascending order of `TotalXP`. With thresholds 0, 100 and 250, 120 XP gives
// the second level, progress 20 and delta 150; 300 XP gives the last level, progress 50 and delta
// 0.
LevelState CalculateLevel(const std::vector<PlayerLevelSettings>& levels, int xp) {
    if (levels.empty()) {
        Log::Warning("zero player level config");
        return {};
    }
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const PlayerLevelSettings& level = levels[index];
        if (level.TotalXP > xp) continue;
        if (index + 1 == levels.size()) return {level.Id, xp - level.TotalXP, 0};
        const int next = levels[index + 1].TotalXP;
        if (xp < next) return {level.Id, xp - level.TotalXP, next - level.TotalXP};
    }
    return {};
}

}  // namespace

PlayerLevelService::PlayerLevelService(CurrencyService& currencies, const GameConfigService& configs)
    : _currencies(currencies), _configs(configs) {
    _xp = _currencies.GetCurrencyAsObservable(CurrencyType::XP).Subscribe(this, &PlayerLevelService::OnXPChange);
}

void PlayerLevelService::OnXPChange(int xp) {
    const LevelState state = CalculateLevel(_configs.Config().PlayerLevelSettings, xp);
    _level.Set(state.Level);
    _progress.Set(state.Progress);
    // The last level has no next threshold to fill towards: its bar is full.
    _normalized.Set(state.Delta > 0 ? static_cast<float>(state.Progress) / static_cast<float>(state.Delta) : 1.0f);
    _delta.Set(state.Delta);
}

void PlayerLevelService::SetPlayerLevelRewarded(int level) {
    if (!IsLevelRewarded(level)) _rewardedLevels.push_back(level);
}

bool PlayerLevelService::IsLevelRewarded(int level) const {
    return std::ranges::find(_rewardedLevels, level) != _rewardedLevels.end();
}

void PlayerLevelService::SavePlayerData(PlayerData& playerData) {
    playerData.RewardedPlayerLevels = _rewardedLevels;
}

void PlayerLevelService::LoadPlayerData(const PlayerData& playerData) {
    _rewardedLevels.clear();
    // Going through the setter drops repeated levels and keeps the first of each.
    for (const int level : playerData.RewardedPlayerLevels) SetPlayerLevelRewarded(level);
    OnXPChange(_currencies.GetCurrency(CurrencyType::XP));
}

}  // namespace Game::Services::Common
