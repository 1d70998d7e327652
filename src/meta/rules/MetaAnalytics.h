#pragma once

#include "frame/messages/GameMessages.h"
#include "platform/core/Clocks.h"

namespace Platform {
class KeyValueStore;
class Scheduler;
class Scope;
}  // namespace Platform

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

/// "ApplicationStart" at every start, "ApplicationFirstRun" at the first, and "ApplicationQuit" with the length of the
/// session before. The session's length and last moment are kept in the store every second; the store takes them to
/// disk with the next save or at the end.
class ApplicationLifetimeAnalytics {
public:
    static constexpr const char* REPEATED_RUN_FLAG_NAME = "repeatedAppRun";
    static constexpr const char* DEFERRED_QUIT_UTC_KEY = "quitUtc";
    static constexpr const char* DEFERRED_SESSION_LENGTH_KEY = "sessionLength";

    ApplicationLifetimeAnalytics(IAnalyticsService& analytics, const AnalyticsTools& tools, KeyValueStore& store,
                                 const WallClock& clock, Scheduler& scheduler);

private:
    void ReportDeferredQuit(bool firstRun);
    void KeepSession();

    IAnalyticsService& _analytics;
    const AnalyticsTools& _tools;
    KeyValueStore& _store;
    const WallClock& _clock;
    WallClock::TimePoint _startDateTime;
    Subscription _everySecond;
};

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

/// "TutorialStageStart" and "TutorialStageComplete" with the stage's id.
class TutorialAnalytics {
public:
    TutorialAnalytics(GameMessenger& bus, IAnalyticsService& analytics, const AnalyticsTools& tools);

private:
    Subscriptions _subscriptions;
};

/// "AdVideoWatched" after a rewarded video paid out, and "IAPPurchased".
class MonetizationAnalytics {
public:
    MonetizationAnalytics(GameMessenger& bus, IAnalyticsService& analytics, const AnalyticsTools& tools);

private:
    Subscriptions _subscriptions;
};

/// Binds the producers that live for the whole run; the analytics service must be bound before.
class ProjectAnalyticsEventSystemInstaller {
public:
    static void Install(Scope& scope);
};

}  // namespace Game::Analytics
