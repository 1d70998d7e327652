/*
 * Copies each spawn request into a shared sequence and runs it as a routine that raises one
 * WaveRequestEvent per wave, in the request's order. The routine suspends for kills and for
 * delays, so it looks at the carrier again after each wait. A wave that is given up goes through
 * ForgetWave, which takes its quantity off the kill registry. Done marks the waves already dealt
 * with, so the closing loop takes off only the rest.
 */
#include "enemies/spawning/SpawnService.h"

#include <algorithm>

#include "battle/registries/EnemyKillRegistryService.h"
#include "battle/zones/Conditions.h"
#include "frame/tools/ListExtensions.h"
#include "platform/core/Log.h"
#include "platform/reactive/Scheduler.h"
#include "units/contracts/UnitContracts.h"

namespace Game::Services {

SpawnService::SpawnService(BattleMessenger& battleMessenger, const GameConfig& gameConfig,
                           EnemyKillRegistryService& enemyKillRegistryService, Scheduler& scheduler)
    : _battleMessenger(battleMessenger),
      _gameConfig(gameConfig),
      _enemyKillRegistryService(enemyKillRegistryService),
      _scheduler(scheduler) {
    _requestStream = battleMessenger.Subscribe<SpawnRequestEvent>(this, &SpawnService::OnSpawnRequest);
}

void SpawnService::OnSpawnRequest(const SpawnRequestEvent& message) {
    if (!message.Request) return;
    auto sequence = std::make_shared<Sequence>();
    sequence->RequestId = message.Request->Id;
    sequence->TriggerId = message.TriggerId;
    const auto& conditions = message.Request->WaveSpawnConditionInfos;
    for (size_t index = 0; index < conditions.size(); ++index) {
        const Config::WaveSpawnConditionInfo& condition = conditions[index];
        const auto* record = Skaltools::Extensions::FindById(_gameConfig.WaveSpawnInfos, condition.WaveSpawnInfoId);
        if (!record) {
            Log::Warning("no wave record {} for the spawn request {}: that wave is left out", condition.WaveSpawnInfoId,
                         sequence->RequestId);
            continue;
        }
        // First follows the position in the request, not in Waves: if the record at index 0 is
        // missing, the wave at index 1 still waits for its own kill condition. Record points into
        // the game config, which must stay in place while the sequence runs.
        sequence->Waves.push_back({condition, record, index == 0});
    }
    if (message.Parent) {
        sequence->Parent = message.Parent;
        // A null Parent alone can't tell a request without a carrier from one whose carrier has
        // gone, hence the flag. The three count ids are copied now because ForgetWave may need
        // them after the carrier is gone.
        sequence->HasParent = true;
        sequence->CountTriggerId = message.Parent->SpawnTriggerId();
        sequence->CountRequestId = message.Parent->SpawnRequestId();
        sequence->CountWaveId = message.Parent->WaveSpawnInfoId();
    }
    _sequences += _scheduler.Run(SpawnWaves(std::move(sequence)));
}

Routine SpawnService::SpawnWaves(std::shared_ptr<Sequence> sequence) {
    for (size_t index = 0; index < sequence->Waves.size(); ++index) {
        Wave& wave = sequence->Waves[index];
        const std::string& conditionId = wave.Condition.WaveConditionConfigId;
        if (!wave.First && !conditionId.empty()) {
            const auto* kills = Skaltools::Extensions::FindById(_gameConfig.WaveKillConditionConfigs, conditionId);
            if (!kills || kills->WaveIds.empty()) {
                Log::Warning("no condition or zero length {} in {} check your config", conditionId,
                             "WaveKillConditionConfig[]");
                ForgetWave(*sequence, wave);
                continue;
            }
            // Addresses without a counter are left out, and all_of over an empty list is true, so
            // if none of them counts, the wait ends at once.
            std::vector<std::unique_ptr<Zones::KillByAddressCondition>> cleared;
            for (const std::string& waveId : kills->WaveIds) {
                std::string address = EnemyKillRegistryService::Merge(sequence->TriggerId, sequence->RequestId, waveId);
                const Property<bool>* allKilled = _enemyKillRegistryService.GetAllKilledReactive(address);
                if (!allKilled) {
                    Log::Warning("the wave address {} counts nothing: the kill wait takes it as cleared", address);
                    continue;
                }
                cleared.push_back(std::make_unique<Zones::KillByAddressCondition>(*allKilled, std::move(address)));
            }
            co_await Until([&] {
                return CarrierGone(*sequence) ||
                       std::all_of(cleared.begin(), cleared.end(), [](const auto& c) { return c->IsReady().Value(); });
            });
        }
        if (CarrierGone(*sequence)) break;
        co_await Seconds(wave.Condition.Delay);
        // The carrier may go during the delay, so the check before it is not enough.
        if (CarrierGone(*sequence)) break;

        const WaveRequestEvent request(wave.Record, sequence->RequestId, sequence->TriggerId, wave.Condition.SpawnerId,
                                       sequence->Parent.Get());
        wave.Done = true;
        _battleMessenger.RaiseEvent(request);
        // Taken is read straight after the raise, so a spawner has to set it while it handles the
        // event.
        if (!request.Taken) {
            Log::Warning("no spawner {} takes the wave {} of the spawn request {}", wave.Condition.SpawnerId,
                         wave.Record->Id, sequence->RequestId);
            ForgetWave(*sequence, wave);
        }
    }
    // Only when the carrier went back to its pool: what it would still have released never comes.
    for (Wave& wave : sequence->Waves)
        if (!wave.Done) ForgetWave(*sequence, wave);
}

// With a carrier, all waves come off the one address the carrier was counted under; otherwise each
// comes off its own record's address. A quantity of 5 takes off 5, and a negative one takes off 0
// instead of raising the count.
void SpawnService::ForgetWave(const Sequence& sequence, Wave& wave) {
    wave.Done = true;
    const int count = std::max(wave.Record->Quantity, 0);
    if (sequence.HasParent) {
        _enemyKillRegistryService.RemoveNeverSpawned(sequence.CountTriggerId, sequence.CountRequestId,
                                                     sequence.CountWaveId, count);
    } else {
        _enemyKillRegistryService.RemoveNeverSpawned(sequence.TriggerId, sequence.RequestId, wave.Record->Id, count);
    }
}

}  // namespace Game::Services
