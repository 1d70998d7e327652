#pragma once

#include "platform/core/Fields.h"
#include "records/Namespaces.h"

// Saves and configuration copies store these as numbers, so a member's value never changes.

namespace Game::Config {

enum class CurrencyType { None = -1, Gold, Gems, Energy, Scrap, XP, RareChestKey, EpicChestKey, LegendaryChestKey };
ENUM_NAMES(CurrencyType, None, Gold, Gems, Energy, Scrap, XP, RareChestKey, EpicChestKey, LegendaryChestKey);

enum class RewardType { None = -1, Currency, HeroCard, Chest, Stash, Item };
ENUM_NAMES(RewardType, None, Currency, HeroCard, Chest, Stash, Item);

enum class ChestType { None = -1, RareChest, EpicChest, LegendaryChest };
ENUM_NAMES(ChestType, None, RareChest, EpicChest, LegendaryChest);

/// The two styles in which the hero and its shadow attack by themselves.
enum class HeroAttackControlType { Quorvel, Brimwade };
ENUM_NAMES(HeroAttackControlType, Quorvel, Brimwade);

/// An enemy's kind, which selects its special settings.
enum class AiType { Zombie, Ram, Pyro, Scout, Matryoshka, HybridBoss, SpiderBoss, JuggernautBoss, WormBoss };
ENUM_NAMES(AiType, Zombie, Ram, Pyro, Scout, Matryoshka, HybridBoss, SpiderBoss, JuggernautBoss, WormBoss);

enum class DropType { Coin, Key, PowerUp };
ENUM_NAMES(DropType, Coin, Key, PowerUp);

}  // namespace Game::Config

namespace Game::Settings {

enum class ItemType { None = -1, Weapon, Armor };
ENUM_NAMES(ItemType, None, Weapon, Armor);

enum class Rarity { Common, Rare, Epic, Legendary };
ENUM_NAMES(Rarity, Common, Rare, Epic, Legendary);

enum class AdType { RewardVideo, Interstitial };
ENUM_NAMES(AdType, RewardVideo, Interstitial);

}  // namespace Game::Settings

namespace Game::Services {

/// What a list of rewards was earned by.
enum class RewardSource { None = -1, EndMission, PlayerLevelUp, Chest, Shop };
ENUM_NAMES(RewardSource, None, EndMission, PlayerLevelUp, Chest, Shop);

enum class PendingEventType { None = -1, ChangeStarCount, MissionFirstPassed, PlayerLevelUpCheck };
ENUM_NAMES(PendingEventType, None, ChangeStarCount, MissionFirstPassed, PlayerLevelUpCheck);

}  // namespace Game::Services

namespace Game::EnemySpawn {

/// How a wave picks the next enemy from its list.
enum class ListSelectionMethod { Sequentially, Random, RandomWithWeight };
ENUM_NAMES(ListSelectionMethod, Sequentially, Random, RandomWithWeight);

}  // namespace Game::EnemySpawn

namespace Game::Weapons {

/// A weapon's slot in its unit's equipment. A weapon has one flag; a weapon view may serve several.
enum class WeaponType {
    Unknown = 0,
    MeleeSimple = 1,
    MeleeUltimate = 2,
    RangedSimple = 4,
    RangedUltimate = 8,
    Stun = 16,
    AnyMelee = 3,
    AnyRanged = 12,
    Any = 31,
};
ENUM_NAMES(WeaponType, Unknown, MeleeSimple, MeleeUltimate, RangedSimple, RangedUltimate, Stun, AnyMelee, AnyRanged,
           Any);

/// Whether the two have a flag in common.
constexpr bool Overlaps(WeaponType first, WeaponType second) {
    return (static_cast<int>(first) & static_cast<int>(second)) != 0;
}

}  // namespace Game::Weapons

namespace Game::HeroAbilities {

enum class HeroAbilityId { Shadow, Airstrike };
ENUM_NAMES(HeroAbilityId, Shadow, Airstrike);

}  // namespace Game::HeroAbilities

namespace Game {

enum class PowerUpType {
    None,
    MedKit,
    Shield,
    DamageBoost,
    DamageReduction,
    Haste,
    Freeze,
    Minion,
    HealthUp,
    Meteor,
    Swamp
};
ENUM_NAMES(PowerUpType, None, MedKit, Shield, DamageBoost, DamageReduction, Haste, Freeze, Minion, HealthUp, Meteor,
           Swamp);

/// A battle unit's side.
enum class Attitude { Enemy = 0, PlayerHero = 1, PlayerAlly = 2 };
ENUM_NAMES(Attitude, Enemy, PlayerHero, PlayerAlly);

}  // namespace Game
