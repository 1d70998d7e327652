/*
 * Builds new values from records and leaves the records themselves unchanged.
 */
#include <fmt/format.h>

#include "records/EnemyRecords.h"
#include "records/PlayerData.h"
#include "records/Rewards.h"
#include "records/WeaponConfig.h"

// The few things that records do themselves.

namespace Game::Config {

std::string CurrencyPrice::ToString() const {
    return fmt::format("{0} {1}", Count, EnumName(Type));
}

WeaponConfig WeaponConfig::Dummy() {
    WeaponConfig dummy;
    dummy.Id = "Dummy";
    return dummy;
}

// Copies field by field because this boss is not a RamSettings; a field missed here would silently
// keep its default of 0. The result carries the boss's own id.
RamSettings JuggernautBossSettings::GetSettings() const {
    RamSettings rush;
    rush.Id = Id;
    rush.Speed = Speed;
    rush.PushAngle = PushAngle;
    rush.PushForce = PushForce;
    rush.RushPrepareTime = RushPrepareTime;
    rush.StunTime = StunTime;
    rush.NewStunProtectTime = NewStunProtectTime;
    return rush;
}

}  // namespace Game::Config

namespace Game::PlayerProfileData {

PlayerData PlayerData::Copy() const {
    PlayerData copy = *this;
    // Only the copy is reset; the profile it was taken from keeps its timestamp.
    copy.EnergyLastRestoreTimestamp = 0;
    return copy;
}

}  // namespace Game::PlayerProfileData
