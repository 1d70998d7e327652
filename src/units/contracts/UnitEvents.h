#pragma once

#include <optional>
#include <string>

#include "frame/animation/AnimationPointCatcher.h"
#include "frame/messages/Messengers.h"
#include "platform/core/Math.h"
#include "records/Damage.h"

// Everything that travels on one unit's own bus and concerns that unit only. Units named in an event are good for
// its delivery only.

namespace Game {
class IBattleUnit;
class IDamageable;
}  // namespace Game

namespace Game::Weapons {

/// Which shot of a series: the first after the fire cycle began one, any other, or the last before a reload or a
/// burst pause.
enum class ShotKind { First = 0, Normal = 1, Tail = 2 };
ENUM_NAMES(ShotKind, First, Normal, Tail);

}  // namespace Game::Weapons

namespace Game {

enum class SpecialActionType { Anger = 0, FireTrail = 1 };
ENUM_NAMES(SpecialActionType, Anger, FireTrail);

}  // namespace Game

namespace Game::BattleUnit {

/// An event that carries nothing.
#define CINDERFRONT_UNIT_NOTICE(Name) \
    struct Name : IUnitEvent {}

CINDERFRONT_UNIT_NOTICE(UnitInitializedEvent);
CINDERFRONT_UNIT_NOTICE(UnitSpawnStartedEvent);
CINDERFRONT_UNIT_NOTICE(UnitSpawnCompletedEvent);
CINDERFRONT_UNIT_NOTICE(UnitShownEvent);
CINDERFRONT_UNIT_NOTICE(UnitHiddenEvent);
CINDERFRONT_UNIT_NOTICE(UnitShowRequest);
CINDERFRONT_UNIT_NOTICE(UnitHideRequest);
/// The unit's death, final for the hero: every effect ends and the weapons are dropped.
CINDERFRONT_UNIT_NOTICE(UnitIsDeadEvent);
CINDERFRONT_UNIT_NOTICE(OwnerRevivedEvent);
CINDERFRONT_UNIT_NOTICE(UnitShotsEvent);
CINDERFRONT_UNIT_NOTICE(UnitMeleeAttackStartEvent);
CINDERFRONT_UNIT_NOTICE(WeaponForceReloadRequestEvent);
CINDERFRONT_UNIT_NOTICE(TargetLostEvent);
CINDERFRONT_UNIT_NOTICE(RushPreparingEvent);
CINDERFRONT_UNIT_NOTICE(RushEnabledEvent);
CINDERFRONT_UNIT_NOTICE(RushDisabledEvent);
CINDERFRONT_UNIT_NOTICE(EarthquakeStartEvent);
CINDERFRONT_UNIT_NOTICE(DemandMinionsSpawnEvent);
CINDERFRONT_UNIT_NOTICE(BeforeEnemyDisappearedEvent);
CINDERFRONT_UNIT_NOTICE(EnemyDisappearedEvent);
CINDERFRONT_UNIT_NOTICE(BeforeUnitReturnedToPool);
CINDERFRONT_UNIT_NOTICE(FootstepEvent);
CINDERFRONT_UNIT_NOTICE(UnitWeaponSignal);
#undef CINDERFRONT_UNIT_NOTICE

struct UnitAnimationPointEvent : IUnitEvent {
    UnitAnimationPointEvent() = default;
    explicit UnitAnimationPointEvent(AnimationPoint point) : Point(point) {}
    AnimationPoint Point = AnimationPoint::None;
};

/// A hit that took more than 0 points.
struct OwnerTakesDamageEvent : IUnitEvent {
    OwnerTakesDamageEvent() = default;
    OwnerTakesDamageEvent(IBattleUnit* attacker, ::Game::Weapons::DamageInfo damageInfo, Vec3 hitPosition,
                          std::optional<Vec3> impulse)
        : Attacker(attacker), DamageInfo(damageInfo), HitPosition(hitPosition), Impulse(impulse) {}
    IBattleUnit* Attacker = nullptr;
    ::Game::Weapons::DamageInfo DamageInfo;
    Vec3 HitPosition{0};
    std::optional<Vec3> Impulse;
};

struct UnitStunEvent : IUnitEvent {
    UnitStunEvent() = default;
    explicit UnitStunEvent(bool stunnedStatus) : StunnedStatus(stunnedStatus) {}
    bool StunnedStatus = false;
};

struct UnitShotStartEvent : IUnitEvent {
    UnitShotStartEvent() = default;
    explicit UnitShotStartEvent(::Game::Weapons::ShotKind shotKind) : ShotKind(shotKind) {}
    ::Game::Weapons::ShotKind ShotKind = ::Game::Weapons::ShotKind::First;
};

struct UnitAnimatorIKEvent : IUnitEvent {
    UnitAnimatorIKEvent() = default;
    explicit UnitAnimatorIKEvent(int layerIndex) : LayerIndex(layerIndex) {}
    int LayerIndex = 0;
};

struct WeaponReloadingEvent : IUnitEvent {
    WeaponReloadingEvent() = default;
    explicit WeaponReloadingEvent(float reloadingDelay) : ReloadingDelay(reloadingDelay) {}
    float ReloadingDelay = 0;  ///< Seconds.
};

struct TargetSelectedEvent : IUnitEvent {
    TargetSelectedEvent() = default;
    TargetSelectedEvent(IDamageable* target, IBattleUnit* selector) : Target(target), Selector(selector) {}
    IDamageable* Target = nullptr;
    IBattleUnit* Selector = nullptr;
};

struct SpecialActionStartEvent : IUnitEvent {
    SpecialActionStartEvent() = default;
    explicit SpecialActionStartEvent(SpecialActionType actionType) : ActionType(actionType) {}
    SpecialActionType ActionType = SpecialActionType::Anger;
};

struct SpecialActionStopEvent : IUnitEvent {
    SpecialActionStopEvent() = default;
    explicit SpecialActionStopEvent(SpecialActionType actionType) : ActionType(actionType) {}
    SpecialActionType ActionType = SpecialActionType::Anger;
};

/// An id plays its sound; the id followed by "_stop" stops it.
struct SoundEvent : IUnitEvent {
    SoundEvent() = default;
    explicit SoundEvent(std::string soundId) : SoundId(std::move(soundId)) {}
    std::string SoundId;
};

struct VfxEvent : IUnitEvent {
    VfxEvent() = default;
    explicit VfxEvent(std::string vfxId) : VfxId(std::move(vfxId)) {}
    std::string VfxId;
};

}  // namespace Game::BattleUnit
