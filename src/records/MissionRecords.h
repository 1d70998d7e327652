#pragma once

#include <string>

#include "records/ConfigElement.h"

namespace Game::Config {

/// One mission. A run shorter than `TimeStarN` seconds earns N stars.
struct MissionsSettings : ConfigElementBase {
    std::string SuccessRewardId;  ///< Paid for the first victory.
    std::string FailRewardId;     ///< Paid for a defeat and for every replay.
    std::string SceneName;
    int EnergyCost = 0;
    std::string MissionName;
    std::string MissionLand;
    float TimeStar1 = 0;
    float TimeStar2 = 0;
    float TimeStar3 = 0;
    bool IsTutorial = false;
    std::string BossIconId;

    FIELDS(MissionsSettings, (ConfigElementBase), SuccessRewardId, FailRewardId, SceneName, EnergyCost, MissionName,
           MissionLand, TimeStar1, TimeStar2, TimeStar3, IsTutorial, BossIconId);
};

}  // namespace Game::Config
