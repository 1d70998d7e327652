/*
 * Translates events on the unit's bus into triggers and a death flag on the animation controller,
 * and sends animation points back onto the same bus. The constructor makes the subscriptions, and
 * the handlers that start an animation go through SetTrigger, which clears older requests before
 * it sets the new one. The animator is held by a handle, so once it has gone these calls do
 * nothing.
 */
#include "units/animation/UnitAnimator.h"

#include "platform/animation/Animator.h"
#include "units/contracts/UnitEvents.h"

namespace Game::BattleUnit {

namespace {

constexpr ParameterId Idle{"Idle"}, Melee{"Melee"}, Shot{"Shot"}, IsDead{"IsDead"}, Appear{"Appear"},
    Restore{"Restore"}, Reloading{"Reloading"}, Special1{"Special1"}, Special2{"Special2"}, Show{"Show"}, Hide{"Hide"};

}  // namespace

UnitAnimator::UnitAnimator(Animator& animator, UnitMessenger& unitMessenger)
    : _animator(&animator),
      _unitMessenger(unitMessenger),
      _appear(OptionalTrigger(Appear)),
      _restore(OptionalTrigger(Restore)),
      _reloading(OptionalTrigger(Reloading)) {
    // A clip may carry a point as an event of the point's name, as an attack clip does at its strike.
    _subscriptions += animator.ClipEvents().Subscribe([this](const ClipEvent& event) {
        // A clip event whose name is no point parses to nothing and is ignored here.
        const std::optional<AnimationPoint> point = ParseEnum<AnimationPoint>(event.Name);
        if (point && *point != AnimationPoint::None) FireAnimationEvent(*point);
    });
    _subscriptions += unitMessenger.Subscribe<UnitInitializedEvent>([this] {
        SetIsDead(false);
        SetTrigger(_appear);
    });
    _subscriptions += unitMessenger.Subscribe<UnitIsDeadEvent>([this] {
        // Waiting triggers go first, so that an attack requested just before death cannot start
        // its transition afterwards.
        ResetAllTriggers();
        SetIsDead(true);
    });
    _subscriptions += unitMessenger.Subscribe<BeforeEnemyDisappearedEvent>([this] {
        SetIsDead(false);
        SetTrigger(_restore);
    });
    _subscriptions += unitMessenger.Subscribe<UnitShotStartEvent>([this] { SetTrigger(Shot); });
    _subscriptions += unitMessenger.Subscribe<UnitMeleeAttackStartEvent>([this] { SetTrigger(Melee); });
    _subscriptions += unitMessenger.Subscribe<WeaponReloadingEvent>([this] { SetTrigger(_reloading); });
    _subscriptions += unitMessenger.Subscribe<RushPreparingEvent>([this] { SetTrigger(Special1); });
    _subscriptions += unitMessenger.Subscribe<SpecialActionStartEvent>([this](const SpecialActionStartEvent& event) {
        // Only Anger has a trigger; the start of a FireTrail leaves the animator as it is.
        if (event.ActionType == SpecialActionType::Anger) SetTrigger(Special2);
    });
    _subscriptions += unitMessenger.Subscribe<SpecialActionStopEvent>([this] { SetTrigger(Idle); });
    _subscriptions += unitMessenger.Subscribe<UnitShowRequest>([this] { SetTrigger(Show); });
    _subscriptions += unitMessenger.Subscribe<UnitHideRequest>([this] { SetTrigger(Hide); });
}

// Runs from the constructor's initializer list and reads `_animator`, which must therefore stay
// declared before the three optional triggers.
std::optional<ParameterId> UnitAnimator::OptionalTrigger(ParameterId id) const {
    if (!_animator || !_animator->HasParameter(id, ParameterKind::Trigger)) return std::nullopt;
    return id;
}

void UnitAnimator::FireAnimationEvent(AnimationPoint pointName) {
    _unitMessenger.RaiseEvent(UnitAnimationPointEvent(pointName));
}

void UnitAnimator::ShowIdle() {
    SetTrigger(Idle);
}

void UnitAnimator::ShowSpecial1() {
    SetTrigger(Special1);
}

void UnitAnimator::ShowSpecial2() {
    SetTrigger(Special2);
}

void UnitAnimator::ResetAllTriggers() {
    Animator* animator = _animator.Get();
    if (!animator) return;
    for (const ParameterId trigger : {Idle, Melee, Shot, Special1, Special2}) animator->ResetTrigger(trigger);
    // Reset only if the controller was found to define it. Restore, Reloading, Show and Hide are
    // not cleared here and keep waiting.
    if (_appear) animator->ResetTrigger(*_appear);
}

void UnitAnimator::SetLazyAnimationFlag(bool lazy) {
    if (Animator* animator = _animator.Get()) animator->SetLazy(lazy);
}

void UnitAnimator::SetTrigger(std::optional<ParameterId> trigger) {
    Animator* animator = _animator.Get();
    // This test must precede the reset: with Shot waiting and no Reloading trigger in the
    // controller, a reload leaves Shot pending instead of clearing it for nothing.
    if (!trigger || !animator) return;
    ResetAllTriggers();
    animator->SetTrigger(*trigger);
}

void UnitAnimator::SetIsDead(bool isDead) {
    if (Animator* animator = _animator.Get()) animator->SetBool(IsDead, isDead);
}

}  // namespace Game::BattleUnit
