/*
 * Rolls loot when the watched enemy dies and places it where the enemy stood. Two reactive
 * properties supply the enemy and its settings; the death handler needs both, finds the drop table
 * by the settings' id and rolls the elements it names. Coins and keys come from factories,
 * power-ups from pools keyed by asset address.
 */
#include "battle/loot/DropController.h"

#include "battle/pickups/Pickups.h"
#include "frame/pools/BattleObjectInjector.h"
#include "frame/registries/AssetReferenceRegistry.h"
#include "meta/config/GameConfigService.h"
#include "platform/core/RandomSource.h"

namespace Game::Loot {

DropController::DropController(const Property<Handle<IBattleUnit>>& enemyGetter,
                               Services::GameConfigService& configService,
                               const Settings::AssetReferenceRegistry& referenceRegistry, CoinFactory& coinFactory,
                               CollectablePoolCollection& resourcesPoolCollection,
                               const Property<std::shared_ptr<const Settings::EnemySettings>>& enemySettingsGetter,
                               GateKeyFactory& keyFactory, BattleObjectInjector* injector, RandomSource& random)
    : _coinFactory(coinFactory),
      _keyFactory(keyFactory),
      _configService(configService),
      _resourcesPoolCollection(resourcesPoolCollection),
      _referenceRegistry(referenceRegistry),
      _injector(injector),
      _random(random) {
    // An empty handle is skipped, so the previous enemy stays watched until another one arrives.
    _subscriptions += enemyGetter.Subscribe([this](const Handle<IBattleUnit>& enemy) {
        if (enemy) Watch(enemy);
    });
    _subscriptions += enemySettingsGetter.Subscribe(
        [this](const std::shared_ptr<const Settings::EnemySettings>& settings) { _enemySettings = settings; });
    // Asking for the pools up front lets them start on their templates before the first drop needs
    // one.
    for (const auto& entry : _referenceRegistry.Drops) {
        if (entry.AssetReference) (void)PoolOf(entry.AssetReference.Address);
    }
}

void DropController::Watch(const Handle<IBattleUnit>& enemy) {
    _enemy = enemy;
    // Assigning replaces the former subscription, so one enemy is watched at a time. The settings
    // are read at the moment of death, so they may arrive after the enemy.
    _unitSubscription = enemy->IsAlive().Changed().Subscribe([this](bool isAlive) {
        IBattleUnit* dead = _enemy.Get();
        if (isAlive || !dead || !_enemySettings) return;
        Drop(_enemySettings->DropId(), dead->Position());
    });
}

void DropController::Drop(const std::string& dropId, Vec3 unitPosition) {
    const Config::GameConfig& config = _configService.Config();
    const Config::DropConfig* table = nullptr;
    for (const Config::DropConfig& drop : config.DropConfigs) {
        if (drop.Id == dropId) {
            table = &drop;
            break;
        }
    }
    if (!table) return;
    // The loot comes in the order of the configuration's element list; an element named twice is rolled twice.
    for (const Config::DropElementConfig& element : config.DropElementConfigs) {
        for (const std::string& id : table->DropElementConfigIds) {
            // The id is compared first, so only matching elements use up a random number. With a
            // Chance of 0.25, rolls of 0.2 and 0.25 drop the element and 0.3 does not. Each match
            // has its own roll, so one table can give several drops or none.
            if (id != element.Id || _random.Value() > element.Chance) continue;
            switch (element.Type) {
                case Config::DropType::Coin: _coinFactory.Create(unitPosition, element.Count); break;
                case Config::DropType::Key: _keyFactory.Create(unitPosition, element.Count, element.ItemId); break;
                case Config::DropType::PowerUp: DropPowerUp(element, unitPosition); break;
            }
        }
    }
}

void DropController::DropPowerUp(const Config::DropElementConfig& element, Vec3 position) {
    // ItemId finds the asset, while the element's own Id is what the pickup receives as its
    // power-up id.
    const auto* entry = Settings::AssetReferenceRegistry::Find(_referenceRegistry.Drops, element.ItemId);
    if (!entry || !entry->AssetReference) return;
    // A pool still reading its template hands the pickup out as soon as it can, even after this enemy has gone.
    PoolOf(entry->AssetReference.Address).GetObjectAsync([position, powerUpId = element.Id](CollectableBase* pickup) {
        if (!pickup) return;
        pickup->Init(position);
        // Pickups are reused, so the id is set on each handout, or an earlier one could remain. A
        // pickup of another type is still placed, without an id.
        if (auto* powerUp = dynamic_cast<PowerUpCollectView*>(pickup)) powerUp->SetPowerUpId(powerUpId);
    });
}

::Skaltools::Pools::ComponentPool<CollectableBase>& DropController::PoolOf(const std::string& address) {
    // Each copy gets the battle's bus and managers once, when the pool makes it, so that a pickup handed out again
    // plays its sound and effect like the first.
    return _resourcesPoolCollection.GetPool(address, nullptr, 1, [injector = _injector](CollectableBase& pickup) {
        // Without an injector the copies are still made, just not injected.
        if (injector) injector->Inject(pickup.GetObject());
    });
}

}  // namespace Game::Loot
