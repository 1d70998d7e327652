#pragma once

#include <vector>

#include "frame/lifecycle/Lifecycle.h"
#include "platform/reactive/Property.h"
#include "records/Namespaces.h"

namespace Game::PlayerProfileData {
struct PlayerData;
}

namespace Game::Services {
class GameConfigService;
}

namespace Game::Services::Common {

class CurrencyService;

/// The player's level, worked out from experience against the level table, and the levels already rewarded.
class PlayerLevelService : public IPlayerDataInitializer {
public:
    PlayerLevelService(CurrencyService& currencies, const GameConfigService& configs);

    /// The `Id` of the level reached, -1 below the first.
    const Property<int>& CurrentPlayerLevel() const { return _level; }
    /// Experience gained since the level's threshold.
    const Property<int>& CurrentLevelProgress() const { return _progress; }
    /// Experience from this level's threshold to the next; 0 at the last level.
    const Property<int>& CurrentLevelDelta() const { return _delta; }
    /// From 0 to 1; a full 1 at the last level.
    const Property<float>& CurrentLevelProgressNormalized() const { return _normalized; }

    void SetPlayerLevelRewarded(int level);
    bool IsLevelRewarded(int level) const;

    void SavePlayerData(PlayerData& playerData) override;
    void LoadPlayerData(const PlayerData& playerData) override;

private:
    void OnXPChange(int xp);

    CurrencyService& _currencies;
    const GameConfigService& _configs;
    Property<int> _level{0};
    Property<int> _progress{0};
    Property<int> _delta{0};
    Property<float> _normalized{0.0f};
    /// In the order rewarded, which is how the profile keeps them.
    std::vector<int> _rewardedLevels;
    Subscription _xp;
};

}  // namespace Game::Services::Common
