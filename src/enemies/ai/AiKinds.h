/*
 * Defines the action kinds and parameter names shared by graph files, modules, sensors and the
 * controller. A kind travels from a graph's text through its enum value to a lookup in one of the
 * controller's tables, while a ParameterId names a value that code writes and transitions read.
 * AiGraph checks both against what the modules declare, so a change here must be matched in the
 * modules and graph files that use it.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/animation/Parameters.h"
#include "platform/core/Fields.h"
#include "records/Namespaces.h"

// The two vocabularies on which an enemy's decision graph and its AI meet: the numbered kinds of action that a state
// asks for, and the named parameters that sensors write and transitions read. Graphs name kinds by member name.

namespace Game::AiResearch::SimpleActions {

// Zero is not a member, so a value-initialised SimpleActionType matches neither None nor a real
// action.
enum class SimpleActionType {
    // The kind an action has until ActionExtentions::As sets another. Set it before AddTo: two
    // actions left at None would collide, and the second would be refused as a duplicate.
    None = -1,
    WalkTarget = 1,
    GetPatrolPoint = 2,
    GetChaseTarget = 3,
    StopMovingToTarget = 4,
    StartTrackRotateEnemyTarget = 5,
    StopTrackRotateTarget = 6,
    AttackTarget = 7,
    WalkTargetPatrol = 8,
    Death = 9,
    SetFeared = 10,
    GetShelterPoint = 11,
    SetNotFeared = 12,
    ForgetWounds = 13,
    Hasten = 14,
    DoNotHasten = 15,
    GetTargetNearPoint = 16,
    SetIdle = 17,
    EnableRush = 18,
    DisableRush = 19,
    GetRushPoint = 20,
    SignalRushPreparing = 21,
    RushMove = 22,
    SetCanBeTarget = 23,
    SetCanNotBeTarget = 24,
    WarpToTarget = 25,
    Hide = 26,
    Show = 27,
    SpinOnBurst360 = 28,
    SpawnMinions = 29,
    StartTrackRotateTargetPoint = 30,
    GetRamPointAroundTarget = 31,
    ResetCounter = 32,
    IncrementCounter = 33,
    StartEarthQuake = 34,
};
// A new member has to be added here as well, since graph files refer to kinds by these names and
// EnumName supplies them to the log.
ENUM_NAMES(SimpleActionType, None, WalkTarget, GetPatrolPoint, GetChaseTarget, StopMovingToTarget,
           StartTrackRotateEnemyTarget, StopTrackRotateTarget, AttackTarget, WalkTargetPatrol, Death, SetFeared,
           GetShelterPoint, SetNotFeared, ForgetWounds, Hasten, DoNotHasten, GetTargetNearPoint, SetIdle, EnableRush,
           DisableRush, GetRushPoint, SignalRushPreparing, RushMove, SetCanBeTarget, SetCanNotBeTarget, WarpToTarget,
           Hide, Show, SpinOnBurst360, SpawnMinions, StartTrackRotateTargetPoint, GetRamPointAroundTarget, ResetCounter,
           IncrementCounter, StartEarthQuake);

}  // namespace Game::AiResearch::SimpleActions

namespace Game::AiResearch::StateActions {

/// There is no member 5.
enum class StateActionType {
    // Minus one and not zero, because zero is a real kind here, NoteDownIdleTime; test against
    // None, never against zero.
    None = -1,
    NoteDownIdleTime = 0,
    StayPatrolIdle = 1,
    TrackRotateEnemyTarget = 2,
    StayHideIdle = 3,
    EffectHaste = 4,
    Timer = 6,
};
ENUM_NAMES(StateActionType, None, NoteDownIdleTime, StayPatrolIdle, TrackRotateEnemyTarget, StayHideIdle, EffectHaste,
           Timer);

}  // namespace Game::AiResearch::StateActions

namespace Game::AiResearch::ParametrisedActions {

// Keys the table that InvokeSpecialAction searches. A graph with a ChooseBossWeapon behaviour
// loads only if one of its modules declares SwitchWeapon.
enum class ParametrisedActionType { None = -1, SwitchWeapon = 1 };
ENUM_NAMES(ParametrisedActionType, None, SwitchWeapon);

}  // namespace Game::AiResearch::ParametrisedActions

namespace Game::AiResearch::AiModules {

/// One parameter that a module needs in the decision graph.
struct AiAnimatorParameterInfo {
    // A view that owns no text, so it must refer to characters that outlive this record, as a
    // string literal does.
    std::string_view ParameterName;
    // Bool unless stated, so a module can declare a flag by its name alone. Modules that share a
    // name must give the same kind.
    ParameterKind ParameterType = ParameterKind::Bool;
};

}  // namespace Game::AiResearch::AiModules

namespace Game::AiResearch {

/// The decision graph's parameters, by name.
namespace AiParameters {
// The quoted text, not the C++ name, is what ties code to graph files: renaming the constant is
// harmless to them, while changing the text breaks each graph that uses it.
inline constexpr ParameterId EnemyInSight{"enemyInSight"};
inline constexpr ParameterId EnemyIsBehind{"enemyIsBehind"};
inline constexpr ParameterId HasMoveTarget{"hasMoveTarget"};
inline constexpr ParameterId EnemyInMaxAttackRange{"enemyInMaxAttackRange"};
inline constexpr ParameterId EnemyOutOfMinAttackRange{"enemyOutOfMinAttackRange"};
inline constexpr ParameterId AboveMaxPlayerDistance{"aboveMaxPlayerDistance"};
inline constexpr ParameterId IsActionFree{"isActionFree"};
inline constexpr ParameterId TargetIsLogStunned{"targetIsLogStunned"};
inline constexpr ParameterId PhaseNumber{"phaseNumber"};
inline constexpr ParameterId AttackNumber{"attackNumber"};
inline constexpr ParameterId EnemyInAttackAngle{"enemyInAttackAngle"};
inline constexpr ParameterId PointInAttackAngle{"pointInAttackAngle"};
inline constexpr ParameterId TargetPointPhysReachable{"targetPointPhysReachable"};
inline constexpr ParameterId TargetPointNavMeshReachable{"targetPointNavMeshReachable"};
inline constexpr ParameterId TargetPhysReachable{"targetPhysReachable"};
inline constexpr ParameterId TargetNavMeshReachable{"targetNavMeshReachable"};
inline constexpr ParameterId WeaponLoaded{"weaponLoaded"};
inline constexpr ParameterId FireBurstAwaiting{"fireBurstAwaiting"};
inline constexpr ParameterId MoverStopped{"moverStopped"};
inline constexpr ParameterId MoverCantMove{"moverCantMove"};
inline constexpr ParameterId IsAggressive{"isAggressive"};
inline constexpr ParameterId StopIdle{"stopIdle"};
inline constexpr ParameterId IsWounded{"isWounded"};
inline constexpr ParameterId IsFeared{"isFeared"};
inline constexpr ParameterId Counter{"counter"};
inline constexpr ParameterId ComplexActionInProgress{"complexActionInProgress"};
// The one name here that starts with a capital; graph files have to spell it the same way.
inline constexpr ParameterId Hidden{"Hidden"};
// Written by AiTimeWork: true when a wait starts and false when its timer runs out. Cancelling a
// wait leaves it as it was.
inline constexpr ParameterId Wait{"wait"};
}  // namespace AiParameters

}  // namespace Game::AiResearch
