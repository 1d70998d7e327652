#pragma once

#include <string>
#include <vector>

#include "frame/messages/Messengers.h"
#include "platform/animation/Parameters.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "records/Namespaces.h"

// What a unit's animation says to the unit: sounds and effects at the edges of states and at moments of clips,
// footsteps, and states stretched to the time that the unit asks for.

namespace Game::BattleUnit {
class UnitAnimator;
}

namespace Game::Animation {

/// Stretches its state to the unit animator's `TimingRequest`: on entry the float parameter `timeRatioParameter`, by
/// which the state's speed is multiplied, becomes the state's length over that request; on exit it is 1 again.
class TimingTuner final : public StateBehaviour {
public:
    void Construct(BattleUnit::UnitAnimator* unitAnimator);

    void OnEnter(Animator& animator, const StateInfo& state) override;
    void OnExit(Animator& animator, const StateInfo&) override;

    FIELDS(TimingTuner, (StateBehaviour), _timeRatioParameter);

private:
    std::string _timeRatioParameter;
    Handle<BattleUnit::UnitAnimator> _unitAnimator;
    ParameterId _paramId;
};

/// Names sounds and effects on the unit's bus as its state is entered and left: the sound ids first, then the
/// effect ids.
class AnimationEdgePointsConverter final : public StateBehaviour {
public:
    void Construct(UnitMessenger* unitMessenger) { _unitMessenger = unitMessenger; }

    void OnEnter(Animator&, const StateInfo&) override { Raise(_enterSoundEventIds, _enterVfxEventIds); }
    void OnExit(Animator&, const StateInfo&) override { Raise(_exitSoundEventIds, _exitVfxEventIds); }

    FIELDS(AnimationEdgePointsConverter, (StateBehaviour), _enterSoundEventIds, _enterVfxEventIds, _exitSoundEventIds,
           _exitVfxEventIds);

private:
    void Raise(const std::vector<std::string>& soundIds, const std::vector<std::string>& vfxIds);

    std::vector<std::string> _enterSoundEventIds, _enterVfxEventIds, _exitSoundEventIds, _exitVfxEventIds;
    UnitMessenger* _unitMessenger = nullptr;
};

}  // namespace Game::Animation

namespace Game::MonoTools {

/// Passes the clip events "SoundEvent id" and "VfxEvent id" of the unit's body on to the unit's bus. It hears the
/// animator on its object, or else the first one below it.
class AnimationEventCatcher final : public Component {
public:
    void Construct(UnitMessenger& unitMessenger) { _unitMessenger = &unitMessenger; }

    FIELDS(AnimationEventCatcher, (Component));

private:
    void OnCreate() override;

    UnitMessenger* _unitMessenger = nullptr;
};

/// Raises a footstep for each "FootStep" clip event of the unit's body whose clip has at least half the weight of the
/// blend, so that of two blended walk cycles only the leading one is heard. It hears its object's animator, or else
/// the first one below it.
class FootStepCatcher final : public Component {
public:
    static constexpr float MinWeight = 0.5f;

    void Construct(UnitMessenger& unitMessenger) { _unitMessenger = &unitMessenger; }

    FIELDS(FootStepCatcher, (Component));

private:
    void OnCreate() override;

    UnitMessenger* _unitMessenger = nullptr;
};

}  // namespace Game::MonoTools
