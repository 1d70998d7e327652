#pragma once

#include <memory>
#include <string>

#include "frame/messages/BattleMessages.h"
#include "platform/reactive/Property.h"
#include "records/ZoneRecords.h"

namespace Platform {
class Scheduler;
}
namespace Game {
class BattleUnits;
}
namespace Game::Services {
class EnemyKillRegistryService;
}

// What a zone waits for before it opens. Each condition counts from zero when it is made and stops hearing anything
// when it is destroyed.

namespace Game::Zones {

/// Where a condition hears of the battle.
struct ConditionSources {
    BattleMessenger& Bus;
    BattleUnits& Units;
    Services::EnemyKillRegistryService& Kills;
    Scheduler& Timers;
};

class ConditionBase {
public:
    virtual ~ConditionBase() = default;

    /// The condition of the record's type; none for an unknown type or an address that counts nothing.
    static std::shared_ptr<ConditionBase> Create(const ConditionSources& sources, const UnlockConditionConfig& config);

    /// Stops hearing the battle; its readiness stays as it is.
    virtual void Dispose() { _subscribeStream = {}; }
    /// Tells only of changes.
    const Property<bool>& IsReady() const { return _isReady; }

protected:
    explicit ConditionBase(int targetValue = 0) : _targetValue(targetValue) {}
    /// Adds to the count and, while not yet ready, becomes ready when the target is reached.
    void Count(int amount);
    void SetReady(bool ready) { _isReady.Set(ready); }

    int _currentValue = 0;
    int _targetValue = 0;
    Property<bool> _isReady{false};
    Subscription _subscribeStream;
};

/// Ready once so many enemies have died.
class KillEnemiesCondition final : public ConditionBase {
public:
    KillEnemiesCondition(BattleMessenger& bus, int targetValue);

private:
    void OnEnemyDestroyed(const EnemyDestroyedEvent& message);
};

/// Ready once so many of one item are collected.
class CollectItemCondition final : public ConditionBase {
public:
    CollectItemCondition(BattleMessenger& bus, int targetValue, std::string itemId);

private:
    void OnItemCollected(const ItemCollectedEvent& message);

    std::string _itemId;
};

/// Ready once so much gold is collected.
class CollectCoinCondition final : public ConditionBase {
public:
    CollectCoinCondition(BattleMessenger& bus, int targetValue);

private:
    void OnCoinCollected(const CoinCollectedEvent& message);
};

/// Ready while no enemy is on the field, judged a frame after the last of a burst of departures.
class NoEnemiesLeftCondition final : public ConditionBase {
public:
    NoEnemiesLeftCondition(BattleUnits& units, Scheduler& scheduler);
    void Dispose() override;

private:
    BattleUnits& _units;
    Scheduler& _scheduler;
    Subscription _check;
};

/// Ready once everything spawned under a kill-registry address is dead.
class KillByAddressCondition final : public ConditionBase {
public:
    KillByAddressCondition(const Property<bool>& allKilled, std::string path);
    /// Without blanks and full stops at either end.
    static std::string TrimPath(std::string_view path);

private:
    std::string _path;
};

/// Ready when the spawn request has gone.
class KillSpawnRequestCondition final : public ConditionBase {
public:
    KillSpawnRequestCondition(BattleMessenger& bus, std::string spawnRequestId);

private:
    void OnDespawned(const EnemySpawnRequestDespawnedEvent& message);

    std::string _spawnRequestId;
};

/// Ready when the spawn trigger's enemies are all dead.
class KillTriggerSpawnCondition final : public ConditionBase {
public:
    KillTriggerSpawnCondition(BattleMessenger& bus, std::string triggerId);

private:
    void OnTriggerDead(const EnemySpawnTriggerDeadEvent& message);

    std::string _triggerId;
};

}  // namespace Game::Zones
