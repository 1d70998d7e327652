#pragma once

#include <string>

#include "frame/messages/GameMessages.h"

namespace Game::Services {
class GameConfigService;
class GameStateService;
class HeroDataModel;
class HeroService;
class ItemsService;
class MenuScreensService;
class IProfileLoadState;
class ViewService;
}  // namespace Game::Services

namespace Game::Services::Common {
class CurrencyService;
}

// The player's requests from the heroes and inventory screens. A refusal is a short text inside the open popup.
namespace Game::Services::CommonRules {

/// Moves a hero to its next step, for its price in currency once it holds the cards that the step asks for.
class HeroUpgradeRule {
public:
    static constexpr const char* NoCardsMessageText = "Get enough hero cards";

    HeroUpgradeRule(GameMessenger& bus, Common::CurrencyService& currencies, ViewService& views, HeroService& heroes);

private:
    void OnUpgradeHero(const UpgradeHeroRequest& request);

    GameMessenger& _bus;
    Common::CurrencyService& _currencies;
    ViewService& _views;
    HeroService& _heroes;
    Subscriptions _subscriptions;
};

/// Moves an item to its next level, for scrap and one other currency.
class ItemUpgradeRule {
public:
    static constexpr const char* NoScrapMessageText = "Get more scrap to upgrade";

    ItemUpgradeRule(GameMessenger& bus, Common::CurrencyService& currencies, ViewService& views, ItemsService& items);

private:
    void OnUpgradeItem(const UpgradeItemRequest& request);

    GameMessenger& _bus;
    Common::CurrencyService& _currencies;
    ViewService& _views;
    ItemsService& _items;
    Subscriptions _subscriptions;
};

/// The choice of a weapon for the hero on the heroes screen.
class ItemsChangeRule {
public:
    static constexpr const char* NotEnabledTemplateForHeroMessageText = "Not suitible for this hero";
    static constexpr const char* HeroLockedMessageText = "Unlock hero first";

    ItemsChangeRule(GameMessenger& bus, MenuScreensService& screens, GameStateService& state, ViewService& views,
                    ItemsService& items, HeroService& heroes);

    void HandleAssignment(const std::string& itemId);

private:
    void CancelInMenu();

    GameMessenger& _bus;
    GameStateService& _state;
    ViewService& _views;
    ItemsService& _items;
    HeroService& _heroes;
    Subscriptions _subscriptions;
};

/// Breaks an item that no hero carries or owns by default up into scrap.
class ItemsDisassembleRule {
public:
    static constexpr const char* IsDefaultItem = "Is default item";
    static constexpr const char* IsAssigned = "Change item to unequip first";

    ItemsDisassembleRule(GameMessenger& bus, ViewService& views, Common::CurrencyService& currencies,
                         ItemsService& items, HeroService& heroes);

private:
    void OnDisassemble(const DisassembleItemRequest& request);

    GameMessenger& _bus;
    ViewService& _views;
    Common::CurrencyService& _currencies;
    ItemsService& _items;
    HeroService& _heroes;
    Subscriptions _subscriptions;
};

/// Every owned hero has its default weapon in the inventory, and carries a weapon.
class AddDefaultInventoryItemsRule {
public:
    AddDefaultInventoryItemsRule(GameMessenger& bus, const GameConfigService& configs, const IProfileLoadState& profile,
                                 ItemsService& items, HeroService& heroes);

    void AssurePlayerHasDefaultWeaponForHero(HeroDataModel& hero);
    void AssureHeroHasAssignedWeapon(HeroDataModel& hero);
    /// The new item's id; empty when the configuration has no such weapon.
    std::string CreateDefaultWeapon(const std::string& configId);

private:
    void OnProfileLoaded(bool loaded);

    GameMessenger& _bus;
    const GameConfigService& _configs;
    ItemsService& _items;
    HeroService& _heroes;
    Subscriptions _heroModelsSubscription;
    Subscription _loaded;
};

}  // namespace Game::Services::CommonRules
