#pragma once

#include <string>
#include <vector>

#include "battle/triggers/TriggerBase.h"
#include "frame/messages/Messengers.h"
#include "platform/core/Handle.h"
#include "platform/reactive/Property.h"
#include "records/GameConfig.h"

namespace Game::Enemies {
class IEnemy;
}
namespace Game::Services {
class EnemyKillRegistryService;
class ZoneService;
}  // namespace Game::Services

namespace Game::EnemySpawn {

/// Sends its spawn requests when it is set off: by the hero or the level like any trigger, or, on an enemy, by the
/// enemy's death or its call for minions. It seeds the kill counts of what it will bring, once in the level, at
/// every spawn of its carrier, or at each activation when it is dynamic.
class EnemySpawnTrigger final : public Zones::TriggerBase {
public:
    void Construct(BattleMessenger& battleMessenger, Services::EnemyKillRegistryService& enemyKillRegistryService,
                   Services::ZoneService& zoneService, const GameConfig& gameConfig, UnitMessenger* unitMessenger,
                   const Property<Handle<Enemies::IEnemy>>* enemyGetter);

    /// The requests it sends, in order.
    const std::vector<Config::SpawnRequestConfig>& SpawnerRequests() const { return _spawnerRequests; }

private:
    void HandleOwnerUnitDeathActivation() override;
    void HandleOnDemandActivation() override;
    void OnActivate() override;

    void OnCarrierInitialized();
    void OnCarrierDead();
    void OnCarrierReleased();
    void InitializeRequests();
    void AddByTriggerId();
    void AddEnemyCountByParent();
    void MakeUnitDeadSpawnTrigger();
    void MakeOnDemandSpawnTrigger();
    /// Sends the requests to the carrier's own spawner.
    void AimAtCarrierSpawner();
    void SendSpawnRequests();
    /// Minions counted for this life of the carrier that it never sent.
    void ForgetUnsentMinions();

    std::string _triggerZoneId;
    std::vector<Config::SpawnRequestConfig> _requestConfigs;
    bool _isDynamicallySpawnTrigger = false;

    BattleMessenger* _battleMessenger = nullptr;
    UnitMessenger* _unitMessenger = nullptr;
    std::vector<Config::SpawnRequestConfig> _spawnerRequests;
    const GameConfig* _gameConfig = nullptr;
    Services::EnemyKillRegistryService* _enemyKillRegistryService = nullptr;
    Services::ZoneService* _zoneService = nullptr;
    Handle<Enemies::IEnemy> _enemy;
    bool _carried = false;

    /// What this life's counts added to the carrier's addresses and has not sent yet.
    int _unsentMinions = 0;
    std::string _countTriggerId, _countRequestId, _countWaveId;

    Subscription _activationSource;
    Subscription _deathWatch;
    Subscriptions _carrier;

    FIELDS(EnemySpawnTrigger, (TriggerBase), _triggerZoneId, _requestConfigs, _isDynamicallySpawnTrigger);
};

}  // namespace Game::EnemySpawn
