/*
 * Keeps bars, currency amounts, prices, the level display and badges in step with the player's
 * data. Construct hands over the services and mostly subscribes at once; the price subscribes only
 * in Set, so its Construct must come first. Callbacks lead to Show, which draws the value passed
 * in, or to Refresh, which ignores it and reads the services again. The level display passes its
 * share to a bar, and the filled bar stores that as a target and approaches it frame by frame.
 * Labels, images and containers are optional and checked before use.
 */
#include "ui/widgets/Widgets.h"

#include <fmt/format.h>

#include "frame/GameConstants.h"
#include "frame/registries/SpritesRegistry.h"
#include "frame/state/GameStateService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/HeroDataModel.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemModel.h"
#include "meta/player/ItemsService.h"
#include "meta/player/PlayerLevelService.h"
#include "platform/scene/Object.h"

namespace Game::UI::Elements {

void ProgressBarBase::SetBackgroundColor(const Color& color) {
    if (_background) _background->SetTint(color);
}

void ProgressBarBase::SetBarColor(const Color& color) {
    if (_filler) _filler->SetTint(color);
}

void FilledProgressBar::SetValue(float normalizedValue, bool instant) {
    // Only the target changes here; unless the call is instant, OnFrame moves the image there.
    // Clamping keeps the target within what the image can reach.
    _currentFill = Clamp01(normalizedValue);
    if (instant && _filler) _filler->SetFillAmount(_currentFill);
}

void FilledProgressBar::OnFrame() {
    if (!_filler) return;
    const float now = _filler->FillAmount();
    if (now == _currentFill) return;
    const float step = Clock().Delta() * _fillSpeed;
    // The step stops at the target instead of passing it, so the bar does not swing around it. At
    // speed 2 and a frame of 0.1 the step is 0.2: a bar at 0.5 heading for 0.6 lands on 0.6.
    _filler->SetFillAmount(now < _currentFill ? std::min(now + step, _currentFill)
                                              : std::max(now - step, _currentFill));
}

void CurrencyDisplay::Construct(Services::Common::CurrencyService& currencyService,
                                const Settings::SpritesRegistry& sprites, const Services::GameConfigService& configs,
                                Services::GameStateService& gameState) {
    // Shown before the game has loaded, while the cap is still 0, so energy appears without its
    // cap at first.
    Show(currencyService.GetCurrency(_currencyType));
    if (_currencyIcon) {
        if (const std::string* sprite = sprites.GetById(EnumName(_currencyType))) _currencyIcon->SetSprite(*sprite);
    }
    // The services are captured by reference and must outlive this subscription.
    Own(gameState.OnGameLoaded().Subscribe([this, &currencyService, &configs](bool loaded) {
        if (!loaded) return;
        // Set before subscribing, because Show reads it. A cap of 0 means none: 12 energy with a
        // cap of 20 shows "12/20", while 12 gold shows "12".
        _cap = _currencyType == CurrencyType::Energy ? configs.Config().GeneralConfig.EnergyCap : 0;
        Own(currencyService.GetCurrencyAsObservable(_currencyType).Subscribe([this](int amount) { Show(amount); }));
    }));
}

void CurrencyPriceElement::Construct(Services::Common::CurrencyService& currencyService,
                                     const Settings::SpritesRegistry& sprites) {
    _currencyService = &currencyService;
    _spritesRegistry = &sprites;
}

void CurrencyPriceElement::Set(CurrencyType currencyType, int amount) {
    // Ended before the price changes, so the old currency's amount is never compared with the new
    // price.
    _isEnough.End();
    _currencyType = currencyType;
    _amount = amount;
    if (_icon) {
        // The registry is used without a check, as is the currency service below: Construct must
        // have run.
        if (const std::string* sprite = _spritesRegistry->GetById(EnumName(currencyType))) _icon->SetSprite(*sprite);
    }
    _isEnough = _currencyService->GetCurrencyAsObservable(currencyType).Subscribe([this](int has) { Show(has); });
}

void CurrencyPriceElement::Show(int has) {
    // Holding exactly the price is enough: 200 pays for 200, 199 does not.
    const bool enough = has >= _amount;
    // Comes before the label check, so buttons follow the price even when no label is set.
    _enabler.Set(enough);
    if (!_value) return;
    _value->SetText(enough ? fmt::format("×{}", _amount)
                           : fmt::format("<color={}>×{}", GameConstants::RedColor, _amount));
}

void CurrencyDisplay::Show(int amount) {
    if (!_text) return;
    _text->SetText(_cap != 0 ? fmt::format("{}/{}", amount, _cap) : fmt::format("{}", amount));
}

void PlayerLevelDisplay::Construct(Services::Common::PlayerLevelService& levels) {
    _levels = &levels;
    // Starts empty at once, so later progress makes the bar run up from 0.
    if (_currentLevelProgressBar) _currentLevelProgressBar->SetValue(0, true);
    // Level, progress and delta are separate streams, and the display combines them. Whichever
    // changes, Refresh reads all three again.
    Own(levels.CurrentPlayerLevel().Subscribe([this](int) { Refresh(); }));
    Own(levels.CurrentLevelProgress().Subscribe([this](int) { Refresh(); }));
    Own(levels.CurrentLevelDelta().Subscribe([this](int) { Refresh(); }));
}

void PlayerLevelDisplay::Refresh() {
    const int progress = _levels->CurrentLevelProgress().Value();
    const int delta = _levels->CurrentLevelDelta().Value();
    if (_currentLevelText) _currentLevelText->SetText(fmt::format("{}", _levels->CurrentPlayerLevel().Value()));
    // At the last level there is nothing left to earn: the bar stands full.
    if (delta <= 0) {
        if (_currentLevelProgress) _currentLevelProgress->SetText("MAX");
        if (_currentLevelProgressBar) _currentLevelProgressBar->ShowProgress(1);
        return;
    }
    if (_currentLevelProgress) _currentLevelProgress->SetText(fmt::format("{}/{}", progress, delta));
    if (_currentLevelProgressBar) {
        // Delta is above 0 here, so the division is sound, and the casts keep the fraction: 30 of
        // 120 gives 0.25, where whole numbers would give 0.
        _currentLevelProgressBar->ShowProgress(static_cast<float>(progress) / static_cast<float>(delta));
    }
}

void NotificationViewBase::ShowCount(int count) {
    // A count of 0 or less hides the badge, though the text is still written.
    if (_container) _container->SetActive(count > 0);
    if (_countContainer) _countContainer->SetActive(count > 0);
    if (_count) _count->SetText(fmt::format("{}", count));
}

void ChestsCountNotificationView::Construct(Services::Common::CurrencyService& currencyService) {
    _currencies = &currencyService;
    for (CurrencyType key : {CurrencyType::EpicChestKey, CurrencyType::LegendaryChestKey, CurrencyType::RareChestKey}) {
        // The amount passed in covers one kind of key, so it is dropped and the sum over all three
        // is taken anew.
        Own(currencyService.GetCurrencyAsObservable(key).Subscribe([this](int) { Refresh(); }));
    }
}

void ChestsCountNotificationView::Refresh() {
    int keys = 0;
    for (CurrencyType key : {CurrencyType::RareChestKey, CurrencyType::EpicChestKey, CurrencyType::LegendaryChestKey}) {
        // Saturating, so very large holdings stop at the limit instead of overflowing.
        keys = Services::Common::SaturatingAdd(keys, _currencies->GetCurrency(key));
    }
    ShowCount(keys);
}

void UpgradesCountNotificationView::Construct(Services::HeroService& heroService, Services::ItemsService& itemsService,
                                              Services::Common::CurrencyService& currencyService,
                                              Services::GameStateService& gameStateService) {
    _heroService = &heroService;
    _itemsService = &itemsService;
    // These are the moments at which the answer can change: the menu opening, a hero changing, or
    // a change in gold or scrap.
    Own(gameStateService.OnMenuLoaded().Subscribe([this] { Signal(); }));
    Own(heroService.OnAnyHeroChange().Subscribe([this] { Signal(); }));
    Own(currencyService.GetCurrencyAsObservable(CurrencyType::Gold).Subscribe([this] { Signal(); }));
    Own(currencyService.GetCurrencyAsObservable(CurrencyType::Scrap).Subscribe([this] { Signal(); }));
}

bool UpgradesCountNotificationView::IsLit() const {
    // The container's active state is the only record of the result; without a container the badge
    // counts as unlit.
    return _container && _container->IsActive();
}

// Several signals in one frame each queue a pass. Refresh starts from scratch, so repeats give the
// same result.
void UpgradesCountNotificationView::Signal() {
    // Recounted a frame later, when a purchase has changed everything it changes.
    Own(AfterFrames(1, [this] { Refresh(); }));
}

void UpgradesCountNotificationView::Refresh() {
    if (!_container) return;
    // Starts dark, so the loops only have to light it. The first match ends the search, since the
    // badge shows that something can be upgraded, not how much.
    _container->SetActive(false);
    // At the top of a ladder the stored flag may be stale: nothing is left to buy there.
    for (const auto& hero : _heroService->HeroesList()) {
        if (hero && hero->CurrencyEnoughToUpgrade && hero->NextHeroConfig && hero->IsEnabled().Value()) {
            _container->SetActive(true);
            return;
        }
    }
    for (const auto& item : _itemsService->ItemsList()) {
        // An item in the bag is on no hero, and the empty id would name the first one.
        if (!item || !item->IsAssigned() || !item->CurrencyEnoughToUpgrade().Value() || !item->NextConfig()) continue;
        const auto owner = _heroService->GetHeroById(item->AssignedHeroId().Value());
        // An item counts only through its hero: one carried by a hero who is missing or not
        // enabled leaves the badge dark.
        if (owner && owner->IsEnabled().Value()) {
            _container->SetActive(true);
            return;
        }
    }
}

}  // namespace Game::UI::Elements
