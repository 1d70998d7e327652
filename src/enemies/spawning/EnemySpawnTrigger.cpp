/*
 * Prepares a trigger's spawn requests, enters the enemies they will bring in the kill registry,
 * and raises the requests as battle events when the trigger is set off. A trigger placed in the
 * level is set up once in Construct; one carried by an enemy is set up anew each time its carrier
 * is initialized and shut down when the carrier returns to the pool. Minions counted in advance
 * are remembered with the addresses they were counted under, so that those never sent can be taken
 * off again.
 */
#include "enemies/spawning/EnemySpawnTrigger.h"

#include "battle/registries/EnemyKillRegistryService.h"
#include "battle/registries/ZoneService.h"
#include "frame/messages/BattleMessages.h"
#include "frame/tools/ListExtensions.h"
#include "platform/core/Log.h"
#include "units/contracts/UnitContracts.h"
#include "units/contracts/UnitEvents.h"

namespace Game::EnemySpawn {

void EnemySpawnTrigger::Construct(BattleMessenger& battleMessenger,
                                  Services::EnemyKillRegistryService& enemyKillRegistryService,
                                  Services::ZoneService& zoneService, const GameConfig& gameConfig,
                                  UnitMessenger* unitMessenger, const Property<Handle<Enemies::IEnemy>>* enemyGetter) {
    _battleMessenger = &battleMessenger;
    _enemyKillRegistryService = &enemyKillRegistryService;
    _zoneService = &zoneService;
    _gameConfig = &gameConfig;
    _unitMessenger = unitMessenger;
    _spawnerRequests.clear();

    // Without an enemy to follow, this is a level trigger and can be set up at once. A carried one
    // waits for its carrier's initialization, since its id and spawner come from the enemy's uid.
    if (!enemyGetter) {
        InitializeRequests();
        ApplyActivationMethod();
        _zoneService->RegisterTrigger(Id(), _triggerZoneId);
        return;
    }
    _carried = true;
    Own(enemyGetter->Subscribe([this](const Handle<Enemies::IEnemy>& enemy) { _enemy = enemy; }));
    if (!_unitMessenger) return;
    _carrier +=
        _unitMessenger->Subscribe<BattleUnit::UnitInitializedEvent>(this, &EnemySpawnTrigger::OnCarrierInitialized);
    _carrier +=
        _unitMessenger->Subscribe<BattleUnit::BeforeUnitReturnedToPool>(this, &EnemySpawnTrigger::OnCarrierReleased);
}

void EnemySpawnTrigger::OnCarrierInitialized() {
    ResetCounters();
    // The order matters: the activation handlers write the carrier's spawner into the requests
    // built here, and they set the id under which the zone service then registers the trigger.
    InitializeRequests();
    ApplyActivationMethod();
    _zoneService->RegisterTrigger(Id(), _triggerZoneId);
    // After the activation's own handler, so that a death that sends the requests comes first.
    _deathWatch = _unitMessenger->Subscribe<BattleUnit::UnitIsDeadEvent>([this] { OnCarrierDead(); });
}

void EnemySpawnTrigger::OnCarrierReleased() {
    // A request still waiting out its first delay would reach the carrier's next life.
    CancelPendingActivation();
    _activationSource = {};
    _deathWatch = {};
    ForgetUnsentMinions();
}

// A trigger that fires on death keeps its count here, because its requests may still be waiting to
// be sent.
void EnemySpawnTrigger::OnCarrierDead() {
    // Only its living carrier calls for minions; those counted for calls that never came are not awaited.
    if (ActivationMethod() == Zones::TriggerActivationMethod::OnDemand) ForgetUnsentMinions();
}

void EnemySpawnTrigger::InitializeRequests() {
    _spawnerRequests = _requestConfigs;
    // A dynamic trigger does its counting in OnActivate; counting here as well would enter the
    // same enemies twice.
    if (_isDynamicallySpawnTrigger) return;
    AddByTriggerId();
    AddEnemyCountByParent();
}

// Appends the requests that the game config lists for this trigger's id, then seeds the registry
// for the whole list, the trigger's own requests included. Without an id there is no address to
// count under, so nothing is seeded.
void EnemySpawnTrigger::AddByTriggerId() {
    const std::string& id = Id();
    if (id.empty()) return;
    for (const Config::SpawnTriggerConfig& config : _gameConfig->SpawnTriggerConfigs) {
        if (config.Id != id) continue;
        if (config.SpawnRequestIds.empty()) {
            Log::Warning("empty requests array for trigger {}", config.Id);
            // An entry without requests does not end the search; a later one with the same id can
            // still supply them.
            continue;
        }
        for (const std::string& requestId : config.SpawnRequestIds)
            if (const auto* request = Skaltools::Extensions::FindById(_gameConfig->SpawnRequestConfigs, requestId))
                _spawnerRequests.push_back(*request);
        break;
    }
    for (const Config::SpawnRequestConfig& request : _spawnerRequests) {
        _enemyKillRegistryService->InitSpawnRequest(_triggerZoneId, id, request.Id);
        for (const Config::WaveSpawnConditionInfo& wave : request.WaveSpawnConditionInfos)
            _enemyKillRegistryService->InitWave(_triggerZoneId, id, request.Id, wave.WaveSpawnInfoId);
    }
    _enemyKillRegistryService->InitSpawnTrigger(_triggerZoneId, id);
}

void EnemySpawnTrigger::AddEnemyCountByParent() {
    if (!_enemy || _requestConfigs.empty()) return;
    int count = 0;
    for (const Config::SpawnRequestConfig& request : _requestConfigs)
        for (const Config::WaveSpawnConditionInfo& wave : request.WaveSpawnConditionInfos)
            count += std::max(_enemyKillRegistryService->GetSpawnWaveEnemyCount(wave.WaveSpawnInfoId), 0);
    _enemyKillRegistryService->AddTotalCountByParent(*_enemy, count);
    // An earlier life's minions that never came are no longer awaited.
    ForgetUnsentMinions();
    // The earlier leftovers must be taken off before these fields change, because
    // ForgetUnsentMinions works with the old count and the old addresses. The addresses are copied
    // as text so that the removal does not depend on the enemy still being there.
    _unsentMinions = count;
    _countTriggerId = _enemy->SpawnTriggerId();
    _countRequestId = _enemy->SpawnRequestId();
    _countWaveId = _enemy->WaveSpawnInfoId();
}

void EnemySpawnTrigger::ForgetUnsentMinions() {
    // Makes repeated calls harmless, as when the carrier dies and is later released.
    if (_unsentMinions == 0) return;
    _enemyKillRegistryService->RemoveNeverSpawned(_countTriggerId, _countRequestId, _countWaveId, _unsentMinions);
    _unsentMinions = 0;
}

void EnemySpawnTrigger::HandleOwnerUnitDeathActivation() {
    if (!_enemy || !_unitMessenger) return;
    MakeUnitDeadSpawnTrigger();
    // Assigning replaces the subscription of the carrier's previous life, so one death sets the
    // trigger off once.
    _activationSource = _unitMessenger->Subscribe<BattleUnit::UnitIsDeadEvent>([this] { Activate(); });
}

void EnemySpawnTrigger::HandleOnDemandActivation() {
    if (!_unitMessenger) return;
    MakeOnDemandSpawnTrigger();
    _activationSource = _unitMessenger->Subscribe<BattleUnit::DemandMinionsSpawnEvent>([this] { Activate(); });
}

void EnemySpawnTrigger::MakeUnitDeadSpawnTrigger() {
    if (!_enemy) return;
    SetId("Trigger_" + _enemy->Uid());
    AimAtCarrierSpawner();
}

void EnemySpawnTrigger::MakeOnDemandSpawnTrigger() {
    if (!_enemy) return;
    // The suffix keeps this id apart from that of a death trigger on the same enemy: for uid 7,
    // Trigger_7_onDemand beside Trigger_7.
    SetId("Trigger_" + _enemy->Uid() + "_onDemand");
    AimAtCarrierSpawner();
}

void EnemySpawnTrigger::AimAtCarrierSpawner() {
    if (!_enemy) return;
    // Must match the id that EnemySpawner gives itself on a carrier, or no spawner will answer the
    // wave. Only the working copy is changed; the editor's records stay as they were.
    const std::string spawnerId = "Spawner_" + _enemy->Uid();
    for (Config::SpawnRequestConfig& request : _spawnerRequests)
        for (Config::WaveSpawnConditionInfo& wave : request.WaveSpawnConditionInfos) wave.SpawnerId = spawnerId;
}

void EnemySpawnTrigger::OnActivate() {
    if (_isDynamicallySpawnTrigger) {
        _spawnerRequests = _requestConfigs;
        AddByTriggerId();
        AddEnemyCountByParent();
        // Rebuilt from the editor's records, the requests would miss the carrier's spawner.
        if (_carried) AimAtCarrierSpawner();
    }
    SendSpawnRequests();
}

void EnemySpawnTrigger::SendSpawnRequests() {
    if (_carried && !_enemy) return;
    // From here the minions count as sent. Clearing this before the events keeps a handler that
    // releases the carrier from taking them off as unsent.
    _unsentMinions = 0;
    EnemySpawn::ISpawned* parent = _enemy.Get();
    // Minions are reported under the trigger that brought their parent, not under this trigger's
    // own id.
    const std::string triggerId = parent ? parent->SpawnTriggerId() : Id();
    // A handler may set the trigger off again, which rebuilds the list; send from a copy.
    const std::vector<Config::SpawnRequestConfig> requests = _spawnerRequests;
    for (const Config::SpawnRequestConfig& request : requests)
        _battleMessenger->RaiseEvent(SpawnRequestEvent(&request, triggerId, parent));
}

}  // namespace Game::EnemySpawn
