/*
 * Turns a request for an air strike into a timed series of meteors on random spots around the
 * requested place. The constructor subscribes to the requests and looks up the meteor pool;
 * `DropStrikes` finds the request's config, and the scheduler then runs `StrikeSeries` over the
 * following frames. Requests do not wait for each other, so several series can overlap, all
 * drawing from the one pool.
 */
#include "battle/powerups/AirStrikeBattleRule.h"

#include "frame/GameConstants.h"
#include "frame/pools/BattleObjectInjector.h"
#include "frame/registries/AssetReferenceRegistry.h"
#include "meta/config/GameConfigService.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/reactive/Scheduler.h"

namespace Game::Services::BattleRules {

using ::Game::Battle::Weapons::ISplash;

AirStrikeBattleRule::AirStrikeBattleRule(BattleMessenger& battleMessenger, GameConfigService& configService,
                                         const Settings::AssetReferenceRegistry& referenceRegistry,
                                         SplashPoolCollection& splashPools, BattleObjectInjector* injector,
                                         const ::Game::Common::GameConstants& constants, Scheduler& scheduler,
                                         RandomSource& random)
    : _configService(configService), _scheduler(scheduler), _random(random), _enemyMask(constants.EnemyLayerMask()) {
    // Subscribed before the pool is looked up, so requests are still answered when no meteor is
    // found; their series then run without a strike.
    _subscriptions += battleMessenger.Subscribe<AirStrikeRequestPowerUp>(this, &AirStrikeBattleRule::DropStrikes);
    const auto* meteor = Settings::AssetReferenceRegistry::Find(referenceRegistry.Projectiles, MeteorReferenceId);
    if (!meteor || !meteor->AssetReference) {
        Log::Error("There is no \"{}\" among the projectiles: meteor power-ups will strike nothing", MeteorReferenceId);
        return;
    }
    _meteorPool =
        &splashPools.GetPool(meteor->AssetReference.Address, nullptr, PreWarmCount, [injector](ISplash& strike) {
            if (injector) injector->Inject(PooledObject(strike));
        });
}

// When two configs share an id, the first one in the list is used.
void AirStrikeBattleRule::DropStrikes(const AirStrikeRequestPowerUp& request) {
    const Config::AirStrikeConfig* found = nullptr;
    for (const Config::AirStrikeConfig& config : _configService.Config().AirStrikeConfigs) {
        if (config.Id == request.ConfigId) {
            found = &config;
            break;
        }
    }
    if (!found) {
        Log::Info("no config for {} cancel", request.ConfigId);
        return;
    }
    _series += _scheduler.Run(StrikeSeries(*found, request.Position));
}

// Takes the config by value, so the coroutine keeps its own copy while it is suspended and does
// not depend on the list it was found in.
Routine AirStrikeBattleRule::StrikeSeries(Config::AirStrikeConfig config, Vec3 center) {
    DamageInfo damage;
    // The fraction is cut off, not rounded: 12.9 becomes 12.
    damage.Damage = static_cast<int>(config.Damage);
    damage.Type = ::Game::Weapons::DamageType::Physical;
    // `Count` is a float, and a fraction adds a whole strike: 2.5 gives strikes 0, 1 and 2. Zero
    // or less gives none.
    for (int strike = 0; static_cast<float>(strike) < config.Count; ++strike) {
        Vec3 offset = _random.InsideUnitSphere() * config.StrikeAreaRadius;
        // Flattened so that the meteors land at the height of the center: with a radius of 4, a
        // roll of (0.5, 0.8, -0.25) becomes (2, 0, -1).
        offset.y = 0;
        // Without a pool, or before its template has loaded, this strike is skipped; the series goes on.
        if (ISplash* meteor = _meteorPool ? _meteorPool->GetObject() : nullptr) {
            PooledObject(*meteor).SetPosition(center + offset);
            meteor->Strike(center + offset, config.SplashRadius, damage, _enemyMask, config.PrepareTime, {});
        }
        co_await Seconds(config.DelayBetweenStrikes);
    }
    co_await NextFrame();
}

}  // namespace Game::Services::BattleRules
