#pragma once

#include "frame/messages/GameMessages.h"

namespace Game::Services {
class HeroService;
}  // namespace Game::Services

namespace Game::Services::Common {
class CurrencyService;
class PlayerLevelService;
}  // namespace Game::Services::Common

// What the meta-game reports of the player's progress. Event names and parameter keys are the dashboards' contract.
namespace Game::Analytics {

class AnalyticsTools;
class IAnalyticsService;

/// "PlayerLevelUp" on every change of level after the first value, the loaded profile's included.
class PlayerAnalytics {
public:
    PlayerAnalytics(IAnalyticsService& analytics, const AnalyticsTools& tools, PlayerLevelService& levels);

private:
    Subscriptions _subscriptions;
};

/// "HeroUpgraded" and, for weapons, "WeaponUpgraded".
class HeroAnalytics {
public:
    HeroAnalytics(GameMessenger& bus, IAnalyticsService& analytics, const AnalyticsTools& tools, HeroService& heroes,
                  CurrencyService& currencies);

private:
    Subscriptions _subscriptions;
};

}  // namespace Game::Analytics
