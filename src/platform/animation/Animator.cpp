/*
 * Steps every layer of a controller's state machine once per animation phase and then moves the
 * joints, at once or when drawing asks for it. AfterRead or Construct must prepare the parameter
 * values, layers and behaviours before any step. Within a step a layer advances, tells clip
 * events, updates its state and takes at most one transition. Calls out to behaviours and
 * listeners can re-enter this object, so the restart count and IsRunning are checked after them. A
 * stale flag links Step, which sets it, with Pose, which clears it once all joints have moved.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/LayerPlayback.h"
#include "platform/animation/Skeleton.h"
#include "platform/assets/Assets.h"
#include "platform/scene/World.h"

namespace Platform {

Animator::Animator() = default;
Animator::Animator(std::shared_ptr<const AnimationController> controller) : _controller(std::move(controller)) {}
Animator::~Animator() = default;

void Animator::AfterRead(const Reader& in) {
    if (!_controller) in.Fail("needs a controller");
    Prepare(in.Context());
}

// Fills three lists in the controller's own order, because its transitions and conditions name
// states and parameters by place. Place 2 in _parameters belongs to place 2 in the controller's
// Parameters.
void Animator::Prepare(const ReadContext& context) {
    for (const auto& parameter : _controller->Parameters) _parameters.push_back(parameter.Initial);
    for (size_t layer = 0; layer < _controller->Layers.size(); ++layer) _layers.emplace_back(*_controller, layer);
    for (const auto& state : _controller->States) {
        Reader(state.Behaviours, context).Read(_behavioursByState.emplace_back());
    }
}

void Animator::Construct(Scope& scope) {
    // Having no layers yet shows that AfterRead did not prepare this animator.
    if (_layers.empty()) {
        Prepare({.Source = "an animator made in code", .Library = &scope.Get<Assets>(), .Owner = &GetObject()});
    }
    for (const auto& behaviours : _behavioursByState) {
        for (const auto& behaviour : behaviours) behaviour->InjectFrom(scope);
    }
}

void Animator::OnCreate() {
    Own(GetWorld().GetScheduler().On(Phase::Animation).Subscribe(this, &Animator::Step));
    // Without joints there is nothing to pose, so such an animator runs its states but does not
    // listen to drawing.
    if (_controller->Joints.empty()) return;
    Own(GetWorld().Get<AnimationSystem>()._drawing.Subscribe([this](const AnimationSystem::IsSeen& isSeen) {
        // Pose(false) clears the stale flag, so a second drawing before the next step does not mix
        // the same pose again.
        if (_poseIsStale && IsRunning() && isSeen(GetObject().Position())) Pose(false);
    }));
}

void Animator::OnDisable() {
    if (!GetObject().IsActive()) Restart();
}

bool Animator::HasParameter(ParameterId id) const {
    return _controller->FindParameter(id).has_value();
}

bool Animator::HasParameter(ParameterId id, ParameterKind kind) const {
    const auto index = _controller->FindParameter(id);
    return index && _controller->Parameters[*index].Kind == kind;
}

float Animator::GetFloat(ParameterId id) const {
    const auto index = _controller->FindParameter(id);
    return index ? _parameters[*index] : 0;
}

void Animator::SetFloat(ParameterId id, float value) {
    if (const auto index = _controller->FindParameter(id)) _parameters[*index] = value;
}

void Animator::Restart() {
    ++_restarts;
    // Overwrites the values in place, so Prepare must already have sized the list.
    std::ranges::transform(_controller->Parameters, _parameters.begin(), &AnimationController::Parameter::Initial);
    for (LayerPlayback& layer : _layers) layer.Restart();
    _poseIsStale = true;
}

std::string_view Animator::StateName(size_t layer) const {
    if (layer >= _layers.size()) return {};
    return _controller->States[_layers[layer].State()].Name;
}

void Animator::Step() {
    const float seconds = Clock().Delta(_unscaled ? TimeKind::Real : TimeKind::Game);
    for (LayerPlayback& layer : _layers) {
        // Asked again for each layer, because a call out from an earlier one may have switched the
        // animator off.
        if (IsRunning()) StepLayer(layer, seconds);
    }
    if (!IsRunning() || _controller->Joints.empty()) return;
    _poseIsStale = true;
    // Not lazy poses all joints now. Lazy with vital joints poses just those, and lazy without any
    // leaves everything to drawing.
    if (!_lazy || !_vitalJoints.empty()) Pose(_lazy);
}

// Every call out may switch the animator off or restart it.
void Animator::StepLayer(LayerPlayback& layer, float seconds) {
    // A restart during a call out raises _restarts above this copy, which tells the rest of the
    // step that its layer has been reset.
    const int restarts = _restarts;
    const auto goesOn = [&] { return IsRunning() && _restarts == restarts; };

    const bool begins = layer.Begin();
    if (begins) {
        Tell(&StateBehaviour::OnEnter, layer, seconds);
    } else {
        _dueEvents.clear();
        // Gathers all events before telling the first one, so that no listener runs while the
        // layer is halfway through its advance.
        layer.Advance(seconds, _parameters, _dueEvents);
        for (const ClipEvent& event : _dueEvents) {
            if (goesOn()) _clipEvents.Emit(event);
        }
    }
    if (!goesOn()) return;

    // A state that its conditions cut short must not act once more, but one that runs out sees its last moment.
    const AnimationController::Transition* transition = layer.Due(_parameters);
    if (!begins && (!transition || transition->AtProgress > 0 || transition->AfterSeconds > 0)) {
        Tell(&StateBehaviour::OnUpdate, layer, seconds);
        if (!goesOn()) return;
        // OnUpdate may have written parameters, so the choice is made anew. If nothing was due
        // before it, a transition that it opens waits for the next step.
        if (transition) transition = layer.Due(_parameters);
    }
    if (!transition) return;

    // Uses up the triggers that this transition asked for, before OnExit, so that a trigger set
    // there survives. Later layers in the same step already see 0.
    for (const auto& condition : transition->Conditions) {
        if (_controller->Parameters[condition.Subject].Kind == ParameterKind::Trigger)
            _parameters[condition.Subject] = 0;
    }
    // After a restart the layer is back in its start state, and entering the target would undo
    // that. Merely disabling the animator does not stop here, so an exit is still followed by its
    // enter.
    if (!Tell(&StateBehaviour::OnExit, layer, seconds)) return;
    layer.Enter(transition->To, begins ? 0 : transition->Fade);
    Tell(&StateBehaviour::OnEnter, layer, seconds);
}

bool Animator::Tell(void (StateBehaviour::*call)(Animator&, const StateInfo&), const LayerPlayback& layer,
                    float seconds) {
    const auto& behaviours = _behavioursByState[layer.State()];
    if (behaviours.empty()) return true;
    const int restarts = _restarts;
    // Taken once, so that all behaviours get the same figures even if one of them writes
    // parameters.
    const StateInfo info = layer.Info(_parameters, seconds);
    for (const auto& behaviour : behaviours) {
        (*behaviour.*call)(*this, info);
        if (_restarts != restarts) return false;
    }
    return true;
}

void Animator::Pose(bool vitalOnly) {
    // Not before now, because a model makes its joints when it is created.
    if (!_skeleton) _skeleton = std::make_unique<Skeleton>(GetObject(), _controller->Joints, _vitalJoints);
    // A pose of the vital joints alone leaves the rest stale, to be moved when drawn.
    _poseIsStale = vitalOnly;
    _skeleton->Begin(vitalOnly);
    // The order matters, since a later layer takes over from or adds to the earlier ones.
    for (const LayerPlayback& layer : _layers) layer.MixInto(*_skeleton, _parameters);
    _skeleton->Apply();
}

}  // namespace Platform
