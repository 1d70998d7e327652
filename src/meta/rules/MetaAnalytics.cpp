#include "meta/rules/MetaAnalytics.h"

#include "meta/analytics/AnalyticsService.h"
#include "meta/analytics/AnalyticsTools.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/HeroService.h"
#include "meta/player/PlayerLevelService.h"
#include "records/HeroRecords.h"

namespace Game::Analytics {

PlayerAnalytics::PlayerAnalytics(IAnalyticsService& analytics, const AnalyticsTools& tools,
                                 PlayerLevelService& levels) {
    _subscriptions += levels.CurrentPlayerLevel().Changed().Subscribe([&analytics, &tools](int level) {
        analytics.SendEvent("PlayerLevelUp", tools.GetAnalyticsDataHeader({{"level", std::int64_t(level)}}));
    });
}

HeroAnalytics::HeroAnalytics(GameMessenger& bus, IAnalyticsService& analytics, const AnalyticsTools& tools,
                             HeroService& heroes, CurrencyService& currencies) {
    _subscriptions += bus.Subscribe<EventsToUi::HeroUpgradedEvent>(
        [&analytics, &tools, &heroes](const EventsToUi::HeroUpgradedEvent& event) {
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
            if (!event.NewItemConfig || event.NewItemConfig->ItemType != ItemType::Weapon) return;
            analytics.SendEvent("WeaponUpgraded",
                                tools.GetAnalyticsDataHeader({
                                    {"weaponId", event.NewItemConfig->Id},
                                    {"level", std::int64_t(event.NewItemConfig->Level)},
                                    {"scrapRemains", std::int64_t(currencies.GetCurrency(CurrencyType::Scrap))},
                                }));
        });
}

}  // namespace Game::Analytics
