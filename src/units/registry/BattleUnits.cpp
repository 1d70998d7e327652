/*
 * Keeps the battle's rosters current by listening to the battle messenger: a message adds or
 * removes one handle, and readers get the lists as const references. An enemy enters the spawned
 * list at the start message and the active list at the completed one, and leaves both when
 * destroyed.
 */
#include "units/registry/BattleUnits.h"

namespace Game {

BattleUnits::BattleUnits(BattleMessenger& battleMessenger) {
    // Passed with every subscription here, so that handlers elsewhere already find the lists
    // updated for the message they are handling.
    constexpr bool first = true;
    _subscriptions += battleMessenger.Subscribe<EnemySpawnStartedEvent>(this, &BattleUnits::OnEnemySpawnStarted, first);
    _subscriptions +=
        battleMessenger.Subscribe<EnemySpawnCompletedEvent>(this, &BattleUnits::OnEnemySpawnCompleted, first);
    _subscriptions += battleMessenger.Subscribe<EnemyDestroyedEvent>(this, &BattleUnits::OnEnemyDestroyed, first);
    _subscriptions += battleMessenger.Subscribe<PlayerHeroSpawnedEvent>(this, &BattleUnits::OnPlayerHeroSpawned, first);
    _subscriptions += battleMessenger.Subscribe<PlayerAllySpawnedEvent>(this, &BattleUnits::OnPlayerAllySpawned, first);
    _subscriptions += battleMessenger.Subscribe<PlayerAllyDiedEvent>(this, &BattleUnits::OnPlayerAllyDied, first);
}

void BattleUnits::OnEnemySpawnStarted(const EnemySpawnStartedEvent& message) {
    _enemiesSpawned.Add(message.Enemy);
}

void BattleUnits::OnEnemySpawnCompleted(const EnemySpawnCompletedEvent& message) {
    _enemiesActive.Add(message.Enemy);
}

void BattleUnits::OnEnemyDestroyed(const EnemyDestroyedEvent& message) {
    // An enemy destroyed between its two spawn messages is in this list only, while one that had
    // fully appeared is in both.
    _enemiesSpawned.Remove(message.Enemy);
    _enemiesActive.Remove(message.Enemy);
}

void BattleUnits::OnPlayerHeroSpawned(const PlayerHeroSpawnedEvent& message) {
    _playerHero.Set(message.Hero);
    _playerAllies.Add(message.Hero);
}

void BattleUnits::OnPlayerAllySpawned(const PlayerAllySpawnedEvent& message) {
    _playerAllies.Add(message.Ally);
}

void BattleUnits::OnPlayerAllyDied(const PlayerAllyDiedEvent& message) {
    _playerAllies.Remove(message.Ally);
}

}  // namespace Game
