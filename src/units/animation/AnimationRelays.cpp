/*
 * Turns what a unit's animation reports into events on the unit's bus, and stretches states to a
 * requested time. The state behaviours act as their state is entered and left, while the two
 * catchers subscribe to the body animator's clip events on creation. Each relies on its Construct
 * call having come first, and does nothing without what that call supplies.
 */
#include "units/animation/AnimationRelays.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "units/animation/UnitAnimator.h"
#include "units/contracts/UnitEvents.h"

namespace Game::Animation {

void TimingTuner::Construct(BattleUnit::UnitAnimator* unitAnimator) {
    _unitAnimator = unitAnimator;
    _paramId = _timeRatioParameter;
}

void TimingTuner::OnEnter(Animator& animator, const StateInfo& state) {
    const BattleUnit::UnitAnimator* unitAnimator = _unitAnimator.Get();
    if (!unitAnimator) return;
    // Without a request the state keeps its own pace rather than stopping or racing.
    const float timing = unitAnimator->TimingRequest();
    // A length of 2 with a request of 0.5 gives 4, so the state plays four times as fast.
    animator.SetFloat(_paramId, timing > 0 ? state.Length / timing : 1);
}

void TimingTuner::OnExit(Animator& animator, const StateInfo&) {
    if (_unitAnimator) animator.SetFloat(_paramId, 1);
}

void AnimationEdgePointsConverter::Raise(const std::vector<std::string>& soundIds,
                                         const std::vector<std::string>& vfxIds) {
    if (!_unitMessenger) return;
    for (const std::string& id : soundIds) _unitMessenger->RaiseEvent(BattleUnit::SoundEvent(id));
    for (const std::string& id : vfxIds) _unitMessenger->RaiseEvent(BattleUnit::VfxEvent(id));
}

}  // namespace Game::Animation

namespace Game::MonoTools {

namespace {

Animator* BodyAnimator(Object& object) {
    // Inactive objects are searched too, so a body that is still switched off at creation is
    // found.
    return object.FindBelow<Animator>(Search::InactiveToo);
}

}  // namespace

void AnimationEventCatcher::OnCreate() {
    Animator* animator = BodyAnimator(GetObject());
    // The messenger is tested only here and the handler uses it unchecked; without it nothing is
    // subscribed.
    if (!animator || !_unitMessenger) return;
    Own(animator->ClipEvents().Subscribe([this](const ClipEvent& event) {
        if (event.Name == "SoundEvent") {
            _unitMessenger->RaiseEvent(BattleUnit::SoundEvent(std::string(event.Argument)));
        } else if (event.Name == "VfxEvent") {
            _unitMessenger->RaiseEvent(BattleUnit::VfxEvent(std::string(event.Argument)));
        }
    }));
}

void FootStepCatcher::OnCreate() {
    Animator* animator = BodyAnimator(GetObject());
    if (!animator || !_unitMessenger) return;
    Own(animator->ClipEvents().Subscribe([this](const ClipEvent& event) {
        // At weights 0.7 and 0.3 only the first clip's step is raised; exactly 0.5 still passes.
        if (event.Name == "FootStep" && event.Weight >= MinWeight)
            _unitMessenger->RaiseEvent(BattleUnit::FootstepEvent());
    }));
}

}  // namespace Game::MonoTools
