#pragma once

#include <memory>
#include <string>

#include "frame/lifecycle/Lifecycle.h"
#include "meta/player/DataModelsContainer.h"
#include "meta/player/HeroDataModel.h"
#include "records/PlayerData.h"

namespace Game::Services {

class ItemModel;

/// The roster, one hero per class: restored from the profile, always with one playable hero, and the heroes that
/// are selected for battle and shown on the heroes screen.
class HeroService : public IPlayerDataInitializer, public IReset {
public:
    using Hero = std::shared_ptr<HeroDataModel>;

    HeroService(const GameConfigService& configs, Common::CurrencyService& currencies, ItemsService& items);

    const std::vector<Hero>& HeroesList() const { return _heroesDataContainer.List(); }
    const Property<std::string>& Selected() const { return _selected; }
    const Property<std::string>& Focused() const { return _focused; }
    /// The inventory screen is choosing an item for the focused hero.
    const Property<bool>& ChangeMode() const { return _changeMode; }
    const Stream<Hero>& OnAnyHeroChange() const { return _onAnyHeroChange; }

    /// An empty id stands for the first class.
    Hero GetHeroById(std::string_view classId) const;
    Hero GetSelectedHero() const { return _heroesDataContainer.GetById(_selected.Value()); }
    Hero GetFocusedHero() const { return _heroesDataContainer.GetById(_focused.Value()); }
    const HeroConfig* GetCurrentConfig() const;
    void SetHeroSelected(const std::string& id) { _selected.Set(id); }
    void SetHeroFocused(const std::string& id) { _focused.Set(id); }
    void ItemChangeMode(const ItemModel& item, const HeroDataModel& hero);
    void CancelChangeMode();
    bool AnyHeroHasItemAssigned(std::string_view itemId) const;
    bool AnyHeroDefaultItem(std::string_view itemId) const;
    void AssureHasPlayableHero();

    void SavePlayerData(PlayerData& playerData) override;
    void LoadPlayerData(const PlayerData& playerData) override;
    void Reset() override;

private:
    Stream<Hero> _onAnyHeroChange;
    const GameConfigService& _configs;
    Common::CurrencyService& _currencies;
    DataModelsContainer<HeroDataModel> _heroesDataContainer;
    ItemsService& _items;
    Property<std::string> _selected;
    Property<std::string> _focused;
    EverySetProperty<bool> _changeMode{false};
    Subscriptions _anyChangeSubscription;
    /// Saved heroes whose class the configuration no longer has, written back as they came.
    std::vector<HeroPlayerDataEntry> _unknownHeroes;
};

}  // namespace Game::Services
