#pragma once

#include <string>

#include "platform/core/Handle.h"
#include "platform/reactive/Property.h"
#include "records/HeroRecords.h"
#include "records/PlayerData.h"
#include "records/WeaponConfig.h"

namespace Game::Services {

class GameConfigService;

namespace Common {
class CurrencyService;
}

/// One item the player owns, with an id of its own and its current level.
class ItemModel : public std::enable_shared_from_this<ItemModel> {
public:
    ItemModel(std::string guid, const GameConfigService& configs, Common::CurrencyService& currencies, bool isNew,
              bool isDefault);
    virtual ~ItemModel() = default;

    const std::string& Id() const { return _guid; }
    virtual ItemType Type() const;
    const std::string& ClassId() const;

    Property<int> Level{0};
    Property<int> NextLevel{0};
    Property<int> Power{0};
    Property<int> NextPower{0};
    Property<bool> IsNew{false};

    const ItemConfig* CurrentConfig() const { return _currentConfig; }
    /// None at the top level.
    const ItemConfig* NextConfig() const { return _nextConfig; }
    int MaxLevel() const { return _maxLevel; }
    bool IsAtMaxLevel() const { return _nextConfig == nullptr; }
    int ScrapToUpgrade() const { return _scrapToUpgrade; }
    CurrencyType UpgradeCurrencyType() const { return _upgradeCurrencyType; }
    int UpgradeCurrencyAmount() const { return _upgradeCurrencyAmount; }
    /// The player holds the next level's whole price; never at the top level.
    const Property<bool>& CurrencyEnoughToUpgrade() const { return _isCurrencyEnough; }
    /// The hero class that carries it; empty when none does.
    const Property<std::string>& AssignedHeroId() const { return _assignedHeroId; }
    bool IsAssigned() const { return !_assignedHeroId.Value().empty(); }
    const Property<int>& DisassembleScrap() const { return _disassembleScrap; }
    /// Made as a hero's default weapon in this run.
    bool IsDefault() const { return _isDefault; }
    /// Sent on every change of level.
    const Stream<std::shared_ptr<ItemModel>>& OnChange() const { return _onChange; }

    std::string Name() const;
    std::string Description() const;
    Rarity GetRarity() const;
    std::string CurrentConfigId() const;
    /// Stable within a run, for views.
    std::string Hash() const;

    virtual void SetCurrentConfig(const ItemConfig* itemConfig);
    void UpdatePrices();
    ItemsPlayerDataEntry ToPlayerData() const;
    void SetAssignedTo(const std::string& heroId);
    void SetDisassigned() { _assignedHeroId.Set(""); }

    /// The item's view on the heroes screen, while it exists.
    void SetView(const Tracked* view) { _linkedView = view; }
    const Tracked* GetView() const { return _linkedView.Get(); }

protected:
    const GameConfigService& _configs;
    Stream<std::shared_ptr<ItemModel>> _onChange;

private:
    std::string _guid;
    Common::CurrencyService& _currencies;
    const ItemConfig* _currentConfig = nullptr;
    const ItemConfig* _nextConfig = nullptr;
    int _maxLevel = 0;
    int _scrapToUpgrade = 0;
    CurrencyType _upgradeCurrencyType = CurrencyType::None;
    int _upgradeCurrencyAmount = 0;
    Property<bool> _isCurrencyEnough{false};
    Property<std::string> _assignedHeroId;
    Property<int> _disassembleScrap{0};
    bool _isDefault = false;
    Handle<const Tracked> _linkedView;
    Subscriptions _priceSubscriptions;
};

/// A weapon item, the only kind the inventory makes, with its firing parameters.
class WeaponItemModel : public ItemModel {
public:
    using ItemModel::ItemModel;

    ItemType Type() const override { return ItemType::Weapon; }

    Property<int> Ammo{0};
    Property<int> NextAmmo{0};
    Property<int> Damage{0};
    Property<int> NextDamage{0};

    const WeaponConfig* ParametersConfig() const { return _weaponConfig; }
    const WeaponConfig* ParametersConfigNext() const { return _weaponConfigNext; }
    Game::Weapons::DamageType GetDamageType() const;

    void SetCurrentConfig(const ItemConfig* itemConfig) override;

private:
    const WeaponConfig* _weaponConfig = nullptr;
    const WeaponConfig* _weaponConfigNext = nullptr;
};

}  // namespace Game::Services
