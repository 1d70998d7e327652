/*
 * Declares the rule that answers air strike requests for as long as it lives. It keeps references
 * to the config service, the scheduler and the random source, so these have to outlive it.
 */
#pragma once

#include "frame/messages/BattleMessages.h"
#include "frame/pools/ComponentPool.h"
#include "records/BattleRecords.h"
#include "weapons/strikes/Strikes.h"

namespace Game {
class BattleObjectInjector;
}
namespace Game::Services {
class GameConfigService;
}
namespace Game::Settings {
struct AssetReferenceRegistry;
}
namespace Game::Common {
class GameConstants;
}

namespace Game::Services::BattleRules {

using SplashPoolCollection = ::Game::Battle::Weapons::SplashPoolCollection;

/// Drops the meteor power-up's series of strikes around the place where the hero took it.
class AirStrikeBattleRule {
public:
    static constexpr const char* MeteorReferenceId = "meteor";
    static constexpr int PreWarmCount = 10;

    // The injector may be null; strikes are then used without injection.
    AirStrikeBattleRule(BattleMessenger& battleMessenger, GameConfigService& configService,
                        const Settings::AssetReferenceRegistry& referenceRegistry, SplashPoolCollection& splashPools,
                        BattleObjectInjector* injector, const ::Game::Common::GameConstants& constants,
                        Scheduler& scheduler, RandomSource& random);
    // The subscription calls back into this very object, so a copy would not be subscribed.
    AirStrikeBattleRule(const AirStrikeBattleRule&) = delete;

private:
    void DropStrikes(const AirStrikeRequestPowerUp& request);
    Routine StrikeSeries(Config::AirStrikeConfig config, Vec3 center);

    GameConfigService& _configService;
    Scheduler& _scheduler;
    RandomSource& _random;
    LayerMask _enemyMask;
    ::Skaltools::Pools::ComponentPool<::Game::Battle::Weapons::ISplash>* _meteorPool = nullptr;
    Subscriptions _series;  // The scene's end stops a series under way.
    // Declared after `_series` and therefore destroyed before it: no new request can start a
    // series while the running ones are being stopped.
    Subscriptions _subscriptions;
};

}  // namespace Game::Services::BattleRules
