#pragma once

#include <string>
#include <vector>

#include "records/ConfigElement.h"
#include "records/Damage.h"
#include "records/Enums.h"
#include "records/HeroRecords.h"

namespace Game::Config {

/// The entries rolled when an enemy dies.
struct DropConfig : ConfigElementBase {
    std::vector<std::string> DropElementConfigIds;

    FIELDS(DropConfig, (ConfigElementBase), DropElementConfigIds);
};

/// One entry of a drop. A power-up's entry shares its id with the power-up's settings.
struct DropElementConfig : ConfigElementBase {
    float Amount = 0;
    float Chance = 1;
    int Count = 0;       ///< Coins or keys.
    std::string ItemId;  ///< A power-up's pickup object, or a key's id.
    DropType Type = DropType::Coin;

    FIELDS(DropElementConfig, (ConfigElementBase), Amount, Chance, Count, ItemId, Type);
};

struct PowerUpSettings : ConfigElementBase {
    Game::PowerUpType PowerUpType = Game::PowerUpType::None;

    virtual ~PowerUpSettings() = default;

    FIELDS(PowerUpSettings, (ConfigElementBase), PowerUpType);
};

/// A power-up of some strength that lasts `Time` seconds.
struct EffectPowerUpSettings : PowerUpSettings {
    float Value = 0;
    float Time = 0;

    FIELDS(EffectPowerUpSettings, (PowerUpSettings), Value, Time);
};

/// A series of `Count` strikes from above.
struct AirStrikeConfig : PowerUpSettings {
    float Damage = 0;
    float Count = 0;
    float SplashRadius = 0;
    float DelayBetweenStrikes = 0;
    float StrikeAreaRadius = 0;
    float PrepareTime = 0;

    FIELDS(AirStrikeConfig, (PowerUpSettings), Damage, Count, SplashRadius, DelayBetweenStrikes, StrikeAreaRadius,
           PrepareTime);
};

/// One ability of a hero.
struct HeroAbilityConfig {
    HeroAbilityId Type = HeroAbilityId::Shadow;
    std::string ConfigId{};  ///< An `AirStrikeConfig` or a `ShadowAllyConfig`.
    int Price = 0;           ///< In anger.

    FIELDS(HeroAbilityConfig, (), Type, ConfigId, Price);
};

/// A hero's abilities and the anger that pays for them.
struct AbilitiesConfig : ConfigElementBase {
    int MaxAnger = 0;
    float AngerRatio = 0;  ///< Anger gained for a point of damage dealt.
    std::vector<HeroAbilityConfig> HeroAbilityConfigs;

    FIELDS(AbilitiesConfig, (ConfigElementBase), MaxAnger, AngerRatio, HeroAbilityConfigs);
};

/// The ally that fights beside the hero for `LifeTime` seconds.
struct ShadowAllyConfig : PlayerAllyConfig {
    std::string Name;
    float MaxHeroDistance = 0;
    float ClosingDistance = 0;
    float MaxDistantTime = 0;
    float LifeTime = 0;
    std::vector<std::string> WeaponIds;

    FIELDS(ShadowAllyConfig, (PlayerAllyConfig), Name, MaxHeroDistance, ClosingDistance, MaxDistantTime, LifeTime,
           WeaponIds);
};

struct LandmineSettings : ConfigElementBase {
    Game::Weapons::DamageType DamageType = Game::Weapons::DamageType::Physical;
    int Level = 0;
    int Damage = 0;
    float ExplosionDelay = 0;
    float ActivationRadius = 0;
    float ExplosionRadius = 0;

    FIELDS(LandmineSettings, (ConfigElementBase), DamageType, Level, Damage, ExplosionDelay, ActivationRadius,
           ExplosionRadius);
};

}  // namespace Game::Config
