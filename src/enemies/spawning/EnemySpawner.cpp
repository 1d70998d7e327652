/*
 * Answers wave requests addressed to its id by spawning enemies one after another at its spawn
 * points, with an optional delay between them. Each accepted wave gets a WaveRun, shared by the
 * spawner and the wave's routine, which holds the registry addresses and the number still to
 * spawn. Enemies come from shared pools, possibly later than they were asked for, and are placed
 * when the pool delivers them. Since the kill registry already expects these enemies, those that
 * fail to appear are reported to it through Forget. A spawner carried by an enemy takes its id
 * from the enemy's uid and stops answering while the carrier is pooled.
 */
#include "enemies/spawning/EnemySpawner.h"

#include <cmath>

#include "battle/registries/EnemyKillRegistryService.h"
#include "frame/GameConstants.h"
#include "frame/pools/BattleObjectInjector.h"
#include "frame/registries/AssetReferenceRegistry.h"
#include "frame/tools/Iterators.h"
#include "frame/tools/ListExtensions.h"
#include "platform/core/Log.h"
#include "platform/navigation/Navigation.h"
#include "platform/render/Visual.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "units/contracts/UnitEvents.h"
#include "units/registry/BattleUnits.h"

namespace Game::EnemySpawn {

namespace {

std::unique_ptr<Skaltools::Iterators::IListIterator<Config::SpawnEnemyConfig>> CreateEnemyListIterator(
    const std::vector<Config::SpawnEnemyConfig>& list, ListSelectionMethod method, RandomSource& random) {
    using namespace Skaltools::Iterators;
    switch (method) {
        case ListSelectionMethod::Random:
            return std::make_unique<RandomListIterator<Config::SpawnEnemyConfig>>(list, random);
        case ListSelectionMethod::RandomWithWeight:
            return std::make_unique<WeightRandomListIterator<Config::SpawnEnemyConfig>>(
                list, [](const Config::SpawnEnemyConfig& enemy) { return enemy.Weight; }, random);
        case ListSelectionMethod::Sequentially: break;
    }
    // Sequential choice, and any value not listed above, goes through the list in order and starts
    // over at its end.
    return std::make_unique<LoopedListSequenceIterator<Config::SpawnEnemyConfig>>(list);
}

}  // namespace

void EnemySpawner::Construct(BattleMessenger& battleMessenger, Enemies::EnemyPools& enemyPoolCollection,
                             const Settings::AssetReferenceRegistry& referenceRegistry, const GameConfig& gameConfig,
                             Services::EnemyKillRegistryService& enemyKillRegistryService, BattleUnits& battleUnits,
                             BattleObjectInjector& battleObjectInjector, const Enemies::EnemyFacadeValue* unitGetter,
                             UnitMessenger* unitMessenger) {
    _onCarrier = unitGetter != nullptr;
    if (unitGetter) {
        Own(unitGetter->Subscribe([this](const Handle<Enemies::IEnemy>& enemy) {
            // An emptied handle leaves the last id in place. The text must match the one
            // EnemySpawnTrigger writes into its requests.
            if (enemy) _id = "Spawner_" + enemy->Uid();
        }));
    }
    _battleMessenger = &battleMessenger;
    _enemyPoolCollection = &enemyPoolCollection;
    _referenceRegistry = &referenceRegistry;
    _gameConfig = &gameConfig;
    _enemyKillRegistryService = &enemyKillRegistryService;
    _battleObjectInjector = &battleObjectInjector;
    const float minDistance = gameConfig.GeneralConfig.MinHeroDistanceForSpawn;
    // Kept squared so that distances can be compared without a root: a minimum of 5 is tested as
    // 25.
    _minSqrHeroDistance = minDistance * minDistance;

    CollectSpawnPoints();
    SubscribeWaveRequest();
    Own(battleUnits.PlayerHero().Subscribe([this](const Handle<IPlayerHero>& hero) { _hero = hero; }));
    if (unitMessenger) {
        // A carrier in its pool answers nothing.
        Own(unitMessenger->Subscribe<BattleUnit::BeforeUnitReturnedToPool>([this] {
            _subscription = {};
            StopWaves();
        }));
        // The next life listens again. The subscription is assigned and not added, so the one
        // already made in Construct is replaced and a wave is answered once.
        Own(unitMessenger->Subscribe<BattleUnit::UnitInitializedEvent>([this] { SubscribeWaveRequest(); }));
    }
}

// Uses the children that are switched on as spawn points, or the spawner itself when it has no
// children. If there are children but all are off, the list stays empty and SpawnEnemy finds no
// point.
void EnemySpawner::CollectSpawnPoints() {
    _allSpawnerPoints.clear();
    const std::vector<Object*> children = GetObject().Children();
    if (children.empty()) {
        _allSpawnerPoints.push_back(&GetObject());
    } else {
        for (Object* child : children)
            if (child->IsSwitchedOn()) _allSpawnerPoints.push_back(child);
    }
    MakeAllPointsAccessible();
}

void EnemySpawner::SubscribeWaveRequest() {
    _subscription = _battleMessenger->Subscribe<WaveRequestEvent>(this, &EnemySpawner::OnWaveSpawnRequest);
}

void EnemySpawner::OnWaveSpawnRequest(const WaveRequestEvent& message) {
    if (message.SpawnerId != _id || !message.WaveSpawnInfo) return;
    // Marked before the running check below: a spawner that is not running still accepts the wave,
    // and gives its enemies back to the registry itself.
    message.Taken = true;
    auto run = std::make_shared<WaveRun>();
    Config::EnemySpawnDataInjected& addresses = run->Addresses;
    if (message.Parent) {
        // Minions count as the enemy that released them.
        addresses.TriggerSpawnedId = message.Parent->SpawnTriggerId();
        addresses.SpawnRequestId = message.Parent->SpawnRequestId();
        addresses.SpawnerId = message.Parent->SpawnerId();
        addresses.WaveSpawnInfoId = message.Parent->WaveSpawnInfoId();
    } else {
        addresses.TriggerSpawnedId = message.TriggerId;
        addresses.SpawnRequestId = message.RequestId;
        addresses.SpawnerId = _id;
        addresses.WaveSpawnInfoId = message.WaveSpawnInfo->Id;
    }
    addresses.WaveEnemyConfigId = message.WaveSpawnInfo->WaveEnemyConfigId;
    // A negative quantity is treated as an empty wave.
    run->Left = std::max(message.WaveSpawnInfo->Quantity, 0);
    if (!IsRunning()) {
        Forget(addresses, run->Left);
        return;
    }
    std::erase_if(_runs, [](const auto& old) { return old->Finished; });
    // The run is listed before its routine is started, so StopWaves can find it from the
    // beginning.
    _runs.push_back(run);
    _waves += RunOwned(SpawnWave(message.WaveSpawnInfo, std::move(run)));
}

Routine EnemySpawner::SpawnWave(const Config::WaveSpawnInfo* waveSpawnInfo, std::shared_ptr<WaveRun> run) {
    // The record is read again after each delay, so it must outlive the wave.
    const Config::WaveSpawnInfo& wave = *waveSpawnInfo;
    // A wave of no enemies is done at once.
    if (run->Left == 0) {
        run->Finished = true;
        co_return;
    }
    const auto* enemies = Skaltools::Extensions::FindById(_gameConfig->WaveEnemyConfigs, wave.WaveEnemyConfigId);
    if (!enemies) {
        Forget(run->Addresses, run->Left);
        co_return;
    }
    if (enemies->EnemyConfigIds.size() != enemies->Weights.size())
        Log::Error("Weights and  EnemyConfigIds not match  for {} - check config", enemies->Id);

    std::vector<Config::SpawnEnemyConfig> candidates;
    for (size_t index = 0; index < enemies->EnemyConfigIds.size(); ++index) {
        const auto* enemy =
            Skaltools::Extensions::FindById(_gameConfig->SpawnEnemyConfigs, enemies->EnemyConfigIds[index]);
        // Unknown ids are skipped, but the index still counts them, which keeps the weights
        // aligned: for A, B, C with weights 5, 1, 3 and B unknown, A keeps 5 and C keeps 3.
        if (!enemy) continue;
        Config::SpawnEnemyConfig& candidate = candidates.emplace_back();
        candidate.Id = enemy->Id;
        candidate.AiType = enemy->AiType;
        candidate.WeaponIds = enemy->WeaponIds;
        candidate.AssetReferenceId = enemy->AssetReferenceId;
        candidate.DropInfoConfigId = enemy->DropInfoConfigId;
        // An id without a weight of its own weighs as much as one of weight 1.
        candidate.Weight = index < enemies->Weights.size() ? enemies->Weights[index] : 1;
    }
    const auto iterator = CreateEnemyListIterator(candidates, wave.SelectionMethod, GetWorld().Random());

    while (run->Left > 0) {
        const Config::SpawnEnemyConfig* candidate = iterator->GetNext();
        if (!candidate) {
            Log::Error("There is no more enemies in list to satisfy spawn request");
            break;
        }
        const auto* reference =
            Settings::AssetReferenceRegistry::Find(_referenceRegistry->Enemies, candidate->AssetReferenceId);
        if (!reference) {
            Log::Warning("cant find reference for {}", candidate->AssetReferenceId);
            break;
        }
        Config::EnemySpawnDataInjected data = run->Addresses;
        data.SpawnEnemyConfig = *candidate;
        data.SpawnEnemyConfigId = candidate->Id;
        // Taken off before the attempt, because SpawnEnemy reports its own failures. What remains
        // in Left is then only what was never tried: if a wave of 5 breaks off after 2 attempts, 3
        // are forgotten below.
        --run->Left;
        SpawnEnemy(reference->AssetReference, std::move(data));
        // Leaves without a delay after the last enemy, and also when StopWaves has set the count
        // to zero during the spawn.
        if (run->Left == 0) break;
        // With a delay of practically zero the routine does not pause, and the wave's enemies are
        // requested in one go.
        if (std::abs(wave.BetweenSpawnDelay) > 1e-5f) co_await Seconds(wave.BetweenSpawnDelay);
    }
    // Does nothing after a complete wave, as the count is then zero.
    Forget(run->Addresses, run->Left);
    run->Left = 0;
    run->Finished = true;
}

void EnemySpawner::SpawnEnemy(const TemplateRef& asset, Config::EnemySpawnDataInjected data) {
    Object* point = GetRandomPoint();
    if (!point) {
        Log::Error("There is no vacant spawn points in spawner: {}", _id);
        Forget(data, 1);
        return;
    }
    if (!GetWorld().HasTemplate(asset.Address)) {
        Log::Error("There is no enemy template \"{}\" for {}", asset.Address, data.SpawnEnemyConfigId);
        Forget(data, 1);
        return;
    }
    // Copied to a local so that the setup callback given to the shared pool captures the injector
    // and not this spawner.
    BattleObjectInjector* injector = _battleObjectInjector;
    auto& pool = _enemyPoolCollection->GetPool(asset.Address, nullptr, 2, [injector](Enemies::EnemyPoolWorker& worker) {
        injector->Inject(worker.GetObject());
    });
    // The pool may hand the enemy out later, once its template has loaded; the point's place is read then.
    pool.GetObjectAsync(
        Guard(this, [this, data = std::move(data), point = Handle<Object>(point)](Enemies::EnemyPoolWorker* worker) {
            // The point is held by handle because it may be gone by the time the enemy arrives;
            // the spawner's own place then serves.
            const Object& place = point ? *point : GetObject();
            // A missing worker or a refused initialization means that this one enemy will not
            // come, so it is taken off the count.
            if (!worker || !worker->Initialize(data, Reachable(place.Position()), place.Rotation())) Forget(data, 1);
        }));
}

Vec3 EnemySpawner::Reachable(Vec3 point) {
    // A carrier that falls beside a wall would leave the points on its far side, out of everyone's reach.
    if (!_onCarrier) return point;
    // The ray runs over walkable ground from the carrier to the point. If it is stopped, say at 3
    // m on the way to a point at 4 m, the enemy appears at 3 m, on the carrier's side.
    const auto hit = GetWorld().Get<Navigation>().CastRay(GetObject().Position(), point, GameConstants::WALKABLE_AREAS);
    return hit ? hit->Position : point;
}

// Draws at random from the points not used since the last refill, so that spawns spread over all
// of them, and prefers one farther from the hero than the minimum. A sole point is returned
// without a distance check. When every point drawn is too near, the last one drawn is used rather
// than none.
Object* EnemySpawner::GetRandomPoint() {
    if (_allSpawnerPoints.size() == 1) return _allSpawnerPoints[0];
    if (_allSpawnerPoints.empty()) return nullptr;
    if (_accessiblePoints.empty()) MakeAllPointsAccessible();
    _temp = _accessiblePoints;
    const bool onlyOne = _temp.size() == 1;
    RandomSource& random = GetWorld().Random();
    Object* chosen = nullptr;
    bool firstDraw = true;
    while (!_temp.empty()) {
        const size_t index = static_cast<size_t>(random.Below(static_cast<int>(_temp.size())));
        chosen = _temp[index];
        // Removed only from this search's list. A point passed over as too near stays accessible
        // for later spawns.
        _temp.erase(_temp.begin() + static_cast<std::ptrdiff_t>(index));
        // Without a hero there is no distance to keep, so the first draw stands.
        if (!_hero) break;
        const Vec3 offset = chosen->Position() - _hero->Position();
        if (glm::dot(offset, offset) > _minSqrHeroDistance) break;
        if (firstDraw && onlyOne) {
            // The last free point is too near: all others are free again.
            MakeAllPointsAccessible();
            _temp = _allSpawnerPoints;
            // The point just rejected is left out of the new draw. With A, B and C, and only C
            // free but too near, the search goes on over A and B; if A is chosen, B and C stay
            // free for next time.
            std::erase(_temp, chosen);
        }
        firstDraw = false;
    }
    std::erase(_accessiblePoints, chosen);
    return chosen;
}

// Tells the registry that this many expected enemies will not come, under the addresses they were
// counted by; for minions those are the parent's.
void EnemySpawner::Forget(const Config::EnemySpawnDataInjected& addresses, int count) {
    if (count <= 0) return;
    _enemyKillRegistryService->RemoveNeverSpawned(addresses.TriggerSpawnedId, addresses.SpawnRequestId,
                                                  addresses.WaveSpawnInfoId, count);
}

// Ends the unfinished waves and gives back the enemies they still had to spawn. This is done from
// the shared WaveRun records because a routine dropped in the middle of a delay never reaches its
// own closing Forget.
void EnemySpawner::StopWaves() {
    for (const std::shared_ptr<WaveRun>& run : _runs) {
        if (run->Finished) continue;
        run->Finished = true;
        Forget(run->Addresses, run->Left);
        run->Left = 0;
    }
    _runs.clear();
    _waves.Clear();
}

void EnemySpawner::OnDisable() {
    // Switched off, its waves stop where they are. When the level itself ends, nothing is awaited any more.
    for (const Object* object = &GetObject(); object; object = object->Parent())
        if (object->IsDoomed()) return;
    StopWaves();
}

void SpawnPointDisplay::OnCreate() {
    // Hides only the marker's picture. The object stays switched on, which CollectSpawnPoints
    // requires of a child used as a spawn point.
    if (auto* visual = GetObject().Find<Visual>()) visual->SetEnabled(false);
}

}  // namespace Game::EnemySpawn
