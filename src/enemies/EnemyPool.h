#pragma once

#include <memory>
#include <vector>

#include "enemies/EnemyValues.h"
#include "frame/messages/BattleMessages.h"
#include "frame/messages/GameMessages.h"
#include "frame/pools/ComponentPool.h"
#include "frame/pools/PoolReady.h"
#include "records/SpawnRecords.h"

namespace Game::Services {
class GameConfigService;
}

namespace Game::Enemies {
class Enemy;
class EnemyPoolWorker;

/// The battle's pools of enemy objects, one per enemy template.
using EnemyPools = Skaltools::Pools::AddressPoolCollection<EnemyPoolWorker>;

}  // namespace Game::Enemies

namespace Game::Enemies::Initialization {

/// Sets the enemy object up for one spawn and lets it go afterwards: a new facade, the spawn's settings, the tick
/// list. An enemy whose configuration has no common settings is not set up at all.
class EnemyInitializer {
public:
    EnemyInitializer(Scope& scope, EnemySettingsValue& settingsSetter, EnemyFacadeValue& enemyFacadeSetter,
                     Property<Handle<IBattleUnit>>& unitFacadeSetter, Services::GameConfigService& gameConfig,
                     UnitMessenger& unitMessenger, World& world);
    EnemyInitializer(const EnemyInitializer&) = delete;
    ~EnemyInitializer();

    /// False, with a warning, when the configuration lacks the enemy's common settings: nothing was set up.
    bool InitializeEnemy(const Config::EnemySpawnDataInjected& spawnData);
    void ReleaseEnemy();

    /// The settings built for the latest spawn; none when it had none.
    std::shared_ptr<const Settings::EnemySettings> GetEnemySettings(const Config::EnemySpawnDataInjected& data) const;

private:
    Scope& _scope;
    EnemySettingsValue& _settingsSetter;
    EnemyFacadeValue& _enemyFacadeSetter;
    Property<Handle<IBattleUnit>>& _unitFacadeSetter;
    Services::GameConfigService& _gameConfig;
    World& _world;
    std::shared_ptr<Enemy> _enemy;
    Subscriptions _subscriptions;
};

}  // namespace Game::Enemies::Initialization

namespace Game::Enemies {

/// The pooled side of an enemy object: a spawner takes one from its pool and calls `Initialize`; 5 seconds after its
/// death the enemy goes back by itself.
class EnemyPoolWorker final : public Skaltools::Pools::PoolReadyComponent {
public:
    void Construct(Initialization::EnemyInitializer& enemyInitializer, UnitMessenger& unitMessenger);

    /// Places the enemy and starts its spawn. False, with the object back in its pool, when the enemy cannot be set
    /// up: its configuration lacks its common settings.
    bool Initialize(const Config::EnemySpawnDataInjected& spawnDataInjected, Vec3 position, Quat rotation);

    /// Keeps its place in the world.
    void SetParent(Object* parent) override;
    void OnDespawned() override;

    FIELDS(EnemyPoolWorker, (Skaltools::Pools::PoolReadyComponent));

private:
    Initialization::EnemyInitializer* _enemyInitializer = nullptr;
    UnitMessenger* _unitMessenger = nullptr;
    Subscription _disappeared;
};

/// Fills the battle's enemy pools before they are needed.
struct EnemyPoolPrewarmInfo {
    std::string AssetReference;
    int InitCount = 0;

    FIELDS(EnemyPoolPrewarmInfo, (), AssetReference, InitCount);
};

}  // namespace Game::Enemies

namespace Game::Installers {

/// Placed in a battle scene: makes the listed enemies ahead of time, under its own object.
class EnemyPoolWarmer final : public Component {
public:
    void Construct(Enemies::EnemyPools& enemyPoolCollection);

    FIELDS(EnemyPoolWarmer, (Component), _poolPrewarmInfos);

private:
    std::vector<Enemies::EnemyPoolPrewarmInfo> _poolPrewarmInfos;
};

}  // namespace Game::Installers

namespace Game::BattleUnit {

/// Tells the battle and the game of an enemy's spawn, appearance and rush warning, and the enemy itself of what its
/// animation showed.
class EnemyEventsAggregator {
public:
    EnemyEventsAggregator(UnitMessenger& unitMessenger, BattleMessenger& battleMessenger, GameMessenger& gameMessenger,
                          const Enemies::EnemyFacadeValue& ownerGetter);
    EnemyEventsAggregator(const EnemyEventsAggregator&) = delete;

private:
    void OnAnimationPoint(const UnitAnimationPointEvent& evnt);

    UnitMessenger& _unitMessenger;
    BattleMessenger& _battleMessenger;
    GameMessenger& _gameMessenger;
    const Enemies::EnemyFacadeValue& _ownerGetter;
    Subscriptions _subscriptions;
};

}  // namespace Game::BattleUnit
