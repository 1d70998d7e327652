/*
 * Fills one enemy's tables of sensors and actions, updates the sensors on each frame and answers
 * the graph's states when they ask for actions by kind. Construct stores the services and
 * subscribes to the unit's messages. UnitInitializedEvent leads to Init, where the modules fill
 * the tables, and UnitSpawnCompletedEvent lets SwitchGraph turn the animator on. Losing the owner
 * leads to Reset, which empties the tables for the next life. Construct has to run before
 * OnCreate, which dereferences the scheduler.
 */
#include "enemies/ai/AiController.h"

#include <array>

#include "enemies/EnemyVisualData.h"
#include "enemies/ai/AiGraph.h"
#include "frame/GameConstants.h"
#include "meta/config/GameConfigService.h"
#include "platform/animation/Animator.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Object.h"
#include "units/contracts/UnitEvents.h"

namespace Game::AiResearch {
namespace {

// Used by PrintCurrentStateToName alone. A state missing from this list runs as usual and is
// merely printed as a number.
constexpr std::array<std::string_view, 6> PossibleStateNames = {"idle",           "attack",        "rotate_to_target",
                                                                "walk_to_target", "walk_to_point", "get_chase_target"};

}  // namespace

void AiTimeWork::Wait(float seconds) {
    // Dropping the earlier timer lets the latest call decide the end: after Wait(5) at second 0
    // and Wait(1) at second 2, the parameter goes false at second 3, not 5.
    CancelWaiting();
    _timer = _scheduler.After(seconds, [this] { DisableTimer(); });
    _aiAnimator->SetBool(AiParameters::Wait, true);
}

void AiTimeWork::DisableTimer() {
    _aiAnimator->SetBool(AiParameters::Wait, false);
    _timer = {};
}

AiTargetSafer::AiTargetSafer(const Property<Handle<IBattleUnit>>& targetGetter, Enemies::IUnitMover& unitMover)
    : _unitMover(unitMover) {
    // Subscribing runs the callback at once with the present target, so the mover's sight is
    // already cleared during construction. _unitMover must therefore be set first, as the
    // initializer list does.
    _subscription =
        targetGetter.Subscribe([this](const Handle<IBattleUnit>& target) { SafeTargetChange(target.Get()); });
}

// The new target is ignored: a change to no target clears the sight just as a change to another
// unit does.
void AiTargetSafer::SafeTargetChange(IBattleUnit*) {
    _unitMover.ClearSight();
}

// Defined here, where AiGraph is a complete type; the header only declares it.
AiController::AiController() = default;
AiController::~AiController() = default;

// Most arguments are kept as plain pointers, so the services and properties passed in must outlive
// this controller.
void AiController::Construct(Services::ZoneService* zoneService, Services::GameConfigService& gameConfig,
                             const Property<Handle<Enemies::IEnemy>>& ownerGetter, UnitMessenger& unitMessenger,
                             Enemies::IUnitMover& unitMover, BattleUnit::UnitAnimator& animator,
                             Services::ShelterPointService* shelterPointService,
                             const Property<std::shared_ptr<const Settings::EnemySettings>>& enemySettingsGetter,
                             const Property<Handle<IUnitWeaponModel>>& weaponGetter, BattleUnits& battleUnits,
                             Game::Weapons::UnitEquipment& unitEquipment, Enemies::EnemyVisualData& enemyVisualData,
                             Scheduler& scheduler, RandomSource& random, Platform::Navigation& navigation,
                             Physics& physics, const GameConstants& constants) {
    _scheduler = &scheduler;
    _commonSettings = &gameConfig.Config().GeneralConfig;
    _zoneService = zoneService;
    _shotPoint = Handle<Object>(enemyVisualData.ShotPoint());
    _pointService = shelterPointService;
    _messenger = &unitMessenger;
    _mover = &unitMover;
    _unitAnimator = &animator;
    // The property's address is kept, not the weapon it holds now, so modules that bind to it also
    // see later weapon changes.
    _weaponGetter = &weaponGetter;
    _unitEquipment = &unitEquipment;
    _random = &random;
    _navigation = &navigation;
    _battleUnits = &battleUnits;
    _visibility = std::make_unique<VisibilityChecker>(physics, navigation, constants.DefaultLayerMask());

    // A repeated event does nothing until OnOwnerChanged has seen an empty owner and cleared
    // _initialized. The graph stays off after Init, because the spawn is not complete yet.
    _subscriptions += unitMessenger.Subscribe<BattleUnit::UnitInitializedEvent>([this] {
        if (_initialized) return;
        Init();
        SetGraphOn(false);
    });
    _subscriptions += unitMessenger.Subscribe<BattleUnit::UnitIsDeadEvent>([this] {
        SetGraphOn(false);
        _active = false;
    });
    // Sharing ownership keeps the settings alive until the next change; a raw pointer from
    // EnemySettings() should not be held beyond that.
    _subscriptions += enemySettingsGetter.Subscribe(
        [this](const std::shared_ptr<const Settings::EnemySettings>& settings) { _enemySettings = settings; });
    _subscriptions += unitMessenger.Subscribe<BattleUnit::UnitSpawnCompletedEvent>([this] { OnSpawnCompleted(); });
    _targetSelector =
        std::make_unique<EnemyTargetSelector>(battleUnits, unitMover, unitMessenger, scheduler.Clock(), random);
    _targetSafer = std::make_unique<AiTargetSafer>(_targetSelector->Target(), unitMover);
    // Must stay last. The callback runs at once, and with an owner present it goes through
    // OnOwnerAlive to SwitchGraph, which reads the target from _targetSelector.
    _subscriptions += ownerGetter.Subscribe(this, &AiController::OnOwnerChanged);
}

void AiController::OnCreate() {
    _aiStateController = &GetObject().Add<Animator>(_graph->Machine);
    _aiStateController->SetEnabled(false);
    _timeWork = std::make_unique<AiTimeWork>(*_scheduler, *_aiStateController);
}

void AiController::OnEnable() {
    SetGraphOn(false);
}

void AiController::OnDestroy() {
    Reset();
}

// The target is chosen before the sensors run, so they measure against this frame's target and not
// the last one.
void AiController::OnFrame() {
    if (!_active) return;
    _targetSelector->Update();
    // Reading the size again on every turn keeps the loop valid if an update adds sensors or
    // empties the list; iterators of a range loop would dangle.
    for (size_t index = 0; index < Sensors.size(); ++index) Sensors[index]->Update();
}

bool AiController::IsRunningGraph() const {
    return _aiStateController && _aiStateController->IsEnabled();
}

// The mover receives the address of a member, so a second call moves the point it is already
// facing, and the address is good only while this controller exists.
void AiController::HoldPointInSight(Vec3 point) {
    _sightPoint.SetPoint(point);
    _mover->HoldInSight(&_sightPoint);
}

void AiController::OnOwnerChanged(const Handle<Enemies::IEnemy>& owner) {
    // Cut first, so that a change in the former owner's life can no longer switch this enemy's
    // graph.
    _ownerSubscription = {};
    // Stored before the subscription below, whose callback runs at once and reaches SwitchGraph,
    // which reads _owner.
    _owner = owner;
    if (Enemies::IEnemy* enemy = owner.Get()) {
        _ownerSubscription = enemy->IsAlive().Subscribe([this](bool alive) { OnOwnerAlive(alive); });
        _active = true;
        return;
    }
    // Lets the next UnitInitializedEvent build the tables anew; without this a reused enemy would
    // keep the empty ones that Reset leaves.
    _initialized = false;
    _active = false;
    SetGraphOn(false);
    Reset();
}

void AiController::OnOwnerAlive(bool alive) {
    _active = alive;
    SwitchGraph();
}

void AiController::OnSpawnCompleted() {
    // Set before SwitchGraph, which keeps the graph off while this is false.
    _spawnCompleted = true;
    SwitchGraph();
    _targetFollowing = Target().Subscribe(this, &AiController::FollowTarget);
}

void AiController::FollowTarget(const Handle<IBattleUnit>& target) {
    _targetSubscription = {};
    if (IBattleUnit* unit = target.Get()) _targetSubscription = unit->IsAlive().Subscribe([this] { SwitchGraph(); });
}

void AiController::SwitchGraph() {
    const Enemies::IEnemy* owner = _owner.Get();
    const IBattleUnit* target = Target().Value().Get();
    // The order matters: each handle is tested before its unit is asked whether it lives. A
    // spawned, living owner with a dead target gives false, and the graph stops.
    SetGraphOn(_spawnCompleted && owner && owner->IsAlive().Value() && target && target->IsAlive().Value());
}

void AiController::SetGraphOn(bool on) {
    if (_aiStateController) _aiStateController->SetEnabled(on);
}

void AiController::Init() {
    // Returning here leaves _initialized false, so a later UnitInitializedEvent tries again.
    if (!_owner || !_enemySettings || !_aiStateController) {
        Log::Warning("AI: an enemy without a facade or settings has no decisions");
        return;
    }
    // Each life starts the graph afresh; the new sensors write their present values into it.
    _aiStateController->Restart();
    // One set of subscriptions per module, matched by index. The full size is set before the loop
    // because modules receive references into this vector, which a later growth would invalidate.
    _moduleSubscriptions.resize(_graph->Modules.size());
    for (size_t index = 0; index < _graph->Modules.size(); ++index) {
        const AiModules::AiModule& module = *_graph->Modules[index];
        Subscriptions& own = _moduleSubscriptions[index];
        own.Clear();
        // Modules run in the order the graph lists them. ActionExtentions keeps the first action
        // of a kind, so where two modules add the same kind through it, the earlier one wins.
        module.CreateStateActions(*this, own);
        module.CreateSimpleActions(*this, own);
        module.CreateSensors(*this, own);
        module.CreateSpecialActions(*this, own);
    }
    _initialized = true;
}

// Subscriptions are cut and sensors and actions disposed before their tables are emptied, so no
// callback arrives for an object already gone. A second call finds everything empty and does no
// harm.
void AiController::Reset() {
    _ownerSubscription = {};
    _targetSubscription = {};
    // A reused enemy must not follow its last target while it appears again.
    _targetFollowing = {};
    _spawnCompleted = false;
    for (const auto& sensor : Sensors) sensor->Dispose();
    for (const auto& [kind, action] : StateActions) action->Dispose();
    Sensors.clear();
    // Emptied before SimpleActionObjects, since the calls stored here refer to those objects
    // without owning them.
    ActionsSimple.clear();
    SpecialActions.clear();
    StateActions.clear();
    for (const auto& action : SimpleActionObjects) action->Dispose();
    SimpleActionObjects.clear();
    for (Subscriptions& own : _moduleSubscriptions) own.Clear();
}

void AiController::InvokeSimpleActions(std::span<const SimpleActions::SimpleActionType> actionTypes) {
    // Each kind is looked up only when its turn comes. If one action empties the table, the kinds
    // after it are logged as unbound instead of being reached through stale iterators.
    for (const SimpleActions::SimpleActionType kind : actionTypes) {
        const auto found = ActionsSimple.find(kind);
        if (found == ActionsSimple.end()) {
            Log::Warning("on enter:  {} is not bound with any action", EnumName(kind));
            continue;
        }
        // Held: the action may reset the tables, as a fatal step does.
        const std::shared_ptr<const std::function<void()>> action = found->second;
        (*action)();
    }
}

// Actions run in the order the state lists them, not the order of the map; an unbound kind is
// logged and the rest still run.
void AiController::InvokeStateActionsEnter(std::span<const StateActions::StateActionType> actionTypes) {
    for (const StateActions::StateActionType kind : actionTypes) {
        const auto found = StateActions.find(kind);
        if (found == StateActions.end()) {
            Log::Warning("on enter:  {} is not bound with any action in state ", EnumName(kind));
            continue;
        }
        found->second->InvokeActionEnter();
    }
}

void AiController::InvokeStateActionsUpdate(std::span<const StateActions::StateActionType> actionTypes, float dt) {
    for (const StateActions::StateActionType kind : actionTypes) {
        const auto found = StateActions.find(kind);
        if (found == StateActions.end()) {
            Log::Warning("on update: {} is not bound with any action", EnumName(kind));
            continue;
        }
        found->second->Update(dt);
    }
}

void AiController::InvokeStateActionsExit(std::span<const StateActions::StateActionType> actionsExit) {
    for (const StateActions::StateActionType kind : actionsExit) {
        const auto found = StateActions.find(kind);
        if (found == StateActions.end()) {
            Log::Warning("on exit: action {} is not bound with {}", EnumName(kind), "AiController");
            continue;
        }
        found->second->InvokeActionExit();
    }
}

// The arguments are passed on as they are, so the asking state and the action must agree on their
// number and types.
void AiController::InvokeSpecialAction(ParametrisedActions::ParametrisedActionType type,
                                       std::span<const std::any> parameters) {
    const auto found = SpecialActions.find(type);
    if (found == SpecialActions.end()) {
        Log::Warning("special action NOT found {}", EnumName(type));
        return;
    }
    found->second->Invoke(parameters);
}

std::string AiController::PrintCurrentStateToName(int layer) const {
    const std::string_view current =
        _aiStateController ? _aiStateController->StateName(static_cast<size_t>(layer)) : "";
    for (const std::string_view name : PossibleStateNames) {
        if (name == current) return std::string(name);
    }
    // A state such as "flee", absent from the list, comes out as "noname hash: " and the number
    // that ParameterId gives its name.
    return fmt::format("noname hash: {}", ParameterId(current).Number());
}

}  // namespace Game::AiResearch
