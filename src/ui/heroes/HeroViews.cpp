/*
 * Puts heroes on screen: a parameters card, a details popup, a rarity-upgrade show, a list of
 * small rows, and the panel that pages through the cards. Views read a shared HeroDataModel and
 * keep subscriptions to it and to the selected hero, so a change redraws them until they are
 * hidden, despawned or destroyed. The panel drives the card: it resolves an id to an index in
 * HeroesList, takes a card from the pool, hands it the model and then shows it. Rows and cards are
 * pooled, so whatever a view holds must be given back before it is reused for another hero.
 */
#include "ui/heroes/HeroViews.h"

#include <fmt/format.h>

#include "frame/GameConstants.h"
#include "frame/messages/BattleMessages.h"
#include "frame/registries/SpritesRegistry.h"
#include "frame/state/GameStateService.h"
#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/HeroDataModel.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemsService.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/Changes.h"
#include "records/GameConfig.h"
#include "ui/widgets/StrBuilder.h"

namespace Game::UI::Views {
namespace {

void SetAllActive(const std::vector<Object*>& objects, bool on) {
    for (Object* object : objects) SetActive(object, on);
}

// Only builds the fade; nothing moves until the caller places it in a sequence and plays that.
Tween FadeImage(Image& image, float alpha, float seconds, Ease ease = DefaultEase) {
    return GlideTo(image, &Image::Alpha, &Image::SetAlpha, alpha, seconds, ease);
}

std::string Lower(std::string text) {
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold for bytes outside ASCII.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

/// A step is left to buy: flags that went stale at the top of a ladder count for nothing.
bool CanBuyNextStep(const Services::HeroDataModel& hero) {
    return hero.NextHeroConfig != nullptr;
}

}  // namespace

// The portrait follows the weapon the hero carries: a weapon whose IconId is "rifle" gives
// "hero_rifle". With no weapon, or one without a current config, the hero's own icon id is used.
// The card and the details popup both call this, so they agree on the picture.
std::string HeroPortraitId(const Services::HeroDataModel& hero, const Services::ItemsService& items) {
    const auto weapon = items.GetItemById(hero.CurrentWeaponItemId());
    if (weapon && weapon->CurrentConfig()) return "hero_" + weapon->CurrentConfig()->IconId;
    return hero.IconId();
}

void AbilityInfoView::Set(HeroAbilityId type) {
    // The enumerator's name doubles as the sprite id, so renaming an ability in the enum also
    // changes which sprite is looked up.
    if (_spritesRegistry) ShowSprite(*_spritesRegistry, _icon, EnumName(type));
    SetText(_title, fmt::format("{} 能力", EnumName(type)));
}

void HeroInfoParametersView::Construct(const Settings::SpritesRegistry& spritesRegistry,
                                       Services::HeroService& heroService,
                                       const Services::GameConfigService& gameConfigService,
                                       Services::ViewService& viewService, Services::ItemsService& itemsService,
                                       Services::Common::CurrencyService& currencyService) {
    _spritesRegistry = &spritesRegistry;
    _heroService = &heroService;
    _gameConfig = &gameConfigService;
    _viewService = &viewService;
    _itemsService = &itemsService;
    _currencyService = &currencyService;
}

void HeroInfoParametersView::OnCreate() {
    UiAnimatedPooledViewBase::OnCreate();
    SetActive(_container, false);
}

void HeroInfoParametersView::Show(std::function<void()> onCloseCallback) {
    SetActive(_container, true);
    // Binding comes before the animation, so the card already carries the hero's values when it
    // starts to appear.
    BindData();
    PlayShow({});
    _onClose = std::move(onCloseCallback);
}

// Subscriptions and ability rows go first, so no model change can redraw the card or fetch new
// rows while it animates out. The rest waits for the end of the animation, and the return to the
// pool comes last.
void HeroInfoParametersView::Hide() {
    DisposeSubscriptions();
    ReturnAbilities();
    PlayHide([this] {
        // The callback is moved out before it is called, so it runs at most once for each Show,
        // even if it leads back into this view.
        if (auto onClose = std::exchange(_onClose, {})) onClose();
        SetActive(_container, false);
        ReturnToPool();
    });
}

// Repeats the cleanup of Hide because a card can reach the pool without it:
// HeroesViewPanel::OnGameLoaded returns one directly. After a normal Hide the second pass finds no
// rows left to return.
void HeroInfoParametersView::OnDespawned() {
    UiAnimatedPooledViewBase::OnDespawned();
    DisposeSubscriptions();
    ReturnAbilities();
}

void HeroInfoParametersView::OnDestroy() {
    UiAnimatedPooledViewBase::OnDestroy();
    DisposeSubscriptions();
}

void HeroInfoParametersView::DisposeSubscriptions() {
    _selectedDispose.End();
    _configDispose.End();
    _currencyDispose.End();
}

void HeroInfoParametersView::BindData() {
    // Without a model the method leaves before touching anything, so the earlier binding and its
    // subscriptions stay in place.
    if (!_data.HeroDataModel) return;
    _heroModel = _data.HeroDataModel;
    // The panel calls BindData again on a card that is already shown, so the old subscriptions end
    // before new ones are made. The model is stored above first because the handlers below read it
    // through _heroModel.
    DisposeSubscriptions();
    if (_heroName) _heroName->SetText(_heroModel->Name());
    if (_showHeroInfoButtonCommand) _showHeroInfoButtonCommand->Bind(_heroModel->Id());
    // A change of gold refreshes only the upgrade mark; the ability rows and the other labels do
    // not depend on it and are not rebuilt.
    _currencyDispose =
        _currencyService->GetCurrencyAsObservable(CurrencyType::Gold).Subscribe([this] { UpdateUpgradeMark(); });
    _selectedDispose = _heroService->Selected().Subscribe(
        [this](const std::string& selected) { SetActive(_selected, selected == _heroModel->Id()); });
    _configDispose = _heroModel->OnChange().Subscribe([this] { UpdateView(); });
    UpdateView();
}

void HeroInfoParametersView::UpdateView() {
    if (!_heroModel) return;
    const Services::HeroDataModel& hero = *_heroModel;
    RebuildAbilities();
    SetText(_attack, fmt::format("{}", hero.Attack()));
    SetText(_power, fmt::format("{}", hero.Power));
    SetText(_health, fmt::format("{}", hero.Health()));
    SetText(_armor, fmt::format("{}", hero.Armor()));
    SetText(_currentLevel, fmt::format("等级 {}", hero.Level));
    // Owning no cards means the hero is locked: the level, the parameters and the info button give
    // way to the locked label, and the portrait becomes "hero_locked" whatever weapon is carried.
    const bool locked = hero.CardsTotal <= 0;
    SetActive(_lockedLabel, locked);
    if (_currentLevel) _currentLevel->GetObject().SetActive(!locked);
    SetActive(_parameters, !locked);
    // Only an owned hero has details to open.
    if (_showHeroInfoButtonCommand) _showHeroInfoButtonCommand->GetObject().SetActive(!locked);
    ShowSprite(*_spritesRegistry, _heroIcon,
               locked ? std::string("hero_locked") : HeroPortraitId(hero, *_itemsService));
    UpdateUpgradeMark();
}

// The mark needs three things at once: enough currency, an enabled hero and a next config to buy.
// It is separate from UpdateView so that the gold subscription can call it alone.
void HeroInfoParametersView::UpdateUpgradeMark() {
    if (!_heroModel) return;
    SetActive(_upgIcon,
              _heroModel->CurrencyEnoughToUpgrade && _heroModel->IsEnabled().Value() && CanBuyNextStep(*_heroModel));
}

// Runs on every UpdateView, so the current rows go back to the pool first; otherwise each model
// change would add another set below the old one. A hero without a current config, or whose
// AbilityId finds no entry, ends up with no rows.
void HeroInfoParametersView::RebuildAbilities() {
    ReturnAbilities();
    if (!_heroModel || !_heroModel->CurrentHeroConfig) return;
    const auto* abilities = _gameConfig->Config().GetElement<AbilitiesConfig>(_heroModel->CurrentHeroConfig->AbilityId);
    if (!abilities) return;
    for (const HeroAbilityConfig& ability : abilities->HeroAbilityConfigs) {
        AbilityInfoView* row = _viewService->GetPooledView<AbilityInfoView>();
        // When the pool yields no row the list stops short; rows already added are recorded and
        // will still be returned.
        if (!row) return;
        row->Set(ability.Type);
        row->SetParent(_abilitiesContainer);
        _abilityInfoViews.push_back(row);
    }
}

void HeroInfoParametersView::ReturnAbilities() {
    // Exchanging the list for an empty one before the loop means each row is returned once,
    // however often this is called.
    for (AbilityInfoView* row : std::exchange(_abilityInfoViews, {})) row->ReturnToPool();
}

void HeroInfoPopupView::Construct(Services::HeroService& heroService, const Settings::SpritesRegistry& spritesRegistry,
                                  GameMessenger& gameMessenger, Services::ItemsService& itemsService,
                                  Services::ViewService& viewService) {
    _heroService = &heroService;
    _spritesRegistry = &spritesRegistry;
    _itemsService = &itemsService;
    _viewService = &viewService;
    // Subscribed once in Construct, not for each showing, so the handler has to check for itself
    // that the popup is spawned and that the upgraded hero is the one it shows.
    Own(gameMessenger.Subscribe<EventsToUi::HeroUpgradedEvent>([this](const EventsToUi::HeroUpgradedEvent& event) {
        if (_heroModel && event.HeroId == _heroModel->Id() && IsSpawned()) PlayUpdateAnimation();
    }));
}

void HeroInfoPopupView::OnDestroy() {
    DetailsPopupBase::OnDestroy();
    DisposeSubscriptions();
}

void HeroInfoPopupView::OnHide() {
    DisposeSubscriptions();
    // The celebration ends with a call to UpdateView; stopping it here keeps that call from
    // reaching a popup that is already hidden.
    _onUpdateViewSequence.End();
}

void HeroInfoPopupView::SetSprite(Image* image, std::string_view id) {
    ShowSprite(*_spritesRegistry, image, id);
}

// Binds at once, so giving new data to a popup that is already open switches it to the other hero.
void HeroInfoPopupView::SetData(HeroInfoPopupViewData data) {
    _data = std::move(data);
    BindData();
}

void HeroInfoPopupView::BindData() {
    DisposeSubscriptions();
    if (!_data.HeroDataModel) return;
    _heroModel = _data.HeroDataModel;
    if (_selectButton) _selectButton->Bind(_heroModel->Id());
    if (_heroName) _heroName->SetText(_heroModel->Name());
    SetText(_heroDescription, _heroModel->Description());
    // The select button and the selected label are opposites: exactly one of them is meant to be
    // on, depending on whether this hero is the chosen one.
    _selectDispose = _heroService->Selected().Subscribe([this](const std::string& selected) {
        const bool isSelected = selected == _heroModel->Id();
        if (_selectButton) _selectButton->GetObject().SetActive(!isSelected);
        SetActive(_selectedLabel, isSelected);
    });
    _configUpdateDispose = _heroModel->OnChange().Subscribe([this] { UpdateView(); });
    UpdateView();
}

void HeroInfoPopupView::DisposeSubscriptions() {
    _configUpdateDispose.End();
    _selectDispose.End();
}

void HeroInfoPopupView::Show(std::function<void()> onCloseCallback) {
    DetailsPopupBase::Show(std::move(onCloseCallback));
    // The lights start dark on every showing, since a celebration cut off by OnHide can leave them
    // partly lit.
    for (Image* light : _upgradeLightSprites) {
        if (light) light->SetAlpha(0);
    }
}

void HeroInfoPopupView::UpdateView() {
    _onUpdateViewSequence.End();
    if (!_heroModel || !_heroModel->CurrentHeroConfig) return;
    const Services::HeroDataModel& hero = *_heroModel;
    const HeroConfig& current = *hero.CurrentHeroConfig;
    SetSprite(_heroIcon, HeroPortraitId(hero, *_itemsService));
    if (_currentLevel) _currentLevel->GetObject().SetActive(hero.CardsTotal > 0);

    const HeroConfig* next = hero.NextHeroConfig;
    if (next && _upgradePrice) _upgradePrice->Set(next->UpgradePriceCurrency, next->UpgradePriceAmount);
    if (_upgradeButton) {
        // A missing next config means the top of the ladder: the button disappears and the
        // max-level label takes its place.
        _upgradeButton->GetObject().SetActive(next != nullptr);
        _upgradeButton->Bind(hero.Id());
    }
    SetActive(_maxLevelLabel, next == nullptr);
    SetText(_levelsMax, fmt::format("{} 满.", hero.LevelsCountInRarity));
    const std::string rarity(EnumName(hero.HeroRarity));
    SetText(_heroRarityAndClass, rarity + " " + hero.HeroTitle());
    SetSprite(_heroRarityAndClassBack, StrBuilder::RarityIconLabelId(hero.HeroRarity));

    const int attack = hero.Attack();
    // The preview of gains needs affordable currency, a next config and room below the level cap
    // of the current rarity. At that cap the next step is an evolution, which the card count
    // further down deals with.
    if (hero.CurrencyEnoughToUpgrade && next && !hero.IsAtMaxLevelForRarity) {
        // The first ">" closes the color tag and the second is the arrow the player sees: level 4
        // reads "4>5", with ">5" in green.
        SetText(_currentLevel,
                fmt::format("等级 {}<color={}>>{}", hero.Level, GameConstants::GreenColor, hero.Level + 1));
        // The gain appears only when there is one: HpBase 100 with 120 next reads "100 +20", while
        // equal values read just "100". The figures come from the configs, not from hero.Health()
        // as on the card.
        SetText(_health, next->HpBase != current.HpBase
                             ? fmt::format("{}<color={}> +{}", current.HpBase, GameConstants::GreenColor,
                                           next->HpBase - current.HpBase)
                             : fmt::format("{}", current.HpBase));
        SetText(_attack, fmt::format("{}", attack));
        SetText(_power, hero.NextPower == hero.Power
                            ? fmt::format("{}", hero.NextPower)
                            : fmt::format("{}<color={}> +{}", hero.Power, GameConstants::GreenColor,
                                          hero.NextPower - hero.Power));
        SetAllActive(_upgradeReady, true);
    } else {
        SetText(_currentLevel, fmt::format("等级 {}", hero.Level));
        SetText(_attack, fmt::format("{}", attack));
        SetText(_power, fmt::format("{}", hero.Power));
        SetText(_health, fmt::format("{}", current.HpBase));
        SetAllActive(_upgradeReady, false);
    }

    // Evolving needs the cards, the level cap of the rarity and a config to evolve into. The "not
    // ready" objects are the exact complement, so they also show for a hero still below the cap.
    const bool evolveReady =
        hero.CardsEnoughToEvolve && hero.IsAtMaxLevelForRarity && !hero.GetNextHeroConfigId().empty();
    SetAllActive(_evolveReady, evolveReady);
    SetAllActive(_evolveNotReady, !evolveReady);

    // The count turns red only when cards are what holds the hero back: at the cap, with the next
    // config in another rarity and too few cards. Owning 3 of 10 then shows a red 3 before "/10";
    // below the cap the same 3 stays plain.
    const bool cardsShort =
        next && next->Rarity != hero.HeroRarity && hero.IsAtMaxLevelForRarity && !hero.CardsEnoughToEvolve;
    const std::string owned = cardsShort ? fmt::format("<color={}>{}</color>", GameConstants::RedColor, hero.CardsTotal)
                                         : fmt::format("{}", hero.CardsTotal);
    SetText(_cardsToUpgrade, fmt::format("{}/{}", owned, hero.NextRarityTotalCards));
    SetSprite(_cardIcon, hero.Id() + "_card_icon");
    SetSprite(_cardBackground, Lower(rarity) + "_card_bg");
    SetActive(_upgradeButtonLabel, !hero.IsAtMaxLevelForRarity);
    SetActive(_evolveButtonLabel, hero.IsAtMaxLevelForRarity);
}

// Ends a running celebration before starting over, and its first step darkens all lights, so two
// upgrades in quick succession do not overlap.
void HeroInfoPopupView::PlayUpdateAnimation() {
    _onUpdateViewSequence.End();
    Tween celebration = Tween().Call([this] {
        for (Image* light : _upgradeLightSprites) {
            if (light) light->SetAlpha(0);
        }
    });
    for (Image* light : _upgradeLightSprites) {
        if (light)
            celebration.At(0, FadeImage(*light, 1, FadeInOutTime, Ease::OutQuad)
                                  .Then(FadeImage(*light, 0, FadeInOutTime, Ease::InQuad)));
    }
    // The numbers are refreshed once both fades are over: with a FadeInOutTime of 0.3 each light
    // rises until 0.3, falls until 0.6, and the view updates at 0.6.
    celebration.At(2 * FadeInOutTime, Tween().Call([this] { UpdateView(); }));
    _onUpdateViewSequence = celebration.Unscaled().Play(*this);
}

void RarityUpgradeView::Construct(Services::HeroService& heroService,
                                  const Settings::SpritesRegistry& spritesRegistry) {
    _heroService = &heroService;
    _spritesRegistry = &spritesRegistry;
}

void RarityUpgradeView::OnCreate() {
    ClosingViewBase::OnCreate();
    SetActive(_container, false);
}

void RarityUpgradeView::OnDestroy() {
    ClosingViewBase::OnDestroy();
    _upgradeSequence.End();
}

// Colors the three background layers, each with its own tone of the rarity. Without a tween the
// tint is set at once and seconds is ignored; with one, three glides are added that all start at
// its time 0. Each image keeps its own alpha.
void RarityUpgradeView::SetColors(Rarity rarity, float seconds, Tween* into) {
    const std::pair<Image*, int> tones[] = {{_backColor, 1}, {_backSpot, 2}, {_backLines, 3}};
    for (const auto& [image, tone] : tones) {
        if (!image) continue;
        const Color color =
            _spritesRegistry->GetColorById(StrBuilder::RarityColorId(rarity, tone)).WithAlpha(image->Alpha());
        if (into) {
            into->At(0, GlideTo(*image, &Image::Tint, &Image::SetTint, color, seconds));
        } else {
            image->SetTint(color);
        }
    }
}

void RarityUpgradeView::Show(std::function<void()> onCloseCallback) {
    SetActive(_container, true);
    // A sequence left from an earlier showing would go on writing to the same images, so it ends
    // before the starting state is set below.
    _upgradeSequence.End();
    _onClose = std::move(onCloseCallback);
    const auto hero = _data.Id.empty() ? nullptr : _heroService->GetHeroById(_data.Id);
    if (!hero) {
        Log::Warning("hero null {}", _data.Id);
        // An empty or unknown id still opens the view, so it can be closed as usual, but the
        // upgrade sequence is not played.
        PlayShow({});
        return;
    }
    ShowSprite(*_spritesRegistry, _icon, _data.IconId);
    SetColors(_data.From, 0, nullptr);
    if (_rarityLabelGlow) _rarityLabelGlow->SetTint(Color{1, 1, 1, 0});
    // Kept in a field because OnShow rewrites the class label later, when the hero looked up here
    // is no longer at hand.
    _classTitle = hero->HeroTitle();
    if (_nameLabel) _nameLabel->SetText(hero->Name());
    SetText(_classLabel, fmt::format("{} {}", EnumName(_data.From), _classTitle));
    ShowSprite(*_spritesRegistry, _rarityLabelBack, StrBuilder::RarityIconLabelId(_data.From));
    if (_rarityLabelBack) _rarityLabelBack->GetObject().SetLocalScale(Vec3(1));
    if (_continue) _continue->SetAlpha(0);
    if (_goldMask) _goldMask->SetPosition({-450, 0});
    PlayShow([this] { OnShow(); });
}

// Plays the change from the old rarity to the new one. The label grows, and at 0.5 its sprite and
// text switch as it starts to shrink. The mask starts at 0.8 and sweeps from -450 to 450 in 1.0,
// so it finishes at 1.8, just as the background begins to change color. The continue group fades
// in from 3.3.
void RarityUpgradeView::OnShow() {
    Tween sequence;
    if (_rarityLabelBack) {
        Object& label = _rarityLabelBack->GetObject();
        sequence.At(0, ScaleTo(label, Vec3(1.1f, 1.1f, 1), Time2, Ease::Linear));
        sequence.At(0.5f, Tween().Call([this] {
            ShowSprite(*_spritesRegistry, _rarityLabelBack, StrBuilder::RarityIconLabelId(_data.To));
            SetText(_classLabel, fmt::format("{} {}", EnumName(_data.To), _classTitle));
        }));
        sequence.At(0.5f, ScaleTo(label, Vec3(1), Time2, Ease::Linear));
    }
    if (_rarityLabelGlow) {
        sequence.At(0, FadeImage(*_rarityLabelGlow, 1, Time2, Ease::Linear));
        sequence.At(0.5f, FadeImage(*_rarityLabelGlow, 0, Time2, Ease::Linear));
    }
    if (_goldMask)
        sequence.At(
            0.8f, GlideTo(*_goldMask, &Element::Position, &Element::SetPosition, Vec2(450, 0), 1.0f, Ease::InOutSine));
    Tween colors;
    SetColors(_data.To, Time, &colors);
    sequence.At(1.8f, std::move(colors));
    if (_continue) sequence.At(3.3f, GlideTo(*_continue, &Group::Alpha, &Group::SetAlpha, 1.0f, Time2));
    _upgradeSequence = sequence.Unscaled().Play(*this);
}

void RarityUpgradeView::Hide() {
    PlayHide([this] {
        _upgradeSequence.End();
        if (auto onClose = std::exchange(_onClose, {})) onClose();
        SetActive(_container, false);
        ReturnToPool();
    });
}

void HeroSmallView::Construct(const Settings::SpritesRegistry& spritesRegistry, Services::HeroService& heroService,
                              const Services::ItemsService& itemsService) {
    _spritesRegistry = &spritesRegistry;
    _heroService = &heroService;
    _itemsService = &itemsService;
}

void HeroSmallView::BindData(const std::shared_ptr<Services::HeroDataModel>& model) {
    if (!model) return;
    // Stored before anything else, because the helpers and handlers below read _currentDataModel
    // without checking it for null.
    _currentDataModel = model;
    ShowWeapon();
    ShowSprite(*_spritesRegistry, _iconHero, StrBuilder::HeroSmallIconIdByClass(model->Id()));
    SetText(_name, model->Name());
    if (_showHeroInfoButtonCommand) _showHeroInfoButtonCommand->Bind(model->Id());
    _selectedDispose = _heroService->Selected().Subscribe(
        [this](const std::string& selected) { SetActive(_selected, selected == _currentDataModel->Id()); });
    _dataChangeDispose = model->OnChange().Subscribe([this] {
        ShowWeapon();
        UpdateUpgradePossibility();
    });
    UpdateCardsAmountChange();
    UpdateUpgradePossibility();
}

void HeroSmallView::ShowWeapon() {
    // The weapon the hero carries now, which the player may have changed; the class's own gun when it carries none.
    const auto weapon = _itemsService->GetItemById(_currentDataModel->CurrentWeaponItemId());
    ShowSprite(
        *_spritesRegistry, _iconClass,
        weapon && weapon->CurrentConfig() ? weapon->CurrentConfig()->IconId : _currentDataModel->Id() + "_gun_icon");
}

void HeroSmallView::UpdateCardsAmountChange() {
    const bool owned = _currentDataModel->CardsTotal > 0;
    SetText(_lvl, owned ? fmt::format("级. {}", _currentDataModel->Level) : std::string("锁定"));
    if (_showHeroInfoButtonCommand) _showHeroInfoButtonCommand->GetObject().SetActive(owned);
}

void HeroSmallView::UpdateUpgradePossibility() {
    const Services::HeroDataModel& hero = *_currentDataModel;
    // What counts as affordable depends on the level: at the cap of the rarity cards decide, below
    // it currency does. A hero at the cap with plenty of currency but too few cards gets no mark.
    const bool affordable = hero.IsAtMaxLevelForRarity ? hero.CardsEnoughToEvolve : hero.CurrencyEnoughToUpgrade;
    SetActive(_canBeUpgraded, hero.CardsTotal > 0 && CanBuyNextStep(hero) && affordable);
}

void HeroSmallView::OnDespawned() {
    UiPooledViewBase::OnDespawned();
    _selectedDispose.End();
    _dataChangeDispose.End();
}

void AllHeroesView::Construct(Services::HeroService& heroService, Services::ViewService& viewService) {
    _heroService = &heroService;
    _viewService = &viewService;
}

void AllHeroesView::Show(std::function<void()> onCloseCallback) {
    // Rows from the previous showing are returned here, at the next Show, and the list is then
    // built afresh from the current heroes.
    for (HeroSmallView* row : std::exchange(_views, {})) row->ReturnToPool();
    for (const auto& hero : _heroService->HeroesList()) {
        HeroSmallView* row = _viewService->GetPooledView<HeroSmallView>();
        // If the pool gives no row the list is cut short, but the view still opens with those it
        // has.
        if (!row) break;
        row->BindData(hero);
        _views.push_back(row);
        row->SetParent(_viewsParent);
    }
    ClosingViewBase::Show(std::move(onCloseCallback));
}

void HeroesViewPanel::Construct(Services::HeroService& heroService, Services::ViewService& viewService,
                                GameMessenger& gameMessenger, Services::GameStateService& gameStateService,
                                UiMessenger& uiMessenger) {
    _heroService = &heroService;
    _viewService = &viewService;
    _gameMessenger = &gameMessenger;
    _uiMessenger = &uiMessenger;
    if (_prev) Own(_prev->Clicked().Subscribe([this] { Page(-1); }));
    if (_next) Own(_next->Clicked().Subscribe([this] { Page(1); }));
    if (_all) Own(_all->Clicked().Subscribe([this] { _viewService->ShowView<AllHeroesView>(); }));
    // Both signals run the same check, which passes only when game and menu are both loaded, so
    // their order does not matter.
    const auto loaded = [this, &gameStateService] {
        if (gameStateService.OnGameLoaded().Value() && gameStateService.IsMenuLoaded()) OnGameLoaded();
    };
    Own(gameStateService.OnGameLoaded().Subscribe(loaded));
    Own(gameStateService.OnMenuLoaded().Changed().Subscribe(loaded));
    Own(heroService.Selected().Subscribe([this] { UpdateSelectButton(); }));
}

// Raises both messages before showing the neighbor. An index off either end is rejected by
// ShowHero; the arrows are also hidden there, so with 5 heroes "next" is off at index 4.
void HeroesViewPanel::Page(int step) {
    _uiMessenger->RaiseEvent(::Game::UI::Messenger::SelectNextHeroEvent());
    _gameMessenger->RaiseEvent(ShowHeroIndexRequest(_currentShownIndex + step));
    ShowHero(_currentShownIndex + step);
}

void HeroesViewPanel::OnGameLoaded() {
    // The old card goes straight back to the pool, without its hide animation. Clearing the shown
    // id makes the next ShowHero by id take the full path and fetch a new card.
    if (_parametersView && _parametersView->IsSpawned()) _parametersView->ReturnToPool();
    _parametersView = nullptr;
    _currentShownId.clear();
    _showHeroDisposable = _heroService->Selected().Subscribe([this](const std::string& classId) { ShowHero(classId); });
}

void HeroesViewPanel::ShowHero(const std::string& classId) {
    // The hero already on show is only rebound, which avoids replacing its card and playing the
    // animations again.
    if (classId == _currentShownId && _parametersView && _parametersView->IsSpawned()) {
        _parametersView->BindData();
        return;
    }
    const auto hero = _heroService->GetHeroById(classId);
    const auto& heroes = _heroService->HeroesList();
    const auto found = std::ranges::find(heroes, hero);
    if (hero && found != heroes.end()) ShowHero(static_cast<int>(found - heroes.begin()));
}

void HeroesViewPanel::ShowHero(int index) {
    const auto& heroes = _heroService->HeroesList();
    if (index < 0 || index >= static_cast<int>(heroes.size())) return;
    if (_prev) _prev->GetObject().SetActive(index > 0);
    if (_next) _next->GetObject().SetActive(index < static_cast<int>(heroes.size()) - 1);
    const auto& hero = heroes[static_cast<size_t>(index)];
    _currentShownIndex = index;
    _currentShownId = hero->Id();
    // Hide finishes later and the old card then returns itself to the pool, so the pointer can be
    // overwritten right away with the new card.
    if (_parametersView && _parametersView->IsSpawned()) _parametersView->Hide();
    // The card is part of the screen, not a popup: it is not announced as the last view shown, which the
    // tutorial waits on.
    _parametersView = _viewService->GetPooledView<HeroInfoParametersView>();
    if (_parametersView) {
        HeroInfoParametersViewData data;
        data.HeroDataModel = hero;
        _parametersView->SetParent(_parametersViewParent);
        _parametersView->SetData(std::move(data));
        _parametersView->Show({});
    }
    OnShown(*hero);
}

void HeroesViewPanel::OnShown(const Services::HeroDataModel& hero) {
    if (_selectHeroButtonCommand) _selectHeroButtonCommand->Bind(_currentShownId);
    UpdateSelectButton();
    // Focus follows the hero being looked at, which while paging may differ from the selected one.
    _heroService->SetHeroFocused(hero.Id());
}

void HeroesViewPanel::UpdateSelectButton() {
    if (!_selectHeroButtonCommand) return;
    const auto shown = _currentShownId.empty() ? nullptr : _heroService->GetHeroById(_currentShownId);
    // Selecting is offered only for an owned hero that is not already selected. Before any card
    // has been shown the id is empty and the button stays hidden.
    _selectHeroButtonCommand->GetObject().SetActive(shown && shown->CardsTotal > 0 &&
                                                    _heroService->Selected().Value() != _currentShownId);
}

}  // namespace Game::UI::Views
