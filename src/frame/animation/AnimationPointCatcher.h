#pragma once

#include <vector>

#include "platform/animation/StateBehaviour.h"
#include "platform/core/Fields.h"
#include "records/Namespaces.h"

namespace Game::Animation {

/// The timed moments of a unit's animation that its game logic waits for.
enum class AnimationPoint {
    None,
    IdleEnter,
    IdleExit,
    MeleeAttack,
    FirearmAttack,
    Special1,
    Special2,
    HasAppeared,
    DeathEffectStart,
    Shown,
    Hidden
};
ENUM_NAMES(AnimationPoint, None, IdleEnter, IdleExit, MeleeAttack, FirearmAttack, Special1, Special2, HasAppeared,
           DeathEffectStart, Shown, Hidden);

/// What hears the points of a unit's animation: its unit animator.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void FireAnimationEvent(AnimationPoint pointName) = 0;
    virtual void OnIdleStateEnter() = 0;
    virtual void OnIdleStateExit() = 0;
};

/// Reports a state's points to the unit animator as the state passes them, each once per entry of the state.
class AnimationPointCatcher final : public StateBehaviour {
public:
    struct Point {
        AnimationPoint PointType = AnimationPoint::None;
        /// A share of the state's length.
        float NormalizedTime = 0;

        bool Fired() const { return _fired; }

        FIELDS(Point, (), PointType, NormalizedTime);

    private:
        friend AnimationPointCatcher;
        bool _fired = false;
    };

    /// Without a receiver it stays silent.
    void Construct(IAnimationEventReceiver* animationEventReceiver);

    void OnEnter(Animator&, const StateInfo&) override;
    void OnUpdate(Animator&, const StateInfo& state) override;
    void OnExit(Animator&, const StateInfo&) override;

    const std::vector<Point>& Points() const { return _points; }

    FIELDS(AnimationPointCatcher, (StateBehaviour), _points);

private:
    void Fire(Point& point);

    std::vector<Point> _points;
    IAnimationEventReceiver* _animationEventReceiver = nullptr;
};

}  // namespace Game::Animation
