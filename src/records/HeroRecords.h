#pragma once

#include <string>
#include <vector>

#include "records/ConfigElement.h"
#include "records/Enums.h"
#include "records/Rewards.h"

namespace Game::Config {

/// A playable hero.
struct HeroClassConfig : ConfigElementBase {
    std::string DefaultWeaponItemConfigId;
    std::string Name;
    std::string Description;
    std::string HeroTitle;
    std::string IconId;
    std::vector<std::string> EnabledWeaponClassIds;  ///< The item classes the hero may carry.

    FIELDS(HeroClassConfig, (ConfigElementBase), DefaultWeaponItemConfigId, Name, Description, HeroTitle, IconId,
           EnabledWeaponClassIds);
};

/// A unit on the player's side.
struct PlayerAllyConfig : ConfigElementBase {
    int HpBase = 0;
    float Speed = 0;
    float AngularSpeed = 0;      ///< Degrees a second, while aiming.
    float AngularSpeedMove = 0;  ///< Degrees a second, while walking.
    std::string VisualAddress;

    FIELDS(PlayerAllyConfig, (ConfigElementBase), HpBase, Speed, AngularSpeed, AngularSpeedMove, VisualAddress);
};

/// One step of a hero's ladder. Its price is that of reaching it.
struct HeroConfig : PlayerAllyConfig {
    std::string ClassId;
    Settings::Rarity Rarity = Settings::Rarity::Common;
    int Level = 0;
    int Power = 0;
    int UpgradePriceCards = 0;
    int UpgradePriceAmount = 0;
    CurrencyType UpgradePriceCurrency = CurrencyType::Gold;
    std::string AbilityId;

    FIELDS(HeroConfig, (PlayerAllyConfig), ClassId, Rarity, Level, Power, UpgradePriceCards, UpgradePriceAmount,
           UpgradePriceCurrency, AbilityId);
};

/// One level of an item. Its price is that of reaching it.
struct ItemConfig : ConfigElementBase {
    Settings::ItemType ItemType = Settings::ItemType::Weapon;
    Settings::Rarity Rarity = Settings::Rarity::Common;
    int Level = 0;
    int Power = 0;
    int DisassembleValue = 0;        ///< Scrap gained by breaking the item up.
    std::string TemplateId;          ///< Shared by all levels of one item.
    std::string ParametersConfigId;  ///< The `WeaponConfig` it fires with.
    std::string IconId;
    std::string Name;
    std::string Description;
    std::string ClassId;
    std::vector<CurrencyPrice> UpgradePrice;

    FIELDS(ItemConfig, (ConfigElementBase), ItemType, Rarity, Level, Power, DisassembleValue, TemplateId,
           ParametersConfigId, IconId, Name, Description, ClassId, UpgradePrice);
};

}  // namespace Game::Config
