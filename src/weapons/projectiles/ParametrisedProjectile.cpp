/*
 * Flies a shot along a path given as an offset from its start point, which an effector works out
 * from the time since launch. Flight fixes the start point, start time and random phase. OnFrame
 * then asks the effector for the new place, checks the distance, casts along the stretch just
 * covered and checks the age. Without an effector on its object, the shot goes straight back to
 * its pool.
 */
#include "weapons/projectiles/ParametrisedProjectile.h"

#include <numbers>

#include "frame/GameConstants.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace Game::Battle::Weapons::Projectiles {

Vec3 WhirligigProjectileTransformEffector::GetDeltaPosition(float flightTime, const Object& selfTransform, float speed,
                                                            float random) const {
    // With the default power of 0.7 the sine is taken of the phase to the power 0.3, so the swings
    // grow longer as the flight goes on: the first return to the middle comes near a phase of 45.
    const float phase = _frequencyFactor * flightTime + random;
    const float amplitude = std::min(_amplitudeMax, _amplitudeBase + _amplitudeGrowthFactor * flightTime);
    // At a phase of 0 the weave has not begun; the formula itself would give no number there.
    const float sideways = phase > 0 ? amplitude * std::sin(phase / std::pow(phase, _powFactor)) : 0.0f;
    Vec3 offset =
        selfTransform.Right() * sideways + selfTransform.Forward() * (flightTime * speed * _flightSpeedFactor);
    // Keeps the shot at its start height however its object is tilted.
    if (zeroY) offset.y = 0;
    return offset;
}

// Turns only the visual, about its own up axis. The root keeps its rotation, since
// GetDeltaPosition takes its right and forward axes from it. At 720 degrees a second, a frame of
// 0.05 s turns the visual by 36.
void WhirligigProjectileTransformEffector::Tick(Object&, Object* visualTransform) {
    if (!visualTransform) return;
    visualTransform->SetLocalRotation(visualTransform->LocalRotation() *
                                      glm::angleAxis(glm::radians(_selfRotationSpeed * Clock().Delta()), WorldUp));
}

}  // namespace Game::Battle::Weapons::Projectiles

namespace Game::Weapons {

void ParametrisedProjectile::OnCreate() {
    _effector = GetObject().Find<::Game::Battle::Weapons::Projectiles::ProjectileTransformEffectorBase>();
    _visual = _visualTransform.empty() ? nullptr : GetObject().FindNamed(_visualTransform);
}

void ParametrisedProjectile::Flight(Object& shotPoint, Quat startRotation, float speed, Attitude attitude,
                                    HitDelegate onHit, float maxFlightDistance, std::optional<Vec3>, float bulletRadius,
                                    float, std::function<void()>) {
    const bool playerSide = attitude == Attitude::PlayerHero || attitude == Attitude::PlayerAlly;
    _currentHitMask = _default | (playerSide ? _enemy : _hero);
    _onHit = std::move(onHit);
    _speed = speed;
    _startPosition = shotPoint.Position();
    _sqrMaxFlightDistance = maxFlightDistance * maxFlightDistance;
    _bulletRadius = bulletRadius;
    GetObject().SetPosition(_startPosition);
    // Keeps the heading and drops the pitch, so the object stands upright.
    if (_makeVerticalOnFlight) {
        const Vec3 forward = startRotation * WorldForward;
        GetObject().SetRotation(FacingRotation(Normalized(Vec3(forward.x, 0, forward.z)), WorldUp));
    } else {
        GetObject().SetRotation(startRotation);
    }
    _randomPhase = GetWorld().Random().Value() * 2 * std::numbers::pi_v<float>;
    _startTime = Clock().Time();
    GetObject().SetActive(true);
    _flying = true;
    if (!_effector) {
        Log::Warning("Transform effector of {} is null", ClassName());
        ReturnToPool();
    }
}

void ParametrisedProjectile::OnFrame() {
    if (!_flying || !_effector) return;
    Object& self = GetObject();
    const auto now = Clock().Time();
    const Vec3 before = self.Position();
    const Vec3 position =
        _startPosition + _effector->GetDeltaPosition(static_cast<float>(now - _startTime), self, _speed, _randomPhase);
    const bool limitFlight = _effector->IsLimitFlight();
    const float step = Distance(before, position);
    self.SetPosition(position);
    const float away = LengthSquared(position - _startPosition);
    // Distance is measured straight from the start, not along the weave, and compared squared: a
    // range of 20 ends the flight once this passes 400, before that frame's cast.
    if (away > GameConstants::MAX_SQR_PROJECTILE_FLIGHT_DISTANCE || (limitFlight && away > _sqrMaxFlightDistance)) {
        ReturnToPool();
        return;
    }
    // The cast runs along the path of this frame, from where the shot was to where it is.
    if (step > 0) {
        // With the field defaults the radius is 0.5 whatever the weapon's bullet size. An override
        // of about 0 takes the weapon's, raised to at least 0.01 so that CastAhead uses a sphere.
        const float radius = !_overrideSize                     ? _bulletRadius
                             : Approximately(_overridedSize, 0) ? std::max(_bulletRadius, 0.01f)
                                                                : _overridedSize;
        if (const auto hit = CastAhead(before, position - before, step, radius)) {
            // Moves the shot back to the contact before Hit, which measures the push from the
            // object's position. A step of 2 with a hit at 0.5 leaves it a quarter of the way
            // along.
            self.SetPosition(before + (position - before) * (hit->Distance / step));
            Hit(hit->Target, hit->Point);
            return;
        }
    }
    // An override of about 0 means no age limit. Coming after the cast, this check lets a hit in
    // the last frame count.
    if (!Approximately(_overrideLifeTime, 0) && now > _startTime + _overrideLifeTime) {
        ReturnToPool();
        return;
    }
    _effector->Tick(self, _visual);
}

}  // namespace Game::Weapons
