#pragma once

#include <string>
#include <vector>

#include "records/ConfigElement.h"
#include "records/Enums.h"

// The chain from a trigger in a level down to one enemy.

namespace Game::Config {

/// The requests that a spawn trigger sends.
struct SpawnTriggerConfig : ConfigElementBase {
    std::vector<std::string> SpawnRequestIds;

    FIELDS(SpawnTriggerConfig, (ConfigElementBase), SpawnRequestIds);
};

/// A wave of a request, with when and where it comes.
struct WaveSpawnConditionInfo {
    std::string WaveSpawnInfoId{};
    float Delay = 0;
    std::string WaveConditionConfigId{};  ///< The kills it waits for, unless it is the request's first.
    std::string SpawnerId{};

    FIELDS(WaveSpawnConditionInfo, (), WaveSpawnInfoId, Delay, WaveConditionConfigId, SpawnerId);
};

/// Waves in order.
struct SpawnRequestConfig : ConfigElementBase {
    std::vector<WaveSpawnConditionInfo> WaveSpawnConditionInfos;

    FIELDS(SpawnRequestConfig, (ConfigElementBase), WaveSpawnConditionInfos);
};

/// The waves of the same request that must be dead.
struct WaveKillConditionConfig : ConfigElementBase {
    std::vector<std::string> WaveIds;

    FIELDS(WaveKillConditionConfig, (ConfigElementBase), WaveIds);
};

/// One wave.
struct WaveSpawnInfo : ConfigElementBase {
    std::string WaveEnemyConfigId;
    ListSelectionMethod SelectionMethod = ListSelectionMethod::Sequentially;
    int Quantity = 0;
    float BetweenSpawnDelay = 0;

    FIELDS(WaveSpawnInfo, (ConfigElementBase), WaveEnemyConfigId, SelectionMethod, Quantity, BetweenSpawnDelay);
};

/// The enemies a wave picks from, with a weight for each.
struct WaveEnemyConfig : ConfigElementBase {
    std::vector<std::string> EnemyConfigIds;
    std::vector<int> Weights;

    FIELDS(WaveEnemyConfig, (ConfigElementBase), EnemyConfigIds, Weights);
};

/// An enemy that can be spawned.
struct SpawnEnemyConfig : ConfigElementBase {
    std::string AssetReferenceId;
    std::string DropInfoConfigId;
    Config::AiType AiType = Config::AiType::Zombie;
    std::vector<std::string> WeaponIds;
    int Weight = 0;  ///< Set by the spawner in its own copy, from the wave's weights.

    FIELDS(SpawnEnemyConfig, (ConfigElementBase), AssetReferenceId, DropInfoConfigId, AiType, WeaponIds, Weight);
};

/// The identity of one spawn, handed to the spawned enemy.
struct EnemySpawnDataInjected {
    Config::SpawnEnemyConfig SpawnEnemyConfig{};
    std::string SpawnerId{};
    std::string SpawnRequestId{};
    std::string WaveSpawnInfoId{};
    std::string TriggerSpawnedId{};
    std::string WaveEnemyConfigId{};
    std::string SpawnEnemyConfigId{};
};

}  // namespace Game::Config
