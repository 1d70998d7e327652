#pragma once

#include "frame/messages/BattleMessages.h"
#include "frame/reactive/ReactiveList.h"
#include "units/contracts/UnitContracts.h"

namespace Game {

/// Who is on the battle's field: the enemies that have begun to appear, those that have appeared and may be
/// targeted, the player's side and the hero. It follows the battle bus ahead of every other handler.
class BattleUnits {
public:
    explicit BattleUnits(BattleMessenger& battleMessenger);
    BattleUnits(const BattleUnits&) = delete;

    /// Appeared and targetable.
    const ReactiveList<Handle<IEnemy>>& EnemiesActive() const { return _enemiesActive; }
    /// Begun to appear and not dead.
    const ReactiveList<Handle<IEnemy>>& EnemiesSpawned() const { return _enemiesSpawned; }
    /// The hero stands in it twice, as the hero and as an ally; shadow allies once.
    const ReactiveList<Handle<IBattleUnit>>& PlayerAllies() const { return _playerAllies; }
    /// Empty until the hero has spawned.
    const Property<Handle<IPlayerHero>>& PlayerHero() const { return _playerHero; }
    int EnemiesActiveCount() const { return _enemiesActive.Count(); }

private:
    void OnEnemySpawnStarted(const EnemySpawnStartedEvent& message);
    void OnEnemySpawnCompleted(const EnemySpawnCompletedEvent& message);
    void OnEnemyDestroyed(const EnemyDestroyedEvent& message);
    void OnPlayerHeroSpawned(const PlayerHeroSpawnedEvent& message);
    void OnPlayerAllySpawned(const PlayerAllySpawnedEvent& message);
    void OnPlayerAllyDied(const PlayerAllyDiedEvent& message);

    ReactiveList<Handle<IEnemy>> _enemiesActive;
    ReactiveList<Handle<IEnemy>> _enemiesSpawned;
    ReactiveList<Handle<IBattleUnit>> _playerAllies;
    Property<Handle<IPlayerHero>> _playerHero;
    Subscriptions _subscriptions;
};

}  // namespace Game
