#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/messages/BattleMessages.h"
#include "platform/core/Handle.h"
#include "platform/reactive/Routine.h"
#include "records/GameConfig.h"

namespace Platform {
class Scheduler;
}
namespace Game::Services {
class EnemyKillRegistryService;
}

namespace Game::Services {

/// Turns each spawn request into its waves: wave after wave it waits for the kills the wave asks for, then the
/// wave's delay, and sends the wave to its spawner. Requests run side by side; all of them stop with the battle.
///
/// Enemies that a wave was counted for but that never come (a wave skipped, one no spawner takes, the rest of a
/// request whose carrier has gone) are taken off the kill counts, so that no gate waits for them.
class SpawnService {
public:
    SpawnService(BattleMessenger& battleMessenger, const GameConfig& gameConfig,
                 EnemyKillRegistryService& enemyKillRegistryService, Scheduler& scheduler);
    SpawnService(const SpawnService&) = delete;

private:
    /// One wave of a request: its condition and the first wave record of the condition's id.
    struct Wave {
        Config::WaveSpawnConditionInfo Condition;
        const Config::WaveSpawnInfo* Record = nullptr;
        bool First = false;  ///< The request's first: it never waits for kills.
        bool Done = false;   ///< Sent, or taken off the counts.
    };

    /// A request on its way. It keeps copies: the trigger may rebuild its requests, the carrier may go.
    struct Sequence {
        std::string RequestId, TriggerId;
        std::vector<Wave> Waves;
        Handle<EnemySpawn::ISpawned> Parent;
        bool HasParent = false;
        /// Where the waves' enemies are counted: the carrier's addresses when there is one.
        std::string CountTriggerId, CountRequestId, CountWaveId;
    };

    void OnSpawnRequest(const SpawnRequestEvent& message);
    Routine SpawnWaves(std::shared_ptr<Sequence> sequence);
    bool CarrierGone(const Sequence& sequence) const { return sequence.HasParent && !sequence.Parent; }
    /// Takes a wave that will not come off the kill counts.
    void ForgetWave(const Sequence& sequence, Wave& wave);

    BattleMessenger& _battleMessenger;
    const GameConfig& _gameConfig;
    EnemyKillRegistryService& _enemyKillRegistryService;
    Scheduler& _scheduler;
    Subscriptions _sequences;  // Ending them with the service stops every wave still to come.
    Subscription _requestStream;
};

}  // namespace Game::Services
