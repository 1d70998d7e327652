/*
 * Turns battle events into yes-or-no answers that a zone can wait for. Create picks the class for
 * a config record, the constructor subscribes to one source, and the handler either adds to the
 * shared count or sets the readiness directly. The subscription sits in the base class, so the
 * base Dispose ends the hearing for each kind. Create does not build the two conditions on spawn
 * requests and spawn triggers; they have to be constructed directly.
 */
#include "battle/zones/Conditions.h"

#include "battle/registries/EnemyKillRegistryService.h"
#include "platform/core/Log.h"
#include "platform/reactive/Scheduler.h"
#include "units/registry/BattleUnits.h"

namespace Game::Zones {

using Type = UnlockConditionConfig::UnlockType;

std::shared_ptr<ConditionBase> ConditionBase::Create(const ConditionSources& sources,
                                                     const UnlockConditionConfig& config) {
    switch (config.Type) {
        case Type::KillEnemy: return std::make_shared<KillEnemiesCondition>(sources.Bus, config.Count);
        case Type::CollectItem:
            return std::make_shared<CollectItemCondition>(sources.Bus, config.Count, config.TargetId);
        case Type::CollectCoin: return std::make_shared<CollectCoinCondition>(sources.Bus, config.Count);
        case Type::NoEnemiesLeft: return std::make_shared<NoEnemiesLeftCondition>(sources.Units, sources.Timers);
        case Type::KillEnemiesByAddress: {
            std::string path = KillByAddressCondition::TrimPath(config.TargetId);
            const Property<bool>* allKilled = sources.Kills.GetAllKilledReactive(path);
            if (!allKilled) {
                Log::Error("no kill count for the address '{}': its condition is left out", path);
                // The caller must expect null here. ZoneController skips such a condition, so it
                // has no say in either the All or the Any logic.
                return nullptr;
            }
            return std::make_shared<KillByAddressCondition>(*allKilled, std::move(path));
        }
    }
    return nullptr;
}

void ConditionBase::Count(int amount) {
    // Readiness latches for the counting conditions: later amounts are ignored. With a target of
    // 10 and amounts of 4, 3 and 5, the count goes 4, 7, 12 and the condition is ready at the
    // third. An amount of 0 still reaches the comparison, so a target of 0 is met by the first
    // event heard, not on construction.
    if (_isReady.Value()) return;
    _currentValue += amount;
    if (_currentValue >= _targetValue) SetReady(true);
}

KillEnemiesCondition::KillEnemiesCondition(BattleMessenger& bus, int targetValue) : ConditionBase(targetValue) {
    _subscribeStream = bus.Subscribe<EnemyDestroyedEvent>(this, &KillEnemiesCondition::OnEnemyDestroyed);
}

void KillEnemiesCondition::OnEnemyDestroyed(const EnemyDestroyedEvent& message) {
    // The event alone is not enough: it must carry an enemy whose IsAlive already reads false,
    // otherwise it adds 0.
    const bool dead = message.Enemy && !message.Enemy->IsAlive().Value();
    Count(dead ? 1 : 0);
}

CollectItemCondition::CollectItemCondition(BattleMessenger& bus, int targetValue, std::string itemId)
    : ConditionBase(targetValue), _itemId(std::move(itemId)) {
    _subscribeStream = bus.Subscribe<ItemCollectedEvent>(this, &CollectItemCondition::OnItemCollected);
}

void CollectItemCondition::OnItemCollected(const ItemCollectedEvent& message) {
    Count(message.Id == _itemId ? message.Amount : 0);
}

CollectCoinCondition::CollectCoinCondition(BattleMessenger& bus, int targetValue) : ConditionBase(targetValue) {
    _subscribeStream = bus.Subscribe<CoinCollectedEvent>(this, &CollectCoinCondition::OnCoinCollected);
}

void CollectCoinCondition::OnCoinCollected(const CoinCollectedEvent& message) {
    Count(message.GoldAmount);
}

NoEnemiesLeftCondition::NoEnemiesLeftCondition(BattleUnits& units, Scheduler& scheduler)
    : _units(units), _scheduler(scheduler) {
    _subscribeStream = units.EnemiesActive().Removed().Subscribe([this](const Handle<IEnemy>&, int) {
        // Assigning _check replaces the check still waiting, so three removals in one frame lead
        // to a single look at the field, one frame after the last. The count is read then, so an
        // enemy that has arrived meanwhile keeps the condition unready. Only a removal starts a
        // check: a field that is empty from the beginning does not make it ready.
        _check = _scheduler.AfterFrames(1, [this] {
            const bool ready = _units.EnemiesActiveCount() == 0;
            if (ready && !_isReady.Value()) Log::Info("no enemies left");
            // Both values are passed on, so unlike the counting conditions this one can fall back
            // to unready.
            SetReady(ready);
        });
    });
}

void NoEnemiesLeftCondition::Dispose() {
    ConditionBase::Dispose();
    // A check already scheduled must go too, or it could still change the readiness after Dispose.
    _check = {};
}

KillByAddressCondition::KillByAddressCondition(const Property<bool>& allKilled, std::string path)
    : _path(std::move(path)) {
    _subscribeStream = allKilled.Subscribe([this](bool killed) {
        // Only true is acted on, so the condition stays ready even if the property turns false
        // again.
        if (killed) SetReady(true);
    });
}

std::string KillByAddressCondition::TrimPath(std::string_view path) {
    // Narrows the captured view from both ends. If nothing but the given characters is left, the
    // view becomes empty, find_last_not_of returns npos, and npos + 1 wraps to 0, which keeps it
    // empty.
    auto trim = [&path](std::string_view characters) {
        const size_t first = path.find_first_not_of(characters);
        path = first == std::string_view::npos ? std::string_view() : path.substr(first);
        path = path.substr(0, path.find_last_not_of(characters) + 1);
    };
    // Blanks go first because they may enclose the full stops: " .cave.north. " becomes
    // ".cave.north." and then "cave.north". Full stops inside the path stay.
    trim(" \t\r\n");
    trim(".");
    return std::string(path);
}

KillSpawnRequestCondition::KillSpawnRequestCondition(BattleMessenger& bus, std::string spawnRequestId)
    : _spawnRequestId(std::move(spawnRequestId)) {
    _subscribeStream = bus.Subscribe<EnemySpawnRequestDespawnedEvent>(this, &KillSpawnRequestCondition::OnDespawned);
}

void KillSpawnRequestCondition::OnDespawned(const EnemySpawnRequestDespawnedEvent& message) {
    if (message.RequestId == _spawnRequestId) SetReady(true);
}

KillTriggerSpawnCondition::KillTriggerSpawnCondition(BattleMessenger& bus, std::string triggerId)
    : _triggerId(std::move(triggerId)) {
    _subscribeStream = bus.Subscribe<EnemySpawnTriggerDeadEvent>(this, &KillTriggerSpawnCondition::OnTriggerDead);
}

void KillTriggerSpawnCondition::OnTriggerDead(const EnemySpawnTriggerDeadEvent& message) {
    if (message.TriggerId == _triggerId) SetReady(true);
}

}  // namespace Game::Zones
