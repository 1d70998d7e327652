#pragma once

#include "frame/sound/AudioFxInfo.h"
#include "frame/sound/SoundPlayer.h"
#include "frame/states/StateMachine.h"
#include "weapons/projectiles/Projectiles.h"

namespace Game::Sound {
class SfxManager;
}
namespace Platform {
class ParticleSystem;
}

namespace Game::Weapons {

class SawLauncherWeaponAddition;
class SawBladeProjectile;

/// One part of a saw blade's flight, run once a frame.
class SawBladeProjectileState : public State<SawBladeProjectileState> {
public:
    explicit SawBladeProjectileState(SawBladeProjectile& projectile) : Projectile(projectile) {}
    virtual void Tick(float deltaTime) = 0;

protected:
    SawBladeProjectile& Projectile;
};

/// Out along the launch direction, slowing down evenly to rest at the end of the reach; it cuts the units in its way
/// and sticks in anything else while its speed runs down.
class ForwardFlightState final : public SawBladeProjectileState {
public:
    using SawBladeProjectileState::SawBladeProjectileState;
    void OnEnter(SawBladeProjectileState* previous, const std::any& arg) override;
    void Tick(float deltaTime) override;
};

/// Home to the muzzle, speeding up evenly; a stuck blade first waits until its speed is what it stuck with. Units on
/// the way are cut again, and nothing holds it.
class BackFlightState final : public SawBladeProjectileState {
public:
    static constexpr float MIN_SQR_EPSILON = 0.001f;

    using SawBladeProjectileState::SawBladeProjectileState;
    void Tick(float deltaTime) override;
};

/// The saw launcher's boomerang: it flies out slowing down evenly, cuts through every unit in its way, sticks in what
/// is not a unit until its speed has run down and grown back, then speeds back to the muzzle and tells its launcher.
class SawBladeProjectile final : public ProjectileBase {
public:
    static constexpr float SpinSpeed = 3000;

    SawBladeProjectile();
    void Construct(::Game::Sound::SfxManager* sfxManager, RandomSource& random);
    void Flight(Object& shotPoint, Quat startRotation, float speed, Attitude attitude, HitDelegate onHit,
                float maxFlightDistance, std::optional<Vec3> virtualStartPosition, float bulletRadius, float g,
                std::function<void()> onHitCallback) override;
    void SetLauncherToReturn(SawLauncherWeaponAddition* launcher);
    void OnSpawned() override;
    void OnDespawned() override;

    Vec3 Position() const { return GetObject().Position(); }
    bool IsStuck() const { return _stucked; }
    bool IsFlyingBack() const { return dynamic_cast<const BackFlightState*>(_stateMachine.CurrentState()); }

    FIELDS(SawBladeProjectile, (ProjectileBase), _stuckFx, _visualRoot, _stuckSound);

private:
    friend ForwardFlightState;
    friend BackFlightState;

    void OnFrame() override;
    /// True when the blade stuck in what it met between the two points; units are cut and passed.
    bool CheckHit(Vec3 from, Vec3 to, bool mayStick);
    void StartStuck(Vec3 point);
    void StopStuck();
    Vec3 Muzzle();

    std::string _stuckFx;
    std::string _visualRoot;
    ::Game::Common::ToolsExtensions::AudioFxInfo _stuckSound;
    ::Game::Sound::SfxManager* _sfxManager = nullptr;
    RandomSource* _random = nullptr;
    ParticleSystem* _stuckParticles = nullptr;
    Object* _visual = nullptr;
    StateMachine<SawBladeProjectileState> _stateMachine;
    std::optional<Vec3> _virtualStartPosition;
    std::optional<float> _stuckSpeed;
    Vec3 _endPosition{0};
    Handle<Object> _shotPoint;
    /// Where the muzzle was last seen; a blade whose shooter has gone flies back there.
    Vec3 _lastShotPosition{0};
    float _currentSpeed = 0, _acceleration = 0;
    bool _stucked = false;
    std::optional<::Game::Sound::SoundStopper> _soundStopper;
    Handle<SawLauncherWeaponAddition> _launcher;
};

}  // namespace Game::Weapons
