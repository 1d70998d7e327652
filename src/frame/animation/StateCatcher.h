#pragma once

#include <string>

#include "platform/animation/StateBehaviour.h"
#include "platform/reactive/Stream.h"
#include "platform/scene/Component.h"
#include "records/Namespaces.h"

namespace Game::AnimatorTools {

/// Tells views which named states of its object's animation are entered and left.
class StateCatcher final : public Component {
public:
    const Stream<std::string>& OnEnter() const { return _onEnter; }
    const Stream<std::string>& OnExit() const { return _onExit; }

    void CatchStateEnter(const std::string& id) { _onEnter.Emit(id); }
    void CatchStateExit(const std::string& id) { _onExit.Emit(id); }

    FIELDS(StateCatcher, (Component));

private:
    Stream<std::string> _onEnter, _onExit;
};

/// Names its state to the `StateCatcher` of the animated object.
class StateSenderBehaviour final : public StateBehaviour {
public:
    void OnEnter(Animator& animator, const StateInfo&) override;
    void OnExit(Animator&, const StateInfo&) override;

    FIELDS(StateSenderBehaviour, (StateBehaviour), _id);

private:
    std::string _id;
    Handle<StateCatcher> _stateCatcher;
};

}  // namespace Game::AnimatorTools
