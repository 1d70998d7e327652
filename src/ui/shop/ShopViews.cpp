/*
 * Shows shop offers as pooled cells and builds the places that list them: the shop groups, the
 * mini shop popup and the chest screen. ShopCells turns a list of offer ids into cells, and
 * ShopItemView::Init subscribes each cell to its ad timer, currency balance and video
 * availability. Those three sources change a few flags, from which UpdateState works out which
 * buttons, timer and badge are visible. A tap is checked against the same flags before the
 * purchase command runs. Cells are reused, so Init and OnDespawned both end the subscriptions of
 * the offer before.
 */
#include "ui/shop/ShopViews.h"

#include <fmt/format.h>

#include "frame/GameConstants.h"
#include "frame/registries/SpritesRegistry.h"
#include "frame/state/GameStateService.h"
#include "frame/time/TimeService.h"
#include "frame/tools/Tools.h"
#include "frame/tutorial/ITutorialProgress.h"
#include "frame/views/ViewService.h"
#include "meta/ads/AdsService.h"
#include "meta/config/DebugSettings.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/ChestService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/EnergyService.h"
#include "meta/player/PlayerLevelService.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "records/GameConfig.h"
#include "ui/widgets/StrBuilder.h"

namespace Game::UI::Views {

namespace {

// Cuts the first "Chest" out of a name, so "RareChest" becomes "Rare"; a name without it comes
// back unchanged.
std::string WithoutChest(std::string name) {
    if (const size_t at = name.find("Chest"); at != std::string::npos) name.erase(at, 5);
    return name;
}

// Offers paid with these keys are the ones whose affordable number is counted for the badge.
bool IsChestKey(CurrencyType currency) {
    return currency == CurrencyType::RareChestKey || currency == CurrencyType::EpicChestKey ||
           currency == CurrencyType::LegendaryChestKey;
}

/// Energy packs grow with their amount: a picture for each 30, at most three.
int PackLevel(const ShopItemSettings& settings) {
    if (settings.ItemId != EnumName(CurrencyType::Energy)) return 1;
    // Whole division picks the picture: 60 gives 2, 119 gives 3, and from 120 on it is fixed at 3.
    // An amount below 30 gives 0, which the next line raises to 1.
    const int level = settings.Count < 120 ? settings.Count / 30 : 3;
    return level > 0 ? level : 1;
}

}  // namespace

void ShopItemView::Construct(const Settings::SpritesRegistry& spritesRegistry, Ads::AdsService& adsService,
                             const Services::GameConfigService& configs, Services::TimeService& timeService,
                             Services::Common::CurrencyService& currencyService, Services::ViewService& viewService) {
    _viewService = &viewService;
    _spritesRegistry = &spritesRegistry;
    _adsService = &adsService;
    _configs = &configs;
    _timeService = &timeService;
    _currencyService = &currencyService;
}

void ShopItemView::OnCreate() {
    UiPooledViewBase::OnCreate();
    // Read before any Init can tint the light, so that a currency offer can later get the
    // template's colour back.
    if (_itemIconBackLight) _templateGlow = _itemIconBackLight->Tint();
    if (_button) Own(_button->Clicked().Subscribe([this] { OnTap(); }));
}

// The subscriptions capture this cell, so they end before it goes back to the pool; otherwise a
// timer or balance change would go on updating a cell that is not in use.
void ShopItemView::OnDespawned() {
    _adsTimerReadySubscription.End();
    _priceSubscription.End();
    _videoAdsAvailability.End();
    if (_timer) _timer->Stop();
    UiPooledViewBase::OnDespawned();
}

// Decides between a toast and the purchase. Too little currency or a running ad timer is explained
// to the player; otherwise the bound command is activated.
void ShopItemView::OnTap() {
    const double now = Clock().RealTime();
    // A tap inside the cooldown is dropped without moving _lastTap, so rapid tapping doesn't
    // prolong the wait.
    if (now - _lastTap < TapCooldown) return;
    _lastTap = now;
    const bool videoReady = _adsTimerIsReady && _adsCanBeShown;
    // A ready video lifts the price check, in line with UpdateState, which then shows the ad
    // button in place of the price. A balance equal to the price is enough.
    if (_hasPrice && !videoReady && _currencyService->GetCurrency(_purchaseCurrency) < _purchasePrice) {
        // The text is parsed when the toast is built, so a placeholder that doesn't fit the
        // argument throws at run time instead of failing the build.
        Toast(fmt::format(fmt::runtime(NotEnoughText), EnumName(_purchaseCurrency)));
        return;
    }
    // Concerns offers that can be had through an ad alone. The remaining time is cut to whole
    // seconds for the toast.
    if (_hasAds && !_hasPrice && !_adsTimerIsReady && _timeLeft) {
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(_timeLeft->Value());
        Toast(fmt::format(fmt::runtime(WaitText), Game::Extensions::ToShortFormat(left, "d:h:m:s")));
        return;
    }
    if (_purchaseRequestButtonCommand) _purchaseRequestButtonCommand->Activate();
}

void ShopItemView::Toast(std::string text) {
    TextMessageViewData data;
    data.Text = std::move(text);
    // The holder is passed explicitly because TextMessageView names none of its own.
    _viewService->ShowView<TextMessageView>(std::move(data), {}, GameConstants::PopupViewHolder);
}

bool ShopItemView::IsCountablePurchase(const ShopItemSettings& settings) {
    return IsChestKey(settings.PurchaseCurrency);
}

// Sets the cell up for an offer, whatever it showed before. For each source the old subscription
// ends before the values it writes are reset, so the previous offer can't write into the new one's
// state.
void ShopItemView::Init(const ShopItemSettings& settings) {
    _purchaseCurrency = settings.PurchaseCurrency;
    _purchasePrice = settings.PurchasePrice;
    // `Gold` is the unset currency: such an offer has no price, as the purchase rule sees it.
    _hasPrice = settings.PurchasePrice > 0 && settings.PurchaseCurrency > CurrencyType::Gold;

    _adsTimerReadySubscription.End();
    _adsTimerIsReady = false;
    // Hours become whole seconds: 0.5 gives 1800. Anything under one second is cut to 0 and counts
    // as an offer without ads.
    const auto seconds = static_cast<std::int64_t>(settings.AdsCounterHours * 60.0f * 60.0f);
    _hasAds = seconds > 0;
    _timeLeft = nullptr;
    if (_timer) _timer->GetObject().SetActive(false);
    _id = settings.Id;
    if (!_hasAds) {
        // An offer without an ad wait has no use for a timer, so one still kept under its id is
        // dropped.
        _timeService->TryToRemoveTimer(settings.Id);
    } else {
        const auto& timeLeft = _timeService->GetOrCreateTimerObservable(
            settings.Id, std::chrono::duration_cast<Services::TimeSpan>(std::chrono::seconds(seconds)), true);
        // Points at the time service's own value and is read later in OnTap, so that value has to
        // stay alive while the cell shows this offer.
        _timeLeft = &timeLeft;
        // The visible countdown and the readiness flag below follow the same value, so they can't
        // drift apart.
        if (_timer) _timer->Init(timeLeft, std::string(TimerPrefix));
        _adsTimerReadySubscription = timeLeft.Subscribe([this](Services::TimeSpan left) {
            // Zero or less means the wait is over. The count is renewed before the state, because
            // UpdateState prints it.
            _adsTimerIsReady = left <= Services::TimeSpan::zero();
            UpdateCanByCount();
            UpdateState();
        });
    }

    _canBuyItemsCount = 0;
    _priceSubscription.End();
    if (_hasPrice) {
        // A change of balance can alter the number of affordable purchases, so the badge follows
        // spending and earning while the cell is on screen.
        _priceSubscription = _currencyService->GetCurrencyAsObservable(settings.PurchaseCurrency).Subscribe([this] {
            UpdateCanByCount();
            UpdateState();
        });
        _spritesRegistry->ShowOn(_priceButtonIcon, EnumName(settings.PurchaseCurrency));
        if (_priceButtonText) {
            // A chest's button carries a word for opening instead of its price; another offer at
            // 80 shows "×80".
            _priceButtonText->SetText(settings.Type == RewardType::Chest ? std::string("打开")
                                                                         : fmt::format("×{}", settings.PurchasePrice));
        }
    }

    const GameConfig& config = _configs->Config();
    // Looked up just for chests that don't depend on the level. It stays null for the other
    // offers, and also for a chest id the configuration lacks.
    const ChestSettings* chest = settings.Type == RewardType::Chest && !settings.LevelDepended
                                     ? config.GetElement<ChestSettings>(settings.ItemId)
                                     : nullptr;
    if (settings.Type == RewardType::Chest && !settings.LevelDepended) {
        // A chest that the configuration lacks shows no art.
        if (chest) {
            _spritesRegistry->ShowOn(_itemIcon, EnumName(chest->Type));
            if (_itemIconBackLight) {
                _itemIconBackLight->SetTint(
                    _spritesRegistry->GetColorById(StrBuilder::ShopBacklightColorId(EnumName(chest->Type))));
            }
        } else if (_itemIcon) {
            _itemIcon->SetSprite({});
        }
    } else if (settings.Type != RewardType::Currency) {
        // Covers the other goods and the chests that depend on the level: the item id picks both
        // the picture and the colour of the light.
        _spritesRegistry->ShowOn(_itemIcon, settings.ItemId);
        if (_itemIconBackLight)
            _itemIconBackLight->SetTint(
                _spritesRegistry->GetColorById(StrBuilder::ShopBacklightColorId(settings.ItemId)));
    } else {
        // Currency keeps the template's glow, also in a cell that showed something else before.
        _spritesRegistry->ShowOn(_itemIcon, StrBuilder::CurrencyPack(settings.ItemId, PackLevel(settings)));
        if (_itemIconBackLight) _itemIconBackLight->SetTint(_templateGlow);
    }
    if (_title) {
        // Anything but a chest has its amount as title.
        if (settings.Type != RewardType::Chest) {
            _title->SetText(std::to_string(settings.Count));
        } else if (settings.Id == ShopItemsGroup::TutorialChest) {
            // The tutorial chest is titled by its type, with the item id as a fallback when the
            // chest wasn't found.
            _title->SetText(WithoutChest(chest ? EnumName(chest->Type) : settings.ItemId));
        } else {
            _title->SetText(WithoutChest(settings.ItemId));
        }
    }

    // Rebinding on each Init keeps a reused cell from buying the offer it showed before.
    if (_purchaseRequestButtonCommand) _purchaseRequestButtonCommand->Bind(settings.Id);

    _videoAdsAvailability.End();
    // Taken as not loaded until the ads service reports, so the ad button can't show on the
    // strength of the last offer's value.
    _adsCanBeShown = false;
    _videoAdsAvailability = _adsService->GetLoadedStatusProperty(AdType::RewardVideo).Subscribe([this](bool loaded) {
        _adsCanBeShown = loaded;
        UpdateState();
    });
    // Draws the new offer even if none of the subscriptions has reported yet, or if it has neither
    // price nor timer.
    UpdateState();
}

void ShopItemView::UpdateCanByCount() {
    if (!IsChestKey(_purchaseCurrency)) {
        _canBuyItemsCount = 0;
        return;
    }
    const int held = _currencyService->GetCurrency(_purchaseCurrency);
    // Whole purchases the balance covers, plus one for a finished ad wait: 25 keys at a price of
    // 10 give 2, and 3 with the wait over. The check on the price avoids a division by zero.
    _canBuyItemsCount = (_purchasePrice > 0 ? held / _purchasePrice : 0) + (_adsTimerIsReady ? 1 : 0);
}

// Derives what is visible from the flags alone, so it can be called after any change and in any
// order. With a price and an ad, a ready video shows the ad button and hides the price; until then
// the price shows. An offer with an ad alone shows the disabled ad button while it waits.
void ShopItemView::UpdateState() {
    const bool videoReady = _adsTimerIsReady && _adsCanBeShown;
    if (_adsButton) _adsButton->SetActive(_hasAds && videoReady);
    if (_adsButtonDisabled) _adsButtonDisabled->SetActive(_hasAds && !videoReady && !_hasPrice);
    if (_priceButton) _priceButton->SetActive(_hasPrice && !videoReady);
    // The countdown needs a loaded video as well: without one, its end would not make the ad
    // available.
    if (_timer) _timer->GetObject().SetActive(_hasAds && _adsCanBeShown && !_adsTimerIsReady);
    if (_notification) _notification->SetActive(_canBuyItemsCount > 0);
    if (_notificationText) _notificationText->SetText(std::to_string(_canBuyItemsCount));
}

void ShopCells::Build(Services::ViewService& views, const GameConfig& config, const std::vector<std::string>& ids,
                      Object* parent, const std::function<std::string(size_t, const std::string&)>& substitute) {
    // The cells of the last build go back first, so building again replaces the list and doesn't
    // add to it.
    ReturnAll();
    for (size_t index = 0; index < ids.size(); ++index) {
        // The substitute sees the position and the listed id, and its answer is what gets looked
        // up.
        const std::string id = substitute ? substitute(index, ids[index]) : ids[index];
        // An offer that the configuration lacks gets no cell; the look-up has said so.
        const ShopItemSettings* settings = config.GetElement<ShopItemSettings>(id);
        if (!settings) continue;
        ShopItemView* cell = views.GetPooledView<ShopItemView>();
        // When the pool gives no cell the build stops, and the cells placed so far stay.
        if (!cell) return;
        cell->SetParent(parent);
        // Recorded before Init, so ReturnAll covers the cell from then on.
        _cells.push_back(cell);
        cell->Init(*settings);
    }
}

void ShopCells::ReturnAll() {
    // The list is empty before the first cell goes back, which makes a second call harmless.
    for (ShopItemView* cell : std::exchange(_cells, {})) cell->ReturnToPool();
}

void ShopItemsGroup::Construct(const Services::GameConfigService& configs, Services::ViewService& viewService,
                               Services::GameStateService& gameStateService,
                               Services::ITutorialProgress& tutorialService,
                               const Settings::DebugSettings* debugSettings) {
    _debugSettings = debugSettings;
    _viewService = &viewService;
    _tutorialService = &tutorialService;
    _configs = &configs;
    _tutorialServiceSubscription.End();
    Own(gameStateService.OnMenuLoaded().Subscribe([this](bool loaded) {
        // Nothing is spawned until the menu reports that it is loaded; each later load spawns the
        // group afresh.
        if (!loaded) return;
        SpawnItems();
        // The tutorial affects the chest group alone, so the other groups don't listen for its
        // end.
        if (_groupName != ChestsGroup) return;
        _tutorialServiceSubscription = _tutorialService->OnTutorialFinished().Subscribe([this](const std::string& id) {
            // Once the tutorial is finished, building again puts the listed first offer where the
            // tutorial chest stood.
            if (id == OpenChestTutorial) SpawnItems();
        });
    }));
}

void ShopItemsGroup::SpawnItems() {
    const GameConfig& config = _configs->Config();
    const MiniShopConfig* page = config.GetElement<MiniShopConfig>(_groupName);
    // Without a page, the title and the cells stay as they were. A page with an empty list does
    // clear the cells and set the title.
    if (!page) return;
    _cells.ReturnAll();
    if (_titleText) _titleText->SetText(page->Title);
    if (page->ShopItemIds.empty()) return;
    // The debug settings may be null, in which case tutorials count as usual.
    const bool ignoreTutors = _debugSettings && _debugSettings->IgnoreTutors;
    const auto& offers = config.ShopItemSettings;
    // The replacement is made only if the offer exists; otherwise Build would find no settings for
    // it and leave the first place out.
    const bool hasTutorialChest = std::ranges::find(offers, TutorialChest, &ShopItemSettings::Id) != offers.end();
    const bool leadWithTutorialChest = !ignoreTutors && _groupName == ChestsGroup &&
                                       !_tutorialService->IsTutorialPassed(std::string(OpenChestTutorial)) &&
                                       hasTutorialChest;
    _cells.Build(*_viewService, config, page->ShopItemIds, _container,
                 [leadWithTutorialChest](size_t index, const std::string& id) {
                     // The tutorial chest takes the place of the first offer and is not put in
                     // front of it, so the number of cells stays the same.
                     return index == 0 && leadWithTutorialChest ? std::string(TutorialChest) : id;
                 });
}

void MiniShopPopupView::Construct(Services::ViewService& viewService, const Services::GameConfigService& configs,
                                  Services::EnergyService& energyService) {
    _viewService = &viewService;
    _configs = &configs;
    _energyService = &energyService;
}

void MiniShopPopupView::OnDestroy() {
    // The cells belong to the pool, not to the popup, so they are handed back before the popup is
    // torn down.
    _cells.ReturnAll();
    ClosingViewBase::OnDestroy();
}

void MiniShopPopupView::Show(std::function<void()> onCloseCallback) {
    const float screenHeight = GetObject().GetWorld().Settings().ScreenSize.y;
    // The shift grows as the screen gets lower: at half the reference height it is doubled. The
    // height must not be zero.
    _shiftDown = Vec2(0, -ShiftDown * GameConstants::ReferenceScreenHeight / screenHeight);
    ClosingViewBase::Show(std::move(onCloseCallback));

    // The popup can be shown again with other data, so what the optional parts below switch on is
    // first switched off and the panel put back in its place.
    if (_girlMessageContainer) _girlMessageContainer->SetActive(false);
    if (_innerPanel) _innerPanel->SetPosition(Vec2(0));
    if (_timerView) _timerView->GetObject().SetActive(false);
    if (_isEnergyFullLabel) _isEnergyFullLabel->SetActive(false);
    // Ends the subscription of the last showing; without this, a popup shown without the energy
    // timer would still have its timer and label switched.
    _isEnergyFull.End();

    if (_data.ShowEnergyTimer) {
        // The timer and the "full" label swap places: a countdown is shown just while energy is
        // still being restored.
        _isEnergyFull = _energyService->IsFull().Subscribe([this](bool full) {
            if (_timerView) _timerView->GetObject().SetActive(!full);
            if (_isEnergyFullLabel) _isEnergyFullLabel->SetActive(full);
        });
        if (_timerView) {
            _timerView->Init(_energyService->RestoreTimer(),
                             fmt::format(fmt::runtime(EnergyTimerPrefix), _energyService->RestoreStep()));
        }
    }
    // The message and the lowered panel belong together, as the panel makes room for the message.
    if (_data.IsNotEnough) {
        if (_girlMessageText) _girlMessageText->SetText(_data.IsNotEnoughText);
        if (_girlMessageContainer) _girlMessageContainer->SetActive(true);
        if (_innerPanel) _innerPanel->SetPosition(_shiftDown);
    }
    if (_title) _title->SetText(_data.TitleName);
    _cells.Build(*_viewService, _configs->Config(), _data.ShopItemIds, _itemParent);
}

void ChestShopView::Setup(const ChestSettings& settings) {
    if (_priceDisplay) _priceDisplay->Setup(settings.CurrencyType, settings.Price, true);
    // The command is bound to the chest's id, so the button buys the chest this cell shows now.
    if (_buyChestForKeysButtonCommand) _buyChestForKeysButtonCommand->Bind(settings.Id);
    if (_name) _name->SetText(settings.Id);
    if (_spritesRegistry) _spritesRegistry->ShowOn(_icon, EnumName(settings.Type));
}

void ShopScreen::Construct(Services::ViewService& viewService, Services::ChestService& chestService,
                           Services::Common::PlayerLevelService& playerLevelService,
                           Services::GameStateService& gameStateService) {
    _viewService = &viewService;
    _chestService = &chestService;
    _playerLevelService = &playerLevelService;
    _gameStateService = &gameStateService;
    // If the menu is already up, its load event has passed and the list is filled at once;
    // otherwise it waits for the scene called "Menu".
    if (gameStateService.IsMenuLoaded()) {
        UpdateView();
    } else {
        Own(gameStateService.SceneLoaded().Subscribe([this](const std::string& scene) {
            if (scene == "Menu") UpdateView();
        }));
    }
    Own(playerLevelService.CurrentPlayerLevel().Subscribe([this] {
        // The level decides which chests are offered, so a new level rebuilds the list. Outside
        // the menu this is skipped.
        if (_gameStateService->IsMenuLoaded()) UpdateView();
    }));
}

void ShopScreen::OnDestroy() {
    // The cells come from the pool and must go back to it when the screen is destroyed.
    for (ChestShopView* cell : std::exchange(_listViews, {})) cell->ReturnToPool();
}

void ShopScreen::UpdateView() {
    if (!_chestsContainer) return;
    // The list is rebuilt from nothing each time; returning the old cells first keeps chests of
    // the previous level from staying.
    for (ChestShopView* cell : std::exchange(_listViews, {})) cell->ReturnToPool();
    for (const ChestSettings* settings :
         _chestService->GetChestsByLevel(_playerLevelService->CurrentPlayerLevel().Value())) {
        if (!settings) continue;
        ChestShopView* cell = _viewService->GetPooledView<ChestShopView>();
        // With the pool unable to give a cell, the chests placed so far remain and the rest are
        // left out.
        if (!cell) return;
        cell->Setup(*settings);
        cell->SetParent(_chestsContainer);
        _listViews.push_back(cell);
    }
}

}  // namespace Game::UI::Views
