/*
 * Holds enemy tuning in two layers: a common record, and a derived special record for kinds that
 * need more. EnemySettings copies the common one but keeps only a pointer to the special one,
 * whose real type it recovers with dynamic_cast. IEnemySettingsSource gives one view of the ram
 * values of both RamSettings and JuggernautBossSettings.
 */
#pragma once

#include "records/ConfigElement.h"
#include "records/Damage.h"

// An enemy's spawn record, common settings and special settings share one id.

namespace Game::Config {

/// What every enemy has.
struct CommonEnemySettings : ConfigElementBase {
    int Health = 0;
    int Level = 0;
    float Speed = 0;
    float AngularSpeed = 0;
    float PatrolAreaRadius = 0;
    float PatrolPointDelay = 0;
    float SightDistance = 0;
    bool IsFlying = false;

    FIELDS(CommonEnemySettings, (ConfigElementBase), Health, Level, Speed, AngularSpeed, PatrolAreaRadius,
           PatrolPointDelay, SightDistance, IsFlying);
};

/// What only enemies of one kind have.
struct SpecialEnemySettings : ConfigElementBase {
    // Makes the type polymorphic, without which the dynamic_cast in
    // EnemySettings::GetSpecialEnemySettings would not compile. Declaring it also suppresses the
    // implicit move, so Id is copied even when a derived record is moved.
    virtual ~SpecialEnemySettings() = default;

    FIELDS(SpecialEnemySettings, (ConfigElementBase));
};

/// Lets enemies of several kinds share a behaviour that is tuned by a `T`.
template <class T>
struct IEnemySettingsSource {
    virtual ~IEnemySettingsSource() = default;
    // Returns by value, so a source may build the settings on the spot, as JuggernautBossSettings
    // does.
    virtual T GetSettings() const = 0;
};

// Names itself as `T` while still incomplete, which works because the interface needs `T` just as
// a return type.
struct RamSettings : SpecialEnemySettings, IEnemySettingsSource<RamSettings> {
    float Speed = 0;  ///< While rushing.
    float PushAngle = 0;
    float PushForce = 0;
    float RushPrepareTime = 0;
    float StunTime = 0;
    float NewStunProtectTime = 0;

    RamSettings GetSettings() const override { return *this; }

    FIELDS(RamSettings, (SpecialEnemySettings), Speed, PushAngle, PushForce, RushPrepareTime, StunTime,
           NewStunProtectTime);
};

struct PyroSettings : SpecialEnemySettings {
    float DeathExplosionRadius = 0;
    int DeathExplosionDamage = 0;
    float ExplosionDelay = 0;

    FIELDS(PyroSettings, (SpecialEnemySettings), DeathExplosionRadius, DeathExplosionDamage, ExplosionDelay);
};

struct ScoutSettings : SpecialEnemySettings {
    float FlightDistanceRatio = 0;
    float FlightSpeedRatio = 0;
    float HideTime = 0;

    FIELDS(ScoutSettings, (SpecialEnemySettings), FlightDistanceRatio, FlightSpeedRatio, HideTime);
};

// Shared base of the boss kinds. GameConfig has no array of it, so its values are stored as part
// of each derived record.
struct BossSettings : SpecialEnemySettings {
    float SecondPhaseTop = 0;
    float ThirdPhaseTop = 0;
    int AttackCountLimit = 0;

    FIELDS(BossSettings, (SpecialEnemySettings), SecondPhaseTop, ThirdPhaseTop, AttackCountLimit);
};

struct HybridBossSettings : BossSettings {
    float ApproachForMeleeDistance = 0;
    float ApproachForRangeDistance = 0;
    float MaxPlayerDistance = 0;
    float StunAttackDelay = 0;

    FIELDS(HybridBossSettings, (BossSettings), ApproachForMeleeDistance, ApproachForRangeDistance, MaxPlayerDistance,
           StunAttackDelay);
};

struct SpiderBossSettings : BossSettings {
    float SwampRadius = 0;
    float SwampLifeTime = 0;

    FIELDS(SpiderBossSettings, (BossSettings), SwampRadius, SwampLifeTime);
};

// Deriving from RamSettings as well would bring in a second SpecialEnemySettings, and with it a
// second, ambiguous Id. So a dynamic_cast to RamSettings gives null for this boss, while one to
// IEnemySettingsSource<RamSettings> succeeds.
struct JuggernautBossSettings : BossSettings, IEnemySettingsSource<RamSettings> {
    // The fields down to NewStunProtectTime mirror RamSettings. One added there is also needed
    // here, in FIELDS and in GetSettings in Records.cpp.
    float Speed = 0;  ///< While rushing.
    float PushAngle = 0;
    float PushForce = 0;
    float RushPrepareTime = 0;
    float StunTime = 0;
    float NewStunProtectTime = 0;
    float TrailLifeTime = 0;
    float TrailWidth = 0;
    int TrailDamage = 0;
    DamageType TrailDamageType = DamageType::Physical;
    float TrailDamageFrequency = 0;

    RamSettings GetSettings() const override;

    FIELDS(JuggernautBossSettings, (BossSettings), Speed, PushAngle, PushForce, RushPrepareTime, StunTime,
           NewStunProtectTime, TrailLifeTime, TrailWidth, TrailDamage, TrailDamageType, TrailDamageFrequency);
};

struct WormBossSettings : BossSettings {
    float EarthQuakeHidingTime = 0;
    int RuptureCount = 0;
    float RuptureDelayTimer = 0;
    float RuptureExistTimer = 0;
    float RuptureSpreadRadius = 0;
    float RuptureRadius = 0;
    int RuptureDamage = 0;
    float RuptureDamagePeriod = 0;

    FIELDS(WormBossSettings, (BossSettings), EarthQuakeHidingTime, RuptureCount, RuptureDelayTimer, RuptureExistTimer,
           RuptureSpreadRadius, RuptureRadius, RuptureDamage, RuptureDamagePeriod);
};

}  // namespace Game::Config
