#pragma once

#include <string>

#include "records/ConfigElement.h"
#include "records/Damage.h"
#include "records/Enums.h"

namespace Game::Config {

/// One weapon. Times are seconds and angles degrees.
struct WeaponConfig : ConfigElementBase {
    Game::Weapons::WeaponType WeaponType = Game::Weapons::WeaponType::Unknown;
    Game::Weapons::DamageType DamageType = Game::Weapons::DamageType::Physical;
    int Damage = 0;
    float AttackDelay = 0;
    int BurstSize = 0;  ///< 0: no bursts.
    float BurstDelay = 0;
    int ClipSize = 0;  ///< 0: never reloads.
    float ClipDelay = 0;
    float ProjectileFlightSpeed = 0;
    float MaxAttackRange = 0;
    float MinAttackRange = 0;
    float AttackAngle = 0;   ///< The full width of the attack cone.
    float DotFrequency = 0;  ///< A flame's hits a second.
    float BulletSize = 0;
    std::string ProjectileId;
    float AttackAreaAppearanceTime = 0;  ///< A flame's time to unfold.
    float StunChance = 0;
    float StunDuration = 0;
    float SplashRadius = 0;
    float ShotAngleDispersion = 0;  ///< A bullet's spread, or the width of a fan or a flame.
    int BulletCount = 0;
    bool IsBallistic = false;
    bool FlatTrajectory = false;  ///< A computed launch angle takes the low arc.
    float BarrelAngle = 0;        ///< 0: computed for each shot.
    float TargetNormalDispersionRadius = 0;
    float BurstLimitRestoreTime = 0;  ///< A pause this long starts the burst afresh.
    std::string VisualAddress;

    Game::Weapons::DamageInfo DamageInfo() const { return {Damage, DamageType}; }

    /// A weapon that does nothing.
    static WeaponConfig Dummy();

    FIELDS(WeaponConfig, (ConfigElementBase), WeaponType, DamageType, Damage, AttackDelay, BurstSize, BurstDelay,
           ClipSize, ClipDelay, ProjectileFlightSpeed, MaxAttackRange, MinAttackRange, AttackAngle, DotFrequency,
           BulletSize, ProjectileId, AttackAreaAppearanceTime, StunChance, StunDuration, SplashRadius,
           ShotAngleDispersion, BulletCount, IsBallistic, FlatTrajectory, BarrelAngle, TargetNormalDispersionRadius,
           BurstLimitRestoreTime, VisualAddress);
};

}  // namespace Game::Config
