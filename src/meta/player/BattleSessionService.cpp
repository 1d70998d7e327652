/*
 * Gathers what one battle earns and turns it into a single list of reward lines. SetCurrentMission
 * starts from an empty state and play time is measured from there; pick-ups then build up in a
 * buffer by currency. At the end the buffer and the mission's own reward are appended to the stash
 * as separate steps, and aggregation merges like lines, so it belongs after both.
 */
#include "meta/player/BattleSessionService.h"

#include <algorithm>

#include "meta/config/GameConfigService.h"
#include "meta/player/CalculationHelpers.h"
#include "meta/player/CurrencyService.h"
#include "platform/core/Clocks.h"
#include "platform/core/Log.h"
#include "records/GameConfig.h"

namespace Game::Services::Common {

BattleSessionService::BattleSessionService(const GameConfigService& configs, const GameClock& clock)
    : _configs(configs), _clock(clock) {}

float BattleSessionService::CurrentPlayTime() const {
    return static_cast<float>(_clock.Time() - _playStartTime);
}

void BattleSessionService::Clear() {
    _currentMissionId.clear();
    _playStartTime = _clock.Time();
    _currencyRewardsBuffer.clear();
    _revivesCount = 0;
    _rewardsStash.clear();
}

void BattleSessionService::SetCurrentMission(const std::string& id) {
    // Clear comes first because it empties the mission id as well; called after the assignment, it
    // would leave the session without one.
    Clear();
    ++_sessionsBegun;
    _currentMissionId = id;
    _playStartTime = _clock.Time();
    _currentMissionSettings = _configs.Config().GetElement<MissionsSettings>(id);
}

// A failed attempt is still emitted, so listeners hear of both outcomes, but only a success
// counts.
void BattleSessionService::ProceedRevive(bool isSuccess) {
    if (isSuccess) ++_revivesCount;
    _onHeroReviveTry.Emit(isSuccess);
}

int BattleSessionService::GetCurrentMissionStarsCount() const {
    if (!_currentMissionSettings) return -1;
    const float time = CurrentPlayTime();
    // The limits are tried from the best rating down and must lie strictly above the play time.
    // With limits of 60, 90 and 120 seconds for 3, 2 and 1 stars, 59 seconds gives 3, exactly 60
    // gives 2, and 120 gives 0.
    if (_currentMissionSettings->TimeStar3 > time) return 3;
    if (_currentMissionSettings->TimeStar2 > time) return 2;
    if (_currentMissionSettings->TimeStar1 > time) return 1;
    return 0;
}

void BattleSessionService::AddCurrencyBuffer(CurrencyType type, int amount) {
    if (amount <= 0) return;
    int& held = _currencyRewardsBuffer[type];
    held = SaturatingAdd(held, amount);
}

void BattleSessionService::CurrencyBufferToRewardsStash() {
    for (const auto& [type, amount] : _currencyRewardsBuffer)
        _rewardsStash.push_back({RewardType::Currency, EnumName(type), amount});
    // Emptied once moved, so a second call cannot stash the same pick-ups twice.
    _currencyRewardsBuffer.clear();
}

void BattleSessionService::ClearRewardsStash() {
    // The buffer goes too; otherwise pick-ups not yet moved could still reach the stash later.
    _currencyRewardsBuffer.clear();
    _rewardsStash.clear();
}

const RewardSettings* BattleSessionService::GetRewardSettings(bool isPlayerKilled,
                                                              const MissionsSettings* missionSettings) const {
    if (!missionSettings) return nullptr;
    const std::string& id = isPlayerKilled ? missionSettings->FailRewardId : missionSettings->SuccessRewardId;
    const auto& rewards = _configs.Config().RewardSettings;
    const auto found = std::ranges::find(rewards, id, &RewardSettings::Id);
    return found == rewards.end() ? nullptr : &*found;
}

// Appends on every call, so it should run once per battle end. A null mission or an unknown reward
// id leaves the stash as it was.
void BattleSessionService::AddMissionResultToStash(const MissionsSettings* missionSettings, bool isPlayerKilled) {
    const RewardSettings* reward = GetRewardSettings(isPlayerKilled, missionSettings);
    if (!reward) {
        Log::Warning("end mission rewardSettings null");
        return;
    }
    std::ranges::copy(CalculationHelpers::RewardToLines(_configs.Config(), *reward), std::back_inserter(_rewardsStash));
}

void BattleSessionService::AggregateRewardsStash() {
    _rewardsStash = CalculationHelpers::AggregateRewards(std::move(_rewardsStash));
}

}  // namespace Game::Services::Common
