#pragma once

#include <optional>

#include "frame/animation/AnimationPointCatcher.h"
#include "frame/messages/Messengers.h"
#include "platform/animation/Parameters.h"
#include "platform/core/Handle.h"
#include "platform/reactive/Property.h"

namespace Platform {
class Animator;
}

namespace Game::BattleUnit {

/// Plays a unit's life on its body's animation controller, and tells the unit the points that the animation passes:
/// those of its states' `AnimationPointCatcher`s, and clip events named after a point ("0.4 MeleeAttack"). A point
/// should be told in one of the two ways, not both.
///
/// The controller may define the triggers "Idle", "Melee", "Shot", "Special1", "Special2", "Show", "Hide", "Appear",
/// "Restore" and "Reloading" and the bool "IsDead"; it leaves out what it does not play. Setting one of the triggers
/// "Idle", "Melee", "Shot", "Special1", "Special2" or "Appear" clears the others of these first, so that only the
/// newest action waits for its transition.
class UnitAnimator final : public IAnimationEventReceiver, public virtual Tracked {
public:
    UnitAnimator(Animator& animator, UnitMessenger& unitMessenger);
    UnitAnimator(const UnitAnimator&) = delete;

    /// True while the body stands in its idle state; false until it first gets there.
    const Property<bool>& IsActionFree() const { return _isActionFree; }

    /// How long the next state with a `TimingTuner` is to last, in seconds. 0 or less leaves it its own length.
    float TimingRequest() const { return _timingRequest; }
    void SetTimingRequest(float timing) { _timingRequest = timing; }

    void FireAnimationEvent(AnimationPoint pointName) override;
    void OnIdleStateEnter() override { _isActionFree.Set(true); }
    void OnIdleStateExit() override { _isActionFree.Set(false); }

    void ShowIdle();
    void ShowSpecial1();
    void ShowSpecial2();
    /// Clears every pending action trigger.
    void ResetAllTriggers();
    /// A lazy body moves its joints only while it is seen.
    void SetLazyAnimationFlag(bool lazy);

private:
    /// Only the triggers that a controller defines; the others it may leave out.
    std::optional<ParameterId> OptionalTrigger(ParameterId id) const;
    void SetTrigger(std::optional<ParameterId> trigger);
    void SetIsDead(bool isDead);

    Handle<Animator> _animator;
    UnitMessenger& _unitMessenger;
    float _timingRequest = 0;
    std::optional<ParameterId> _appear, _restore, _reloading;
    Property<bool> _isActionFree{false};
    Subscriptions _subscriptions;
};

}  // namespace Game::BattleUnit
