/*
 * Takes a pooled enemy object through its spawns: finds its settings, makes a new Enemy facade,
 * announces it, and releases it when the object goes back. EnemyPoolWorker places the object and
 * calls EnemyInitializer, whose UnitInitializedEvent the events aggregator turns into spawn events
 * for the unit and battle buses. The way back starts with EnemyDisappearedEvent, or with a spawn
 * that found no settings. The facade and settings values are shared by the whole scope, so the
 * order in which they are set and emptied matters.
 */
#include "enemies/EnemyPool.h"

#include "enemies/Enemy.h"
#include "meta/config/GameConfigService.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/scene/World.h"

namespace Game::Enemies::Initialization {

using namespace BattleUnit;

namespace {

// The result points into the config's own vector and is null when no record has the id.
template <class Special>
const Config::SpecialEnemySettings* FindSpecial(const std::vector<Special>& records, const std::string& id) {
    auto found = std::ranges::find_if(records, [&](const Special& record) { return record.Id == id; });
    return found == records.end() ? nullptr : &*found;
}

// The AI type picks the table and the enemy id picks the record in it. Null is a normal answer:
// Zombie and Matryoshka have no table, and an id missing from its table is not reported.
const Config::SpecialEnemySettings* GetSpecialSettings(const std::string& enemyConfigId,
                                                       const Config::GameConfig& gameConfig, Config::AiType aiType) {
    switch (aiType) {
        case Config::AiType::Ram: return FindSpecial(gameConfig.RamSettings, enemyConfigId);
        case Config::AiType::Pyro: return FindSpecial(gameConfig.PyroSettings, enemyConfigId);
        case Config::AiType::Scout: return FindSpecial(gameConfig.ScoutSettings, enemyConfigId);
        case Config::AiType::HybridBoss: return FindSpecial(gameConfig.HybridBossSettings, enemyConfigId);
        case Config::AiType::SpiderBoss: return FindSpecial(gameConfig.SpiderBossSettings, enemyConfigId);
        case Config::AiType::JuggernautBoss: return FindSpecial(gameConfig.JuggernautBossSettings, enemyConfigId);
        case Config::AiType::WormBoss: return FindSpecial(gameConfig.WormBossSettings, enemyConfigId);
        case Config::AiType::Zombie:
        case Config::AiType::Matryoshka: break;
    }
    return nullptr;
}

}  // namespace

EnemyInitializer::EnemyInitializer(Scope& scope, EnemySettingsValue& settingsSetter,
                                   EnemyFacadeValue& enemyFacadeSetter, Property<Handle<IBattleUnit>>& unitFacadeSetter,
                                   Services::GameConfigService& gameConfig, UnitMessenger& unitMessenger, World& world)
    : _scope(scope),
      _settingsSetter(settingsSetter),
      _enemyFacadeSetter(enemyFacadeSetter),
      _unitFacadeSetter(unitFacadeSetter),
      _gameConfig(gameConfig),
      _world(world) {
    // A dead enemy's scope stops ticking until InitializeEnemy resumes it for the next spawn.
    _subscriptions += unitMessenger.Subscribe<UnitIsDeadEvent>([this] { _scope.SetTicksPaused(true); });
}

EnemyInitializer::~EnemyInitializer() {
    if (_enemy) _enemy->Dispose();
}

// The settings are looked up before anything is touched, so on false the previous state still
// stands and the caller has to return the object to its pool.
bool EnemyInitializer::InitializeEnemy(const Config::EnemySpawnDataInjected& spawnData) {
    std::shared_ptr<const Settings::EnemySettings> settings = GetEnemySettings(spawnData);
    // An enemy without its numbers would fight with none: it is not set up at all.
    if (!settings) return false;
    ReleaseEnemy();
    // The facade follows the settings value, so it is made and published before the settings are
    // set. The event goes out last, when its listeners can find the facade, the settings and a
    // ticking scope.
    _enemy = _scope.Create<Enemy>();
    _enemyFacadeSetter.Set(_enemy.get());
    _unitFacadeSetter.Set(_enemy.get());
    _settingsSetter.Set(std::move(settings));
    _scope.SetTicksPaused(false);
    _scope.Get<UnitMessenger>().RaiseEvent(UnitInitializedEvent());
    return true;
}

// May be called twice in a row, as happens when a despawned object is spawned again: the second
// call finds no enemy and only sets the values to null once more.
void EnemyInitializer::ReleaseEnemy() {
    // Emptied while the enemy still follows the settings; after Dispose it would not hear of the
    // change and would keep those of the old spawn.
    _settingsSetter.Set(nullptr);
    if (_enemy) {
        _enemy->Dispose();
        // Whoever asks the facade during this frame still finds it; handles to it empty at once.
        _enemy->ExpireHandles();
        _world.ReleaseLater(std::move(_enemy));
    }
    _enemyFacadeSetter.Set(nullptr);
    _unitFacadeSetter.Set(nullptr);
}

// Only the common record is required. Without it the result is null and the spawn is refused; a
// missing special record is passed on as null.
std::shared_ptr<const Settings::EnemySettings> EnemyInitializer::GetEnemySettings(
    const Config::EnemySpawnDataInjected& data) const {
    const Config::GameConfig& config = _gameConfig.Config();
    const std::string& id = data.SpawnEnemyConfig.Id;
    const auto& commons = config.CommonEnemyParameters;
    auto common = std::ranges::find_if(commons, [&](const CommonEnemySettings& each) { return each.Id == id; });
    if (common == commons.end()) {
        Log::Warning("could not find common Enemy Settings for id:{} ", id);
        return nullptr;
    }
    return std::make_shared<const Settings::EnemySettings>(
        *common, data.SpawnEnemyConfig, data, GetSpecialSettings(id, config, data.SpawnEnemyConfig.AiType));
}

}  // namespace Game::Enemies::Initialization

namespace Game::Enemies {

void EnemyPoolWorker::Construct(Initialization::EnemyInitializer& enemyInitializer, UnitMessenger& unitMessenger) {
    _enemyInitializer = &enemyInitializer;
    _unitMessenger = &unitMessenger;
    // The last step of a death: the appearance raises this event two frames after hiding the body.
    _disappeared = unitMessenger.Subscribe<BattleUnit::EnemyDisappearedEvent>([this] { ReturnToPool(); });
}

// The pose has to be set before InitializeEnemy, because publishing the facade turns the enemy
// towards the hero from where it stands. After false the object is already back in its pool and
// must not be used.
bool EnemyPoolWorker::Initialize(const Config::EnemySpawnDataInjected& spawnDataInjected, Vec3 position,
                                 Quat rotation) {
    if (auto* agent = GetObject().FindBelow<NavigationAgent>(Search::InactiveToo)) agent->Warp(position);
    GetObject().SetPosition(position);
    GetObject().SetRotation(rotation);
    if (_enemyInitializer->InitializeEnemy(spawnDataInjected)) return true;
    ReturnToPool();
    return false;
}

void EnemyPoolWorker::SetParent(Object* parent) {
    GetObject().SetParent(parent, Keep::WorldPose);
}

// The facade is released first, so listeners to the event find no owner any more; the sounds use
// it to cut the anger sound. The base class finishes the return.
void EnemyPoolWorker::OnDespawned() {
    _enemyInitializer->ReleaseEnemy();
    _unitMessenger->RaiseEvent(BattleUnit::BeforeUnitReturnedToPool());
    PoolReadyComponent::OnDespawned();
}

}  // namespace Game::Enemies

namespace Game::Installers {

void EnemyPoolWarmer::Construct(Enemies::EnemyPools& enemyPoolCollection) {
    // An entry without an asset is skipped. A negative count is raised to 0, so -3 still asks for
    // the pool but warms no objects.
    for (const Enemies::EnemyPoolPrewarmInfo& info : _poolPrewarmInfos) {
        if (info.AssetReference.empty()) continue;
        enemyPoolCollection.GetPool(info.AssetReference, &GetObject(), std::max(info.InitCount, 0));
    }
}

}  // namespace Game::Installers

namespace Game::BattleUnit {

EnemyEventsAggregator::EnemyEventsAggregator(UnitMessenger& unitMessenger, BattleMessenger& battleMessenger,
                                             GameMessenger& gameMessenger, const Enemies::EnemyFacadeValue& ownerGetter)
    : _unitMessenger(unitMessenger),
      _battleMessenger(battleMessenger),
      _gameMessenger(gameMessenger),
      _ownerGetter(ownerGetter) {
    // The unit's own parts hear of the spawn before the battle does, so timers left from the last
    // death are cleared by the time battle listeners react.
    _subscriptions += unitMessenger.Subscribe<UnitInitializedEvent>([this] {
        _unitMessenger.RaiseEvent(UnitSpawnStartedEvent());
        _battleMessenger.RaiseEvent(EnemySpawnStartedEvent(_ownerGetter.Value().Get()));
    });
    _subscriptions += unitMessenger.Subscribe<UnitAnimationPointEvent>(this, &EnemyEventsAggregator::OnAnimationPoint);
    _subscriptions += unitMessenger.Subscribe<RushPreparingEvent>(
        [this] { _gameMessenger.RaiseEvent(GameMessages::RushPreparingEventGameEvent(_ownerGetter.Value().Get())); });
}

void EnemyEventsAggregator::OnAnimationPoint(const UnitAnimationPointEvent& evnt) {
    switch (evnt.Point) {
        case AnimationPoint::HasAppeared: {
            // Read once before the first event, so the battle and game buses are given the same
            // enemy.
            Enemies::IEnemy* enemy = _ownerGetter.Value().Get();
            _unitMessenger.RaiseEvent(UnitSpawnCompletedEvent());
            _battleMessenger.RaiseEvent(EnemySpawnCompletedEvent(enemy));
            _gameMessenger.RaiseEvent(GameMessages::EnemySpawnCompletedGameEvent(enemy));
            break;
        }
        case AnimationPoint::Shown: _unitMessenger.RaiseEvent(UnitShownEvent()); break;
        case AnimationPoint::Hidden: _unitMessenger.RaiseEvent(UnitHiddenEvent()); break;
        // Other points are left to their own listeners; DeathEffectStart, for one, is handled by
        // EnemyFx.
        default: break;
    }
}

}  // namespace Game::BattleUnit
