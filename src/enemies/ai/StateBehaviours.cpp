/*
 * Turns the entries, updates and exits of a decision graph's states into calls on the enemy's
 * AiController. Each behaviour looks the controller up through the animator's object and does
 * nothing while there is none. Updates are throttled by summing frame time until a delay is
 * reached.
 */
#include "enemies/ai/StateBehaviours.h"

#include "enemies/ai/AiController.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"

namespace Game::AiResearch::StateBehaviors {

AiController* AiStateBehaviour::Controller(Animator& animator) {
    // A failed search is not kept, so a controller that appears later is still found.
    if (!_aiController) _aiController = animator.GetObject().Find<AiController>();
    return _aiController;
}

void SimpleActionsBehaviour::OnEnter(Animator& animator, const StateInfo&) {
    if (AiController* ai = Controller(animator)) ai->InvokeSimpleActions(ActionsEnter);
}

void SimpleActionsBehaviour::OnUpdate(Animator& animator, const StateInfo& state) {
    AiController* ai = Controller(animator);
    if (!ai) return;
    _sumDelta += state.DeltaTime;
    // With a delay of 0.2 and frames of 0.016 s, twelve frames give 0.192 and the thirteenth, at
    // 0.208, acts; the extra 0.008 is then dropped.
    if (_sumDelta < _updateDelay) return;
    ai->InvokeSimpleActions(ActionsUpdate);
    _sumDelta = 0;
}

void SimpleActionsBehaviour::OnExit(Animator& animator, const StateInfo&) {
    if (AiController* ai = Controller(animator)) ai->InvokeSimpleActions(ActionsExit);
}

void StateActionsBehaviour::OnEnter(Animator& animator, const StateInfo&) {
    if (AiController* ai = Controller(animator)) ai->InvokeStateActionsEnter(Actions);
}

void StateActionsBehaviour::OnUpdate(Animator& animator, const StateInfo& state) {
    AiController* ai = Controller(animator);
    if (!ai) return;
    _sumDelta += state.DeltaTime;
    if (_sumDelta < _updateDelay) return;
    // The actions get the whole sum, 0.208 s in such a case and not 0.2, so no game time is lost
    // to them.
    const float gathered = _sumDelta;
    _sumDelta = 0;
    ai->InvokeStateActionsUpdate(Actions, gathered);
}

void StateActionsBehaviour::OnExit(Animator& animator, const StateInfo&) {
    if (AiController* ai = Controller(animator)) ai->InvokeStateActionsExit(Actions);
}

void ChooseBossWeapon::OnEnter(Animator& animator, const StateInfo&) {
    if (AiController* ai = Controller(animator)) {
        // The action gets a view of this local, which is valid only during the call.
        const std::any weaponType = _weaponType;
        ai->InvokeSpecialAction(_parametrisedActionType, std::span(&weaponType, 1));
    }
}

}  // namespace Game::AiResearch::StateBehaviors
