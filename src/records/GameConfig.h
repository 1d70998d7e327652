/*
 * Holds the whole configuration as one vector per record type plus the general settings, and finds
 * records in it by id. The FIELDS list drives both the JSON form, through RecordCodec, and the
 * lookup, through ArrayOf in GameConfig.cpp. Lookups fill a mutable map of positions, which is
 * copied along with the data.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "records/BattleRecords.h"
#include "records/EnemyRecords.h"
#include "records/GeneralConfig.h"
#include "records/HeroRecords.h"
#include "records/MissionRecords.h"
#include "records/RecordCodec.h"
#include "records/Rewards.h"
#include "records/ShopRecords.h"
#include "records/SpawnRecords.h"
#include "records/WeaponConfig.h"

namespace Game::Config {

/// All tunable data of the game. Records refer to one another by id.
struct GameConfig {
    // Out of line: there are a lot of members, and a lot of files that include this one.
    GameConfig();
    GameConfig(const GameConfig&);
    // Move construction takes over the vectors' storage, so pointers from GetElement stay valid
    // and then belong to the new object.
    GameConfig(GameConfig&&) noexcept;
    GameConfig& operator=(const GameConfig&);
    GameConfig& operator=(GameConfig&&) noexcept;
    ~GameConfig();

    /// The first record of type `T` with this id. A miss gives null and, unless the id is empty, a warning.
    template <class T>
    const T* GetElement(std::string_view id) const;

    int Version = -1;
    // The type is qualified because the member has the same name, which inside the class would
    // otherwise change its meaning.
    Config::GeneralConfig GeneralConfig;
    // Each vector needs an element type of its own, since GetElement tells the arrays apart by
    // type alone.
    std::vector<WeaponConfig> WeaponConfigs;
    std::vector<HeroConfig> HeroConfigs;
    std::vector<SpawnTriggerConfig> SpawnTriggerConfigs;
    std::vector<SpawnRequestConfig> SpawnRequestConfigs;
    std::vector<WaveKillConditionConfig> WaveKillConditionConfigs;
    std::vector<WaveSpawnInfo> WaveSpawnInfos;
    std::vector<WaveEnemyConfig> WaveEnemyConfigs;
    std::vector<SpawnEnemyConfig> SpawnEnemyConfigs;
    std::vector<CommonEnemySettings> CommonEnemyParameters;
    // The arrays from here to WormBossSettings hold special settings, under the same ids as
    // CommonEnemyParameters.
    std::vector<Config::RamSettings> RamSettings;
    std::vector<Config::PyroSettings> PyroSettings;
    std::vector<Config::ScoutSettings> ScoutSettings;
    std::vector<Config::HybridBossSettings> HybridBossSettings;
    std::vector<Config::SpiderBossSettings> SpiderBossSettings;
    std::vector<Config::JuggernautBossSettings> JuggernautBossSettings;
    std::vector<Config::WormBossSettings> WormBossSettings;
    std::vector<DropConfig> DropConfigs;
    std::vector<DropElementConfig> DropElementConfigs;
    std::vector<Config::EffectPowerUpSettings> EffectPowerUpSettings;
    std::vector<AirStrikeConfig> AirStrikeConfigs;
    std::vector<Config::MissionsSettings> MissionsSettings;
    std::vector<Config::RewardSettings> RewardSettings;
    // Its ids are numbers, so GetElement does not serve it and callers have to search the vector
    // themselves.
    std::vector<Config::PlayerLevelSettings> PlayerLevelSettings;
    std::vector<Config::StashSettings> StashSettings;
    std::vector<Config::ChestSettings> ChestSettings;
    std::vector<Config::LandmineSettings> LandmineSettings;
    std::vector<ItemConfig> ItemConfigs;
    std::vector<HeroClassConfig> HeroClassConfigs;
    std::vector<AbilitiesConfig> AbilitiesSystemConfigs;
    std::vector<ShadowAllyConfig> ShadowAllyConfigs;
    std::vector<Config::ShopItemSettings> ShopItemSettings;
    std::vector<MiniShopConfig> MiniShopSettings;

    // A new array needs its member, its name here and, to be looked up, an instantiation in
    // GameConfig.cpp. The names become JSON keys, so renaming a member changes the format.
    // _positions is not listed and so stays out of the JSON.
    FIELDS(GameConfig, (), Version, GeneralConfig, WeaponConfigs, HeroConfigs, SpawnTriggerConfigs, SpawnRequestConfigs,
           WaveKillConditionConfigs, WaveSpawnInfos, WaveEnemyConfigs, SpawnEnemyConfigs, CommonEnemyParameters,
           RamSettings, PyroSettings, ScoutSettings, HybridBossSettings, SpiderBossSettings, JuggernautBossSettings,
           WormBossSettings, DropConfigs, DropElementConfigs, EffectPowerUpSettings, AirStrikeConfigs, MissionsSettings,
           RewardSettings, PlayerLevelSettings, StashSettings, ChestSettings, LandmineSettings, ItemConfigs,
           HeroClassConfigs, AbilitiesSystemConfigs, ShadowAllyConfigs, ShopItemSettings, MiniShopSettings);

private:
    /// Positions and not pointers, so that a copy of the configuration can keep them.
    mutable std::map<std::type_index, std::map<std::string, std::size_t, std::less<>>> _positions;
};

}  // namespace Game::Config

// Inherits Read and Write, whose bodies are instantiated in RecordCodec.cpp, so including this
// header does not compile them again.
template <>
struct Platform::Codec<Game::Config::GameConfig> : Game::Config::RecordCodec<Game::Config::GameConfig> {};
