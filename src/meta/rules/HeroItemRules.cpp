/*
 * Answers the player's requests to upgrade, equip and disassemble, and sees to it that owned
 * heroes have a weapon. The request handlers look their models up by id and make their checks
 * before they take currency or change a model, so a refusal costs nothing. Events to the interface
 * and save requests go out over the bus. AddDefaultInventoryItemsRule is driven by the profile
 * instead: it acts when the data is loaded and again whenever a hero becomes owned.
 */
#include "meta/rules/HeroItemRules.h"

#include "frame/GameConstants.h"
#include "frame/state/GameStateService.h"
#include "frame/views/InterfaceServices.h"
#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemsService.h"
#include "meta/rules/RuleViews.h"
#include "platform/core/Log.h"

namespace Game::Services::CommonRules {
namespace {

// Looked up as plain text: if a popup class is renamed, these must follow, and the compiler will
// not notice.
constexpr std::string_view HeroPopup = "HeroInfoPopupView";
constexpr std::string_view ItemPopup = "ItemInfoPopupView";

/// Under the holder that the open popup carries, named after its class; none, after the view service's warning,
/// when the popup is not open.
void ShowToast(ViewService& views, std::string_view popup, const char* text) {
    Object* holder = views.GetHolder(popup);
    if (!holder) return;
    TextMessageViewData data;
    data.Text = text;
    views.ShowViewUnder<TextMessageView>(std::move(data), holder);
}

}  // namespace

HeroUpgradeRule::HeroUpgradeRule(GameMessenger& bus, Common::CurrencyService& currencies, ViewService& views,
                                 HeroService& heroes)
    : _bus(bus), _currencies(currencies), _views(views), _heroes(heroes) {
    _subscriptions += bus.Subscribe<UpgradeHeroRequest>(this, &HeroUpgradeRule::OnUpgradeHero);
}

void HeroUpgradeRule::OnUpgradeHero(const UpgradeHeroRequest& request) {
    const auto hero = _heroes.GetHeroById(request.Param);
    // A hero at its last step has no next configuration, and the request ends without a message.
    if (!hero || !hero->NextHeroConfig) return;
    // The prices are those of the step being entered. If it asks for 10 cards, 9 are refused and
    // 10 will do; a card price of 0 skips the check.
    const HeroConfig& next = *hero->NextHeroConfig;
    // Cards are compared with the step's own price and never spent.
    if (next.UpgradePriceCards > 0 && hero->CardsTotal < next.UpgradePriceCards) {
        ShowToast(_views, HeroPopup, NoCardsMessageText);
        return;
    }
    // A negative price counts as 0, so that an upgrade can never pay out. When the currency is
    // short, nothing has changed yet.
    if (!_currencies.TakeCurrency(next.UpgradePriceCurrency, std::max(next.UpgradePriceAmount, 0))) return;
    // Filled in before SetHeroConfig, while HeroRarity and NextRarity still describe the step
    // being left and the one being entered. Steps within one rarity, or without a card price, show
    // no view.
    if (next.UpgradePriceCards > 0 && hero->NextRarity != hero->HeroRarity) {
        RarityUpgradeViewData data;
        data.IconId = hero->IconId();
        data.Id = hero->Id();
        data.From = hero->HeroRarity;
        data.To = hero->NextRarity;
        _views.ShowView<RarityUpgradeView>(std::move(data));
    }
    hero->SetHeroConfig(&next);
    // Uses the record bound above, because hero->NextHeroConfig may already point one step
    // further.
    _bus.RaiseEvent(EventsToUi::HeroUpgradedEvent(hero->Id(), &next));
    _bus.RaiseEvent(ForceSavePlayerDataRequest(false));
}

ItemUpgradeRule::ItemUpgradeRule(GameMessenger& bus, Common::CurrencyService& currencies, ViewService& views,
                                 ItemsService& items)
    : _bus(bus), _currencies(currencies), _views(views), _items(items) {
    _subscriptions += bus.Subscribe<UpgradeItemRequest>(this, &ItemUpgradeRule::OnUpgradeItem);
}

void ItemUpgradeRule::OnUpgradeItem(const UpgradeItemRequest& request) {
    const auto item = _items.GetItemById(request.Param);
    // No next configuration means that the item is at its highest level.
    if (!item || !item->NextConfig()) return;
    // Only the message depends on this test; the check below is what stops the upgrade. With 3
    // scrap against a price of 5 the player sees the text and the check then returns. A shortage
    // of the other currency returns without a text.
    if (_currencies.GetCurrency(CurrencyType::Scrap) < item->ScrapToUpgrade())
        ShowToast(_views, ItemPopup, NoScrapMessageText);
    if (!item->CurrencyEnoughToUpgrade().Value()) return;
    // Both amounts are held, so the second take cannot fail once the first has gone through.
    if (!_currencies.TakeCurrency(item->UpgradeCurrencyType(), item->UpgradeCurrencyAmount())) return;
    if (!_currencies.TakeCurrency(CurrencyType::Scrap, item->ScrapToUpgrade())) return;
    // Read before the change: afterwards NextConfig would speak of the level after this one. The
    // prices above were taken from the old level for the same reason.
    const ItemConfig* next = item->NextConfig();
    item->SetCurrentConfig(next);
    _bus.RaiseEvent(EventsToUi::ItemUpgradedEvent(item->Id(), next));
}

ItemsChangeRule::ItemsChangeRule(GameMessenger& bus, MenuScreensService& screens, GameStateService& state,
                                 ViewService& views, ItemsService& items, HeroService& heroes)
    : _bus(bus), _state(state), _views(views), _items(items), _heroes(heroes) {
    _subscriptions += bus.Subscribe<ChangeItemRequest>([this](const ChangeItemRequest& request) {
        const auto hero = _heroes.GetFocusedHero();
        const auto item = _items.GetItemById(request.Param1);
        // Param1 is the item and Param2 the hero. A request for a hero that has lost the focus
        // since is dropped, so the mode never starts for the wrong one.
        if (!hero || hero->Id() != request.Param2 || !item) return;
        _heroes.ItemChangeMode(*item, *hero);
    });
    _subscriptions += bus.Subscribe<AssignItemRequest>([this](const AssignItemRequest& request) {
        const auto hero = _heroes.GetFocusedHero();
        if (!hero || hero->Id() != request.Param2) return;
        // Holding at least one card is what makes a hero unlocked here.
        if (hero->CardsTotal > 0) {
            HandleAssignment(request.Param1);
        } else {
            ShowToast(_views, ItemPopup, HeroLockedMessageText);
        }
    });
    // This request names no hero; HandleAssignment works on the one in focus.
    _subscriptions += bus.Subscribe<SelectItemForAssignmentRequest>(
        [this](const SelectItemForAssignmentRequest& request) { HandleAssignment(request.Param); });
    _subscriptions += bus.Subscribe<CancelChangeModeRequest>([this] { CancelInMenu(); });
    // A choice begun for one hero must not carry over to the next one in focus.
    _subscriptions += heroes.Focused().Subscribe([this] { CancelInMenu(); });
    _subscriptions += screens.Selected().Subscribe([this](const std::string& screen) {
        if (screen == GameConstants::HeroScreenName) CancelInMenu();
    });
}

void ItemsChangeRule::CancelInMenu() {
    if (_state.IsMenuLoaded()) _heroes.CancelChangeMode();
}

void ItemsChangeRule::HandleAssignment(const std::string& itemId) {
    const auto hero = _heroes.GetFocusedHero();
    const auto chosen = _items.GetItemById(itemId);
    if (!hero || !chosen) return;
    // May find nothing, when the hero has no weapon or its item is gone; the steps below allow for
    // that.
    const auto carried = _items.GetItemById(hero->CurrentWeaponItemId());
    // Choosing the weapon already carried only ends the mode: there is nothing to assign or to
    // save.
    if (chosen == carried) {
        _heroes.CancelChangeMode();
        return;
    }
    if (!hero->IsWeaponClassEnabled(chosen->ClassId())) {
        ShowToast(_views, ItemPopup, NotEnabledTemplateForHeroMessageText);
        _heroes.CancelChangeMode();
        return;
    }
    // Sent before the assignment, while the hero still carries the old weapon, and only if that
    // weapon has a view to swap.
    if (carried && carried->GetView()) _bus.RaiseEvent(EventsToUi::SwitchItemsViews(chosen, carried));
    _heroes.CancelChangeMode();
    hero->AssignItem(chosen->Id(), chosen->Type());
    _bus.RaiseEvent(ForceSavePlayerDataRequest(false));
}

ItemsDisassembleRule::ItemsDisassembleRule(GameMessenger& bus, ViewService& views, Common::CurrencyService& currencies,
                                           ItemsService& items, HeroService& heroes)
    : _bus(bus), _views(views), _currencies(currencies), _items(items), _heroes(heroes) {
    _subscriptions += bus.Subscribe<DisassembleItemRequest>(this, &ItemsDisassembleRule::OnDisassemble);
}

void ItemsDisassembleRule::OnDisassemble(const DisassembleItemRequest& request) {
    const auto item = _items.GetItemById(request.Param);
    if (!item) {
        Log::Warning("no item id:{}", request.Param);
        return;
    }
    // Tested ahead of the default check, so a default weapon that is being carried gets the advice
    // to unequip it.
    if (_heroes.AnyHeroHasItemAssigned(item->Id())) {
        ShowToast(_views, ItemPopup, IsAssigned);
        return;
    }
    if (_heroes.AnyHeroDefaultItem(item->Id())) {
        ShowToast(_views, ItemPopup, IsDefaultItem);
        return;
    }
    const int scrap = item->DisassembleScrap().Value();
    // An item that would yield nothing stays in the inventory instead of vanishing for no return.
    if (scrap <= 0) return;
    _currencies.AddCurrency(CurrencyType::Scrap, scrap);
    _items.RemoveItem(item);
    _bus.RaiseEvent(ForceSavePlayerDataRequest(false));
}

AddDefaultInventoryItemsRule::AddDefaultInventoryItemsRule(GameMessenger& bus, const GameConfigService& configs,
                                                           const IProfileLoadState& profile, ItemsService& items,
                                                           HeroService& heroes)
    : _bus(bus), _configs(configs), _items(items), _heroes(heroes) {
    _loaded = profile.IsPlayerDataLoaded().Subscribe(this, &AddDefaultInventoryItemsRule::OnProfileLoaded);
}

void AddDefaultInventoryItemsRule::OnProfileLoaded(bool loaded) {
    if (!loaded) return;
    // A later load comes through here again. Without this, the handlers of the earlier load would
    // stay and each hero would be served twice.
    _heroModelsSubscription.Clear();
    for (const auto& hero : _heroes.HeroesList()) {
        if (hero->IsEnabled().Value()) {
            // Has to come first: the next call falls back on DefaultWeaponItemId, which this one
            // fills in.
            AssurePlayerHasDefaultWeaponForHero(*hero);
            AssureHeroHasAssignedWeapon(*hero);
        }
        // The handler holds a plain pointer, so the model must live until the subscriptions are
        // cleared.
        HeroDataModel* model = hero.get();
        // Changed covers later changes only, which is why a hero owned already is handled above.
        _heroModelsSubscription += hero->IsEnabled().Changed().Subscribe([this, model](bool owned) {
            if (!owned) return;
            AssurePlayerHasDefaultWeaponForHero(*model);
            AssureHeroHasAssignedWeapon(*model);
        });
    }
}

void AddDefaultInventoryItemsRule::AssurePlayerHasDefaultWeaponForHero(HeroDataModel& hero) {
    // An id alone is not enough: if its item is no longer in the inventory, a new weapon is made.
    if (!hero.DefaultWeaponItemId.empty() && _items.HasModel(hero.DefaultWeaponItemId)) return;
    // The configuration in use now: one loaded after start-up replaces the built-in one.
    const std::string id = hero.ClassConfig ? hero.ClassConfig->DefaultWeaponItemConfigId : "";
    // If no weapon could be made, this stores an empty id, and the next load tries again.
    hero.SetDefaultWeaponId(CreateDefaultWeapon(id));
}

void AddDefaultInventoryItemsRule::AssureHeroHasAssignedWeapon(HeroDataModel& hero) {
    if (!hero.CurrentWeaponItemId().empty() && _items.HasModel(hero.CurrentWeaponItemId())) return;
    hero.AssignItem(hero.DefaultWeaponItemId, ItemType::Weapon);
}

std::string AddDefaultInventoryItemsRule::CreateDefaultWeapon(const std::string& configId) {
    const auto& records = _configs.Config().ItemConfigs;
    const auto found = std::ranges::find_if(records, [&](const ItemConfig& record) {
        // Both must match, so an item of another type under the same id is passed over.
        return record.ItemType == ItemType::Weapon && record.Id == configId;
    });
    if (found == records.end()) {
        Log::Error("Failed to create default weapon. config: {}",
                   configId.empty() ? "empty id. check hero config" : configId);
        return "";
    }
    const auto item = _items.AddNew(&*found, true);
    _bus.RaiseEvent(ForceSavePlayerDataRequest(false));
    return item ? item->Id() : "";
}

}  // namespace Game::Services::CommonRules
