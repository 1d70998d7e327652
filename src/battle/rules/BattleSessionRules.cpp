/*
 * Rules of a running battle, each of which subscribes to messages when it is built and answers
 * them through the services it was given. They cover the revive offer, healing for a watched ad,
 * collected coins, the pause menu and the arrow hint at opened gates. The revive offer and the
 * pause menu stop time while their view is up and rely on the view's closing callback to start it
 * again.
 */
#include "battle/rules/BattleSessionRules.h"

#include "battle/registries/ZoneService.h"
#include "battle/rules/BattleViews.h"
#include "frame/GameConstants.h"
#include "frame/messages/GameMessages.h"
#include "units/effects/UnitEffects.h"
#include "units/registry/BattleUnits.h"

namespace Game::Battle::Rules {

using ::Game::UI::Views::AdsPromoView;
using ::Game::UI::Views::AdsPromoViewData;
using ::Game::UI::Views::ArrowDirectionHintView;
using ::Game::UI::Views::PauseView;
using ::Game::UI::Views::PauseViewData;
using ::Game::UI::Views::ReviveView;

HeroReviveRule::HeroReviveRule(BattleSessionService& battleSessionService, GameConfigService& gameConfigService,
                               BattleUnits& battleUnits, BattleMessenger& battleMessenger,
                               GameStateService& gameStateService, ViewService& viewService,
                               CurrencyService& currencyService, TimeScaleService& timeScaleService,
                               GameMessenger& gameMessenger)
    : _battleSessionService(battleSessionService),
      _gameConfigService(gameConfigService),
      _battleUnits(battleUnits),
      _battleMessenger(battleMessenger),
      _gameStateService(gameStateService),
      _viewService(viewService),
      _currencyService(currencyService),
      _timeScaleService(timeScaleService),
      _gameMessenger(gameMessenger) {
    _compositeDisposable += gameMessenger.Subscribe<CurrencyReviveRequest>([this] { OnCurrencyRevive(); });
    _compositeDisposable += gameMessenger.Subscribe<AdsReviveRequest>([this] { OnAdsRevive(); });
    _compositeDisposable += gameMessenger.Subscribe<MainHeroIsNearDeathEvent>([this] { OnNearDeath(); });
}

// The limit itself is excluded: if RevivesMax were 2, counts of 0 and 1 would pass and 2 would be
// refused.
bool HeroReviveRule::CanRevive() const {
    return !_gameStateService.IsMenuLoaded() && _battleSessionService.RevivesCount() < RevivesMax;
}

// Each near death must get an answer through ProceedRevive. If no revive is possible the refusal
// is given at once, with no pause and no view; otherwise it waits for the offer.
void HeroReviveRule::OnNearDeath() {
    if (!CanRevive()) {
        _battleSessionService.ProceedRevive(false);
        return;
    }
    _timeScaleService.Pause(0, 0);
    _offerOpen = true;
    // Clears what an earlier offer may have left behind; a video that had not reported back would
    // otherwise block both buttons of this one.
    _videoRunning = false;
    // The offer's closing, however it comes, is the refusal; after a revive the hero no longer listens to it. A view
    // that outlives the battle closes without it.
    const std::weak_ptr<const bool> alive = _alive;
    _viewService.ShowView<ReviveView>(std::function<void()>([this, alive] {
        if (alive.expired()) return;
        _offerOpen = false;
        _battleSessionService.ProceedRevive(false);
        _timeScaleService.Unpause();
    }));
}

void HeroReviveRule::OnCurrencyRevive() {
    // The buttons of a hidden offer, or of one already answered, pay for nothing.
    if (!_offerOpen || _videoRunning || !CanRevive()) return;
    const GeneralConfig& general = _gameConfigService.Config().GeneralConfig;
    const CurrencyType currency = general.ReviveDefaultCurrency;
    const int amount = general.ReviveDefaultCurrencyAmount;
    // Payment comes after all the checks and before the revive. If it fails, the offer stays open
    // and time stays stopped, so the player can still choose the video or close the view.
    if (!_currencyService.TakeCurrency(currency, amount)) return;
    Revive();
    _battleMessenger.RaiseEvent(MainHeroRevivedEvent(CurrencyPrice{currency, amount}));
}

void HeroReviveRule::OnAdsRevive() {
    if (!_offerOpen || _videoRunning || !CanRevive()) return;
    // Set before the request is raised, so that a callback that answers at once can clear it
    // again. While it is set, neither a second video nor a payment can start.
    _videoRunning = true;
    // The video may end after the battle has gone, and this rule with it.
    const std::weak_ptr<const bool> alive = _alive;
    _gameMessenger.RaiseEvent(ShowAdsRequest(
        [this, alive] {
            if (alive.expired()) return;
            _videoRunning = false;
            // The offer may have been closed while the video ran. That closing already gave the
            // refusal and started time again, so a late success must not revive.
            if (!_offerOpen) return;
            Revive();
            _battleMessenger.RaiseEvent(MainHeroRevivedAdsEvent());
        },
        [this, alive] {
            if (alive.expired()) return;
            _videoRunning = false;
            // A failed video needs no refusal of its own: hiding the offer closes it, and the
            // closing callback refuses the revive and unpauses.
            _viewService.HideView<ReviveView>(false);
        },
        Settings::AdType::RewardVideo, "heroRevive"));
}

// The order matters here. ProceedRevive(true) must come before the view is hidden, because the
// closing callback calls ProceedRevive(false), and that would otherwise be the first answer the
// hero gets. The same callback starts time again, so this method does not unpause.
void HeroReviveRule::Revive() {
    _battleSessionService.ProceedRevive(true);
    // The immortality is added while the offer is still up, so it is in place before time runs
    // again. Without a hero the revive is still reported and the view still closes.
    if (IPlayerHero* hero = _battleUnits.PlayerHero().Value().Get()) {
        hero->AddEffect(std::make_unique<BattleUnit::Effects::ImmortalEffect>("revive", OnReviveImmortalTime));
    }
    _viewService.HideView<ReviveView>(false);
}

AdsHealBattleRule::AdsHealBattleRule(BattleUnits& battleUnits, ViewService& viewService,
                                     BattleMessenger& battleMessenger, const GeneralConfig& generalConfig,
                                     const DebugSettings* debugSettings)
    : _battleUnits(battleUnits),
      _viewService(viewService),
      _showDebug(debugSettings && debugSettings->ShowAdsLog),
      _healNormalizedValue(generalConfig.AdsHealValue) {
    _subscriptions += battleMessenger.Subscribe<AdsHealBattleRequest>(this, &AdsHealBattleRule::OnHealRequest);
}

// Inside this method Log::Info still reaches the logger, because a name before :: is looked up
// among namespaces and types, not functions.
void AdsHealBattleRule::Log(std::string_view text) const {
    if (_showDebug) Log::Info("[Ads] {}", text);
}

void AdsHealBattleRule::OnHealRequest(const AdsHealBattleRequest& request) {
    Log(" AdsHealBattleRule getting ads heal request");
    // A request that comes while a promo is showing is dropped, and neither of its callbacks is
    // called.
    if (_viewService.ViewActive<AdsPromoView>()) return;
    // The callbacks are copied into the lambdas because the view answers later, when the request
    // may no longer exist. The hero is likewise looked up at the time of the answer, and the
    // requester's callback runs after the heal.
    auto success = [this, done = request.Success] {
        Log(" AdsHealBattleRule heal request SUCCESS");
        if (IPlayerHero* hero = _battleUnits.PlayerHero().Value().Get()) hero->Heal(_healNormalizedValue);
        if (done) done();
    };
    auto failure = [this, failed = request.Failure] {
        Log("AdsHealBattleRule heal request FAILED");
        if (failed) failed();
    };
    _viewService.ShowView<AdsPromoView>(AdsPromoViewData(success, failure, _healNormalizedValue), request.Failure);
}

// The handler captures the session service by reference and nothing of the rule itself, so that
// service must outlive the subscription.
RewardsCollectBattleRule::RewardsCollectBattleRule(BattleMessenger& battleMessenger,
                                                   BattleSessionService& battleSessionService)
    : _subscription(
          battleMessenger.Subscribe<CoinCollectedEvent>([&battleSessionService](const CoinCollectedEvent& coin) {
              battleSessionService.AddCurrencyBuffer(CurrencyType::Gold, coin.GoldAmount);
          })) {}

ShowPauseMenuBattleRule::ShowPauseMenuBattleRule(BattleSessionService& battleSessionService,
                                                 GameStateService& gameStateService, TimeScaleService& timeScaleService,
                                                 ViewService& viewService, GameMessenger& gameMessenger)
    : _battleSessionService(battleSessionService),
      _gameStateService(gameStateService),
      _timeScaleService(timeScaleService),
      _viewService(viewService),
      _pauseRequestSubscription(gameMessenger.Subscribe<ShowPauseMenuRequest>([this] { OnPauseRequest(); })) {}

void ShowPauseMenuBattleRule::OnPauseRequest() {
    // The menu opens only during play: a request made with the main menu loaded, or in any loading
    // state but Playing, is ignored.
    if (_gameStateService.IsMenuLoaded() ||
        _gameStateService.CurrentGameLoadingState().Value() != GameStateService::GameLoadingState::Playing) {
        return;
    }
    PauseViewData data;
    // The loot is read once, when the menu opens. Each currency in the buffer gives one entry: 30
    // of Gold becomes a Currency reward with the enum's name as its id and a Count of 30.
    for (const auto& [currency, amount] : _battleSessionService.CurrencyRewardsBuffer()) {
        data.CurrentLoot.push_back(
            {.RewardType = RewardType::Currency, .RewardId = EnumName(currency), .Count = amount});
    }
    data.MissionsSettings = _battleSessionService.CurrentMissionSettings();
    // The closing callback is what undoes the pause below, so the two must stay paired; without it
    // time would remain stopped after the menu is gone.
    _viewService.ShowView<PauseView>(std::move(data), [this] { _timeScaleService.Unpause(); });
    _timeScaleService.Pause(0, 0);
}

ShowHintOnZoneDeactivatedBattleRule::ShowHintOnZoneDeactivatedBattleRule(ViewService& viewService,
                                                                         ZoneService& zoneService,
                                                                         BattleMessenger& battleMessenger)
    : _viewService(viewService),
      _zoneService(zoneService),
      _subscription(battleMessenger.Subscribe<ZoneGateChangeStateRequestEvent>(
          this, &ShowHintOnZoneDeactivatedBattleRule::OnGateStateRequest)) {}

// The view service may outlive this rule, so a hint still showing is taken away with it.
ShowHintOnZoneDeactivatedBattleRule::~ShowHintOnZoneDeactivatedBattleRule() {
    HideHint();
}

void ShowHintOnZoneDeactivatedBattleRule::OnGateStateRequest(const ZoneGateChangeStateRequestEvent& request) {
    // Requests for gates that are unknown, gone or set to ignore the marker return before
    // HideHint, so they leave a hint that is already showing alone.
    if (!_zoneService.IsGateExists(request.GateId) || _zoneService.IsGateIgnoreShowMarker(request.GateId)) return;
    // Any other request removes the old hint first, which keeps it to one at a time. If gate A
    // opens and gate B is then given a barrier, A's hint goes and none replaces it.
    HideHint();
    if (request.GateState != ZoneGateState::NoBarrier) return;
    _viewService.ShowView<ArrowDirectionHintView>(std::function<void()>(), GameConstants::HudViewHolder);
    _hintShown = true;
}

void ShowHintOnZoneDeactivatedBattleRule::HideHint() {
    // Only a hint still out goes back: one that its holder or a hide-all has put away already is pooled.
    if (std::exchange(_hintShown, false)) _viewService.HideView<ArrowDirectionHintView>(true);
}

}  // namespace Game::Battle::Rules
