#pragma once

#include <functional>
#include <optional>

#include "frame/effects/VfxManager.h"
#include "frame/pools/PoolReady.h"
#include "platform/assets/Asset.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/Physics.h"
#include "records/Enums.h"

namespace Game::Common {
class GameConstants;
}

namespace Game::Weapons {

/// What a shot tells its launcher of each hit: the collider, where, and the way the hit pushes (zero when the shot
/// stood on the hit point itself).
using HitDelegate = std::function<void(Collider* collider, Vec3 position, Vec3 impulseDirection)>;

/// A pooled shot. Taken from its pool and launched with `Flight`, it moves itself each frame on game time, casts
/// ahead against the mask of its shooter's side, reports each hit to the launcher and goes back to its pool.
class IProjectile : public virtual ::Skaltools::Pools::IPoolReady {
public:
    /// `maxFlightDistance` is read by each kind in its own way; `virtualStartPosition`, a point behind the muzzle,
    /// starts a check of the line up to the muzzle; a `bulletRadius` below 0.01 casts a thin ray; `g` 0 means the
    /// usual gravity; `onHitCallback` is called once when a ballistic flight ends, however it ends.
    virtual void Flight(Object& shotPoint, Quat startRotation, float speed, Attitude attitude, HitDelegate onHit,
                        float maxFlightDistance, std::optional<Vec3> virtualStartPosition, float bulletRadius, float g,
                        std::function<void()> onHitCallback) = 0;
};

/// The closed forms of a thrown thing's motion.
struct CalculationHelpers {
    static Vec3 GetPositionBallisticDelta(Vec3 acceleration, Vec3 startVelocity, float time) {
        return startVelocity * time + acceleration * (time * time * 0.5f);
    }
    static Vec3 GetVelocityBallistic(Vec3 acceleration, Vec3 startVelocity, float time) {
        return startVelocity + acceleration * time;
    }
};

/// What every kind of shot shares: its pooled life, its casts and its hit routine.
class ProjectileBase : public ::Skaltools::Pools::PoolReadyComponent, public IProjectile {
public:
    void ReturnToPool() override;
    void OnDespawned() override;
    void OnSpawned() override;

    void Construct(::Common::Vfx::VfxManager* vfxManager, const ::Game::Common::GameConstants& constants,
                   Physics& physics);

    LayerMask CurrentHitMask() const { return _currentHitMask; }
    bool IsFlying() const { return _flying; }

    FIELDS(ProjectileBase, (PoolReadyComponent), _hitFx);

protected:
    /// The hit effects to have ready.
    virtual void Prewarm();
    /// The nearest hit from here along the forward axis, a ray for a radius below 0.01, else a sphere.
    std::optional<CastHit> CastAhead(Vec3 from, Vec3 direction, float length, float radius) const;
    /// Checks the line from a point behind the muzzle to the muzzle; true when it hit.
    bool CheckStartLine(std::optional<Vec3> virtualStartPosition, Vec3 muzzle);
    /// Plays the effect, tells the launcher and goes back; the shot stands at `from` when it hits.
    virtual void Hit(Collider* collider, Vec3 point);
    void PlayFx(const TemplateRef& fx, Vec3 point);

    TemplateRef _hitFx;
    ::Common::Vfx::VfxManager* _vfxManager = nullptr;
    Physics* _physics = nullptr;
    LayerMask _default, _hero, _enemy, _ground;
    LayerMask _currentHitMask;
    float _speed = 0;
    Vec3 _startPosition{0};
    float _distance = 0;
    HitDelegate _onHit;
    float _bulletRadius = 0;
    bool _flying = false;
};

/// Flies straight on at a constant speed.
class StraightLineProjectile final : public ProjectileBase {
public:
    void Flight(Object& shotPoint, Quat startRotation, float speed, Attitude attitude, HitDelegate onHit,
                float maxFlightDistance, std::optional<Vec3> virtualStartPosition, float bulletRadius, float g,
                std::function<void()> onHitCallback) override;

    FIELDS(StraightLineProjectile, (ProjectileBase));

private:
    void OnFrame() override;

    float _maxFlightDistance = 0;
};

}  // namespace Game::Weapons

namespace Game::Battle::Weapons::Projectiles {

/// Thrown in an arc under gravity. Its place is a closed function of the time since launch, so it lands where the
/// thrower worked out whatever the frame rate.
class BallisticProjectile final : public ::Game::Weapons::ProjectileBase {
public:
    void Flight(Object& shotPoint, Quat startRotation, float speed, Attitude attitude,
                ::Game::Weapons::HitDelegate onHit, float maxFlightDistance, std::optional<Vec3> virtualStartPosition,
                float bulletRadius, float g, std::function<void()> onHitCallback) override;

    FIELDS(BallisticProjectile, (ProjectileBase), _hitBloodFx);

private:
    void OnFrame() override;
    void Prewarm() override;
    void Hit(Collider* collider, Vec3 point) override;
    /// Back to the pool without a hit, telling the thrower.
    void End();

    TemplateRef _hitBloodFx;
    float _maxFlightDistance = 0;
    Vec3 _xVelocity{0}, _yVelocity{0};
    float _g = 0;
    double _shotTime = 0;
    Vec3 _acceleration{0};
    std::function<void()> _onHitCallback;
};

}  // namespace Game::Battle::Weapons::Projectiles
