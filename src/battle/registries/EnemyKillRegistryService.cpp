/*
 * Counts enemies by string address, so that listeners can wait for an address to run out. Each
 * address has a count left with a flag derived from it, and a zone also has a total. The Init
 * methods seed the counts from the config; AddTotalCountByParent, RemoveNeverSpawned and the
 * destroyed event then pass a delta to ChangeAddresses, which spreads it over trigger, request,
 * wave and zone. The zone is found through _zonesByTriggers, which InitSpawnTrigger fills, so
 * these deltas reach a zone only after that call.
 */
#include "battle/registries/EnemyKillRegistryService.h"

#include "meta/config/GameConfigService.h"
#include "platform/core/Log.h"
#include "units/contracts/UnitContracts.h"

namespace Game::Services {

namespace {

// Scans from the front, so the first record wins if an id occurs twice. The result points into the
// vector itself and holds only while that vector is unchanged.
template <class Record>
const Record* FindById(const std::vector<Record>& records, const std::string& id) {
    for (const Record& record : records)
        if (record.Id == id) return &record;
    return nullptr;
}

}  // namespace

EnemyKillRegistryService::EnemyKillRegistryService(BattleMessenger& battleMessenger, GameConfigService& gameConfig)
    : _gameConfig(gameConfig) {
    // _subscriptions is the last member declared, so it is destroyed first, while the maps that
    // the handler writes to still exist.
    _subscriptions += battleMessenger.Subscribe<EnemyDestroyedEvent>(this, &EnemyKillRegistryService::OnEnemyDestroyed);
}

std::string EnemyKillRegistryService::Merge(const std::string& triggerId, const std::string& spawnRequestId) {
    return triggerId + "." + spawnRequestId;
}

std::string EnemyKillRegistryService::Merge(const std::string& triggerId, const std::string& spawnRequestId,
                                            const std::string& waveId) {
    return triggerId + "." + spawnRequestId + "." + waveId;
}

// The zone id goes unused: a zone gets its enemies from InitSpawnTrigger, and adding them here too
// would count them twice. The address holds all three ids, so one wave used by two requests has a
// separate count under each.
void EnemyKillRegistryService::InitWave(const std::string&, const std::string& triggerId,
                                        const std::string& spawnRequestId, const std::string& waveId) {
    StartCount(Merge(triggerId, spawnRequestId, waveId), WaveCount(waveId));
}

void EnemyKillRegistryService::InitSpawnRequest(const std::string&, const std::string& triggerId,
                                                const std::string& spawnRequestId) {
    StartCount(Merge(triggerId, spawnRequestId), RequestCount(spawnRequestId));
}

void EnemyKillRegistryService::InitSpawnTrigger(const std::string& zoneId, const std::string& triggerId) {
    const int count = TriggerCount(triggerId);
    StartCount(triggerId, count);
    _zonesByTriggers.try_emplace(triggerId, zoneId);
    // The trigger's own count is set, but the zone's is added to, because several triggers may
    // share a zone: triggers of 5 and 3 enemies give it 8 left and a total of 8.
    ChangeCount(zoneId, count);
    Property<int>& total = Total(zoneId);
    total.Set(total.Value() + count);
}

void EnemyKillRegistryService::AddTotalCountByParent(const EnemySpawn::ISpawned& enemy, int addCount) {
    if (addCount < 0) return;
    if (auto zone = _zonesByTriggers.find(enemy.SpawnTriggerId()); zone != _zonesByTriggers.end()) {
        // The total goes up before the counts left, so that the zone's count left does not run
        // ahead of its total in between.
        Property<int>& total = Total(zone->second);
        total.Set(total.Value() + addCount);
    }
    ChangeAddresses(enemy, addCount);
}

// A kill lowers the counts left and leaves the total alone, so a zone's total minus its count left
// is the number killed.
void EnemyKillRegistryService::OnEnemyDestroyed(const EnemyDestroyedEvent& message) {
    if (message.Enemy) ChangeAddresses(*message.Enemy, -1);
}

// Lowers total and count left alike, which keeps the number killed right. A zone with a total of
// 10 and 6 left has 4 killed; removing 2 makes it 8 and 4, still 4 killed.
void EnemyKillRegistryService::RemoveNeverSpawned(const std::string& triggerId, const std::string& spawnRequestId,
                                                  const std::string& waveId, int count) {
    if (count == 0) return;
    if (auto zone = _zonesByTriggers.find(triggerId); zone != _zonesByTriggers.end()) {
        Property<int>& total = Total(zone->second);
        total.Set(total.Value() - count);
    }
    ChangeAddresses(triggerId, spawnRequestId, waveId, -count);
}

void EnemyKillRegistryService::ChangeAddresses(const EnemySpawn::ISpawned& enemy, int delta) {
    ChangeAddresses(enemy.SpawnTriggerId(), enemy.SpawnRequestId(), enemy.WaveSpawnInfoId(), delta);
}

// One delta moves up to four counts: killing an enemy of wave w, request r and trigger t takes one
// from "t", "t.r", "t.r.w" and the zone filed for t.
void EnemyKillRegistryService::ChangeAddresses(const std::string& trigger, const std::string& spawnRequestId,
                                               const std::string& waveId, int delta) {
    ChangeCount(trigger, delta);
    ChangeCount(Merge(trigger, spawnRequestId), delta);
    ChangeCount(Merge(trigger, spawnRequestId, waveId), delta);
    if (auto zone = _zonesByTriggers.find(trigger); zone != _zonesByTriggers.end()) ChangeCount(zone->second, delta);
}

// try_emplace leaves a null pointer in a new entry, so it must be filled at once. A known entry is
// updated in place, since replacing its Left would leave the pointers handed out by the getters
// dangling.
void EnemyKillRegistryService::StartCount(const std::string& address, int start) {
    auto [entry, added] = _enemiesCountLeftByAddress.try_emplace(address);
    if (added)
        entry->second = std::make_unique<Left>(start);
    else
        entry->second->Count.Set(start);
}

// An address not yet known starts at 0, so a delta of -1 leaves it at -1 and its AllKilled reads
// true. A later StartCount overwrites whatever was gathered here.
void EnemyKillRegistryService::ChangeCount(const std::string& address, int delta) {
    if (address.empty()) return;
    auto [entry, added] = _enemiesCountLeftByAddress.try_emplace(address);
    if (added) entry->second = std::make_unique<Left>(0);
    entry->second->Count.Set(entry->second->Count.Value() + delta);
}

Property<int>& EnemyKillRegistryService::Total(const std::string& zoneId) {
    auto [entry, added] = _enemiesTotalByAddress.try_emplace(zoneId);
    if (added) entry->second = std::make_unique<Property<int>>(0);
    return *entry->second;
}

// Looks up without creating an entry, so asking about an address does not start a count for it.
// Entries are not erased, so the pointer holds as long as the service does.
const Property<bool>* EnemyKillRegistryService::GetAllKilledReactive(const std::string& address) const {
    auto entry = _enemiesCountLeftByAddress.find(address);
    return entry == _enemiesCountLeftByAddress.end() ? nullptr : &entry->second->AllKilled;
}

const Property<int>* EnemyKillRegistryService::GetLeftByAddressReactive(const std::string& address) const {
    auto entry = _enemiesCountLeftByAddress.find(address);
    return entry == _enemiesCountLeftByAddress.end() ? nullptr : &entry->second->Count;
}

const Property<int>* EnemyKillRegistryService::GetTotalByAddressReactive(const std::string& address) const {
    auto entry = _enemiesTotalByAddress.find(address);
    return entry == _enemiesTotalByAddress.end() ? nullptr : entry->second.get();
}

int EnemyKillRegistryService::GetSpawnWaveEnemyCount(const std::string& waveId) {
    return WaveCount(waveId);
}

// A count that was found is kept, so a later change of the wave's Quantity is not seen. The 0 for
// an unknown wave is not kept, and the next call searches again.
int EnemyKillRegistryService::WaveCount(const std::string& waveId) {
    if (auto cached = _waveCounts.find(waveId); cached != _waveCounts.end()) return cached->second;
    const auto* wave = FindById(_gameConfig.Config().WaveSpawnInfos, waveId);
    if (!wave) return 0;
    // A wave of fewer than one enemy brings none; it must not take from the others' counts.
    return _waveCounts[waveId] = std::max(wave->Quantity, 0);
}

int EnemyKillRegistryService::RequestCount(const std::string& requestId) {
    if (auto cached = _requestCounts.find(requestId); cached != _requestCounts.end()) return cached->second;
    const auto* request = FindById(_gameConfig.Config().SpawnRequestConfigs, requestId);
    if (!request) return 0;
    // Waves missing from the config add nothing, and a wave listed twice counts twice: quantities
    // 3, 4 and -1 give 3 + 4 + 0 = 7.
    int count = 0;
    for (const Config::WaveSpawnConditionInfo& info : request->WaveSpawnConditionInfos)
        if (const auto* wave = FindById(_gameConfig.Config().WaveSpawnInfos, info.WaveSpawnInfoId))
            count += std::max(wave->Quantity, 0);
    return _requestCounts[requestId] = count;
}

int EnemyKillRegistryService::TriggerCount(const std::string& triggerId) {
    if (auto cached = _triggerCounts.find(triggerId); cached != _triggerCounts.end()) return cached->second;
    const auto* trigger = FindById(_gameConfig.Config().SpawnTriggerConfigs, triggerId);
    if (!trigger) return 0;
    // The 0 of a trigger without requests is cached below, so this warning appears once for each
    // such trigger.
    if (trigger->SpawnRequestIds.empty()) Log::Warning("empty requests array for trigger {}", triggerId);
    int count = 0;
    for (const std::string& requestId : trigger->SpawnRequestIds) count += RequestCount(requestId);
    return _triggerCounts[triggerId] = count;
}

}  // namespace Game::Services
