/*
 * Builds the hero roster from the configuration, restores it from the player's profile and writes
 * it back. LoadPlayerData makes a new model per class, applies the saved step, cards and weapon,
 * guarantees a playable hero and then picks the selection. Weapons are looked up in ItemsService
 * during that pass, so the items have to be loaded before the heroes. Selection and focus are
 * stored as class ids and resolved through the container on each request, and changes of single
 * heroes are forwarded into one common stream.
 */
#include "meta/player/HeroService.h"

#include <algorithm>
#include <set>

#include "meta/config/GameConfigService.h"
#include "meta/player/ItemsService.h"
#include "records/GameConfig.h"

namespace Game::Services {

HeroService::HeroService(const GameConfigService& configs, Common::CurrencyService& currencies, ItemsService& items)
    : _configs(configs), _currencies(currencies), _items(items) {}

HeroService::Hero HeroService::GetHeroById(std::string_view classId) const {
    if (classId.empty()) {
        const auto& classes = _configs.Config().HeroClassConfigs;
        return classes.empty() ? nullptr : _heroesDataContainer.GetById(classes.front().Id);
    }
    return _heroesDataContainer.GetById(classId);
}

// Null when the selected id matches no hero, as after Reset, or when that hero has no step.
const HeroConfig* HeroService::GetCurrentConfig() const {
    const Hero hero = GetSelectedHero();
    return hero ? hero->CurrentHeroConfig : nullptr;
}

void HeroService::ItemChangeMode(const ItemModel& item, const HeroDataModel& hero) {
    // The filter is set before the mode, so whoever reacts to the mode already finds the filter
    // for this hero.
    _items.SetInteractionFilter({hero.EnabledWeaponClassIds.begin(), hero.EnabledWeaponClassIds.end()}, item.Type());
    _changeMode.Set(true);
}

void HeroService::CancelChangeMode() {
    _changeMode.Set(false);
    _items.ResetFilter();
}

bool HeroService::AnyHeroHasItemAssigned(std::string_view itemId) const {
    return std::ranges::any_of(HeroesList(), [&](const Hero& hero) {
        // Heroes without a weapon hold an empty id; the first test keeps an empty itemId from
        // matching them.
        return !hero->CurrentWeaponItemId().empty() && hero->CurrentWeaponItemId() == itemId;
    });
}

bool HeroService::AnyHeroDefaultItem(std::string_view itemId) const {
    return std::ranges::any_of(HeroesList(), [&](const Hero& hero) { return hero->DefaultWeaponItemId == itemId; });
}

// Gives the first hero one card when nobody has any. An empty roster stays empty.
void HeroService::AssureHasPlayableHero() {
    if (HeroesList().empty() ||
        std::ranges::any_of(HeroesList(), [](const Hero& hero) { return hero->CardsTotal > 0; }))
        return;
    HeroesList().front()->CardsTotal = 1;
    HeroesList().front()->CardsChanged();
}

// Replaces the whole roster, so Hero pointers taken earlier refer to models that are no longer in
// it.
void HeroService::LoadPlayerData(const PlayerData& playerData) {
    const GameConfig& config = _configs.Config();
    _heroesDataContainer.Reset();
    for (const HeroClassConfig& heroClass : config.HeroClassConfigs) {
        auto hero = std::make_shared<HeroDataModel>(_configs, _currencies, _items);
        hero->Init(heroClass.Id);
        _heroesDataContainer.Add(heroClass.Id, hero);
    }

    // A profile edited by hand may name a hero twice: the first entry counts.
    std::vector<const HeroPlayerDataEntry*> entries;
    _unknownHeroes.clear();
    for (const HeroPlayerDataEntry& entry : playerData.HeroesData) {
        // The entries are held as pointers into playerData, which stays unchanged during this
        // call. Unknown heroes are copied instead, because they must outlive it.
        if (std::ranges::any_of(entries, [&](const auto* known) { return known->Id == entry.Id; })) continue;
        entries.push_back(&entry);
        if (!_heroesDataContainer.GetById(entry.Id)) _unknownHeroes.push_back(entry);
    }
    for (const Hero& hero : HeroesList()) {
        const auto found = std::ranges::find_if(entries, [&](const auto* entry) { return entry->Id == hero->Id(); });
        // A class without a saved entry, such as one newly added to the configuration, starts at
        // its first step with no cards.
        if (found == entries.end()) {
            hero->SetDefaultHeroConfig();
            hero->CardsTotal = 0;
            hero->CardsChanged();
            continue;
        }
        const HeroPlayerDataEntry& entry = **found;
        const HeroConfig* step =
            entry.CurrentConfigId.empty() ? nullptr : config.GetElement<HeroConfig>(entry.CurrentConfigId);
        // A saved step that is gone or belongs to another class is dropped for the first step of
        // this class; the cards are kept either way.
        if (step && step->ClassId == hero->Id()) {
            hero->SetHeroConfig(step);
        } else {
            hero->SetDefaultHeroConfig();
        }
        hero->CardsTotal = std::max(entry.Cards, 0);
        // Runs after the step is set, because the evolve flag compares the cards against totals
        // above the hero's rarity.
        hero->CardsChanged();
        hero->DefaultWeaponItemId = entry.DefaultWeaponItemId;
        hero->AssignItem(entry.CurrentWeaponItemId, ItemType::Weapon);
    }
    // Comes before the selection, so that a hero given its first card here can be selected below.
    AssureHasPlayableHero();

    std::string selected;
    // The saved hero is kept only if it has cards; otherwise the first hero with cards is taken.
    // The id stays empty if there is none.
    if (const Hero saved = _heroesDataContainer.GetById(playerData.SelectedHeroClassId);
        saved && saved->CardsTotal > 0) {
        selected = saved->Id();
    } else if (const auto owned =
                   std::ranges::find_if(HeroesList(), [](const Hero& hero) { return hero->CardsTotal > 0; });
               owned != HeroesList().end()) {
        selected = (*owned)->Id();
    }
    // Drops the subscriptions to the former models. The new ones are made only now, so the changes
    // during loading aren't forwarded.
    _anyChangeSubscription.Clear();
    for (const Hero& hero : HeroesList())
        _anyChangeSubscription +=
            hero->OnChange().Subscribe([this](const Hero& changed) { _onAnyHeroChange.Emit(changed); });
    // Set last, so listeners to the selection find a roster that is completely restored.
    _selected.Set(selected);
}

void HeroService::SavePlayerData(PlayerData& playerData) {
    playerData.HeroesData.clear();
    for (const Hero& hero : HeroesList()) {
        // A hero without a step is saved with an empty CurrentConfigId, which LoadPlayerData turns
        // back into the first step of the class.
        playerData.HeroesData.push_back({
            .Id = hero->Id(),
            .CurrentConfigId = hero->CurrentHeroConfig ? hero->CurrentHeroConfig->Id : "",
            .DefaultWeaponItemId = hero->DefaultWeaponItemId,
            .CurrentWeaponItemId = hero->CurrentWeaponItemId(),
            .Cards = hero->CardsTotal,
        });
    }
    for (const HeroPlayerDataEntry& entry : _unknownHeroes) playerData.HeroesData.push_back(entry);
    playerData.SelectedHeroClassId = _selected.Value();
}

void HeroService::Reset() {
    _heroesDataContainer.Reset();
    _unknownHeroes.clear();
    _focused.Set("");
    _selected.Set("");
    // Also clears the filter in ItemsService, which would otherwise still hold the weapon classes
    // of a hero now gone.
    CancelChangeMode();
}

}  // namespace Game::Services
