#pragma once

#include <memory>

#include "frame/messages/BattleMessages.h"
#include "frame/messages/Messengers.h"
#include "frame/state/GameStateService.h"
#include "frame/time/TimeScaleService.h"
#include "frame/views/ViewService.h"
#include "meta/config/DebugSettings.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/BattleSessionService.h"
#include "meta/player/CurrencyService.h"
#include "records/GeneralConfig.h"
#include "records/Namespaces.h"

namespace Game {
class BattleUnits;
}

namespace Game::Services {
class ZoneService;
}

namespace Game::Battle::Rules {

/// The one revive of a mission: offered when the hero's health runs out, paid with currency or a video, refused when
/// the offer closes unanswered. A second near death in the mission is refused at once.
class HeroReviveRule {
public:
    static constexpr float OnReviveImmortalTime = 1;
    static constexpr int RevivesMax = 1;

    HeroReviveRule(BattleSessionService& battleSessionService, GameConfigService& gameConfigService,
                   BattleUnits& battleUnits, BattleMessenger& battleMessenger, GameStateService& gameStateService,
                   ViewService& viewService, CurrencyService& currencyService, TimeScaleService& timeScaleService,
                   GameMessenger& gameMessenger);

    /// Whether the revive offer is open.
    bool OfferOpen() const { return _offerOpen; }

private:
    void OnNearDeath();
    void OnCurrencyRevive();
    void OnAdsRevive();
    bool CanRevive() const;
    /// The hero comes back, healed by the session, immune for a moment; the offer closes.
    void Revive();

    BattleSessionService& _battleSessionService;
    GameConfigService& _gameConfigService;
    BattleUnits& _battleUnits;
    BattleMessenger& _battleMessenger;
    GameStateService& _gameStateService;
    ViewService& _viewService;
    CurrencyService& _currencyService;
    TimeScaleService& _timeScaleService;
    GameMessenger& _gameMessenger;
    bool _offerOpen = false;
    /// A video is running for this offer; its outcome closes the offer.
    bool _videoRunning = false;
    /// Expires with the rule, for the answers of a video that outlasts it.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
    Subscriptions _compositeDisposable;
};

/// Offers a heal for a video when the level asks for it, unless the offer is already open.
class AdsHealBattleRule {
public:
    AdsHealBattleRule(BattleUnits& battleUnits, ViewService& viewService, BattleMessenger& battleMessenger,
                      const GeneralConfig& generalConfig, const DebugSettings* debugSettings);

private:
    void OnHealRequest(const AdsHealBattleRequest& request);
    void Log(std::string_view text) const;

    BattleUnits& _battleUnits;
    ViewService& _viewService;
    bool _showDebug = false;
    float _healNormalizedValue = 0;
    Subscriptions _subscriptions;
};

/// Puts the gold of every coin picked up into the session, which pays it out at the mission's end.
class RewardsCollectBattleRule {
public:
    RewardsCollectBattleRule(BattleMessenger& battleMessenger, BattleSessionService& battleSessionService);

private:
    Subscription _subscription;
};

/// Pauses the battle and shows what it has brought so far, with a way to resume and a way out.
class ShowPauseMenuBattleRule {
public:
    ShowPauseMenuBattleRule(BattleSessionService& battleSessionService, GameStateService& gameStateService,
                            TimeScaleService& timeScaleService, ViewService& viewService, GameMessenger& gameMessenger);

private:
    void OnPauseRequest();

    BattleSessionService& _battleSessionService;
    GameStateService& _gameStateService;
    TimeScaleService& _timeScaleService;
    ViewService& _viewService;
    Subscription _pauseRequestSubscription;
};

/// Points the way while a gate stands open.
class ShowHintOnZoneDeactivatedBattleRule {
public:
    ShowHintOnZoneDeactivatedBattleRule(ViewService& viewService, ZoneService& zoneService,
                                        BattleMessenger& battleMessenger);
    ~ShowHintOnZoneDeactivatedBattleRule();

private:
    void OnGateStateRequest(const ZoneGateChangeStateRequestEvent& request);
    void HideHint();

    ViewService& _viewService;
    ZoneService& _zoneService;
    bool _hintShown = false;
    Subscription _subscription;
};

}  // namespace Game::Battle::Rules
