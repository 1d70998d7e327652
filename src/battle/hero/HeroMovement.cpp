/*
 * Drives the hero's body from the move input in FixedTick and turns its visual root in Tick. Both
 * obey one enabled flag, which RefreshActivity derives from the stun state and the owner's life.
 * Speeds come from the owner's parameters through subscriptions that are replaced whenever the
 * owner changes, so the hero stays disabled until an owner is known.
 */
#include "battle/hero/HeroMovement.h"

#include "battle/hero/HeroUnit.h"
#include "frame/messages/GameMessages.h"
#include "meta/config/DebugValuesService.h"
#include "meta/config/GameConfigService.h"
#include "platform/core/Clocks.h"
#include "platform/physics/Body.h"
#include "platform/scene/Object.h"
#include "units/contracts/UnitContracts.h"
#include "units/health/UnitParameters.h"

namespace Game {

namespace {
/// The least squared length of the move input that counts as asking to move.
constexpr float MovingThreshold = 0.05f;
}  // namespace

HeroMovement::HeroMovement(Services::GameConfigService& gameConfigService, IMoveJoystick& moveJoystick, Body& rigidbody,
                           HeroVisualData& heroVisualData, const Property<Handle<IBattleUnit>>& ownerGetter,
                           UnitMessenger& unitMessenger, GameMessenger& gameMessenger, GameClock& clock,
                           Services::DebugValuesService* debugValuesService)
    : _rigidbody(&rigidbody),
      _transform(heroVisualData.VisualRoot()),
      _moveJoystick(moveJoystick),
      _gameMessenger(gameMessenger),
      _clock(clock) {
    const Config::GeneralConfig& general = gameConfigService.Config().GeneralConfig;
    _squaredVelocityToRotate = general.VelocityToRotate * general.VelocityToRotate;
    _shootModeDelay = general.ExitShootModeDelay;
    _shootModeExitTime = general.ExitShootModeTime;
    _useSettingsOverride = debugValuesService != nullptr;
    _subscriptions += ownerGetter.Subscribe(this, &HeroMovement::OnOwnerKnown);
    _subscriptions += unitMessenger.Subscribe<BattleUnit::UnitStunEvent>(this, &HeroMovement::OnStunnedStatusChange);
    if (debugValuesService) {
        _subscriptions += debugValuesService->UseAlternativeAngularSpeed().Subscribe(
            [this](bool on) { _useAltMoveAngularSpeed = on; });
    }
}

Vec3 HeroMovement::Velocity() const {
    return _rigidbody ? _rigidbody->Velocity() : Vec3(0);
}

Vec3 HeroMovement::Forward() const {
    return _transform->Forward();
}

void HeroMovement::OnOwnerKnown(const Handle<IBattleUnit>& owner) {
    _owner = owner;
    _enabled = static_cast<bool>(owner);
    // Cleared before the early return, so that a former owner can't go on changing the speeds or
    // the enabled flag.
    _ownerSubscriptions.Clear();
    if (!owner) return;
    const BattleUnit::IUnitParametersRead& parameters = owner->UnitParameters();
    _ownerSubscriptions += parameters.Speed().Subscribe([this](float speed) { _maxSpeed = speed; });
    _ownerSubscriptions +=
        parameters.AngularSpeedShoot().Subscribe([this](float speed) { _angularSpeedShoot = speed; });
    _ownerSubscriptions += parameters.AngularSpeedMove().Subscribe([this](float speed) {
        // The rate is such that a climb from zero to full speed takes the whole delay. With a
        // speed of 360 and a delay of 0.5 it is 720 a second, so climbing from 180 takes 0.25
        // seconds.
        _angularSpeedMove = speed;
        // A ramp of no time has no rate: the turn speed then jumps (see RotateBody).
        _angularSpeedGrowSpeed = _shootModeDelay > 0 ? speed / _shootModeDelay : 0;
    });
    _ownerSubscriptions += owner->IsAlive().Subscribe([this] { RefreshActivity(); });
}

void HeroMovement::OnStunnedStatusChange(const BattleUnit::UnitStunEvent& evnt) {
    _stunned = evnt.StunnedStatus;
    if (_stunned) {
        _gameMessenger.RaiseEvent(GameMessages::HeroStunned());
    } else {
        _gameMessenger.RaiseEvent(GameMessages::HeroNotStunned());
    }
    RefreshActivity();
}

void HeroMovement::RefreshActivity() {
    // Computed from both causes together, so the end of a stun doesn't wake a dead hero, nor a
    // revival a stunned one.
    _enabled = !_stunned && _owner && _owner->IsAlive().Value();
    // FixedTick writes no velocity while disabled, so without this the body would keep its last
    // one.
    if (!_enabled && _rigidbody) _rigidbody->SetVelocity(Vec3(0));
}

void HeroMovement::Tick() {
    if (_enabled) RotateBody();
}

void HeroMovement::FixedTick() {
    if (!_enabled || !_rigidbody) return;
    const Vec2 move = _moveJoystick.MoveVector().Value();
    // The input's y drives world z, and the vertical velocity is set to zero at each step. Input
    // below the threshold still moves the body: (0.2, 0) has a squared length of 0.04 and doesn't
    // count as moving, (0.3, 0) with 0.09 does.
    _rigidbody->SetVelocity(Vec3(move.x * _maxSpeed, 0, move.y * _maxSpeed));
    _isMoving.Set(move.x * move.x + move.y * move.y > MovingThreshold);
}

void HeroMovement::RotateBody() {
    const float frameTime = _clock.Delta();
    // The shooting speed is the goal only when the debug service is present and its alternative
    // flag is off.
    const float target = !_useSettingsOverride || _useAltMoveAngularSpeed ? _angularSpeedMove : _angularSpeedShoot;
    Vec3 direction;
    if (_lookTarget) {
        // Restarting the wait and setting the shooting speed here makes the ramp begin afresh once
        // the target is dropped.
        _angularSpeedGrowCurrentDelay = 0;
        _currentAngularSpeed = _angularSpeedShoot;
        direction = _lookTarget->Position() - _transform->Position();
    } else {
        _angularSpeedGrowCurrentDelay += frameTime;
        if (_angularSpeedGrowCurrentDelay > _shootModeExitTime) {
            if (_shootModeDelay <= 0) {
                _currentAngularSpeed = target;
            } else {
                const float step = _angularSpeedGrowSpeed * frameTime;
                // The clamp works in both directions and can't overshoot. From 180 towards 360 at
                // a rate of 720, a frame of 0.02 seconds adds 14.4.
                _currentAngularSpeed += std::clamp(target - _currentAngularSpeed, -step, step);
            }
        }
        direction = Velocity();
        // Too slow a body keeps its facing, but the ramp above has already advanced for this
        // frame.
        if (LengthSquared(direction) < _squaredVelocityToRotate) return;
    }
    // Facing a point on top of the hero, or standing with no least speed to turn at, keeps the facing.
    if (LengthSquared(direction) <= 1e-12f) return;
    const Quat wanted = FacingRotation(Normalized(direction));
    // Turns by at most this frame's share: 180 degrees a second over 0.02 seconds allows 3.6
    // degrees.
    _transform->SetRotation(TurnTowards(_transform->Rotation(), wanted, _currentAngularSpeed * frameTime));
}

}  // namespace Game
