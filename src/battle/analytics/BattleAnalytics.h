#pragma once

#include <string>

#include "frame/messages/Messengers.h"
#include "platform/core/Clocks.h"
#include "platform/services/AnalyticsProviders.h"

namespace Platform {
class Scope;
}

namespace Game {
class BattleUnits;
class IBattleUnit;
}  // namespace Game

namespace Game::Services {
class HeroService;
}
namespace Game::Services::Common {
class BattleSessionService;
}

namespace Game::Battle::Messages {
struct UnitTakesDamageEvent;
}

// What one battle reports: how the mission went, and how the hero fared. Event names and parameter keys are the
// dashboards' contract. Counters start afresh with each battle scene.
namespace Game::Analytics {

class AnalyticsTools;
class IAnalyticsService;

/// "LevelStarted" once the hero is on the field, and "LevelCompleted" when the mission ends, won or lost.
class LevelAnalytics {
public:
    LevelAnalytics(IAnalyticsService& analytics, const AnalyticsTools& tools, GameMessenger& gameMessenger,
                   BattleMessenger& battleMessenger, BattleUnits& battleUnits,
                   Services::Common::BattleSessionService& battleSession, Services::HeroService& heroes,
                   const WallClock& clock);
    LevelAnalytics(const LevelAnalytics&) = delete;

private:
    void OnHeroRegistered(IBattleUnit& hero);
    void OnLevelFinished();
    /// "levelId", "heroId" and "weaponId".
    AnalyticsParameters Level() const;

    IAnalyticsService& _analytics;
    const AnalyticsTools& _tools;
    Services::Common::BattleSessionService& _battleSession;
    Services::HeroService& _heroes;
    const WallClock& _clock;
    AnalyticsValue _currentHeroWeaponId;
    int _totalItemsCollected = 0;
    int _totalDamageTaken = 0;
    WallClock::TimePoint _missionStartTime;
    bool _started = false;
    Subscriptions _subscriptions;
};

/// "HeroIsDead" and "HeroRevived", with the damage that the hero dealt and took in this battle.
class BattleHeroAnalytics {
public:
    BattleHeroAnalytics(IAnalyticsService& analytics, const AnalyticsTools& tools, BattleMessenger& battleMessenger,
                        BattleUnits& battleUnits, Services::Common::BattleSessionService& battleSession,
                        Services::HeroService& heroes);
    BattleHeroAnalytics(const BattleHeroAnalytics&) = delete;

private:
    void OnDamage(const Battle::Messages::UnitTakesDamageEvent& damage);
    void Send(const std::string& eventName, AnalyticsParameters extra = {});

    IAnalyticsService& _analytics;
    const AnalyticsTools& _tools;
    Services::Common::BattleSessionService& _battleSession;
    Services::HeroService& _heroes;
    AnalyticsValue _currentHeroWeaponId;
    AnalyticsValue _currentArenaId;
    int _totalDamageInflicted = 0;
    int _totalDamageTaken = 0;
    Subscriptions _subscriptions;
};

/// Binds the battle's analytics into a battle scene's scope; the scene's end ends them.
class BattleAnalyticsEventSystemInstaller {
public:
    static void Install(Scope& scope);
};

}  // namespace Game::Analytics
