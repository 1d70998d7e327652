#pragma once

#include <string>
#include <vector>

#include "frame/lifecycle/Lifecycle.h"
#include "platform/core/OrderedMap.h"
#include "platform/reactive/Stream.h"
#include "records/Rewards.h"

namespace Platform {
class GameClock;
}

namespace Game::Config {
struct MissionsSettings;
}

namespace Game::Services {
class GameConfigService;
}

namespace Game::Services::Common {

/// The one battle that runs: its mission, its play time, its revives, the currency picked up so far and the
/// rewards that its end grants.
class BattleSessionService : public IReset {
public:
    BattleSessionService(const GameConfigService& configs, const GameClock& clock);

    const std::string& CurrentMissionId() const { return _currentMissionId; }
    const MissionsSettings* CurrentMissionSettings() const { return _currentMissionSettings; }
    /// Seconds of game time since the session began; a pause does not count.
    float CurrentPlayTime() const;
    const std::vector<ItemRewardData>& StashedRewards() const { return _rewardsStash; }
    int RevivesCount() const { return _revivesCount; }
    const OrderedMap<CurrencyType, int>& CurrencyRewardsBuffer() const { return _currencyRewardsBuffer; }
    /// Whether each revive attempt succeeded.
    const Stream<bool>& OnHeroReviveTry() const { return _onHeroReviveTry; }

    /// Begins a session of that mission.
    void SetCurrentMission(const std::string& id);
    /// How many sessions have begun.
    int SessionsBegun() const { return _sessionsBegun; }
    /// Everything but the mission's record.
    void Clear();
    void Reset() override { Clear(); }
    void ProceedRevive(bool isSuccess);
    /// 3, 2, 1 or 0 by the play time against the mission's limits; -1 without a mission.
    int GetCurrentMissionStarsCount() const;

    void AddCurrencyBuffer(CurrencyType type, int amount);
    void CurrencyBufferToRewardsStash();
    void ClearBuffer() { _currencyRewardsBuffer.clear(); }
    void ClearRewardsStash();
    void AddMissionResultToStash(const MissionsSettings* missionSettings, bool isPlayerKilled);
    const RewardSettings* GetRewardSettings(bool isPlayerKilled, const MissionsSettings* missionSettings) const;
    void AggregateRewardsStash();

private:
    const GameConfigService& _configs;
    const GameClock& _clock;
    const MissionsSettings* _currentMissionSettings = nullptr;
    double _playStartTime = 0;
    std::vector<ItemRewardData> _rewardsStash;
    int _revivesCount = 0;
    OrderedMap<CurrencyType, int> _currencyRewardsBuffer;
    std::string _currentMissionId;
    int _sessionsBegun = 0;
    Stream<bool> _onHeroReviveTry;
};

}  // namespace Game::Services::Common
