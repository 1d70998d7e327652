#pragma once

#include "battle/hero/MoveInput.h"
#include "frame/animation/WalkAnimator.h"
#include "frame/effects/Placeable.h"
#include "frame/messages/Messengers.h"
#include "platform/container/Participants.h"
#include "platform/reactive/Subscription.h"
#include "units/contracts/UnitEvents.h"

namespace Platform {
class Body;
class GameClock;
class Object;
}  // namespace Platform

namespace Game::Services {
class DebugValuesService;
class GameConfigService;
}  // namespace Game::Services

namespace Game {

class IBattleUnit;
struct HeroVisualData;

/// What the attack controls ask of whatever carries a unit about.
class IHeroMovement : public virtual Tracked {
public:
    /// Whether the move input asks for movement; tells only of changes.
    virtual const Property<bool>& IsMoving() const = 0;
    /// Turns the unit towards this until it is cleared with none.
    virtual void LookAt(IPositioned* lookTarget) = 0;
    virtual Vec3 Velocity() const = 0;
};

/// Moves the hero's body by the move input at every physics step and turns its visual root every frame: towards the
/// look target while there is one, else along the velocity, with a turn speed that ramps back to the walking speed a
/// moment after the target is dropped. Still while the hero is stunned or finally dead.
class HeroMovement final : public IHeroMovement,
                           public View::IMoveSpeedInfo,
                           public IForwardDirection,
                           public Ticker,
                           public FixedTicker {
public:
    HeroMovement(Services::GameConfigService& gameConfigService, IMoveJoystick& moveJoystick, Body& rigidbody,
                 HeroVisualData& heroVisualData, const Property<Handle<IBattleUnit>>& ownerGetter,
                 UnitMessenger& unitMessenger, GameMessenger& gameMessenger, GameClock& clock,
                 Services::DebugValuesService* debugValuesService);
    HeroMovement(const HeroMovement&) = delete;

    const Property<bool>& IsMoving() const override { return _isMoving; }
    void LookAt(IPositioned* lookTarget) override { _lookTarget = lookTarget; }
    Vec3 Velocity() const override;
    float MaxSpeed() const override { return _maxSpeed; }
    Vec3 Forward() const override;
    void Tick() override;
    void FixedTick() override;

    /// Degrees a second, as used in the last frame.
    float CurrentAngularSpeed() const { return _currentAngularSpeed; }
    bool Enabled() const { return _enabled; }

private:
    void OnOwnerKnown(const Handle<IBattleUnit>& owner);
    void OnStunnedStatusChange(const BattleUnit::UnitStunEvent& evnt);
    void RefreshActivity();
    void RotateBody();

    float _maxSpeed = 0;
    float _angularSpeedShoot = 0;
    float _angularSpeedMove = 0;
    Handle<Body> _rigidbody;
    Object* _transform;
    IMoveJoystick& _moveJoystick;
    Property<bool> _isMoving{false};
    Handle<IBattleUnit> _owner;
    Handle<IPositioned> _lookTarget;
    bool _stunned = false;
    bool _enabled = false;
    float _currentAngularSpeed = 0;
    float _angularSpeedGrowSpeed = 0;
    float _angularSpeedGrowCurrentDelay = 0;
    float _shootModeExitTime;
    float _shootModeDelay;
    float _squaredVelocityToRotate;
    bool _useSettingsOverride;
    bool _useAltMoveAngularSpeed = false;
    GameMessenger& _gameMessenger;
    GameClock& _clock;
    Subscriptions _subscriptions;
    Subscriptions _ownerSubscriptions;
};

}  // namespace Game
