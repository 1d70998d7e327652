/*
 * Passes the entry and exit of an animation state, under its id, to the catcher on the animated
 * object. OnExit uses the handle that OnEnter stored; an empty id sends nothing.
 */
#include "frame/animation/StateCatcher.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"

namespace Game::AnimatorTools {

void StateSenderBehaviour::OnEnter(Animator& animator, const StateInfo&) {
    _stateCatcher = animator.GetObject().Find<StateCatcher>();
    if (StateCatcher* catcher = _stateCatcher.Get(); catcher && !_id.empty()) catcher->CatchStateEnter(_id);
}

void StateSenderBehaviour::OnExit(Animator&, const StateInfo&) {
    if (StateCatcher* catcher = _stateCatcher.Get(); catcher && !_id.empty()) catcher->CatchStateExit(_id);
}

}  // namespace Game::AnimatorTools
