#pragma once

#include "platform/animation/Parameters.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/assets/Asset.h"
#include "platform/reactive/Stream.h"
#include "platform/scene/Component.h"

namespace Platform {

struct AnimationController;
class LayerPlayback;
class Reader;
class Skeleton;
struct ReadContext;

/// A named moment of a clip.
struct ClipEvent {
    std::string_view Name;
    std::string_view Argument;
    /// The clip's share in what is shown, from 0 to 1.
    float Weight = 1;
};

/// Runs a controller's state machine, for looks or for decisions, and moves the joints at or below its object.
/// While it is disabled its state stands still and its parameters can still be written. Switching its object off
/// while it runs restarts it. Writing a parameter that the controller lacks does nothing.
class Animator : public Component {
public:
    Animator();
    /// One made in code, to run this controller; its behaviours are made when it is injected.
    explicit Animator(std::shared_ptr<const AnimationController> controller);
    ~Animator() override;

    void Construct(Scope& scope);

    bool HasParameter(ParameterId id) const;
    bool HasParameter(ParameterId id, ParameterKind kind) const;
    float GetFloat(ParameterId id) const;
    int GetInt(ParameterId id) const { return static_cast<int>(GetFloat(id)); }
    bool GetBool(ParameterId id) const { return GetFloat(id) != 0; }
    void SetFloat(ParameterId id, float value);
    void SetInt(ParameterId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1 : 0); }
    void SetTrigger(ParameterId id) { SetBool(id, true); }
    void ResetTrigger(ParameterId id) { SetBool(id, false); }

    /// Back to the first values of the parameters, with no exit calls. Its next frame enters the start states.
    void Restart();

    /// Empty for a layer that there is not.
    std::string_view StateName(size_t layer = 0) const;
    const Stream<ClipEvent>& ClipEvents() const { return _clipEvents; }
    const AnimationController& Controller() const { return *_controller; }

    /// A lazy animator keeps its states and events going, but moves its joints only to be drawn, apart from those
    /// that carry one of `_vitalJoints`.
    void SetLazy(bool lazy) { _lazy = lazy; }

    FIELDS(Animator, (Component), _controller, _lazy, _vitalJoints, _unscaled);
    void AfterRead(const Reader& in);

private:
    void OnCreate() override;
    void OnDisable() override;

    void Prepare(const ReadContext& context);
    void Step();
    void StepLayer(LayerPlayback& layer, float seconds);
    /// False when a behaviour has restarted the animator.
    bool Tell(void (StateBehaviour::*call)(Animator&, const StateInfo&), const LayerPlayback& layer, float seconds);
    void Pose(bool vitalOnly);

    Asset<AnimationController> _controller;
    bool _lazy = false;
    std::vector<std::string> _vitalJoints;
    /// Runs on real time, so also while the game is paused.
    bool _unscaled = false;

    std::vector<float> _parameters;
    std::vector<LayerPlayback> _layers;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> _behavioursByState;
    std::unique_ptr<Skeleton> _skeleton;
    bool _poseIsStale = true;
    int _restarts = 0;
    std::vector<ClipEvent> _dueEvents;
    Stream<ClipEvent> _clipEvents;
};

}  // namespace Platform
