/*
 * Gathers the settings that exist once; GameConfig holds them by value, so they have no id and are
 * read as a member, not through GetElement.
 */
#pragma once

#include "records/Enums.h"
#include "records/RangeFloat.h"

namespace Game::Config {

/// The settings that belong to no single record.
struct GeneralConfig {
    // Starts as the range 0 to 0. RangeFloat does not check that Min is at most Max.
    RangeFloat CommonPatrolSpeedRatio{};
    float MinHeroDistanceForSpawn = 3;
    bool LimitProjectileFlight = false;
    bool UseScreenJoystickInEditor = false;
    float JoyStickDeadZone = 0;
    float JoyStickChangeSpeed = 0;
    bool JoyStickNormalizeVector = false;
    float ExitShootModeDelay = 0;
    float ExitShootModeTime = 0;
    float VelocityToRotate = 0;
    HeroAttackControlType AttackControlType = HeroAttackControlType::Quorvel;
    bool AttackNearest = false;
    CurrencyType ReviveDefaultCurrency = CurrencyType::Gold;
    int ReviveDefaultCurrencyAmount = 0;
    int CurrentGdprVersion = 0;
    // At 0.25, a maximum health of 200 gives 50.
    float AdsHealValue = 0.25f;  ///< A fraction of maximum health.
    // With these defaults, 100 / 5 makes 20 steps, and 20 * 900 is 18000 seconds, or five hours.
    int EnergyCap = 100;
    int EnergyRestoreStep = 5;
    int EnergyRestorePeriod = 900;  ///< Seconds.

    FIELDS(GeneralConfig, (), CommonPatrolSpeedRatio, MinHeroDistanceForSpawn, LimitProjectileFlight,
           UseScreenJoystickInEditor, JoyStickDeadZone, JoyStickChangeSpeed, JoyStickNormalizeVector,
           ExitShootModeDelay, ExitShootModeTime, VelocityToRotate, AttackControlType, AttackNearest,
           ReviveDefaultCurrency, ReviveDefaultCurrencyAmount, CurrentGdprVersion, AdsHealValue, EnergyCap,
           EnergyRestoreStep, EnergyRestorePeriod);
};

}  // namespace Game::Config
