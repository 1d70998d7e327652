/*
 * Builds an enemy's AI at spawn by filling an AiController with sensors and actions, module by
 * module. Sensors watch the target, mover, weapon, messenger or memory and write parameters of the
 * decision graph; the graph's states then ask for actions by kind. Many actions share AiMemory,
 * above all MoveTarget: one step chooses a point there, a later one walks, turns or warps to it,
 * and subscriptions report to the graph whether a point is set. Modules hold no state, so their
 * methods work on the controller they are given. What a module creates and what its Declare lists
 * are written separately and must be changed together.
 */
#include "enemies/ai/AiModules.h"

#include "enemies/ai/Actions.h"
#include "enemies/ai/AiController.h"
#include "enemies/ai/Sensors.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "units/animation/UnitAnimator.h"
#include "weapons/model/WeaponParameters.h"

namespace Game::AiResearch::AiModules {
namespace {

using namespace Sensors;
using namespace SimpleActions;
using namespace StateActions;
using namespace ParametrisedActions;
using Kind = ParameterKind;

// Ownership of the new sensor passes to `ai.Sensors`; the caller gets a reference so that it can
// still bind and activate it. The sensor is neither bound nor active yet, so a caller that skips
// AddSensor has to do both itself.
template <class Sensor, class... Arguments>
Sensor& MakeSensor(AiController& ai, Arguments&&... arguments) {
    return SensorExtentions::AddTo(std::make_unique<Sensor>(std::forward<Arguments>(arguments)...), ai.Sensors);
}

/// Binds a bool or int sensor to one parameter of the graph and switches it on.
template <class Sensor, class... Arguments>
void AddSensor(AiController& ai, ParameterId parameter, Arguments&&... arguments) {
    Sensor& sensor = MakeSensor<Sensor>(ai, std::forward<Arguments>(arguments)...);
    Animator& graph = ai.AiStateController();
    // The choice is made at compile time, so just the branch that fits the sensor's value type is
    // instantiated. The parameter's kind in the tables below has to agree: a sensor derived from
    // SensorIntBase needs an Int parameter, the others a Bool. The callback keeps a reference to
    // the graph, which must therefore outlive the sensor.
    if constexpr (std::is_base_of_v<SensorIntBase, Sensor>) {
        sensor.BindTo([&graph, parameter](int value) { graph.SetInt(parameter, value); });
    } else {
        sensor.BindTo([&graph, parameter](bool on) { graph.SetBool(parameter, on); });
    }
    // Activation comes after binding, so whatever the sensor reports on being switched on already
    // has a receiver. Reversed, a first value could be lost and the parameter would keep its old
    // one.
    sensor.SetActive(true);
}

// Makes an action object and registers it under a kind. Two containers are involved: ActionsSimple
// is what the action is registered in, SimpleActionObjects is what owns it, so they have to be
// cleared together. Here `Kind` is a template parameter that hides the ParameterKind alias above.
template <class Action, class Kind, class... Arguments>
Action& AddSimple(AiController& ai, Kind kind, Arguments&&... arguments) {
    auto action = std::make_unique<Action>(std::forward<Arguments>(arguments)...);
    Action& made = ActionExtentions::AddTo(ActionExtentions::As(*action, kind), ai.ActionsSimple);
    // Moving the unique_ptr moves just the pointer. The action stays at its address, so the
    // registration above and the returned reference remain good even when the vector grows.
    ai.SimpleActionObjects.push_back(std::move(action));
    return made;
}

// State actions go into a single container that takes the ownership as well. The kind is set
// through the reference first, because `action` is null once it has been moved.
template <class Action, class... Arguments>
void AddState(AiController& ai, StateActionType kind, Arguments&&... arguments) {
    auto action = std::make_unique<Action>(std::forward<Arguments>(arguments)...);
    ActionExtentions::As(*action, kind);
    ActionExtentions::AddTo(std::move(action), ai.StateActions);
}

// Registers a plain function for a kind, for steps too small for a class of their own. No object
// goes into SimpleActionObjects. The steps run long after the module's method has returned, so
// they may capture the controller or its memory by reference, but not locals of that method.
void Bind(AiController& ai, SimpleActionType kind, std::function<void()> step) {
    ActionExtentions::BindTo(kind, std::move(step), ai.ActionsSimple);
}

/// The phase and ram settings of the spawn, if its kind has them.
template <class T>
const T* Special(const AiController& ai) {
    // Null has two sources, a spawn without settings and settings without a T, and callers treat
    // both alike: they test the pointer and create nothing. The caller doesn't own the result.
    return ai.EnemySettings() ? ai.EnemySettings()->GetSpecialEnemySettings<T>() : nullptr;
}

// Asks for the interface that supplies ram settings rather than for one concrete type, so
// different kinds of enemy can share the rush. The optional holds the settings by value, so they
// don't depend on the source after the return.
std::optional<Config::RamSettings> RamSettingsOf(const AiController& ai) {
    if (const auto* source = Special<Config::IEnemySettingsSource<Config::RamSettings>>(ai))
        return source->GetSettings();
    return std::nullopt;
}

// Appends to what earlier modules declared and removes no duplicates: with the basic and ram
// modules in one vocabulary, "hasMoveTarget" stands there twice. The span takes the shared tables,
// the last list takes parameters written out at the call.
void Declare(AiVocabulary& vocabulary, std::initializer_list<SimpleActionType> simple,
             std::initializer_list<StateActionType> state = {},
             std::span<const AiAnimatorParameterInfo> parameters = {},
             std::initializer_list<AiAnimatorParameterInfo> extraParameters = {}) {
    vocabulary.Simple.insert(vocabulary.Simple.end(), simple);
    vocabulary.State.insert(vocabulary.State.end(), state);
    vocabulary.Parameters.insert(vocabulary.Parameters.end(), parameters.begin(), parameters.end());
    vocabulary.Parameters.insert(vocabulary.Parameters.end(), extraParameters);
}

// These tables serve both GetAiAnimatorParametersList and Declare, so a parameter added here
// reaches both. They have static storage, which keeps the returned spans valid. Not each entry has
// a sensor: "hasMoveTarget" and "complexActionInProgress" come from memory subscriptions, and the
// counter actions are handed the graph itself.
constexpr AiAnimatorParameterInfo BasicParameters[] = {{"enemyInSight", Kind::Bool},
                                                       {"stopIdle", Kind::Trigger},
                                                       {"enemyInMaxAttackRange", Kind::Bool},
                                                       {"enemyOutOfMinAttackRange", Kind::Bool},
                                                       {"enemyInAttackAngle", Kind::Bool},
                                                       {"pointInAttackAngle", Kind::Bool},
                                                       {"isActionFree", Kind::Bool},
                                                       {"moverStopped", Kind::Bool},
                                                       {"hasMoveTarget", Kind::Bool},
                                                       {"isAggressive", Kind::Bool},
                                                       {"complexActionInProgress", Kind::Bool},
                                                       {"enemyIsBehind", Kind::Bool},
                                                       {"counter", Kind::Int},
                                                       {"wait", Kind::Bool}};
constexpr AiAnimatorParameterInfo WeaponParameters[] = {{"fireBurstAwaiting", Kind::Bool},
                                                        {"weaponLoaded", Kind::Bool}};
constexpr AiAnimatorParameterInfo CantMoveParameters[] = {{"moverCantMove", Kind::Bool}};
constexpr AiAnimatorParameterInfo NavMeshAimingParameters[] = {{"targetNavMeshReachable", Kind::Bool},
                                                               {"targetPointNavMeshReachable", Kind::Bool}};
constexpr AiAnimatorParameterInfo PhysicAimingParameters[] = {{"targetPhysReachable", Kind::Bool},
                                                              {"targetPointPhysReachable", Kind::Bool}};
// The ram module needs this parameter but makes no sensor for it. The value is written by the
// basic module's subscription to MoveTarget, so a rush graph relies on that module being there
// too.
constexpr AiAnimatorParameterInfo RamParameters[] = {{"hasMoveTarget", Kind::Bool}};
// Both are Int, so their sensors must take the SetInt branch of AddSensor.
constexpr AiAnimatorParameterInfo BossParameters[] = {{"phaseNumber", Kind::Int}, {"attackNumber", Kind::Int}};
constexpr AiAnimatorParameterInfo HybridBossParameters[] = {{"aboveMaxPlayerDistance", Kind::Bool},
                                                            {"targetIsLogStunned", Kind::Bool}};
constexpr AiAnimatorParameterInfo HideParameters[] = {{"Hidden", Kind::Bool}};

}  // namespace

// A module that doesn't override this adds nothing to the vocabulary.
void AiModule::Declare(AiVocabulary&) const {}

// Basic.

void AiBasicModule::CreateStateActions(AiController& ai, Subscriptions&) const {
    // The same action class serves three kinds, each with its own delay: this one, StayPatrolIdle
    // and StayHideIdle. They are given the same memory, whose CurrentTimeInIdle the idle sensor
    // below watches, so one "stopIdle" trigger can serve them. The spawn's settings must be
    // present here.
    AddState<NoteDownIdleTimeStateAction>(ai, StateActionType::NoteDownIdleTime, ai.Memory(),
                                          ai.EnemySettings()->IdleDelay());
    AddState<TrackRotateToPositionedStateAction>(ai, StateActionType::TrackRotateEnemyTarget, ai.Mover(), ai.Target());
}

void AiBasicModule::CreateSimpleActions(AiController& ai, Subscriptions&) const {
    AddSimple<ChooseTargetNearPointSimpleAction>(ai, SimpleActionType::GetTargetNearPoint, ai.Memory(), ai.Target(),
                                                 *ai.Owner(), ai.NavMesh(), ai.Random());
    // The nullopt stands where the patrol module passes its speed ratio: this walk is given no
    // ratio.
    AddSimple<WalkToTargetSimpleAction>(ai, SimpleActionType::WalkTarget, ai.Mover(), ai.Memory(), std::nullopt,
                                        ai.Random());
    AddSimple<AttackSimpleAction>(ai, SimpleActionType::AttackTarget, ai.WeaponGetter(), ai.Target());
    AddSimple<SpawnMinionsAction>(ai, SimpleActionType::SpawnMinions, ai.Messenger());
    AddSimple<ResetCounterSimpleAction>(ai, SimpleActionType::ResetCounter, ai.AiStateController());
    AddSimple<IncrementCounterSimpleAction>(ai, SimpleActionType::IncrementCounter, ai.AiStateController());

    // Copies the target's position at the moment the step runs. It doesn't follow the target
    // afterwards, so a chase has to repeat the step. Without a target the move target is emptied,
    // which turns "hasMoveTarget" off.
    Bind(ai, SimpleActionType::GetChaseTarget, [&ai] {
        const IBattleUnit* target = ai.Target().Value().Get();
        ai.Memory().MoveTarget.Set(target ? std::optional(target->Position()) : std::nullopt);
    });
    // Fits one full turn to the length of a burst: a shot delay of 0.2 and a burst of 5 give 0.2 *
    // 5 = 1.0. The weapon is looked up on each run, so a switched weapon brings its own numbers;
    // with no weapon there is no turn.
    Bind(ai, SimpleActionType::SpinOnBurst360, [&ai] {
        const IUnitWeaponModel* weapon = ai.WeaponGetter().Value().Get();
        if (!weapon) return;
        const auto& numbers = weapon->Parameters();
        ai.Mover().RotateDirection(360, numbers.ShotDelay().Value() * static_cast<float>(numbers.BurstSize().Value()));
    });
    Bind(ai, SimpleActionType::SetIdle, [&ai] { ai.UnitAnimator().ShowIdle(); });
    Bind(ai, SimpleActionType::StopMovingToTarget, [&ai] { ai.Mover().Stop(); });
    Bind(ai, SimpleActionType::StartTrackRotateEnemyTarget,
         [&ai] { ai.Mover().HoldInSight(ai.Target().Value().Get()); });
    Bind(ai, SimpleActionType::StartTrackRotateTargetPoint, [&ai] {
        const std::optional<Vec3>& point = ai.Memory().MoveTarget.Value();
        // The graph may enter this state before a point has been chosen. Reading an empty optional
        // would be undefined behaviour, so the step logs and leaves the current facing as it was.
        if (!point) {
            Log::Error("AI: No target point to hold in sight");
            return;
        }
        ai.HoldPointInSight(*point);
    });
    Bind(ai, SimpleActionType::StopTrackRotateTarget, [&ai] { ai.Mover().ClearSight(); });
}

void AiBasicModule::CreateSensors(AiController& ai, Subscriptions& subscriptions) const {
    const Settings::EnemySettings& settings = *ai.EnemySettings();
    AddSensor<PlayerInSightBoolSensor>(ai, AiParameters::EnemyInSight, ai.Target(), ai.Mover(),
                                       settings.SightDistance());
    AddSensor<TargetIsBehindBoolSensor>(ai, AiParameters::EnemyIsBehind, ai.Target(), ai.Mover());
    // A trigger has no value to pass on, so this sensor can't go through AddSensor, which expects
    // a bool or an int. The same order is kept by hand: make, bind, then activate.
    auto& idle = MakeSensor<IdleTimeoutTriggerSensor>(ai, ai.Memory().CurrentTimeInIdle);
    Animator& graph = ai.AiStateController();
    idle.BindTo([&graph] { graph.SetTrigger(AiParameters::StopIdle); });
    idle.SetActive(true);
    AddSensor<BelowMaxAttackRangeBoolSensor>(ai, AiParameters::EnemyInMaxAttackRange, ai.Target(), ai.Mover(),
                                             ai.WeaponGetter());
    AddSensor<AboveMinAttackRangeBoolSensor>(ai, AiParameters::EnemyOutOfMinAttackRange, ai.Target(), ai.Mover(),
                                             ai.WeaponGetter());
    AddSensor<EnemyInAttackAngleBoolSensor>(ai, AiParameters::EnemyInAttackAngle, ai.Target(), ai.Mover(),
                                            ai.WeaponGetter());
    AddSensor<TargetPointInAttackAngleBoolSensor>(ai, AiParameters::PointInAttackAngle, ai.Memory(), ai.Mover(),
                                                  ai.WeaponGetter());
    AddSensor<AnimatorIsIdleBoolSensor>(ai, AiParameters::IsActionFree, *ai.Owner());
    AddSensor<MoverStoppedBoolSensor>(ai, AiParameters::MoverStopped, ai.Mover());
    AddSensor<ZoneActivatedBoolSensor>(ai, AiParameters::IsAggressive, settings.TriggerSpawnedId(), ai.Service());

    // These two values live in memory and need no sensor. The memory outlasts a life, so the
    // subscriptions go to the controller to be ended at the next spawn; otherwise each reuse would
    // add another pair of callbacks.
    subscriptions += ai.Memory().ComplexActionInProgress.Subscribe(
        [&graph](bool inProgress) { graph.SetBool(AiParameters::ComplexActionInProgress, inProgress); });
    // Presence counts, not the coordinates: a target at (0, 0, 0) still gives true, and only an
    // empty optional gives false.
    subscriptions += ai.Memory().MoveTarget.Subscribe(
        [&graph](const std::optional<Vec3>& point) { graph.SetBool(AiParameters::HasMoveTarget, point.has_value()); });
}

std::span<const AiAnimatorParameterInfo> AiBasicModule::GetAiAnimatorParametersList() const {
    return BasicParameters;
}

void AiBasicModule::Declare(AiVocabulary& vocabulary) const {
    using enum SimpleActionType;
    // The qualifier is needed: inside a member function the plain name finds the member Declare
    // and hides the helper. The 13 simple kinds match the 6 action objects and 7 bound steps of
    // CreateSimpleActions.
    AiModules::Declare(vocabulary,
                       {GetTargetNearPoint, WalkTarget, AttackTarget, SpawnMinions, ResetCounter, IncrementCounter,
                        GetChaseTarget, SpinOnBurst360, SetIdle, StopMovingToTarget, StartTrackRotateEnemyTarget,
                        StartTrackRotateTargetPoint, StopTrackRotateTarget},
                       {StateActionType::NoteDownIdleTime, StateActionType::TrackRotateEnemyTarget}, BasicParameters);
}

// Patrol.

void AiPatrolModule::CreateStateActions(AiController& ai, Subscriptions&) const {
    AddState<NoteDownIdleTimeStateAction>(ai, StateActionType::StayPatrolIdle, ai.Memory(),
                                          ai.EnemySettings()->PatrolPointDelay());
}

void AiPatrolModule::CreateSimpleActions(AiController& ai, Subscriptions&) const {
    // Choosing and walking are separate steps that share just the memory: this one receives it to
    // choose a point, the walk below receives the same memory, with the common patrol speed ratio
    // added. The graph must run them in that order.
    AddSimple<ChoosePatrolPointSimpleAction>(ai, SimpleActionType::GetPatrolPoint, ai.Memory(), ai.Mover(),
                                             ai.EnemySettings()->PatrolAreaRadius(), ai.NavMesh(), ai.Random());
    AddSimple<WalkToTargetSimpleAction>(ai, SimpleActionType::WalkTargetPatrol, ai.Mover(), ai.Memory(),
                                        ai.CommonSettings().CommonPatrolSpeedRatio, ai.Random());
}

std::span<const AiAnimatorParameterInfo> AiPatrolModule::GetAiAnimatorParametersList() const {
    // Patrol writes no parameters itself. Its point and idle time reach the graph through the
    // basic module's subscription and idle sensor, so patrolling depends on that module.
    return {};
}

void AiPatrolModule::Declare(AiVocabulary& vocabulary) const {
    AiModules::Declare(vocabulary, {SimpleActionType::GetPatrolPoint, SimpleActionType::WalkTargetPatrol},
                       {StateActionType::StayPatrolIdle});
}

// Pain and fear.

void AiPainAndFearModule::CreateSensors(AiController& ai, Subscriptions&) const {
    // Damage is a passing event, so it isn't written to the graph directly. It sets a flag in
    // memory, and the wound sensor below carries the flag on. The flag stays true until
    // ForgetWounds runs, which lets the graph react later than the hit, even in the enemy's next
    // life.
    auto& damage = MakeSensor<DamageTriggerSensor>(ai, ai.Messenger(), 0.5f);
    AiMemory& memory = ai.Memory();
    damage.BindTo([&memory] { memory.IsWounded.Set(true); });
    damage.SetActive(true);
    AddSensor<WoundBoolSensor>(ai, AiParameters::IsWounded, memory.IsWounded);
    AddSensor<FearBoolSensor>(ai, AiParameters::IsFeared, memory);
}

void AiPainAndFearModule::CreateSimpleActions(AiController& ai, Subscriptions&) const {
    AiMemory& memory = ai.Memory();
    // The flags are optionals with three states: empty until something is set, then true or false.
    // These steps write false and never go back to empty.
    Bind(ai, SimpleActionType::SetFeared, [&memory] { memory.IsFeared.Set(true); });
    Bind(ai, SimpleActionType::SetNotFeared, [&memory] { memory.IsFeared.Set(false); });
    Bind(ai, SimpleActionType::ForgetWounds, [&memory] { memory.IsWounded.Set(false); });
}

std::span<const AiAnimatorParameterInfo> AiPainAndFearModule::GetAiAnimatorParametersList() const {
    return {};
}

void AiPainAndFearModule::Declare(AiVocabulary& vocabulary) const {
    // The parameters are written out here while GetAiAnimatorParametersList returns an empty list,
    // so Declare is the place to read what this module writes.
    AiModules::Declare(vocabulary,
                       {SimpleActionType::SetFeared, SimpleActionType::SetNotFeared, SimpleActionType::ForgetWounds},
                       {}, {}, {{"isWounded", Kind::Bool}, {"isFeared", Kind::Bool}});
}

// Weapon.

void AiWeaponModule::CreateSensors(AiController& ai, Subscriptions&) const {
    AddSensor<FireBurstAwaitingBoolSensor>(ai, AiParameters::FireBurstAwaiting, ai.Owner()->CurrentWeapon());
    AddSensor<WeaponLoadedBoolSensor>(ai, AiParameters::WeaponLoaded, ai.Owner()->CurrentWeapon());
}

std::span<const AiAnimatorParameterInfo> AiWeaponModule::GetAiAnimatorParametersList() const {
    return WeaponParameters;
}
void AiWeaponModule::Declare(AiVocabulary& vocabulary) const {
    AiModules::Declare(vocabulary, {}, {}, WeaponParameters);
}

// Stuck.

void AiCantMoveModule::CreateSensors(AiController& ai, Subscriptions&) const {
    AddSensor<MoverCantMoveSensor>(ai, AiParameters::MoverCantMove, ai.Mover());
}

std::span<const AiAnimatorParameterInfo> AiCantMoveModule::GetAiAnimatorParametersList() const {
    return CantMoveParameters;
}
void AiCantMoveModule::Declare(AiVocabulary& vocabulary) const {
    AiModules::Declare(vocabulary, {}, {}, CantMoveParameters);
}

// Aiming over the ground and through the world.

void AiNavMeshAimingModule::CreateSensors(AiController& ai, Subscriptions&) const {
    // One sensor tests the live target, the other the remembered point. The second is handed the
    // MoveTarget property itself rather than its present value.
    AddSensor<TargetNavMeshReachableBoolSensor>(ai, AiParameters::TargetNavMeshReachable, ai.Target(), ai.Mover(),
                                                ai.Visibility());
    AddSensor<TargetPointNavMeshReachableBoolSensor>(ai, AiParameters::TargetPointNavMeshReachable,
                                                     ai.Memory().MoveTarget, ai.Mover(), ai.Visibility());
}

std::span<const AiAnimatorParameterInfo> AiNavMeshAimingModule::GetAiAnimatorParametersList() const {
    return NavMeshAimingParameters;
}
void AiNavMeshAimingModule::Declare(AiVocabulary& vocabulary) const {
    AiModules::Declare(vocabulary, {}, {}, NavMeshAimingParameters);
}

void AiPhysicAimingModule::CreateSensors(AiController& ai, Subscriptions&) const {
    // Same pair of questions as for the nav mesh, but asked from ShotPoint instead of the mover,
    // since a line of fire starts at the weapon and a walk at the body.
    AddSensor<TargetPhysReachableBoolSensor>(ai, AiParameters::TargetPhysReachable, ai.Target(), ai.ShotPoint(),
                                             ai.Visibility());
    AddSensor<TargetPointPhysReachableBoolSensor>(ai, AiParameters::TargetPointPhysReachable, ai.Memory().MoveTarget,
                                                  ai.ShotPoint(), ai.Visibility());
}

std::span<const AiAnimatorParameterInfo> AiPhysicAimingModule::GetAiAnimatorParametersList() const {
    return PhysicAimingParameters;
}
void AiPhysicAimingModule::Declare(AiVocabulary& vocabulary) const {
    AiModules::Declare(vocabulary, {}, {}, PhysicAimingParameters);
}

// Targetability.

void AiSelfTargetModule::CreateSimpleActions(AiController& ai, Subscriptions&) const {
    // The owner is looked up when the step runs, not when it is bound, because that happens later
    // and there may be no owner by then. In that case the step does nothing.
    Bind(ai, SimpleActionType::SetCanBeTarget, [&ai] {
        if (Enemies::IEnemy* owner = ai.Owner()) owner->SetCanBeTarget(true);
    });
    Bind(ai, SimpleActionType::SetCanNotBeTarget, [&ai] {
        if (Enemies::IEnemy* owner = ai.Owner()) owner->SetCanBeTarget(false);
    });
}

std::span<const AiAnimatorParameterInfo> AiSelfTargetModule::GetAiAnimatorParametersList() const {
    return {};
}
void AiSelfTargetModule::Declare(AiVocabulary& vocabulary) const {
    AiModules::Declare(vocabulary, {SimpleActionType::SetCanBeTarget, SimpleActionType::SetCanNotBeTarget});
}

// Rush.

void AiRamModule::CreateStateActions(AiController& ai, Subscriptions&) const {
    // Without ram settings there is no preparation time, so the timer isn't made, though Declare
    // still lists its kind.
    if (const auto ram = RamSettingsOf(ai)) {
        AddState<TimerStateAction>(ai, StateActionType::Timer, ram->RushPrepareTime, ai.Memory());
    }
}

void AiRamModule::CreateSimpleActions(AiController& ai, Subscriptions&) const {
    // This is a local copy that ends with the method, so an action given `*ram` must not keep a
    // reference to it. With no settings, none of the six rush kinds is bound.
    const auto ram = RamSettingsOf(ai);
    if (!ram) return;
    AddSimple<ChooseRamPointAroundTargetSimpleAction>(ai, SimpleActionType::GetRamPointAroundTarget, ai.Memory(),
                                                      ai.Target(), *ai.Owner(), ai.NavMesh(), ai.Random());
    AddSimple<EnableRushSimpleAction>(ai, SimpleActionType::EnableRush, ai.Messenger());
    AddSimple<DisableRushSimpleAction>(ai, SimpleActionType::DisableRush, ai.Messenger());
    AddSimple<GetRushTargetPointSimpleAction>(ai, SimpleActionType::GetRushPoint, ai.Mover(), ai.Target(), *ai.Owner(),
                                              ai.Memory(), ai.NavMesh());
    AddSimple<SignalRushPreparing>(ai, SimpleActionType::SignalRushPreparing, ai.Messenger());
    AddSimple<RushMoveSimpleAction>(ai, SimpleActionType::RushMove, ai.Mover(), *ram, *ai.Owner(), ai.Memory());
}

std::span<const AiAnimatorParameterInfo> AiRamModule::GetAiAnimatorParametersList() const {
    return RamParameters;
}
void AiRamModule::Declare(AiVocabulary& vocabulary) const {
    using enum SimpleActionType;
    // Lists what the module may bind whatever the spawn's settings. A kind found here can
    // therefore still be unbound for an enemy that has no ram settings.
    AiModules::Declare(vocabulary,
                       {GetRamPointAroundTarget, EnableRush, DisableRush, GetRushPoint, SignalRushPreparing, RushMove},
                       {StateActionType::Timer}, RamParameters);
}

// Bosses.

void AiBossModule::CreateSensors(AiController& ai, Subscriptions&) const {
    const auto* boss = Special<Config::BossSettings>(ai);
    if (!boss) return;
    // The phase sensor gets a function instead of a number, so the owner and its health are read
    // afresh on each call. That function gives a share of full health, so the two phase tops must
    // be shares as well, not points of health.
    AddSensor<BehaviorPhaseSensor>(
        ai, AiParameters::PhaseNumber,
        [&ai] {
            const Enemies::IEnemy* owner = ai.Owner();
            // No owner or no maximum health counts as full health, which also avoids dividing by
            // zero. Otherwise the casts keep the fraction: 30 of 120 gives 0.25, where
            // whole-number division would give 0.
            if (!owner || owner->MaxHealth().Value() <= 0) return 1.f;
            return static_cast<float>(owner->Health().Value()) / static_cast<float>(owner->MaxHealth().Value());
        },
        std::vector<float>{boss->SecondPhaseTop, boss->ThirdPhaseTop});
    AddSensor<AttackNumberSensor>(ai, AiParameters::AttackNumber, boss->AttackCountLimit, ai.Messenger());
}

// Unlike the sensors, this action doesn't depend on BossSettings and is made in any case. It is
// the one special action here, so its steps are written out: set the kind first, then hand over
// ownership.
void AiBossModule::CreateSpecialActions(AiController& ai, Subscriptions&) const {
    auto action = std::make_unique<SwitchWeaponParametrisedAction>(ai.UnitEquipment());
    ActionExtentions::As(*action, ParametrisedActionType::SwitchWeapon);
    ActionExtentions::AddTo(std::move(action), ai.SpecialActions);
}

std::span<const AiAnimatorParameterInfo> AiBossModule::GetAiAnimatorParametersList() const {
    return BossParameters;
}
void AiBossModule::Declare(AiVocabulary& vocabulary) const {
    AiModules::Declare(vocabulary, {}, {}, BossParameters);
    // The shared helper has no list for special kinds, so this one is added by hand.
    vocabulary.Special.push_back(ParametrisedActionType::SwitchWeapon);
}

void AiHybridBossModule::CreateSensors(AiController& ai, Subscriptions&) const {
    const auto* hybrid = Special<Config::HybridBossSettings>(ai);
    if (!hybrid) return;
    AddSensor<AboveMaxHeroDistanceBoolSensor>(ai, AiParameters::AboveMaxPlayerDistance, ai.Target(), ai.Mover(),
                                              *hybrid);
    AddSensor<TargetIsLogStunnedBoolSensor>(ai, AiParameters::TargetIsLogStunned, ai.Target());
}

void AiHybridBossModule::CreateSimpleActions(AiController& ai, Subscriptions&) const {
    // Apart from the owner, the text key is all that ties the two actions together. Change it in
    // both places, or ending the haste would name a different effect from the one that was
    // started. These actions are made even without HybridBossSettings; just the sensors need them.
    AddSimple<HastenSimpleAction>(ai, SimpleActionType::Hasten, *ai.Owner(), 3.5f, "hybridBossHaste");
    AddSimple<DoNotHasten>(ai, SimpleActionType::DoNotHasten, *ai.Owner(), "hybridBossHaste");
}

std::span<const AiAnimatorParameterInfo> AiHybridBossModule::GetAiAnimatorParametersList() const {
    return HybridBossParameters;
}
void AiHybridBossModule::Declare(AiVocabulary& vocabulary) const {
    AiModules::Declare(vocabulary, {SimpleActionType::Hasten, SimpleActionType::DoNotHasten}, {}, HybridBossParameters);
}

void AiWormBossModule::CreateSimpleActions(AiController& ai, Subscriptions&) const {
    // Without the worm's settings there is no hiding time to wait for: nothing is bound, as in other modules.
    if (const auto* worm = Special<Config::WormBossSettings>(ai)) {
        AddSimple<EarthQuakeSimpleAction>(ai, SimpleActionType::StartEarthQuake, ai.Messenger(), ai.TimeWork(), *worm);
    }
}

std::span<const AiAnimatorParameterInfo> AiWormBossModule::GetAiAnimatorParametersList() const {
    // The module has no sensors, so it asks nothing of the graph's parameters.
    return {};
}
void AiWormBossModule::Declare(AiVocabulary& vocabulary) const {
    AiModules::Declare(vocabulary, {SimpleActionType::StartEarthQuake});
}

// Hiding and the scout.

void AiHideModule::CreateSensors(AiController& ai, Subscriptions&) const {
    // The sensor takes the owner as a pointer, while the actions elsewhere take a reference to it.
    AddSensor<UnitHiddenBoolSensor>(ai, AiParameters::Hidden, ai.Owner());
}

void AiHideModule::CreateSimpleActions(AiController& ai, Subscriptions&) const {
    // Hide and Show are requests to the owner and write nothing to the graph. The "Hidden"
    // parameter comes from the sensor, so a graph should wait for that value rather than assume
    // the change once the step has run.
    Bind(ai, SimpleActionType::Hide, [&ai] {
        if (Enemies::IEnemy* owner = ai.Owner()) owner->HideRequest();
    });
    Bind(ai, SimpleActionType::Show, [&ai] {
        if (Enemies::IEnemy* owner = ai.Owner()) owner->ShowRequest();
    });
    // An empty move target is passed over silently here, whereas turning to a missing point logs
    // an error. The step doesn't clear MoveTarget, so "hasMoveTarget" isn't turned off by the warp
    // itself.
    Bind(ai, SimpleActionType::WarpToTarget, [&ai] {
        if (const std::optional<Vec3>& point = ai.Memory().MoveTarget.Value()) ai.Mover().TeleportTo(*point);
    });
}

std::span<const AiAnimatorParameterInfo> AiHideModule::GetAiAnimatorParametersList() const {
    return HideParameters;
}
void AiHideModule::Declare(AiVocabulary& vocabulary) const {
    AiModules::Declare(vocabulary, {SimpleActionType::Hide, SimpleActionType::Show, SimpleActionType::WarpToTarget}, {},
                       HideParameters);
}

void AiScoutModule::CreateStateActions(AiController& ai, Subscriptions&) const {
    // The settings are fetched again in CreateSimpleActions, because modules keep nothing between
    // calls. If they are missing, both methods leave their kinds unbound.
    const auto* scout = Special<Config::ScoutSettings>(ai);
    if (!scout) return;
    AddState<NoteDownIdleTimeStateAction>(ai, StateActionType::StayHideIdle, ai.Memory(), scout->HideTime);
    // This haste is a state action with its own key, apart from the hybrid boss's pair of simple
    // actions, and its ratio comes from the scout's settings instead of a constant.
    AddState<HasteEffectAction>(ai, StateActionType::EffectHaste, *ai.Owner(), scout->FlightSpeedRatio, "scoutHaste");
}

void AiScoutModule::CreateSimpleActions(AiController& ai, Subscriptions&) const {
    const auto* scout = Special<Config::ScoutSettings>(ai);
    if (!scout) return;
    // The action receives the memory as the other point choosers do, so a shelter can be reached
    // with the same walking or warping steps as any move target.
    AddSimple<ChooseShelterPointSimpleAction>(ai, SimpleActionType::GetShelterPoint, ai.Memory(), ai.Mover(),
                                              ai.PointService(), ai.Target(), *ai.Owner(), *scout, ai.NavMesh(),
                                              ai.Units());
}

std::span<const AiAnimatorParameterInfo> AiScoutModule::GetAiAnimatorParametersList() const {
    return {};
}
void AiScoutModule::Declare(AiVocabulary& vocabulary) const {
    // The module adds no parameters: it relies on other modules for what its states test, such as
    // "stopIdle" and "hasMoveTarget" from the basic one.
    AiModules::Declare(vocabulary, {SimpleActionType::GetShelterPoint},
                       {StateActionType::StayHideIdle, StateActionType::EffectHaste});
}

}  // namespace Game::AiResearch::AiModules
