/*
 * Runs a thrown blade from launch to return. Flight stores the launch data and enters the forward
 * state; OnFrame then ticks the current state, which is forward until the speed is used up and
 * back until the muzzle is reached and the blade returns to its pool. Both states work on the
 * blade's own speed, acceleration and stuck speed, and both probe the path ahead with CheckHit
 * before the blade moves. Flight has to set its fields before it enters the state, since entering
 * already casts a line with them.
 */
#include "weapons/projectiles/SawBladeProjectile.h"

#include "frame/sound/SfxManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "weapons/views/WeaponAdditions.h"

namespace Game::Weapons {

SawBladeProjectile::SawBladeProjectile() {
    // One pair of states serves every flight: each flight enters its forward flight afresh.
    std::vector<std::unique_ptr<SawBladeProjectileState>> states;
    states.push_back(std::make_unique<ForwardFlightState>(*this));
    states.push_back(std::make_unique<BackFlightState>(*this));
    _stateMachine.SetStates(std::move(states), true);
}

void SawBladeProjectile::Construct(::Game::Sound::SfxManager* sfxManager, RandomSource& random) {
    _sfxManager = sfxManager;
    _random = &random;
    if (!_stuckFx.empty()) {
        if (Object* fx = GetObject().FindNamed(_stuckFx))
            _stuckParticles = fx->FindBelow<ParticleSystem>(Search::InactiveToo);
    }
    // The particles belong to StartStuck and StopStuck, so they must not start just because the
    // blade is activated.
    if (_stuckParticles) _stuckParticles->SetAutoPlay(false);
    _visual = _visualRoot.empty() ? nullptr : GetObject().FindNamed(_visualRoot);
}

void SawBladeProjectile::Flight(Object& shotPoint, Quat startRotation, float speed, Attitude attitude,
                                HitDelegate onHit, float maxFlightDistance, std::optional<Vec3> virtualStartPosition,
                                float, float, std::function<void()>) {
    _shotPoint = &shotPoint;
    _startPosition = shotPoint.Position();
    _lastShotPosition = _startPosition;
    // A value left from the previous flight would make the forward tick hold the new blade still
    // from its first frame.
    _stuckSpeed.reset();
    const bool playerSide = attitude == Attitude::PlayerHero || attitude == Attitude::PlayerAlly;
    // Default and ground layers count for both sides; the attitude only chooses whose units can be
    // cut.
    _currentHitMask = _default | _ground | (playerSide ? _enemy : _hero);
    _onHit = std::move(onHit);
    _currentSpeed = speed;
    GetObject().SetPosition(_startPosition);
    GetObject().SetRotation(startRotation);
    // The reach sets both the end point and the braking below. With speed 20 and reach 10, the
    // flight lasts 2 * 10 / 20 = 1 second and the speed drops by 20 a second. With no reach the
    // blade stays put and its speed runs out in about a second.
    _endPosition = _startPosition + GetObject().Forward() * maxFlightDistance;
    GetObject().SetActive(true);
    // Slowing down at this rate, it comes to rest exactly at the end of its reach.
    _acceleration = maxFlightDistance > 0 ? speed / (2 * maxFlightDistance / speed) : speed;
    _virtualStartPosition = virtualStartPosition;
    _flying = true;
    // The true lets the state be entered again when the blade is still in it, for instance after a
    // despawn on the way out; otherwise OnEnter and its launch check would be skipped.
    _stateMachine.SetState<ForwardFlightState>({}, true);
}

void SawBladeProjectile::SetLauncherToReturn(SawLauncherWeaponAddition* launcher) {
    _launcher = launcher;
}

void SawBladeProjectile::OnSpawned() {
    GetObject().SetActive(false);
}

void SawBladeProjectile::OnDespawned() {
    StopStuck();
    _flying = false;
    _onHit = nullptr;
    GetObject().SetActive(false);
    // A launcher hears of each blade once; the next flight may belong to another.
    if (SawLauncherWeaponAddition* launcher = std::exchange(_launcher, nullptr).Get()) launcher->CatchSawBlade();
}

Vec3 SawBladeProjectile::Muzzle() {
    if (Object* shotPoint = _shotPoint.Get()) _lastShotPosition = shotPoint->Position();
    return _lastShotPosition;
}

void SawBladeProjectile::OnFrame() {
    if (!_flying) return;
    const float deltaTime = Clock().Delta();
    if (_visual)
        _visual->SetLocalRotation(_visual->LocalRotation() *
                                  glm::angleAxis(glm::radians(SpinSpeed * deltaTime), WorldUp));
    // Called for its side effect: the muzzle is remembered on the way out too, so the return has a
    // recent target if the shooter goes.
    Muzzle();
    if (SawBladeProjectileState* state = _stateMachine.CurrentState()) state->Tick(deltaTime);
}

void ForwardFlightState::OnEnter(SawBladeProjectileState*, const std::any&) {
    SawBladeProjectile& blade = Projectile;
    // A unit between the shooter's body and the muzzle is cut at the launch.
    if (blade._virtualStartPosition) blade.CheckHit(*blade._virtualStartPosition, blade._startPosition, true);
}

void ForwardFlightState::Tick(float deltaTime) {
    SawBladeProjectile& blade = Projectile;
    const Vec3 next = MoveTowards(blade.Position(), blade._endPosition, blade._currentSpeed * deltaTime);
    // When CheckHit returns true it has already put the blade at the point of contact, and moving
    // on to the next point would pull it out again.
    if (!blade._stuckSpeed && !blade.CheckHit(blade.Position(), next, true)) blade.GetObject().SetPosition(next);
    // The speed also runs down while the blade is stuck, which is what times its wait.
    blade._currentSpeed = std::max(0.0f, blade._currentSpeed - blade._acceleration * deltaTime);
    if (Approximately(blade._currentSpeed, 0)) GetStateMachine()->SetState<BackFlightState>();
}

void BackFlightState::Tick(float deltaTime) {
    SawBladeProjectile& blade = Projectile;
    // A blade that stuck at speed 12 with an acceleration of 20 takes 0.6 seconds to reach 0 and
    // 0.6 more to regain 12, then comes loose. From there the speed only grows, so the test stays
    // true.
    if (!blade._stuckSpeed || blade._currentSpeed >= *blade._stuckSpeed) {
        blade.StopStuck();
        const Vec3 muzzle = blade.Muzzle();
        const Vec3 next = MoveTowards(blade.Position(), muzzle, blade._currentSpeed * deltaTime);
        // With sticking ruled out the result is always false, so the move below needs no
        // condition.
        blade.CheckHit(blade.Position(), next, false);
        blade.GetObject().SetPosition(next);
        if (LengthSquared(muzzle - next) < MIN_SQR_EPSILON) {
            blade.ReturnToPool();
            return;
        }
    }
    // This must also run while the blade waits, or it would never regain the speed that frees it.
    blade._currentSpeed += blade._acceleration * deltaTime;
}

bool SawBladeProjectile::CheckHit(Vec3 from, Vec3 to, bool mayStick) {
    const auto hit = _physics->CastLine(from, to, _currentHitMask);
    if (!hit) return false;
    if (hit->Target->GetObject().FindAbove<IDamageable>()) {
        if (_onHit) _onHit(hit->Target, hit->Point, Normalized(hit->Point - Position()));
        return false;
    }
    if (!mayStick) return false;
    // Having a value marks the blade as held, and the value itself is the speed at which the way
    // back may begin.
    _stuckSpeed = _currentSpeed;
    StartStuck(hit->Point + Vec3(0, 0.02f, 0));
    return true;
}

void SawBladeProjectile::StartStuck(Vec3 point) {
    GetObject().SetPosition(point);
    _stucked = true;
    if (_stuckParticles) _stuckParticles->Play();
    if (_sfxManager && _stuckSound.HasClips()) {
        _soundStopper =
            _sfxManager->PlaySfxSoundOn(_stuckSound.GetClip(*_random), point, false, nullptr, 1, _stuckSound.Channel());
    }
}

void SawBladeProjectile::StopStuck() {
    // Both the return ticks and the despawn call this, so only the first call after a StartStuck
    // does anything.
    if (!std::exchange(_stucked, false)) return;
    if (_stuckParticles) _stuckParticles->Stop();
    if (auto stopper = std::exchange(_soundStopper, std::nullopt)) stopper->Stop(0.15f);
}

}  // namespace Game::Weapons
