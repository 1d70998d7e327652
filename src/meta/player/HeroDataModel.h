#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/Property.h"
#include "records/HeroRecords.h"
#include "records/WeaponConfig.h"

namespace Game::Services {

class GameConfigService;
class ItemsService;

namespace Common {
class CurrencyService;
}

/// One hero of the roster: its step on the ladder of its class, its cards and the weapon item it carries.
class HeroDataModel : public std::enable_shared_from_this<HeroDataModel> {
public:
    HeroDataModel(const GameConfigService& configs, Common::CurrencyService& currencies, ItemsService& items);

    const std::string& Id() const { return _id; }

    int CardsTotal = 0;  ///< Collected, never spent.
    const HeroConfig* CurrentHeroConfig = nullptr;
    const HeroConfig* NextHeroConfig = nullptr;  ///< None at the top of the ladder.
    const HeroClassConfig* ClassConfig = nullptr;
    const WeaponConfig* CurrentWeaponConfig = nullptr;
    Rarity HeroRarity = Rarity::Common;
    Rarity NextRarity = Rarity::Common;
    int NextRarityTotalCards = 0;
    int LevelsCountInRarity = 0;
    int Level = 0;  ///< From 1 within the rarity; 0 when not found.
    std::string DefaultWeaponItemId;
    int Power = 0;
    int NextPower = 0;
    bool CardsEnoughToEvolve = false;
    /// The player holds the next step's price; never at the top of the ladder.
    bool CurrencyEnoughToUpgrade = false;
    bool IsAtMaxLevelForRarity = false;
    std::vector<std::string> EnabledWeaponClassIds;

    /// Every change of cards, step or weapon parameters.
    const Stream<std::shared_ptr<HeroDataModel>>& OnChange() const { return _onChange; }
    /// Owned: it has at least one card.
    const Property<bool>& IsEnabled() const { return _isEnabled; }
    const std::string& CurrentWeaponItemId() const { return _currentWeaponItemId; }

    int Attack() const { return CurrentWeaponConfig ? CurrentWeaponConfig->Damage : 0; }
    int NextAttack() const { return Attack(); }
    int Health() const;
    int NextHealth() const;
    int Armor() const { return 0; }
    int NextArmor() const { return 0; }
    std::string Name() const;
    std::string Description() const;
    std::string IconId() const;
    std::string HeroTitle() const;

    void Init(const std::string& id);
    void SetHeroConfigById(std::string_view id);
    void SetHeroConfig(const HeroConfig* config);
    void SetDefaultHeroConfig();
    std::string GetFirstConfigIdForClass() const;
    std::string GetNextHeroConfigId() const;
    const HeroConfig* GetNextLevelHeroConfig() const;
    int GetLevelCountByRarity(Rarity rarity) const;
    int GetNextRarityTotalCards() const;
    void UpdateEnoughToEvolve();
    void AddCards(int count);
    void SetCards(int cards);
    void CardsChanged();
    void AssignItem(const std::string& itemId, ItemType type);
    void DisAssignItem(const std::string& id);
    void UpdateParams();
    void SetDefaultWeaponId(const std::string& id) { DefaultWeaponItemId = id; }
    bool IsWeaponClassEnabled(const std::string& id) const;

private:
    const GameConfigService& _configs;
    Common::CurrencyService& _currencies;
    ItemsService& _items;
    Subscription _enoughToUpgradeSubscription;
    Subscription _weaponChangedSubscription;
    /// In the order the rarities were first met in the configuration.
    std::vector<std::pair<Rarity, std::vector<std::string>>> _configIdsByRarity;
    std::vector<std::pair<Rarity, int>> _rarityCardTotalPrices;
    std::vector<std::pair<Rarity, int>> _rarityCardPrices;
    Stream<std::shared_ptr<HeroDataModel>> _onChange;
    Property<bool> _isEnabled{false};
    std::string _id;
    int _heroPower = 0;
    int _nextHeroPower = 0;
    std::string _currentWeaponItemId;
};

}  // namespace Game::Services
