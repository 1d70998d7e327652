#pragma once

#include <map>
#include <memory>
#include <string>

#include "frame/messages/BattleMessages.h"
#include "platform/reactive/Property.h"

namespace Game::Services {
class GameConfigService;
}

namespace Game::Services {

/// How many enemies each spawn address (a trigger, one of its requests, one wave of a request, a zone) brings, and how
/// many of them are still alive, so that zones, waves and counters can wait until all of them are killed.
///
/// An address is the trigger id, then the request id, then the wave id, joined by full stops; a zone's address is
/// its id.
class EnemyKillRegistryService {
public:
    EnemyKillRegistryService(BattleMessenger& battleMessenger, GameConfigService& gameConfig);
    EnemyKillRegistryService(const EnemyKillRegistryService&) = delete;

    /// Sets the trigger's count, files the trigger under the zone (the first zone stays) and adds the count to the
    /// zone's count left and total. Call it after the trigger's requests and waves.
    void InitSpawnTrigger(const std::string& zoneId, const std::string& triggerId);
    void InitSpawnRequest(const std::string& zoneId, const std::string& triggerId, const std::string& spawnRequestId);
    void InitWave(const std::string& zoneId, const std::string& triggerId, const std::string& spawnRequestId,
                  const std::string& waveId);
    /// Minions that will come on behalf of an enemy count towards its addresses and its zone.
    void AddTotalCountByParent(const EnemySpawn::ISpawned& enemy, int addCount);
    /// Enemies that were counted under these addresses but will never come (a wave dropped, a spawn that found no
    /// place or template): they leave the counts left and the zone's total, so that nothing waits for them.
    void RemoveNeverSpawned(const std::string& triggerId, const std::string& spawnRequestId, const std::string& waveId,
                            int count);

    int GetSpawnWaveEnemyCount(const std::string& waveId);
    /// True while the address's count left is 0 or less; none for an address that has no count.
    const Property<bool>* GetAllKilledReactive(const std::string& address) const;
    const Property<int>* GetLeftByAddressReactive(const std::string& address) const;
    const Property<int>* GetTotalByAddressReactive(const std::string& address) const;

    static std::string Merge(const std::string& triggerId, const std::string& spawnRequestId);
    static std::string Merge(const std::string& triggerId, const std::string& spawnRequestId,
                             const std::string& waveId);

private:
    /// A count left and the flag that follows it. Both stay for the battle, so their holders keep hearing them.
    struct Left {
        Property<int> Count;
        ComputedProperty<bool> AllKilled;
        explicit Left(int start) : Count(start), AllKilled([this] { return Count.Value() <= 0; }, Count) {}
    };

    void OnEnemyDestroyed(const EnemyDestroyedEvent& message);
    /// Starts the address anew at `start`. One that already counts keeps its values, so whoever waits on it hears
    /// the new start.
    void StartCount(const std::string& address, int start);
    void ChangeCount(const std::string& address, int delta);
    void ChangeAddresses(const EnemySpawn::ISpawned& enemy, int delta);
    void ChangeAddresses(const std::string& triggerId, const std::string& spawnRequestId, const std::string& waveId,
                         int delta);
    Property<int>& Total(const std::string& zoneId);

    int WaveCount(const std::string& waveId);
    int RequestCount(const std::string& requestId);
    int TriggerCount(const std::string& triggerId);

    std::map<std::string, std::unique_ptr<Left>> _enemiesCountLeftByAddress;
    std::map<std::string, std::unique_ptr<Property<int>>> _enemiesTotalByAddress;
    std::map<std::string, std::string> _zonesByTriggers;
    GameConfigService& _gameConfig;
    // Wave, request and trigger ids may coincide, so each kind keeps its own counts.
    std::map<std::string, int> _waveCounts, _requestCounts, _triggerCounts;
    Subscriptions _subscriptions;
};

}  // namespace Game::Services
