/*
 * Draws the player's weapons as cards in a weapon slot and a list, and shows one item's details in
 * a popup. ItemsViewPanel takes cards from the view pool, hands each an item through
 * HeroItemView::Set, and gives them back when the item is removed or a scene starts loading.
 * Between those points a card follows its item and the focused hero through subscriptions and
 * moves between slot and list. In change mode the panel slides a backdrop beneath the cards that
 * may be chosen, and a switch message makes two cards trade places. Callbacks capture the view
 * itself, so they must end before it is reused or destroyed.
 */
#include "ui/items/ItemViews.h"

#include <fmt/format.h>

#include "frame/GameConstants.h"
#include "frame/registries/SpritesRegistry.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "frame/views/ViewService.h"
#include "meta/config/DebugSettings.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/HeroDataModel.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemModel.h"
#include "meta/player/ItemsService.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/scene/Object.h"
#include "platform/tween/Changes.h"
#include "records/GameConfig.h"
#include "ui/widgets/StrBuilder.h"

namespace Game::UI::Views {
namespace {

// Works in screen space because two cards that trade places have different parents, so their local
// positions cannot be compared.
Vec2 CentreOf(const Element& element) {
    return element.ScreenRect().Center();
}

}  // namespace

// The debug settings come as a pointer and may be null; Set then treats the debug texts as
// switched off. The other three are references and are used without a check.
void HeroItemView::Construct(const Settings::SpritesRegistry& spritesRegistry,
                             const Services::GameConfigService& configs, Services::HeroService& heroService,
                             const Settings::DebugSettings* debugSettings) {
    _spritesRegistry = &spritesRegistry;
    _configs = &configs;
    _heroService = &heroService;
    _debugSettings = debugSettings;
}

// This and the next four getters accept a card without an item and answer with an empty string,
// None or false. The panel can therefore search and filter its cards without testing each for a
// model.
std::string HeroItemView::ItemGuid() const {
    return _itemModel ? _itemModel->Id() : std::string();
}

ItemType HeroItemView::GetItemType() const {
    return _itemModel ? _itemModel->Type() : ItemType::None;
}

std::string HeroItemView::ClassId() const {
    return _itemModel ? _itemModel->ClassId() : std::string();
}

bool HeroItemView::IsAssigned() const {
    return _itemModel && _itemModel->IsAssigned();
}

bool HeroItemView::IsDefault() const {
    return _itemModel && _itemModel->IsDefault();
}

bool HeroItemView::IsFocusedHerosWeapon() const {
    // Without a focused hero the slot shows nothing.
    const auto hero = _heroService->GetFocusedHero();
    return hero && _itemModel && hero->CurrentWeaponItemId() == _itemModel->Id();
}

// Binds the card to an item, replacing any earlier one. The old subscriptions go first, because
// their callbacks read _itemModel and would otherwise act on the new item with the old item's
// events. With a null item the card ends up unbound and nothing is redrawn. The slot and container
// pointers are captured by a callback, so both have to live as long as the binding.
void HeroItemView::Set(const std::shared_ptr<Services::ItemModel>& itemModel, Object* slot, Object* itemsContainer) {
    _compositeDisposable.Clear();
    _itemModel = itemModel;
    if (!_itemModel) return;
    const bool debug = _debugSettings && _debugSettings->ShowItemsDebugInfo;
    if (_id) {
        _id->GetObject().SetActive(debug);
        _id->SetText(_itemModel->Hash());
    }
    if (_templateId) {
        _templateId->GetObject().SetActive(debug);
        _templateId->SetText(_itemModel->CurrentConfig() ? _itemModel->CurrentConfig()->TemplateId : std::string());
    }
    if (_itemModel->CurrentConfig()) ShowSprite(*_spritesRegistry, _icon, _itemModel->CurrentConfig()->IconId);
    Object& self = GetObject();
    // An item worn by a hero starts in the slot, any other in the list. A null target leaves the
    // card under its present parent.
    Object* parent = _itemModel->IsAssigned() ? slot : itemsContainer;
    if (parent && self.Parent() != parent) self.SetParent(parent, Keep::LocalPose);
    // A pooled card may come back with an offset, a scale or a visible frame from its last use, so
    // these are put back to neutral before the card is shown.
    ResetContainerPosition();
    if (RectTransform()) {
        RectTransform()->SetAnchor({0.5f, 0.5f});
        RectTransform()->SetPosition({0, 0});
    }
    self.SetLocalScale(Vec3(1));
    if (_movableContainer) _movableContainer->GetObject().SetLocalScale(Vec3(1));
    if (_selectionFrame) _selectionFrame->SetAlpha(0);
    self.SetActive(true);
    // The link back from the item to its card. OnDespawned and OnDestroy undo it.
    _itemModel->SetView(this);
    if (_infoCommand) _infoCommand->Bind(_itemModel->Id());
    if (_selectCommand) _selectCommand->Bind(_itemModel->Id());

    // The info and select buttons exclude each other: in change mode a tap chooses the card,
    // outside it a tap opens the details.
    _compositeDisposable += _heroService->ChangeMode().Subscribe([this](bool changing) {
        if (_selectCommand) _selectCommand->GetObject().SetActive(changing);
        if (_infoCommand) _infoCommand->GetObject().SetActive(!changing);
    });
    _compositeDisposable += _itemModel->IsNew.Subscribe([this](bool isNew) { SetActive(_newLabel, isNew); });
    // The slot can hold the weapon cards of several heroes at once, so on a change of focus each
    // assigned weapon decides whether it is the one to show. Cards in the list are left to the
    // panel's class filter.
    _compositeDisposable += _heroService->Focused().Subscribe([this] {
        if (_itemModel->IsAssigned() && _itemModel->Type() == ItemType::Weapon)
            GetObject().SetActive(IsFocusedHerosWeapon());
    });
    // An empty hero id means that nobody wears the item, which sends the card back to the list.
    _compositeDisposable += _itemModel->AssignedHeroId().Subscribe([this, slot, itemsContainer](const std::string& id) {
        if (id.empty()) {
            MoveToItems(itemsContainer);
        } else {
            MoveToSlot(slot);
        }
    });
    _compositeDisposable += _itemModel->OnChange().Subscribe([this] { OnModelChange(); });
    _compositeDisposable += _itemModel->CurrencyEnoughToUpgrade().Subscribe([this] { UpdateUpgradeMark(); });
    // Draws the level, rarity back and upgrade mark for the new item without waiting for its first
    // change.
    OnModelChange();
}

// Looks the config up again by its id, since an upgrade can point the item to another config with
// a new level, rarity and icon. If the id is not found, the old texts and sprites stay and only
// the upgrade mark is refreshed.
void HeroItemView::OnModelChange() {
    if (!_itemModel) return;
    const auto* config = _configs->Config().GetElement<ItemConfig>(_itemModel->CurrentConfigId());
    if (config) {
        SetText(_level, fmt::format("级. {}", config->Level));
        ShowSprite(*_spritesRegistry, _back, StrBuilder::RarityIconCardId(config->Rarity));
        ShowSprite(*_spritesRegistry, _icon, config->IconId);
    }
    UpdateUpgradeMark();
}

void HeroItemView::UpdateUpgradeMark() {
    if (!_itemModel) return;
    // Having enough currency is not sufficient: an item at its top level has nothing to buy, so
    // the mark stays off.
    SetActive(_upgradeIcon, _itemModel->CurrencyEnoughToUpgrade().Value() && !_itemModel->IsAtMaxLevel());
}

// Skips the move when the card already lies in the slot, which is the case when SwitchItems has
// moved it beforehand. A weapon is then visible only if the focused hero carries it; other types
// keep their visibility.
void HeroItemView::MoveToSlot(Object* slot) {
    Object& self = GetObject();
    if (slot && self.Parent() != slot) self.SetParent(slot, Keep::LocalPose);
    if (RectTransform()) {
        RectTransform()->SetAnchor({0.5f, 0.5f});
        RectTransform()->SetPosition({0, 0});
    }
    if (_itemModel && _itemModel->Type() == ItemType::Weapon) self.SetActive(IsFocusedHerosWeapon());
}

void HeroItemView::MoveToItems(Object* itemsContainer) {
    Object& self = GetObject();
    if (itemsContainer && self.Parent() != itemsContainer) self.SetParent(itemsContainer, Keep::LocalPose);
    // The card may have been hidden in the slot because its hero was not focused, so it is
    // switched on when it returns to the list.
    self.SetActive(true);
}

void HeroItemView::SetSelectionOn(bool on) {
    // Ends a fade still in progress first, so that two animations never pull the frame's alpha in
    // opposite directions.
    _selectionSequence.End();
    if (!_selectionFrame) return;
    _selectionSequence = GlideTo(*_selectionFrame, &Image::Alpha, &Image::SetAlpha, on ? 1.0f : 0.0f, SelectionTime)
                             .Unscaled()
                             .Play(*this);
}

// Builds the glide back to the card's centre but does not play it, so the panel can run two of
// them as one sequence. The closing call puts the content exactly at zero. Without a movable
// container the result is an empty tween.
Tween HeroItemView::GetMoveSequence(float time) {
    if (!_movableContainer) return {};
    return GlideTo(*_movableContainer, &Element::Position, &Element::SetPosition, Vec2(0), time, Ease::InOutQuad)
        .Call([this] { ResetContainerPosition(); });
}

// First half of a pair: call this before the card changes parent and RestoreContainerPosition
// after the new layout. Only the content moves; the card itself already sits in its new place.
void HeroItemView::SaveContainerPosition() {
    if (_movableContainer) _savedContainerPosition = CentreOf(*_movableContainer);
}

void HeroItemView::RestoreContainerPosition() {
    if (!_movableContainer) return;
    // Shifts the content by the distance between its old and its present centre. With a position
    // of (0, 0), a saved centre of (100, 40) and a present one of (300, 40), the new position is
    // (-200, 0), so the content is drawn where it was before.
    _movableContainer->SetPosition(_movableContainer->Position() + _savedContainerPosition -
                                   CentreOf(*_movableContainer));
}

void HeroItemView::ResetContainerPosition() {
    if (_movableContainer) _movableContainer->SetPosition({0, 0});
}

void HeroItemView::OnDespawned() {
    UiPooledViewBase::OnDespawned();
    // The subscriptions end before the model is released below, because their callbacks use
    // _itemModel without a null check.
    _compositeDisposable.Clear();
    _selectionSequence.End();
    ResetContainerPosition();
    // The item may already have been given to another card, and that card's link must not be
    // wiped.
    if (_itemModel && _itemModel->GetView() == this) _itemModel->SetView(nullptr);
    _itemModel.reset();
}

void HeroItemView::OnDestroy() {
    _compositeDisposable.Clear();
    if (_itemModel && _itemModel->GetView() == this) _itemModel->SetView(nullptr);
}

// Stores the services and connects the panel to its events. The canvas is kept because SwitchItems
// has to force a layout in the middle of its work.
void ItemsViewPanel::Construct(Services::HeroService& heroService, Services::ViewService& viewService,
                               Services::Common::SceneLoadService& sceneLoadService,
                               Services::GameStateService& gameStateService, Services::ItemsService& itemsService,
                               GameMessenger& gameMessenger, CanvasSystem& canvas) {
    _heroService = &heroService;
    _viewService = &viewService;
    _itemsService = &itemsService;
    _canvas = &canvas;
    Own(sceneLoadService.OnSceneStartLoading().Subscribe([this] { ClearViews(); }));
    Own(gameMessenger.Subscribe<EventsToUi::SwitchItemsViews>(this, &ItemsViewPanel::SwitchItems));
    // The game data and the menu can become ready in either order. Both signals run the same
    // check, so the cards are built by whichever comes last, and the earlier one does nothing.
    const auto loaded = [this, &gameStateService] {
        if (gameStateService.OnGameLoaded().Value() && gameStateService.IsMenuLoaded()) OnMenuAndDataLoaded();
    };
    Own(gameStateService.OnGameLoaded().Subscribe(loaded));
    Own(gameStateService.OnMenuLoaded().Changed().Subscribe(loaded));
    Own(heroService.ChangeMode().Subscribe(this, &ItemsViewPanel::HandleChangeMode));
    Own(itemsService.OnModelAdd().Subscribe(this, &ItemsViewPanel::HandleModelAdded));
    Own(itemsService.OnModelRemoved().Subscribe(this, &ItemsViewPanel::HandleModelRemoved));
    // Focus and selection both go through the same filter, since either can change which hero
    // GetFocusedHero returns.
    Own(heroService.Focused().Subscribe([this] { ApplyItemsEnabledClassVisibilityFilter(); }));
    Own(heroService.Selected().Subscribe([this] { ApplyItemsEnabledClassVisibilityFilter(); }));
    // A tap on the shaded area only raises a request to leave change mode. The panel itself reacts
    // later, through the change-mode subscription above.
    if (_shadowButton)
        Own(_shadowButton->Clicked().Subscribe(
            [&gameMessenger] { gameMessenger.RaiseEvent(CancelChangeModeRequest()); }));
}

void ItemsViewPanel::OnDestroy() {
    EndSwitch();
    _backLightSequence.End();
}

// A linear search by item id that returns null when no card shows the item. An unbound card
// reports an empty id, so an empty argument could match it.
HeroItemView* ItemsViewPanel::ViewOf(std::string_view itemId) const {
    for (HeroItemView* view : _viewsList) {
        if (view->ItemGuid() == itemId) return view;
    }
    return nullptr;
}

void ItemsViewPanel::SetCaption(const char* text) {
    if (_itemsLabelText) _itemsLabelText->SetText(text);
}

void ItemsViewPanel::OnMenuAndDataLoaded() {
    Reset();
    for (const auto& item : _itemsService->ItemsList()) SpawnView(item);
    // Runs after all cards exist, because Set switches each card on regardless of the hero's
    // weapon classes.
    ApplyItemsEnabledClassVisibilityFilter();
}

void ItemsViewPanel::Reset() {
    if (_highLightBack) _highLightBack->SetAlpha(0);
    ClearViews();
    SetCaption(ItemsLabelDefaultText);
    EndSwitch();
}

void ItemsViewPanel::ClearViews() {
    // Must come before the list is emptied, as EndSwitch goes through _viewsList to put the
    // contents back in place.
    EndSwitch();
    // The member is emptied before the first card goes back to the pool, so code that runs during
    // the return finds no half-cleared list.
    for (HeroItemView* view : std::exchange(_viewsList, {})) view->ReturnToPool();
}

// Only weapons get a card; items of other types are ignored without notice, as is the case when
// the pool has no view to give. A card enters _viewsList only after it is bound, so lookups by id
// find it.
void ItemsViewPanel::SpawnView(const std::shared_ptr<Services::ItemModel>& item) {
    if (!item || item->Type() != ItemType::Weapon) return;
    HeroItemView* view = _viewService->GetPooledView<HeroItemView>();
    if (!view) return;
    view->Set(item, _weaponSlot, _itemsViewParent);
    _viewsList.push_back(view);
}

void ItemsViewPanel::HandleModelAdded(const std::shared_ptr<Services::ItemModel>& item) {
    if (!item) return;
    // An item that already has a card is skipped, so a repeated event cannot produce a second card
    // for the same id.
    if (ViewOf(item->Id())) return;
    SpawnView(item);
    ApplyItemsEnabledClassVisibilityFilter();
}

void ItemsViewPanel::HandleModelRemoved(const std::shared_ptr<Services::ItemModel>& item) {
    if (!item) return;
    // The id is compared before the card is returned, because despawning clears its model. The
    // card also leaves _viewsSiblings, whose keys are card pointers and would otherwise keep one
    // that now belongs to the pool.
    std::erase_if(_viewsList, [&](HeroItemView* view) {
        if (view->ItemGuid() != item->Id()) return false;
        _viewsSiblings.erase(view);
        view->ReturnToPool();
        return true;
    });
}

void ItemsViewPanel::ApplyItemsEnabledClassVisibilityFilter() {
    const auto hero = _heroService->GetFocusedHero();
    for (HeroItemView* view : _viewsList) {
        // A worn item's visibility depends on whose weapon it is, not on its class, so the card
        // decides that itself.
        if (view->IsAssigned()) continue;
        // With no focused hero the whole list is visible. Otherwise a card needs its class among
        // the hero's enabled ones: if those are A and B, a card of class C is hidden.
        view->GetObject().SetActive(!hero || std::ranges::find(hero->EnabledWeaponClassIds, view->ClassId()) !=
                                                 hero->EnabledWeaponClassIds.end());
    }
}

void ItemsViewPanel::HandleChangeMode(bool on) {
    if (on) {
        ApplyCurrentInteractionFilter();
    } else {
        ResetInteractionFilter();
    }
}

void ItemsViewPanel::ApplyCurrentInteractionFilter() {
    // Positions are noted before the backdrop moves, since moving it can shift the index of
    // anything that shares its parent.
    RememberItemsSiblings();
    if (_highLightBack) {
        Object& back = _highLightBack->GetObject();
        back.SetActive(true);
        _highLightBack->SetTakesTouches(true);
        // Switching the mode quickly can arrive here while the fade-out is still running, so that
        // one is ended before the fade-in starts.
        _backLightSequence.End();
        _backLightSequence =
            GlideTo(*_highLightBack, &Group::Alpha, &Group::SetAlpha, 1.0f, BackLightTime).Unscaled().Play(*this);
    }
    // The backdrop lies just below the list, and below the slot too while its card may be chosen, so the cards that
    // may be chosen stand out in their places.
    const auto& filter = _itemsService->GetInteractionFilter();
    for (HeroItemView* view : _viewsList) {
        // Cards that fail the filter keep their place below the backdrop and get no frame.
        if (!filter.IsSuitableFor(view->GetItemType(), view->ClassId())) continue;
        RaiseAboveBackdrop(*view);
        view->SetSelectionOn(true);
    }
    SetCaption(ItemsLabelChooseText);
}

// Lowers the backdrop rather than lifting the card, so the cards keep their order. It is called
// once per suitable card and moves the backdrop only downwards, so it ends beneath the lowest
// branch that holds one.
void ItemsViewPanel::RaiseAboveBackdrop(const HeroItemView& view) {
    if (!_highLightBack) return;
    Object& back = _highLightBack->GetObject();
    // Remembers the place only on the first call of a round; later calls would record a position
    // that has already been lowered. The value is an optional, so index 0 counts as remembered.
    if (!_backdropIndex) _backdropIndex = back.SiblingIndex();
    // The card's branch beside the backdrop, the slot or the list: a card in the slot, which lies below the
    // backdrop, takes its slot above it.
    const Object* branch = &view.GetObject();
    while (branch && branch->Parent() != back.Parent()) branch = branch->Parent();
    // For example, with the slot at 1, the list at 3 and the backdrop at 4, a card in the list
    // brings the backdrop to 3 and a card in the slot then brings it to 1. A card outside the
    // backdrop's parent yields a null branch and changes nothing.
    if (branch && branch->SiblingIndex() < back.SiblingIndex()) back.SetSiblingIndex(branch->SiblingIndex());
}

void ItemsViewPanel::ResetInteractionFilter() {
    if (_highLightBack) {
        Object& back = _highLightBack->GetObject();
        back.SetActive(false);
        _highLightBack->SetTakesTouches(false);
        _backLightSequence.End();
        _backLightSequence =
            GlideTo(*_highLightBack, &Group::Alpha, &Group::SetAlpha, 0.0f, BackLightTime).Unscaled().Play(*this);
        // Restores the original place and forgets it in one step, so the next round records a
        // fresh one. If no card was raised, there is nothing to restore.
        if (_backdropIndex) back.SetSiblingIndex(*std::exchange(_backdropIndex, std::nullopt));
    }
    // Frames are cleared on all cards, not just the suitable ones, because the filter may have
    // changed since they were lit.
    for (HeroItemView* view : _viewsList) view->SetSelectionOn(false);
    SetCaption(ItemsLabelDefaultText);
}

void ItemsViewPanel::RememberItemsSiblings() {
    _viewsSiblings.clear();
    for (HeroItemView* view : _viewsList) _viewsSiblings[view] = view->GetObject().SiblingIndex();
}

// Trades the parents and sibling positions of two cards, then lets their contents glide across.
// Nothing happens unless both items have a card and the cards differ. A switch still running is
// finished first, so that the saved centres are not taken from contents in mid-glide.
void ItemsViewPanel::SwitchItems(const EventsToUi::SwitchItemsViews& message) {
    if (!message.Item1 || !message.Item2) return;
    HeroItemView* a = ViewOf(message.Item1->Id());
    HeroItemView* b = ViewOf(message.Item2->Id());
    if (!a || !b || a == b) return;
    EndSwitch();
    Object& first = a->GetObject();
    Object& second = b->GetObject();
    // Prefers the index noted when change mode began and falls back to the present one for a card
    // without a note.
    const auto remembered = [this](const HeroItemView* view, size_t current) {
        const auto found = _viewsSiblings.find(view);
        return found == _viewsSiblings.end() ? current : found->second;
    };
    // Both indices and both parents are read before anything moves, because the first SetParent
    // already changes them. If the first card is at 2 in the list and the second at 0 in the slot,
    // they end at 0 in the slot and 2 in the list.
    const size_t firstIndex = remembered(a, first.SiblingIndex());
    const size_t secondIndex = remembered(b, second.SiblingIndex());
    a->SaveContainerPosition();
    b->SaveContainerPosition();
    Object* firstParent = first.Parent();
    Object* secondParent = second.Parent();
    first.SetParent(secondParent, Keep::LocalPose);
    second.SetParent(firstParent, Keep::LocalPose);
    first.SetSiblingIndex(secondIndex);
    second.SetSiblingIndex(firstIndex);
    // The notes follow the trade, so a second switch in the same change mode starts from the new
    // places.
    if (_viewsSiblings.contains(a)) _viewsSiblings[a] = secondIndex;
    if (_viewsSiblings.contains(b)) _viewsSiblings[b] = firstIndex;
    // Either card may have been hidden by the class or focus rule, and both have to be visible for
    // the glide.
    first.SetActive(true);
    second.SetActive(true);
    // Both contents stay where they were drawn, then glide into their new places.
    _canvas->LayOut();
    a->RestoreContainerPosition();
    b->RestoreContainerPosition();
    _switchSequence =
        Tween().At(0, a->GetMoveSequence(SwitchTime)).At(0, b->GetMoveSequence(SwitchTime)).Unscaled().Play(*this);
}

void ItemsViewPanel::EndSwitch() {
    // Returns at once when no switch is running, so callers can use it freely. Otherwise the
    // contents are put at zero by hand, in case the glide was cut off before its closing call.
    if (!_switchSequence) return;
    _switchSequence.End();
    for (HeroItemView* view : _viewsList) view->ResetContainerPosition();
}

void ItemInfoPopupView::Construct(Services::ItemsService& itemsService,
                                  const Settings::SpritesRegistry& spritesRegistry, Services::ViewService& viewService,
                                  Services::HeroService& heroService, GameMessenger& gameMessenger,
                                  Services::Common::CurrencyService& currencyService) {
    _itemService = &itemsService;
    _spritesRegistry = &spritesRegistry;
    _viewService = &viewService;
    _heroService = &heroService;
    _currencyService = &currencyService;
    Own(gameMessenger.Subscribe<EventsToUi::ItemUpgradedEvent>([this](const EventsToUi::ItemUpgradedEvent& event) {
        // Upgrades of other items are ignored, and so is an upgrade of this item while the popup
        // is not on screen.
        if (_itemModel && event.ItemId == _itemModel->Id() && IsSpawned()) PlayUpgrade();
    }));
}

void ItemInfoPopupView::OnDestroy() {
    DetailsPopupBase::OnDestroy();
    DisposeSubscriptions();
}

void ItemInfoPopupView::SetData(ItemInfoPopupViewData data) {
    _data = std::move(data);
    BindData();
}

// Ends the handles tied to the shown item. BindData calls this before it takes a new item, so the
// previous one can no longer update the popup.
void ItemInfoPopupView::DisposeSubscriptions() {
    for (Subscription* subscription : {&_configUpdateDispose, &_enoughScrapDispose, &_enoughCurrencyAndScrapDispose,
                                       &_focusHeroDispose, &_equipedToHeroDispose, &_itemRemovedDispose})
        subscription->End();
}

void ItemInfoPopupView::BindData() {
    DisposeSubscriptions();
    if (!_data.ItemModel) return;
    _itemModel = _data.ItemModel;
    // Opening the details counts as having seen the item; the card listens to the same property
    // and drops its new label.
    _itemModel->IsNew.Set(false);
    // The assign and change buttons act on a pair of item and hero, so they are bound again each
    // time the focus moves to another hero.
    _focusHeroDispose = _heroService->Focused().Subscribe([this](const std::string& heroId) {
        if (_assignButton) _assignButton->Bind(_itemModel->Id(), heroId);
        if (_changeButton) _changeButton->Bind(_itemModel->Id(), heroId);
    });
    // At most one of the two buttons shows: assign for an item nobody wears, change for one that a
    // hero carries.
    _equipedToHeroDispose = _itemModel->AssignedHeroId().Subscribe([this](const std::string& heroId) {
        if (_assignButton) _assignButton->GetObject().SetActive(heroId.empty());
        if (_changeButton) _changeButton->GetObject().SetActive(!heroId.empty());
    });
    _itemRemovedDispose =
        _itemService->OnModelRemoved().Subscribe([this](const std::shared_ptr<Services::ItemModel>& item) {
            // The item can vanish while its details are open, and then there is nothing left to
            // show. Models are compared by pointer, so only this very item closes the popup.
            if (item == _itemModel) Hide();
        });
    if (_disassembleItemButton) {
        _disassembleItemButton->GetObject().SetActive(false);
        _disassembleItemButton->Bind(_itemModel->Id());
    }
    if (_upgradeButton) _upgradeButton->Bind(_itemModel->Id());
    if (_itemName) _itemName->SetText(_itemModel->Name());
    SetText(_description, _itemModel->Description());
    _configUpdateDispose = _itemModel->OnChange().Subscribe([this] { UpdateView(); });
    UpdateView();
}

// Redraws everything that depends on the item's config, both on binding and after each change of
// the item. An item without a config leaves the popup as it is.
void ItemInfoPopupView::UpdateView() {
    if (!_itemModel || !_itemModel->CurrentConfig()) return;
    Services::ItemModel& item = *_itemModel;
    const Rarity rarityType = item.CurrentConfig()->Rarity;
    const std::string rarity(EnumName(rarityType));
    ShowSprite(*_spritesRegistry, _icon, item.CurrentConfig()->IconId);
    ShowSprite(*_spritesRegistry, _itemRarityBackIcon, StrBuilder::RarityIconCardId(rarityType));
    SetText(_levelsMax, fmt::format("{} 满.", item.MaxLevel()));
    SetText(_rarityAndTemplate, fmt::format("{} {}", rarity, EnumName(item.Type())));
    ShowSprite(*_spritesRegistry, _rarityAndTemplateBack, StrBuilder::RarityIconLabelId(rarityType));
    if (_blink) _blink->SetTint(_spritesRegistry->GetColorById(StrBuilder::RarityColorId(rarityType, 2)));
    // At the top level there is no next config and so no price; the price element is left
    // untouched.
    if (item.NextConfig() && _upgradePrice)
        _upgradePrice->Set(item.UpgradeCurrencyType(), item.UpgradeCurrencyAmount());
    // Rows are removed before new ones are added, as this method runs again after each upgrade and
    // would otherwise stack them.
    ClearParameterViews();
    // The parameters exist only on weapon models, so other items show no rows.
    if (auto* weapon = dynamic_cast<Services::WeaponItemModel*>(&item)) AddParametersViews(*weapon);
    SetText(_disassembleItemValue, fmt::format("+{}", item.DisassembleScrap().Value()));
    const int need = item.ScrapToUpgrade();
    SetActive(_scrapGroup, need > 0);
    SetActive(_maxLevelLabel, item.NextConfig() == nullptr);
    // The callback keeps the needed amount by value, so it is right only for the present level; a
    // change of the item runs UpdateView and subscribes anew. With 10 needed, owning 4 gives 4/10
    // with the 4 in red, owning 10 gives a plain 10/10, and a need of 0 clears the text.
    _enoughScrapDispose =
        _currencyService->GetCurrencyAsObservable(CurrencyType::Scrap).Subscribe([this, need](int owned) {
            if (need <= 0) {
                SetText(_scrapAmount, "");
            } else if (owned < need) {
                SetText(_scrapAmount, fmt::format("<color={}>{}</color>/{}", GameConstants::RedColor, owned, need));
            } else {
                SetText(_scrapAmount, fmt::format("{}/{}", owned, need));
            }
        });
    if (_upgradeButton) {
        _upgradeButton->GetObject().SetActive(item.NextConfig() != nullptr);
        _upgradeButton->Bind(item.Id());
    }
    _enoughCurrencyAndScrapDispose = item.CurrencyEnoughToUpgrade().Subscribe([this](bool enough) {
        const bool ready = enough && !_itemModel->IsAtMaxLevel();
        for (Object* object : _upgradeReady) SetActive(object, ready);
        // When the upgrade is ready, the next level follows in green: level 4 is shown as 4>5. The
        // first closing bracket in the format ends the colour tag and the second is the visible
        // arrow.
        SetText(_currentLevel, ready ? fmt::format("等级 {}<color={}>>{}", _itemModel->Level.Value(),
                                                   GameConstants::GreenColor, _itemModel->NextLevel.Value())
                                     : fmt::format("等级 {}", _itemModel->Level.Value()));
    });
}

void ItemInfoPopupView::ClearParameterViews() {
    // The member is emptied first, so PlayUpgrade cannot find a row that has gone back to the
    // pool.
    for (Elements::ParameterElementView* row : std::exchange(_parameterRows, {})) row->ReturnToPool();
}

void ItemInfoPopupView::AddParametersViews(Services::WeaponItemModel& item) {
    AddParameterView("Damage", item.Damage, item.NextDamage, item.CurrencyEnoughToUpgrade());
    AddParameterView("Ammo", item.Ammo, item.NextAmmo, item.CurrencyEnoughToUpgrade());
    AddParameterView("Power", item.Power, item.NextPower, item.CurrencyEnoughToUpgrade());
}

// Passes the item's properties themselves to the row, not their present numbers. If the pool has
// no row to give, that parameter is left out.
void ItemInfoPopupView::AddParameterView(const std::string& name, const Property<int>& current,
                                         const Property<int>& next, const Property<bool>& isEnough) {
    auto* row = _viewService->GetPooledView<Elements::ParameterElementView>();
    if (!row) return;
    row->SetParent(_parametersElementsContainer);
    row->Bind(name, current, next, isEnough);
    _parameterRows.push_back(row);
}

void ItemInfoPopupView::PlayUpgrade() {
    // Two quick upgrades restart the effect instead of overlapping.
    _onUpdateViewSequence.End();
    Tween burst;
    if (_upgradeBurst) {
        Object& rays = _upgradeBurst->GetObject();
        // The reset is the first step of the sequence, so every run starts from invisible rays at
        // 0.6 of their size.
        burst.At(0, Tween().Call([this, &rays] {
            _upgradeBurst->SetAlpha(0);
            rays.SetLocalScale(Vec3(0.6f));
        }));
        burst.At(0, GlideTo(*_upgradeBurst, &Image::Alpha, &Image::SetAlpha, 1.0f, 0.2f));
        burst.At(0, ScaleTo(rays, 1.2f, 0.6f, Ease::OutBack));
        // The fade-in takes 0.2 and the fade-out starts at 0.3 and lasts 0.4, so the rays are gone
        // at 0.7, shortly after their growth ends at 0.6.
        burst.At(0.3f, GlideTo(*_upgradeBurst, &Image::Alpha, &Image::SetAlpha, 0.0f, 0.4f));
    }
    // The rows' own effects start together with the rays, and they play even when the popup has no
    // rays.
    for (Elements::ParameterElementView* row : _parameterRows) burst.At(0, row->UpgradeSequence(0.2f));
    _onUpdateViewSequence = burst.Unscaled().Play(*this);
}

void ItemInfoPopupView::Show(std::function<void()> onCloseCallback) {
    DetailsPopupBase::Show(std::move(onCloseCallback));
    // The popup can be shown again after a burst that was cut short, so the rays are hidden at
    // each opening.
    if (_upgradeBurst) _upgradeBurst->SetAlpha(0);
}

}  // namespace Game::UI::Views
