/*
 * Finds a record by its id. GetElement gets the array for the record type from ArrayOf, tries the
 * position remembered from an earlier call, and otherwise scans from the front and remembers what
 * it finds. The template body lives here, so the instantiations at the end decide which types
 * other sources can look up.
 */
#include "records/GameConfig.h"

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace Game::Config {
namespace {

// Picks the array by element type at compile time, so a call only applies a member pointer. For
// DropConfig the field DropConfigs matches, while Version, an int, does not. `T` must be the
// element type of exactly one field: of two, the one visited last would win, and with none the
// pointer would stay null.
template <class T>
const std::vector<T>& ArrayOf(const GameConfig& config) {
    static constexpr auto array = [] {
        std::vector<T> GameConfig::*found = nullptr;
        ForEachField<GameConfig>([&](std::string_view, auto field) {
            if constexpr (std::is_same_v<decltype(field), std::vector<T> GameConfig::*>) found = field;
        });
        return found;
    }();
    return config.*array;
}

}  // namespace

GameConfig::GameConfig() = default;
GameConfig::GameConfig(const GameConfig&) = default;
GameConfig::GameConfig(GameConfig&&) noexcept = default;
GameConfig& GameConfig::operator=(const GameConfig&) = default;
GameConfig& GameConfig::operator=(GameConfig&&) noexcept = default;
GameConfig::~GameConfig() = default;

// The result points into the array itself, so it must not outlive a change to that vector. The
// call is const but writes to _positions, so threads that share a configuration have to take
// turns.
template <class T>
const T* GameConfig::GetElement(std::string_view id) const {
    if (id.empty()) return nullptr;
    const std::vector<T>& records = ArrayOf<T>(*this);
    // Kept per type because ids are unique only within an array: an enemy's common and special
    // records share one.
    auto& positions = _positions[typeid(T)];

    const auto cached = positions.find(id);
    // A remembered position is only a hint, checked against the array as it is now. With ids a, b,
    // c, finding b stores 1; if a is then removed, records[1] is c, the check fails and the scan
    // stores 0.
    if (cached != positions.end() && cached->second < records.size() && records[cached->second].Id == id) {
        return &records[cached->second];
    }
    for (std::size_t position = 0; position < records.size(); ++position) {
        if (records[position].Id != id) continue;
        positions[std::string(id)] = position;
        return &records[position];
    }
    // A miss is not remembered, so asking again scans and warns again.
    Log::Warning("Game config request warn: there is no {} with id: {}", TypeName<T>(), id);
    return nullptr;
}

// `T` is deduced from the return type. A type without a line here compiles at the call but fails
// to link. PlayerLevelSettings cannot have one, because its Id is an int.
template const WeaponConfig* GameConfig::GetElement(std::string_view) const;
template const HeroConfig* GameConfig::GetElement(std::string_view) const;
template const SpawnTriggerConfig* GameConfig::GetElement(std::string_view) const;
template const SpawnRequestConfig* GameConfig::GetElement(std::string_view) const;
template const WaveKillConditionConfig* GameConfig::GetElement(std::string_view) const;
template const WaveSpawnInfo* GameConfig::GetElement(std::string_view) const;
template const WaveEnemyConfig* GameConfig::GetElement(std::string_view) const;
template const SpawnEnemyConfig* GameConfig::GetElement(std::string_view) const;
template const CommonEnemySettings* GameConfig::GetElement(std::string_view) const;
template const RamSettings* GameConfig::GetElement(std::string_view) const;
template const PyroSettings* GameConfig::GetElement(std::string_view) const;
template const ScoutSettings* GameConfig::GetElement(std::string_view) const;
template const HybridBossSettings* GameConfig::GetElement(std::string_view) const;
template const SpiderBossSettings* GameConfig::GetElement(std::string_view) const;
template const JuggernautBossSettings* GameConfig::GetElement(std::string_view) const;
template const WormBossSettings* GameConfig::GetElement(std::string_view) const;
template const DropConfig* GameConfig::GetElement(std::string_view) const;
template const DropElementConfig* GameConfig::GetElement(std::string_view) const;
template const EffectPowerUpSettings* GameConfig::GetElement(std::string_view) const;
template const AirStrikeConfig* GameConfig::GetElement(std::string_view) const;
template const MissionsSettings* GameConfig::GetElement(std::string_view) const;
template const RewardSettings* GameConfig::GetElement(std::string_view) const;
template const StashSettings* GameConfig::GetElement(std::string_view) const;
template const ChestSettings* GameConfig::GetElement(std::string_view) const;
template const LandmineSettings* GameConfig::GetElement(std::string_view) const;
template const ItemConfig* GameConfig::GetElement(std::string_view) const;
template const HeroClassConfig* GameConfig::GetElement(std::string_view) const;
template const AbilitiesConfig* GameConfig::GetElement(std::string_view) const;
template const ShadowAllyConfig* GameConfig::GetElement(std::string_view) const;
template const ShopItemSettings* GameConfig::GetElement(std::string_view) const;
template const MiniShopConfig* GameConfig::GetElement(std::string_view) const;

}  // namespace Game::Config
