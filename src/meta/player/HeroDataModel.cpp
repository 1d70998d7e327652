/*
 * Tracks one hero's place on the upgrade ladder of its class and derives its level, next step,
 * card goals, affordability and power. Init groups the configuration's steps and card prices by
 * rarity, and SetHeroConfig reads those tables, so Init has to run first. Cards come in through
 * AddCards, SetCards or a direct write followed by CardsChanged; a weapon comes in through
 * AssignItem, which ends in UpdateParams. Changes go out with shared_from_this, so a shared_ptr
 * must own the model before its setters run.
 */
#include "meta/player/HeroDataModel.h"

#include <algorithm>

#include "meta/config/GameConfigService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/ItemsService.h"
#include "records/GameConfig.h"

namespace Game::Services {
namespace {

// Linear search by rarity, null when there is no entry. The pointer leads into the vector, so it
// must not be kept across an emplace_back on that vector.
template <class Value>
Value* Lookup(std::vector<std::pair<Rarity, Value>>& entries, Rarity rarity) {
    const auto found = std::ranges::find(entries, rarity, &std::pair<Rarity, Value>::first);
    return found == entries.end() ? nullptr : &found->second;
}

template <class Value>
const Value* Lookup(const std::vector<std::pair<Rarity, Value>>& entries, Rarity rarity) {
    const auto found = std::ranges::find(entries, rarity, &std::pair<Rarity, Value>::first);
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace

HeroDataModel::HeroDataModel(const GameConfigService& configs, Common::CurrencyService& currencies, ItemsService& items)
    : _configs(configs), _currencies(currencies), _items(items) {}

int HeroDataModel::Health() const {
    return CurrentHeroConfig ? CurrentHeroConfig->HpBase : 0;
}

// Without a next step this equals Health(), so a comparison of the two shows no gain.
int HeroDataModel::NextHealth() const {
    return NextHeroConfig ? NextHeroConfig->HpBase : Health();
}

std::string HeroDataModel::Name() const {
    return ClassConfig ? ClassConfig->Name : "";
}

std::string HeroDataModel::Description() const {
    return ClassConfig ? ClassConfig->Description : "";
}

std::string HeroDataModel::IconId() const {
    return ClassConfig ? ClassConfig->IconId : "";
}

std::string HeroDataModel::HeroTitle() const {
    return ClassConfig ? ClassConfig->HeroTitle : "";
}

// Expects a fresh model: the tables are appended to, never cleared, so a second call would add the
// totals again.
void HeroDataModel::Init(const std::string& id) {
    const GameConfig& config = _configs.Config();
    _id = id;
    ClassConfig = config.GetElement<HeroClassConfig>(id);
    for (const HeroConfig& step : config.HeroConfigs) {
        // The first step of this class with a non-zero card price sets the price of its rarity;
        // later steps of that rarity don't change it.
        if (step.ClassId == id && step.UpgradePriceCards != 0 && !Lookup(_rarityCardPrices, step.Rarity))
            _rarityCardPrices.emplace_back(step.Rarity, step.UpgradePriceCards);
        // A rarity gets its list even when only other classes use it. That keeps the dereference
        // below valid and means a list may be empty for this class.
        if (!Lookup(_configIdsByRarity, step.Rarity))
            _configIdsByRarity.emplace_back(step.Rarity, std::vector<std::string>{});
        if (step.ClassId == id) Lookup(_configIdsByRarity, step.Rarity)->push_back(step.Id);
    }
    int total = 0;
    // Turns single prices into running sums: prices of 10, 20 and 50 become totals of 10, 30 and
    // 80, the cards needed from the start up to each rarity.
    for (const auto& [rarity, price] : _rarityCardPrices) _rarityCardTotalPrices.emplace_back(rarity, total += price);
    EnabledWeaponClassIds = ClassConfig ? ClassConfig->EnabledWeaponClassIds : std::vector<std::string>{};
}

void HeroDataModel::SetHeroConfigById(std::string_view id) {
    SetHeroConfig(_configs.Config().GetElement<HeroConfig>(id));
}

// Moves the hero to a step and recomputes what depends on it; null leaves the present step
// untouched. The order matters: HeroRarity feeds the card goal and NextRarity, and
// GetNextLevelHeroConfig reads Level and NextRarity.
void HeroDataModel::SetHeroConfig(const HeroConfig* config) {
    if (!config) return;
    CurrentHeroConfig = config;
    HeroRarity = config->Rarity;
    LevelsCountInRarity = GetLevelCountByRarity(HeroRarity);
    NextRarityTotalCards = GetNextRarityTotalCards();
    // Legendary is the top, so it stays its own next rarity; GetNextHeroConfigId takes that
    // equality as the end of the ladder.
    NextRarity = HeroRarity == Rarity::Legendary ? HeroRarity : static_cast<Rarity>(static_cast<int>(HeroRarity) + 1);
    const std::vector<std::string>* ids = Lookup(_configIdsByRarity, HeroRarity);
    const auto position = ids ? std::ranges::find(*ids, config->Id) : std::vector<std::string>::const_iterator{};
    // The position counts from 0 and Level from 1: the third id of the list has position 2 and
    // gives Level 3.
    Level = ids && position != ids->end() ? static_cast<int>(position - ids->begin()) + 1 : 0;
    _heroPower = config->Power;

    // The running callback compares against the price of the former next step, so it ends before a
    // new one is chosen.
    _enoughToUpgradeSubscription.End();
    NextHeroConfig = GetNextLevelHeroConfig();
    if (NextHeroConfig) {
        const HeroConfig* next = NextHeroConfig;
        _enoughToUpgradeSubscription =
            _currencies.GetCurrencyAsObservable(next->UpgradePriceCurrency).Subscribe([this, next](int held) {
                CurrencyEnoughToUpgrade = held >= next->UpgradePriceAmount;
            });
        _nextHeroPower = next->Power;
    } else {
        // At the top of the ladder there is nothing to pay for.
        CurrencyEnoughToUpgrade = false;
    }
    IsAtMaxLevelForRarity = Level == LevelsCountInRarity;
    UpdateEnoughToEvolve();
    UpdateParams();
}

void HeroDataModel::SetDefaultHeroConfig() {
    SetHeroConfigById(GetFirstConfigIdForClass());
}

// Takes the first record of the class in configuration order, so the order of HeroConfigs decides
// where a hero starts.
std::string HeroDataModel::GetFirstConfigIdForClass() const {
    const auto& steps = _configs.Config().HeroConfigs;
    const auto found = std::ranges::find(steps, _id, &HeroConfig::ClassId);
    return found == steps.end() ? "" : found->Id;
}

std::string HeroDataModel::GetNextHeroConfigId() const {
    const std::vector<std::string>* ids = Lookup(_configIdsByRarity, HeroRarity);
    // Level counts from 1, so as an index it already points at the following step. With three ids,
    // Level 2 reads index 2, the third id; Level 3 fails the test and moves on to the next rarity.
    if (ids && Level < std::ssize(*ids)) return (*ids)[static_cast<std::size_t>(Level)];
    if (NextRarity != HeroRarity) {
        const std::vector<std::string>* next = Lookup(_configIdsByRarity, NextRarity);
        // Only the directly following rarity is tried; if this class has no steps there, the
        // result is empty and the hero counts as being at the top.
        if (next && !next->empty()) return next->front();
    }
    return "";
}

const HeroConfig* HeroDataModel::GetNextLevelHeroConfig() const {
    const std::string id = GetNextHeroConfigId();
    return id.empty() ? nullptr : _configs.Config().GetElement<HeroConfig>(id);
}

int HeroDataModel::GetLevelCountByRarity(Rarity rarity) const {
    const std::vector<std::string>* ids = Lookup(_configIdsByRarity, rarity);
    return ids ? static_cast<int>(ids->size()) : 0;
}

// Returns the first total above the hero's rarity in table order, which is the nearest one as long
// as the configuration lists rarities upwards. With none above, the hero's own total stands in, or
// 0 without one.
int HeroDataModel::GetNextRarityTotalCards() const {
    for (const auto& [rarity, total] : _rarityCardTotalPrices) {
        if (rarity > HeroRarity) return total;
    }
    const int* own = Lookup(_rarityCardTotalPrices, HeroRarity);
    return own ? *own : 0;
}

void HeroDataModel::UpdateEnoughToEvolve() {
    if (_rarityCardTotalPrices.empty()) return;
    // With totals of 10, 30 and 80 and a hero in the first rarity, 29 cards give false and 30 give
    // true. Totals of the hero's own rarity and below don't count.
    CardsEnoughToEvolve = std::ranges::any_of(_rarityCardTotalPrices, [this](const auto& entry) {
        return entry.first > HeroRarity && entry.second <= CardsTotal;
    });
}

void HeroDataModel::AddCards(int count) {
    // A removal is limited to what is held: with 30 cards, a count of -50 becomes -30 and leaves
    // 0.
    CardsTotal = std::max(0, Common::SaturatingAdd(CardsTotal, std::max(count, -CardsTotal)));
    CardsChanged();
}

void HeroDataModel::SetCards(int cards) {
    CardsTotal = std::max(cards, 0);
    CardsChanged();
}

// Has to follow each direct write to CardsTotal, as HeroService does. Both flags are updated
// before the signal, so listeners read values that match the new count.
void HeroDataModel::CardsChanged() {
    UpdateEnoughToEvolve();
    _isEnabled.Set(CardsTotal > 0);
    _onChange.Emit(shared_from_this());
}

// An unknown item or one whose type differs from the requested type changes nothing, and the hero
// keeps its present weapon.
void HeroDataModel::AssignItem(const std::string& itemId, ItemType type) {
    const auto item = _items.GetItemById(itemId);
    if (!item || item->Type() != type) return;
    if (type == ItemType::Weapon) {
        // The old weapon is released before the new one is marked. When both are the same item,
        // the reverse order would wipe the mark just set.
        DisAssignItem(_currentWeaponItemId);
        _currentWeaponItemId = item->Id();
        item->SetAssignedTo(_id);
        // Replaces the subscription to the former weapon, so that upgrades of the new one refresh
        // this hero's power.
        _weaponChangedSubscription = item->OnChange().Subscribe([this] { UpdateParams(); });
    }
    UpdateParams();
}

// Clears only the mark on the item; _currentWeaponItemId is left to the caller, and AssignItem
// overwrites it right after.
void HeroDataModel::DisAssignItem(const std::string& id) {
    if (id.empty()) return;
    if (const auto item = _items.GetItemById(id)) item->SetDisassigned();
}

void HeroDataModel::UpdateParams() {
    if (!CurrentHeroConfig) return;
    const auto item = _items.GetItemById(_currentWeaponItemId);
    // The cast yields null both for a missing item and for one that isn't a weapon, so past the
    // check below item is known to exist.
    const auto* weapon = dynamic_cast<const WeaponItemModel*>(item.get());
    CurrentWeaponConfig = weapon ? weapon->ParametersConfig() : nullptr;
    if (!CurrentWeaponConfig) {
        Power = _heroPower;
        NextPower = _nextHeroPower;
        return;
    }
    Power = _heroPower + item->Power.Value();
    // Both sums use the weapon's present power, so their difference is the gain of the hero step
    // alone: hero power 100, next 120 and weapon 30 give 130 and 150.
    NextPower = _nextHeroPower + item->Power.Value();
    _onChange.Emit(shared_from_this());
}

bool HeroDataModel::IsWeaponClassEnabled(const std::string& id) const {
    return std::ranges::find(EnabledWeaponClassIds, id) != EnabledWeaponClassIds.end();
}

}  // namespace Game::Services
