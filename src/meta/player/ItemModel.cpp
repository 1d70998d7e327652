/*
 * Holds the state of one owned item and derives its next level, top level, upgrade price and scrap
 * value from its configuration record. Everything hangs on SetCurrentConfig: it publishes the
 * present values, searches the records for the next level and lets UpdatePrices watch the player's
 * currencies. WeaponItemModel extends that step with the weapon parameters and then signals the
 * change, which a hero carrying the weapon uses to refresh its power.
 */
#include "meta/player/ItemModel.h"

#include <functional>

#include "meta/config/GameConfigService.h"
#include "meta/player/CurrencyService.h"
#include "platform/core/Log.h"
#include "records/GameConfig.h"

namespace Game::Services {
namespace {

// ClassId returns a reference, so it needs a string that outlives the call; a temporary would
// leave the reference dangling.
const std::string NoText;

}  // namespace

ItemModel::ItemModel(std::string guid, const GameConfigService& configs, Common::CurrencyService& currencies,
                     bool isNew, bool isDefault)
    : _configs(configs), _guid(std::move(guid)), _currencies(currencies), _isDefault(isDefault) {
    IsNew.Set(isNew);
}

ItemType ItemModel::Type() const {
    return _currentConfig ? _currentConfig->ItemType : ItemType::None;
}

const std::string& ItemModel::ClassId() const {
    return _currentConfig ? _currentConfig->ClassId : NoText;
}

std::string ItemModel::Name() const {
    return _currentConfig ? _currentConfig->Name : "";
}

std::string ItemModel::Description() const {
    return _currentConfig ? _currentConfig->Description : "";
}

Rarity ItemModel::GetRarity() const {
    return _currentConfig ? _currentConfig->Rarity : Rarity::Common;
}

std::string ItemModel::CurrentConfigId() const {
    return _currentConfig ? _currentConfig->Id : "";
}

// Different ids may give the same number, so this can't replace Id() as a key.
std::string ItemModel::Hash() const {
    return std::to_string(std::hash<std::string>()(_guid));
}

void ItemModel::SetCurrentConfig(const ItemConfig* itemConfig) {
    _currentConfig = itemConfig;
    Level.Set(itemConfig ? itemConfig->Level : 0);
    Power.Set(itemConfig ? itemConfig->Power : 0);
    _disassembleScrap.Set(itemConfig ? std::max(itemConfig->DisassembleValue, 0) : 0);

    // Cleared first because null also means "not found yet" in the loop, and because it must stay
    // null at the top level.
    _nextConfig = nullptr;
    if (itemConfig) {
        for (const ItemConfig& record : _configs.Config().ItemConfigs) {
            // Records sharing template and rarity form one ladder; an item's levels never lead
            // into another rarity.
            if (record.TemplateId != itemConfig->TemplateId || record.Rarity != itemConfig->Rarity) continue;
            // Takes the first higher level in record order, and _maxLevel ends as the last
            // matching record, so both rely on levels being listed upwards. With levels 1, 2 and
            // 3, an item at 1 gets next 2 and maximum 3; an item at 3 gets no next level.
            if (record.Level > itemConfig->Level && !_nextConfig) {
                _nextConfig = &record;
                NextLevel.Set(record.Level);
                NextPower.Set(record.Power);
            }
            _maxLevel = record.Level;
        }
    }
    UpdatePrices();
}

// Splits the next level's price into a scrap part and one other currency. If several other
// currencies are listed, the last one counts; negative amounts become 0.
void ItemModel::UpdatePrices() {
    _scrapToUpgrade = 0;
    _upgradeCurrencyType = CurrencyType::None;
    _upgradeCurrencyAmount = 0;
    if (!_nextConfig) {
        // Nothing is left to buy: no stale price may light the upgrade button.
        _priceSubscriptions.Clear();
        _isCurrencyEnough.Set(false);
        return;
    }
    for (const CurrencyPrice& price : _nextConfig->UpgradePrice) {
        if (price.Type == CurrencyType::Scrap) {
            _scrapToUpgrade = std::max(price.Count, 0);
        } else {
            _upgradeCurrencyType = price.Type;
            _upgradeCurrencyAmount = std::max(price.Count, 0);
        }
    }
    // The old subscriptions go first, or each level gained would add two more callbacks doing the
    // same work.
    _priceSubscriptions.Clear();
    const auto update = [this] {
        // Both parts must be covered at once. For 50 scrap and 200 of the other currency, holding
        // 60 and 199 is not enough, so a change of either balance checks both.
        _isCurrencyEnough.Set(_currencies.GetCurrency(_upgradeCurrencyType) >= _upgradeCurrencyAmount &&
                              _currencies.GetCurrency(CurrencyType::Scrap) >= _scrapToUpgrade);
    };
    _priceSubscriptions += _currencies.GetCurrencyAsObservable(CurrencyType::Scrap).Changed().Subscribe(update);
    _priceSubscriptions += _currencies.GetCurrencyAsObservable(_upgradeCurrencyType).Changed().Subscribe(update);
    // Sets the flag for the balances held now, without waiting for one of them to change.
    update();
}

// The level isn't stored by itself: the configuration id stands for it, and SetCurrentConfig reads
// the level back from that record.
ItemsPlayerDataEntry ItemModel::ToPlayerData() const {
    return {_guid, CurrentConfigId(), IsNew.Value()};
}

void ItemModel::SetAssignedTo(const std::string& heroId) {
    // A repeated assignment only logs. HeroDataModel::AssignItem releases its former weapon first,
    // so equipping the same item again doesn't end up here.
    if (_assignedHeroId.Value() == heroId) {
        Log::Warning(" item {} already assigned to {}", _guid, heroId);
        return;
    }
    _assignedHeroId.Set(heroId);
}

Game::Weapons::DamageType WeaponItemModel::GetDamageType() const {
    return _weaponConfig ? _weaponConfig->DamageType : Game::Weapons::DamageType::Physical;
}

void WeaponItemModel::SetCurrentConfig(const ItemConfig* itemConfig) {
    // The base goes first, because NextConfig() used below is worked out there.
    ItemModel::SetCurrentConfig(itemConfig);
    const GameConfig& config = _configs.Config();
    _weaponConfig = itemConfig ? config.GetElement<WeaponConfig>(itemConfig->ParametersConfigId) : nullptr;
    if (itemConfig && !_weaponConfig)
        Log::Warning("Cant find weapon config {} for weapon item", itemConfig->ParametersConfigId);
    Ammo.Set(_weaponConfig ? _weaponConfig->ClipSize : 0);
    Damage.Set(_weaponConfig ? _weaponConfig->Damage : 0);
    // At the top level the next parameters stay equal to the present ones, so a comparison shows
    // no gain.
    _weaponConfigNext = _weaponConfig;
    if (NextConfig() && NextConfig() != itemConfig) {
        _weaponConfigNext = config.GetElement<WeaponConfig>(NextConfig()->ParametersConfigId);
        NextAmmo.Set(_weaponConfigNext ? _weaponConfigNext->ClipSize : 0);
        NextDamage.Set(_weaponConfigNext ? _weaponConfigNext->Damage : 0);
    }
    // Sent last, so listeners read power and parameters of the same level. The base version sends
    // nothing, and the item must already be owned by a shared_ptr, as CreateModel ensures.
    _onChange.Emit(shared_from_this());
}

}  // namespace Game::Services
