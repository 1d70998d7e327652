#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/Enums.h"
#include "records/RecordCodec.h"

namespace Game::Services {

/// Something that happened and is acted on when the player reaches the right screen.
struct PendingEvent {
    std::string Data{};  ///< A star count or a level, in decimal.
    bool IsActive = false;
    std::string Target{};  ///< A mission's id, or empty.
    PendingEventType Type = PendingEventType::ChangeStarCount;

    bool operator==(const PendingEvent&) const = default;

    FIELDS(PendingEvent, (), Data, IsActive, Target, Type);
};

}  // namespace Game::Services

namespace Game::PlayerProfileData {

struct CurrencyEntry {
    Config::CurrencyType CurrencyType = Config::CurrencyType::Gold;
    int Value = 0;

    FIELDS(CurrencyEntry, (), CurrencyType, Value);
};

struct MissionStatusesEntry {
    std::string Id{};
    int Stars = 0;

    FIELDS(MissionStatusesEntry, (), Id, Stars);
};

struct HeroPlayerDataEntry {
    std::string Id{};  ///< The hero class.
    std::string CurrentConfigId{};
    std::string DefaultWeaponItemId{};
    std::string CurrentWeaponItemId{};
    std::string CurrentArmorItemId{};
    int Cards = 0;

    FIELDS(HeroPlayerDataEntry, (), Id, CurrentConfigId, DefaultWeaponItemId, CurrentWeaponItemId, CurrentArmorItemId,
           Cards);
};

struct ItemsPlayerDataEntry {
    std::string Id{};
    std::string ConfigId{};
    bool IsNew = true;

    FIELDS(ItemsPlayerDataEntry, (), Id, ConfigId, IsNew);
};

/// How many videos of one placement were watched.
struct AdsCapDataEntry {
    std::string Placement{};
    Settings::AdType AdType = Settings::AdType::RewardVideo;
    int DayWatches = 0;

    FIELDS(AdsCapDataEntry, (), Placement, AdType, DayWatches);
};

/// A named wall-clock timer.
struct TimerDataEntry {
    std::string Id{};
    std::int64_t StartTimeBinary = 0;
    std::int64_t TotalTimeTicks = 0;

    FIELDS(TimerDataEntry, (), Id, StartTimeBinary, TotalTimeTicks);
};

/// The save game. Each service writes and reads its own section.
/// Durations are ticks of 100 ns; dates are ticks since the year 1, with 1 (UTC) in the top two bits.
struct PlayerData {
    int Version = 0;
    int PolicyVersionAccepted = -1;
    int EnemyKilledTotal = 0;
    std::vector<CurrencyEntry> CurrencyEntries{};
    std::vector<MissionStatusesEntry> MissionStatusesEntries{};
    std::vector<std::string> PassedMissions{};
    std::vector<int> RewardedPlayerLevels{};
    std::vector<PendingEvent> PendingEvents{};
    std::vector<HeroPlayerDataEntry> HeroesData{};
    std::vector<ItemsPlayerDataEntry> ItemsData{};
    std::string SelectedHeroClassId{};
    std::vector<std::string> TutorialPassed{};
    std::vector<AdsCapDataEntry> AdsCapDataEntries{};
    std::vector<TimerDataEntry> TimerDataEntries{};
    std::int64_t EnergyLastRestoreTimestamp = 0;

    /// The same profile, except that energy has never been restored.
    PlayerData Copy() const;

    FIELDS(PlayerData, (), Version, PolicyVersionAccepted, EnemyKilledTotal, CurrencyEntries, MissionStatusesEntries,
           PassedMissions, RewardedPlayerLevels, PendingEvents, HeroesData, ItemsData, SelectedHeroClassId,
           TutorialPassed, AdsCapDataEntries, TimerDataEntries, EnergyLastRestoreTimestamp);
};

}  // namespace Game::PlayerProfileData

template <>
struct Platform::Codec<Game::PlayerProfileData::PlayerData>
    : Game::Config::RecordCodec<Game::PlayerProfileData::PlayerData> {};
