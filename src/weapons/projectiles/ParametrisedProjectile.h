#pragma once

#include "weapons/projectiles/Projectiles.h"

namespace Game::Battle::Weapons::Projectiles {

/// The path of a parametrised shot, set beside it on its template: its offset from the start point at each moment.
class ProjectileTransformEffectorBase : public Component {
public:
    /// `random` is the flight's own phase, in radians.
    virtual Vec3 GetDeltaPosition(float flightTime, const Object& selfTransform, float speed, float random) const = 0;
    /// Whether the weapon's range ends the flight.
    virtual bool IsLimitFlight() const = 0;
    virtual void Tick(Object& rootTransform, Object* visualTransform) {
        (void)rootTransform;
        (void)visualTransform;
    }

    FIELDS(ProjectileTransformEffectorBase, (Component));
};

/// Weaves from side to side ever wider as it flies on, spinning its model.
class WhirligigProjectileTransformEffector final : public ProjectileTransformEffectorBase {
public:
    Vec3 GetDeltaPosition(float flightTime, const Object& selfTransform, float speed, float random) const override;
    bool IsLimitFlight() const override { return _useConfigLimitFlightDistance; }
    void Tick(Object& rootTransform, Object* visualTransform) override;

    FIELDS(WhirligigProjectileTransformEffector, (ProjectileTransformEffectorBase), _amplitudeBase, _amplitudeMax,
           _selfRotationSpeed, _frequencyFactor, _flightSpeedFactor, _powFactor, _amplitudeGrowthFactor, zeroY,
           _useConfigLimitFlightDistance);

private:
    float _amplitudeBase = 0, _amplitudeMax = 0;
    float _selfRotationSpeed = 720;
    float _frequencyFactor = 1, _flightSpeedFactor = 1, _powFactor = 0.7f, _amplitudeGrowthFactor = 0;
    bool zeroY = true;
    bool _useConfigLimitFlightDistance = true;
};

}  // namespace Game::Battle::Weapons::Projectiles

namespace Game::Weapons {

/// A shot whose path comes from the effector beside it on its template.
class ParametrisedProjectile final : public ProjectileBase {
public:
    void Flight(Object& shotPoint, Quat startRotation, float speed, Attitude attitude, HitDelegate onHit,
                float maxFlightDistance, std::optional<Vec3> virtualStartPosition, float bulletRadius, float g,
                std::function<void()> onHitCallback) override;
    void OnSpawned() override {}

    FIELDS(ParametrisedProjectile, (ProjectileBase), _visualTransform, _makeVerticalOnFlight, _overrideSize,
           _overridedSize, _overrideLifeTime);

private:
    void OnCreate() override;
    void OnFrame() override;

    std::string _visualTransform;
    bool _makeVerticalOnFlight = true;
    bool _overrideSize = true;
    float _overridedSize = 0.5f;
    float _overrideLifeTime = 10;
    ::Game::Battle::Weapons::Projectiles::ProjectileTransformEffectorBase* _effector = nullptr;
    Object* _visual = nullptr;
    double _startTime = 0;
    float _sqrMaxFlightDistance = 0;
    float _randomPhase = 0;
};

}  // namespace Game::Weapons
