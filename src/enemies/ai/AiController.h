#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/ai/AiBases.h"
#include "enemies/ai/AiMemory.h"
#include "enemies/ai/EnemyTargetSelector.h"
#include "frame/messages/Messengers.h"
#include "platform/assets/Asset.h"
#include "platform/scene/Component.h"
#include "records/EnemySettings.h"
#include "records/GeneralConfig.h"
#include "units/contracts/UnitContracts.h"
#include "units/movers/IUnitMover.h"
#include "units/sight/VisibilityChecker.h"

namespace Platform {
class Animator;
class RandomSource;
class Scheduler;
}  // namespace Platform
namespace Game::BattleUnit {
class UnitAnimator;
}
namespace Game::Services {
class GameConfigService;
class ShelterPointService;
class ZoneService;
}  // namespace Game::Services
namespace Game::Weapons {
class UnitEquipment;
}
namespace Game {
class BattleUnits;
}
namespace Game::Enemies {
class EnemyVisualData;
}
namespace Game::Common {
class GameConstants;
}

namespace Game::AiResearch {

class AiController;
struct AiGraph;

/// A fixed point, for a mover to face.
class PointPositionedWrapper final : public IPositioned {
public:
    void SetPoint(Vec3 point) { _point = point; }
    Vec3 Position() const override { return _point; }

private:
    Vec3 _point{0};
};

/// A timed wait of the AI: "wait" is true from a call until the given seconds after the latest one.
class AiTimeWork {
public:
    AiTimeWork(Scheduler& scheduler, Animator& aiAnimator) : _scheduler(scheduler), _aiAnimator(&aiAnimator) {}
    void Wait(float seconds);
    /// Forgets a running wait without ending it.
    void CancelWaiting() { _timer = {}; }
    void DisableTimer();

private:
    Scheduler& _scheduler;
    Animator* _aiAnimator;
    Subscription _timer;
};

/// Makes the mover forget whom it was facing whenever the target changes, so that a new target is never tracked the
/// way the old one was.
class AiTargetSafer {
public:
    AiTargetSafer(const Property<Handle<IBattleUnit>>& targetGetter, Enemies::IUnitMover& unitMover);
    void SafeTargetChange(IBattleUnit* newTarget);

private:
    Enemies::IUnitMover& _unitMover;
    Subscription _subscription;
};

/// The hub of one enemy's decisions. At every spawn its graph's modules make the sensors that write the graph's
/// parameters and the actions that the graph's states ask for by kind; each frame it picks the target and updates the
/// sensors, and the graph, run by an animator of its own, changes state after that. The graph runs only while the
/// enemy lives, has appeared, and has a living target.
class AiController final : public Component {
public:
    AiController();
    ~AiController() override;

    /// A staged fight without zones or cover points may leave those out.
    void Construct(Services::ZoneService* zoneService, Services::GameConfigService& gameConfig,
                   const Property<Handle<Enemies::IEnemy>>& ownerGetter, UnitMessenger& unitMessenger,
                   Enemies::IUnitMover& unitMover, BattleUnit::UnitAnimator& animator,
                   Services::ShelterPointService* shelterPointService,
                   const Property<std::shared_ptr<const Settings::EnemySettings>>& enemySettingsGetter,
                   const Property<Handle<IUnitWeaponModel>>& weaponGetter, BattleUnits& battleUnits,
                   Game::Weapons::UnitEquipment& unitEquipment, Enemies::EnemyVisualData& enemyVisualData,
                   Scheduler& scheduler, RandomSource& random, Navigation& navigation, Physics& physics,
                   const GameConstants& constants);

    // What modules, sensors and actions read.
    Animator& AiStateController() const { return *_aiStateController; }
    AiMemory& Memory() { return _memory; }
    AiTimeWork& TimeWork() { return *_timeWork; }
    const Settings::EnemySettings* EnemySettings() const { return _enemySettings.get(); }
    Object* ShotPoint() const { return _shotPoint.Get(); }
    Enemies::IEnemy* Owner() const { return _owner.Get(); }
    const Property<Handle<IBattleUnit>>& Target() const { return _targetSelector->Target(); }
    Enemies::IUnitMover& Mover() const { return *_mover; }
    BattleUnit::UnitAnimator& UnitAnimator() const { return *_unitAnimator; }
    const Property<Handle<IUnitWeaponModel>>& WeaponGetter() const { return *_weaponGetter; }
    const Config::GeneralConfig& CommonSettings() const { return *_commonSettings; }
    /// None where the fight has no zones.
    Services::ZoneService* Service() const { return _zoneService; }
    UnitMessenger& Messenger() const { return *_messenger; }
    /// None where the fight has no cover points.
    Services::ShelterPointService* PointService() const { return _pointService; }
    Game::Weapons::UnitEquipment& UnitEquipment() const { return *_unitEquipment; }
    RandomSource& Random() const { return *_random; }
    Platform::Navigation& NavMesh() const { return *_navigation; }
    const VisibilityChecker& Visibility() const { return *_visibility; }
    BattleUnits& Units() const { return *_battleUnits; }
    const AiGraph& Graph() const { return *_graph; }
    /// Keeps facing a fixed point.
    void HoldPointInSight(Vec3 point);
    /// Whether the graph runs now.
    bool IsRunningGraph() const;

    // What the modules fill.
    SimpleActions::SimpleActionMap ActionsSimple;
    StateActionMap StateActions;
    ParametrisedActions::ParametrisedActionMap SpecialActions;
    Sensors::SensorList Sensors;
    /// The simple actions behind the calls in `ActionsSimple`.
    std::vector<std::unique_ptr<SimpleActions::SimpleActionBase>> SimpleActionObjects;

    // What the graph's states call.
    void InvokeSimpleActions(std::span<const SimpleActions::SimpleActionType> actionTypes);
    void InvokeStateActionsEnter(std::span<const StateActions::StateActionType> actionTypes);
    void InvokeStateActionsUpdate(std::span<const StateActions::StateActionType> actionTypes, float dt);
    void InvokeStateActionsExit(std::span<const StateActions::StateActionType> actionsExit);
    void InvokeSpecialAction(ParametrisedActions::ParametrisedActionType type, std::span<const std::any> parameters);

    /// The current state's name, for debugging.
    std::string PrintCurrentStateToName(int layer) const;

    FIELDS(AiController, (Component), _graph);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Init();
    void Reset();
    void OnOwnerChanged(const Handle<Enemies::IEnemy>& owner);
    void OnOwnerAlive(bool alive);
    void OnSpawnCompleted();
    void FollowTarget(const Handle<IBattleUnit>& target);
    /// On exactly when the owner and the target both live.
    void SwitchGraph();
    void SetGraphOn(bool on);

    Asset<AiGraph> _graph;

    Animator* _aiStateController = nullptr;
    AiMemory _memory;
    std::unique_ptr<AiTimeWork> _timeWork;
    std::vector<Subscriptions> _moduleSubscriptions;
    bool _active = false;
    bool _initialized = false;
    bool _spawnCompleted = false;

    std::shared_ptr<const Settings::EnemySettings> _enemySettings;
    Handle<Object> _shotPoint;
    Handle<Enemies::IEnemy> _owner;
    Enemies::IUnitMover* _mover = nullptr;
    BattleUnit::UnitAnimator* _unitAnimator = nullptr;
    const Property<Handle<IUnitWeaponModel>>* _weaponGetter = nullptr;
    const Config::GeneralConfig* _commonSettings = nullptr;
    Services::ZoneService* _zoneService = nullptr;
    UnitMessenger* _messenger = nullptr;
    Services::ShelterPointService* _pointService = nullptr;
    Game::Weapons::UnitEquipment* _unitEquipment = nullptr;
    RandomSource* _random = nullptr;
    Platform::Navigation* _navigation = nullptr;
    Scheduler* _scheduler = nullptr;
    BattleUnits* _battleUnits = nullptr;
    /// The fixed point that the mover may be told to face.
    PointPositionedWrapper _sightPoint;
    std::unique_ptr<VisibilityChecker> _visibility;
    std::unique_ptr<EnemyTargetSelector> _targetSelector;
    std::unique_ptr<AiTargetSafer> _targetSafer;

    Subscription _targetSubscription;
    Subscription _ownerSubscription;
    Subscription _targetFollowing;
    Subscriptions _subscriptions;
};

}  // namespace Game::AiResearch
