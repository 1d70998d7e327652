/*
 * Reports the player's progress to the analytics service, giving every event the common header
 * from AnalyticsTools. The lifetime producer works from its own clock and the store: each second
 * it writes down how long the run has lasted, and the next start reads that back and sends it as
 * the quit event. The others hold no state beyond their subscriptions; they wait for a level
 * change or a bus event, pick out the parameters and send. The installer binds them all as eager,
 * since their constructors do the subscribing.
 */
#include "meta/rules/MetaAnalytics.h"

#include "frame/time/TimeService.h"
#include "meta/analytics/AnalyticsService.h"
#include "meta/analytics/AnalyticsTools.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/HeroService.h"
#include "meta/player/PlayerLevelService.h"
#include "platform/container/Scope.h"
#include "platform/core/Log.h"
#include "platform/reactive/Scheduler.h"
#include "platform/storage/KeyValueStore.h"
#include "records/HeroRecords.h"

namespace Game::Analytics {

// The session is measured from this construction, so the clock is read in the initializer list
// before any event goes out.
ApplicationLifetimeAnalytics::ApplicationLifetimeAnalytics(IAnalyticsService& analytics, const AnalyticsTools& tools,
                                                           KeyValueStore& store, const WallClock& clock,
                                                           Scheduler& scheduler)
    : _analytics(analytics), _tools(tools), _store(store), _clock(clock), _startDateTime(clock.Now()) {
    _analytics.SendEvent("ApplicationStart", _tools.GetAnalyticsDataHeader());
    // Only the flag's presence counts, never its value; the zero stored below is enough to make
    // later starts ordinary ones.
    const bool firstRun = !_store.Has(REPEATED_RUN_FLAG_NAME);
    if (firstRun) {
        _analytics.SendEvent("ApplicationFirstRun", _tools.GetAnalyticsDataHeader());
        _store.Set(REPEATED_RUN_FLAG_NAME, std::int64_t{0});
    }
    // Must come before KeepSession, which writes the same two keys and would replace the earlier
    // run's data with this run's.
    ReportDeferredQuit(firstRun);
    // A run that ends within its first second is reported too.
    KeepSession();
    // Counted in real time, so a pause or a change of the game's time scale doesn't stop the
    // record.
    _everySecond = scheduler.Every(
        1, [this] { KeepSession(); }, TimeKind::Real);
}

// Sends the quit of the run before, which could not be sent as that run ended. Both keys are
// needed: with either one gone the report is skipped.
void ApplicationLifetimeAnalytics::ReportDeferredQuit(bool firstRun) {
    if (!_store.Has(DEFERRED_QUIT_UTC_KEY) || !_store.Has(DEFERRED_SESSION_LENGTH_KEY)) {
        // At the first start there is no run before to report; later the data can only have been lost.
        if (!firstRun) Log::Warning("No saved data for analytics event: quit");
        return;
    }
    // The header is given the saved moment, so the event is tied to when the earlier run was last
    // alive and not to this start. The cast brings the stored value to the wall clock's own
    // precision.
    const auto quitAt = std::chrono::time_point_cast<WallClock::TimePoint::duration>(
        Services::TimeService::FromBinary(_store.GetLong(DEFERRED_QUIT_UTC_KEY)));
    AnalyticsParameters parameters = _tools.GetAnalyticsDataHeader({}, quitAt);
    parameters.emplace_back("sessionTime", _store.GetLong(DEFERRED_SESSION_LENGTH_KEY));
    _analytics.SendEvent("ApplicationQuit", parameters);
    // Removed once sent, so the same quit is not reported a second time.
    _store.Delete(DEFERRED_QUIT_UTC_KEY);
    _store.Delete(DEFERRED_SESSION_LENGTH_KEY);
}

// Overwrites the two values ReportDeferredQuit will look for. The length is in whole seconds with
// the fraction dropped: 90.7 seconds after the start it stores 90.
void ApplicationLifetimeAnalytics::KeepSession() {
    const WallClock::TimePoint now = _clock.Now();
    const auto length = std::chrono::duration_cast<std::chrono::seconds>(now - _startDateTime).count();
    _store.Set(DEFERRED_SESSION_LENGTH_KEY, std::int64_t(length));
    _store.Set(DEFERRED_QUIT_UTC_KEY, Services::TimeService::ToBinary(now));
}

PlayerAnalytics::PlayerAnalytics(IAnalyticsService& analytics, const AnalyticsTools& tools,
                                 PlayerLevelService& levels) {
    // The lambda holds references to the services and not to this object, so the services must
    // outlive the subscription. The other producers below do the same.
    _subscriptions += levels.CurrentPlayerLevel().Changed().Subscribe([&analytics, &tools](int level) {
        analytics.SendEvent("PlayerLevelUp", tools.GetAnalyticsDataHeader({{"level", std::int64_t(level)}}));
    });
}

HeroAnalytics::HeroAnalytics(GameMessenger& bus, IAnalyticsService& analytics, const AnalyticsTools& tools,
                             HeroService& heroes, CurrencyService& currencies) {
    _subscriptions += bus.Subscribe<EventsToUi::HeroUpgradedEvent>(
        [&analytics, &tools, &heroes](const EventsToUi::HeroUpgradedEvent& event) {
            // The event carries the new level's config but not the cards, so those are read from
            // the hero as it stands when the event is handled; a hero that isn't found reports 0.
            const auto hero = heroes.GetHeroById(event.HeroId);
            if (!event.NewHeroConfig) return;
            analytics.SendEvent("HeroUpgraded", tools.GetAnalyticsDataHeader({
                                                    {"heroId", event.NewHeroConfig->Id},
                                                    {"level", std::int64_t(event.NewHeroConfig->Level)},
                                                    {"cardRemains", std::int64_t(hero ? hero->CardsTotal : 0)},
                                                }));
        });
    _subscriptions += bus.Subscribe<EventsToUi::ItemUpgradedEvent>(
        [&analytics, &tools, &currencies](const EventsToUi::ItemUpgradedEvent& event) {
            // Upgrades of other item types, or without a config, send nothing. The scrap reported
            // below is the balance at this moment, not the price paid.
            if (!event.NewItemConfig || event.NewItemConfig->ItemType != ItemType::Weapon) return;
            analytics.SendEvent("WeaponUpgraded",
                                tools.GetAnalyticsDataHeader({
                                    {"weaponId", event.NewItemConfig->Id},
                                    {"level", std::int64_t(event.NewItemConfig->Level)},
                                    {"scrapRemains", std::int64_t(currencies.GetCurrency(CurrencyType::Scrap))},
                                }));
        });
}

TutorialAnalytics::TutorialAnalytics(GameMessenger& bus, IAnalyticsService& analytics, const AnalyticsTools& tools) {
    // Both handlers send the stage id unchanged, so a start and its completion can be paired by
    // it.
    _subscriptions += bus.Subscribe<TutorialStageStartedEvent>([&analytics, &tools](const auto& event) {
        analytics.SendEvent("TutorialStageStart", tools.GetAnalyticsDataHeader({{"stage", event.StageId}}));
    });
    _subscriptions += bus.Subscribe<TutorialStageCompletedEvent>([&analytics, &tools](const auto& event) {
        analytics.SendEvent("TutorialStageComplete", tools.GetAnalyticsDataHeader({{"stage", event.StageId}}));
    });
}

MonetizationAnalytics::MonetizationAnalytics(GameMessenger& bus, IAnalyticsService& analytics,
                                             const AnalyticsTools& tools) {
    _subscriptions += bus.Subscribe<AdVideoWatchedEvent>([&analytics, &tools](const AdVideoWatchedEvent& event) {
        analytics.SendEvent("AdVideoWatched", tools.GetAnalyticsDataHeader({{"place", event.Placement}}));
    });
    // Id, price and source go out as the event holds them; the amount is widened to the 64-bit
    // integer used for whole numbers throughout.
    _subscriptions += bus.Subscribe<IAPPurchaseEvent>([&analytics, &tools](const IAPPurchaseEvent& event) {
        analytics.SendEvent("IAPPurchased", tools.GetAnalyticsDataHeader({{"id", event.Id},
                                                                          {"price", event.Price},
                                                                          {"amount", std::int64_t(event.Amount)},
                                                                          {"source", event.Source}}));
    });
}

// Composition

void ProjectAnalyticsEventSystemInstaller::Install(Scope& scope) {
    // Eager, because a producer built only on demand would miss whatever happened before. For this
    // first one the moment of building is also the start of the session's length.
    scope.Add<ApplicationLifetimeAnalytics>().Eager();
    scope.Add<PlayerAnalytics>().Eager();
    scope.Add<HeroAnalytics>().Eager();
    scope.Add<TutorialAnalytics>().Eager();
    scope.Add<MonetizationAnalytics>().Eager();
}

}  // namespace Game::Analytics
