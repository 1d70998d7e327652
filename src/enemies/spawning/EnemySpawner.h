#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/EnemyPool.h"
#include "frame/messages/BattleMessages.h"
#include "platform/assets/Asset.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "records/GameConfig.h"

namespace Game {
class BattleObjectInjector;
class BattleUnits;
class IPlayerHero;
}  // namespace Game
namespace Game::Services {
class EnemyKillRegistryService;
}
namespace Game::Settings {
struct AssetReferenceRegistry;
}

namespace Game::EnemySpawn {

/// Releases the waves sent to its id at its spawn points: it draws each enemy from the wave's candidates, picks a
/// point not used lately and away from the hero, and takes the enemy from its template's pool. On an enemy it
/// releases that enemy's minions, under the id "Spawner_" and the enemy's current uid.
///
/// Enemies of a wave that cannot come (no candidate, no template, no free point, a carrier gone mid-wave) leave the
/// kill counts, so that no gate waits for them.
class EnemySpawner final : public Component {
public:
    void Construct(BattleMessenger& battleMessenger, Enemies::EnemyPools& enemyPoolCollection,
                   const Settings::AssetReferenceRegistry& referenceRegistry, const GameConfig& gameConfig,
                   Services::EnemyKillRegistryService& enemyKillRegistryService, BattleUnits& battleUnits,
                   BattleObjectInjector& battleObjectInjector, const Enemies::EnemyFacadeValue* unitGetter,
                   UnitMessenger* unitMessenger);

    const std::string& Id() const { return _id; }
    /// The points it spawns at, in order.
    const std::vector<Object*>& Points() const { return _allSpawnerPoints; }

private:
    /// A wave on its way. What it was counted for and has not yet brought leaves the counts if it stops early.
    struct WaveRun {
        Config::EnemySpawnDataInjected Addresses;
        int Left = 0;
        bool Finished = false;
    };

    void OnDisable() override;

    void CollectSpawnPoints();
    void SubscribeWaveRequest();
    void OnWaveSpawnRequest(const WaveRequestEvent& message);
    Routine SpawnWave(const Config::WaveSpawnInfo* waveSpawnInfo, std::shared_ptr<WaveRun> run);
    void SpawnEnemy(const TemplateRef& asset, Config::EnemySpawnDataInjected data);
    Object* GetRandomPoint();
    /// Where on the walkable ground an enemy released at that point comes up: for a spawner on an enemy, short of
    /// whatever stands between the enemy and the point.
    Vec3 Reachable(Vec3 point);
    void MakeAllPointsAccessible() { _accessiblePoints = _allSpawnerPoints; }
    /// Takes enemies that will not come off the counts of their addresses.
    void Forget(const Config::EnemySpawnDataInjected& addresses, int count);
    void StopWaves();

    std::string _id;
    bool _onCarrier = false;
    std::vector<Object*> _allSpawnerPoints;
    std::vector<Object*> _accessiblePoints;
    std::vector<Object*> _temp;
    const GameConfig* _gameConfig = nullptr;
    float _minSqrHeroDistance = 0;
    Handle<IPlayerHero> _hero;
    const Settings::AssetReferenceRegistry* _referenceRegistry = nullptr;
    Enemies::EnemyPools* _enemyPoolCollection = nullptr;
    BattleObjectInjector* _battleObjectInjector = nullptr;
    BattleMessenger* _battleMessenger = nullptr;
    Services::EnemyKillRegistryService* _enemyKillRegistryService = nullptr;
    Subscription _subscription;
    std::vector<std::shared_ptr<WaveRun>> _runs;
    Subscriptions _waves;

    FIELDS(EnemySpawner, (Component), _id);
};

/// Marks a spawn point in the editor's view of a level; the marker is not drawn in play.
class SpawnPointDisplay final : public Component {
private:
    void OnCreate() override;

    FIELDS(SpawnPointDisplay, (Component));
};

}  // namespace Game::EnemySpawn
