#pragma once

#include <memory>
#include <string>

#include "frame/pools/ComponentPool.h"
#include "records/BattleRecords.h"
#include "records/EnemySettings.h"
#include "units/contracts/UnitContracts.h"

namespace Game {
class BattleObjectInjector;
class CollectableBase;
class CoinFactory;
class GateKeyFactory;
}  // namespace Game
namespace Game::Services {
class GameConfigService;
}
namespace Game::Settings {
struct AssetReferenceRegistry;
}

namespace Game::Loot {

using CollectablePoolCollection = ::Skaltools::Pools::AddressPoolCollection<CollectableBase>;

/// Leaves an enemy's loot where it falls: at each death of the pooled enemy it rolls the drop table of that spawn's
/// settings, and drops coins, gate keys and power-ups.
class DropController {
public:
    DropController(const Property<Handle<IBattleUnit>>& enemyGetter, Services::GameConfigService& configService,
                   const Settings::AssetReferenceRegistry& referenceRegistry, CoinFactory& coinFactory,
                   CollectablePoolCollection& resourcesPoolCollection,
                   const Property<std::shared_ptr<const Settings::EnemySettings>>& enemySettingsGetter,
                   GateKeyFactory& keyFactory, BattleObjectInjector* injector, RandomSource& random);
    DropController(const DropController&) = delete;

    /// Rolls that drop table at that place. A table or a pickup that matches nothing drops nothing.
    void Drop(const std::string& dropId, Vec3 unitPosition);

private:
    void Watch(const Handle<IBattleUnit>& enemy);
    void DropPowerUp(const Config::DropElementConfig& element, Vec3 position);
    ::Skaltools::Pools::ComponentPool<CollectableBase>& PoolOf(const std::string& address);

    std::shared_ptr<const Settings::EnemySettings> _enemySettings;
    CoinFactory& _coinFactory;
    GateKeyFactory& _keyFactory;
    Services::GameConfigService& _configService;
    CollectablePoolCollection& _resourcesPoolCollection;
    const Settings::AssetReferenceRegistry& _referenceRegistry;
    BattleObjectInjector* _injector;
    RandomSource& _random;
    Handle<IBattleUnit> _enemy;
    Subscription _unitSubscription;
    Subscriptions _subscriptions;
};

}  // namespace Game::Loot
