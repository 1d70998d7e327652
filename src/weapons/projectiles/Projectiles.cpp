/*
 * Moves pooled shots, finds what they strike and ends their flights. Construct supplies the
 * physics and layer masks, Flight sets up one launch and may already hit something near the
 * muzzle, and OnFrame then advances the shot until a hit or a limit ends it. A straight shot adds
 * a step each frame, while a ballistic one recomputes its place from the launch time. Both cast
 * over the frame's path before settling at its end, and the _flying flag keeps an ended shot from
 * moving on.
 */
#include "weapons/projectiles/Projectiles.h"

#include "frame/GameConstants.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace Game::Weapons {

namespace {

/// Below this a cast is a thin ray.
constexpr float MinSphereRadius = 0.01f;
constexpr int HitFxPrewarm = 5;

}  // namespace

// Must run before the first Flight, which builds its hit mask from these layers and casts through
// _physics. The effects manager may be null; effects are then skipped.
void ProjectileBase::Construct(::Common::Vfx::VfxManager* vfxManager, const ::Game::Common::GameConstants& constants,
                               Physics& physics) {
    _vfxManager = vfxManager;
    _physics = &physics;
    _default = constants.DefaultLayerMask();
    _hero = constants.PlayerLayerMask();
    _enemy = constants.EnemyLayerMask();
    _ground = constants.GroundLayerMask();
    GetObject().SetActive(false);
    Prewarm();
}

void ProjectileBase::Prewarm() {
    if (_vfxManager && _hitFx) _vfxManager->Prewarm(_hitFx, HitFxPrewarm);
}

void ProjectileBase::ReturnToPool() {
    // The first check that ends a flight ends the frame's work too; the pool ignores a copy that is idle already,
    // and takes back one that was prewarmed and never flew.
    _flying = false;
    PoolReadyComponent::ReturnToPool();
}

// Dropping the delegate releases whatever the launcher captured in it.
void ProjectileBase::OnDespawned() {
    _flying = false;
    _onHit = nullptr;
    PoolReadyComponent::OnDespawned();
}

// The straight and ballistic kinds add to _distance but do not clear it in Flight, so without this
// a reused copy would begin with its last flight's length already spent.
void ProjectileBase::OnSpawned() {
    _distance = 0;
}

// The reach comes from length alone: one caller passes a unit direction, others the whole step.
std::optional<CastHit> ProjectileBase::CastAhead(Vec3 from, Vec3 direction, float length, float radius) const {
    if (radius < MinSphereRadius) return _physics->CastRay(from, direction, length, _currentHitMask);
    return _physics->CastSphere(from, radius, direction, length, _currentHitMask);
}

// Needs the mask, the delegate, the object's position and _flying set first, because a hit found
// here runs the full Hit routine.
bool ProjectileBase::CheckStartLine(std::optional<Vec3> virtualStartPosition, Vec3 muzzle) {
    if (!virtualStartPosition) return false;
    if (const auto hit = _physics->CastLine(*virtualStartPosition, muzzle, _currentHitMask)) {
        Hit(hit->Target, hit->Point);
        return true;
    }
    // A ray does not see what it starts inside: a unit pressed against the shooter, over its muzzle, is struck there.
    // Walls and the ground are left out, so that a shot from within one flies on as before.
    const LayerMask units = _currentHitMask & ~(_default | _ground);
    for (const Vec3 point : {muzzle, *virtualStartPosition}) {
        // One slot is enough, as the first unit found takes the hit and ends the search. The
        // muzzle is tried before the point behind it.
        Collider* inside[1];
        const std::span<Collider*> found = _physics->OverlapSphere(point, MinSphereRadius, units, inside);
        if (found.empty()) continue;
        Hit(found.front(), point);
        return true;
    }
    return false;
}

void ProjectileBase::PlayFx(const TemplateRef& fx, Vec3 point) {
    if (_vfxManager && fx) _vfxManager->Play(fx, point);
}

void ProjectileBase::Hit(Collider* collider, Vec3 point) {
    PlayFx(_hitFx, point);
    // Worked out before the launcher is told and the shot goes back, while the object still stands
    // where it struck.
    const Vec3 impulse = Normalized(point - GetObject().Position());
    if (_onHit) _onHit(collider, point, impulse);
    ReturnToPool();
}

void StraightLineProjectile::Flight(Object& shotPoint, Quat startRotation, float speed, Attitude attitude,
                                    HitDelegate onHit, float maxFlightDistance,
                                    std::optional<Vec3> virtualStartPosition, float bulletRadius, float,
                                    std::function<void()>) {
    const bool playerSide = attitude == Attitude::PlayerHero || attitude == Attitude::PlayerAlly;
    _currentHitMask = _default | (playerSide ? _enemy : _hero);
    _speed = speed;
    _startPosition = shotPoint.Position();
    _maxFlightDistance = maxFlightDistance;
    _bulletRadius = bulletRadius;
    _onHit = std::move(onHit);
    GetObject().SetPosition(_startPosition);
    GetObject().SetRotation(startRotation);
    GetObject().SetActive(true);
    _flying = true;
    // Comes last because a hit here ends the flight at once: the launcher's delegate can run
    // before Flight returns.
    CheckStartLine(virtualStartPosition, _startPosition);
}

void StraightLineProjectile::OnFrame() {
    if (!_flying) return;
    Object& self = GetObject();
    if (LengthSquared(self.Position() - _startPosition) > GameConstants::MAX_SQR_PROJECTILE_FLIGHT_DISTANCE) {
        ReturnToPool();
        return;
    }
    const float step = Clock().Delta() * _speed;
    const Vec3 forward = self.Forward();
    if (step > 0) {
        if (const auto hit = CastAhead(self.Position(), forward, step, _bulletRadius)) {
            self.SetPosition(self.Position() + forward * hit->Distance);
            Hit(hit->Target, hit->Point);
            return;
        }
    }
    self.SetPosition(self.Position() + forward * step);
    _distance += step;
    // The limit is checked after the move, so a shot can pass its range by up to one step. With a
    // range of 10 and steps of 4 it covers 4, 8 and 12 before going back, and a hit at 11 still
    // counts.
    if (_distance > _maxFlightDistance) ReturnToPool();
}

}  // namespace Game::Weapons

namespace Game::Battle::Weapons::Projectiles {

void BallisticProjectile::Flight(Object& shotPoint, Quat startRotation, float speed, Attitude attitude,
                                 ::Game::Weapons::HitDelegate onHit, float maxFlightDistance,
                                 std::optional<Vec3> virtualStartPosition, float bulletRadius, float g,
                                 std::function<void()> onHitCallback) {
    _shotTime = Clock().Time();
    // Only the hero's throws look for enemies; an ally's land among the player's side as an enemy's do.
    _currentHitMask = _default | _ground | (attitude == Attitude::PlayerHero ? _enemy : _hero);
    _speed = speed;
    _startPosition = shotPoint.Position();
    // Compared with the summed length of the curved path, not with the distance from the thrower:
    // a range of 15 allows 150 of travel.
    _maxFlightDistance = 10 * maxFlightDistance;
    _onHit = std::move(onHit);
    GetObject().SetPosition(_startPosition);
    GetObject().SetRotation(startRotation);
    _onHitCallback = std::move(onHitCallback);
    _bulletRadius = bulletRadius;
    _g = Approximately(g, 0) ? GameConstants::AccelerationOfGravity : g;
    const Vec3 velocity = (startRotation * WorldForward) * speed;
    _yVelocity = WorldUp * glm::dot(velocity, WorldUp);
    _xVelocity = velocity - _yVelocity;
    GetObject().SetActive(true);
    _flying = true;
    CheckStartLine(virtualStartPosition, _startPosition);
}

void BallisticProjectile::Prewarm() {
    ProjectileBase::Prewarm();
    if (_vfxManager && _hitBloodFx) _vfxManager->Prewarm(_hitBloodFx, 5);
}

void BallisticProjectile::End() {
    if (!_flying) return;
    ReturnToPool();
    // The exchange empties the member before the call, so the callback cannot run twice, even if
    // it leads back into this shot.
    if (auto callback = std::exchange(_onHitCallback, nullptr)) callback();
}

void BallisticProjectile::Hit(Collider* collider, Vec3 point) {
    if (!_flying) return;
    try {
        // Every hit of a thrown shot splashes.
        PlayFx(_hitBloodFx ? _hitBloodFx : _hitFx, point);
        // The thrower hears that the flight is over before the launcher's delegate gets the hit.
        if (auto callback = std::exchange(_onHitCallback, nullptr)) callback();
        if (_onHit) _onHit(collider, point, Normalized(point - GetObject().Position()));
        ReturnToPool();
    } catch (const std::exception& exception) {
        Log::Error("Exception");
        Log::Info("{}", exception.what());
    }
}

void BallisticProjectile::OnFrame() {
    if (!_flying) return;
    Object& self = GetObject();
    const Vec3 before = self.Position();
    if (LengthSquared(before - _startPosition) > GameConstants::MAX_SQR_PROJECTILE_FLIGHT_DISTANCE) {
        End();
        return;
    }
    _acceleration = -WorldUp * _g;
    // Subtracted as doubles and only then narrowed, so a long-running clock does not coarsen the
    // flight time.
    const auto time = static_cast<float>(Clock().Time() - _shotTime);
    // Measured from the launch, not from the last frame, so no error builds up. Rising at 5 with a
    // gravity of 10, after 1 s the height is 5 - 10 * 0.5 = 0, level with the start again.
    const Vec3 position = _startPosition + ::Game::Weapons::CalculationHelpers::GetPositionBallisticDelta(
                                               _acceleration, _xVelocity + _yVelocity, time);
    const Vec3 delta = position - before;
    const float length = Length(delta);
    // With no movement there is no direction to cast along or to face.
    if (!Approximately(length, 0)) {
        // The cast covers the very path of this frame, so no wall between two frames' places is missed, however
        // long the frame.
        if (const auto hit = CastAhead(before, delta, length, _bulletRadius)) {
            self.SetPosition(before + delta * (hit->Distance / length));
            Hit(hit->Target, hit->Point);
            return;
        }
        self.SetRotation(FacingRotation(delta, WorldUp));
    }
    self.SetPosition(position);
    // This is a world height, not a drop below the start. The thrower's callback still runs, but
    // no hit is reported.
    if (position.y < -3) {
        End();
        return;
    }
    _distance += length;
    if (_distance > _maxFlightDistance) End();
}

}  // namespace Game::Battle::Weapons::Projectiles
