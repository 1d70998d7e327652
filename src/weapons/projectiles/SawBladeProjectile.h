#pragma once

#include "frame/sound/AudioFxInfo.h"
#include "frame/sound/SoundPlayer.h"
#include "weapons/projectiles/Projectiles.h"

namespace Game::Sound {
class SfxManager;
}
namespace Platform {
class ParticleSystem;
}

namespace Game::Weapons {

class SawLauncherWeaponAddition;

/// The saw launcher's boomerang: it flies out slowing down evenly, cuts through every unit in its way, sticks in what
/// is not a unit until its speed has run down and grown back, then speeds back to the muzzle and tells its launcher.
class SawBladeProjectile final : public ProjectileBase {
public:
    static constexpr float SpinSpeed = 3000;
    static constexpr float MinSqrEpsilon = 0.001f;

    void Construct(::Game::Sound::SfxManager* sfxManager, RandomSource& random);
    void Flight(Object& shotPoint, Quat startRotation, float speed, Attitude attitude, HitDelegate onHit,
                float maxFlightDistance, std::optional<Vec3> virtualStartPosition, float bulletRadius, float g,
                std::function<void()> onHitCallback) override;
    void SetLauncherToReturn(SawLauncherWeaponAddition* launcher);
    void OnSpawned() override;
    void OnDespawned() override;

    Vec3 Position() const { return GetObject().Position(); }
    bool IsStuck() const { return _stucked; }
    bool IsFlyingBack() const { return _back; }

    FIELDS(SawBladeProjectile, (ProjectileBase), _stuckFx, _visualRoot, _stuckSound);

private:
    void OnFrame() override;
    void ForwardTick(float deltaTime);
    void BackTick(float deltaTime);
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
    std::optional<float> _stuckSpeed;
    Vec3 _endPosition{0};
    Handle<Object> _shotPoint;
    /// Where the muzzle was last seen; a blade whose shooter has gone flies back there.
    Vec3 _lastShotPosition{0};
    float _currentSpeed = 0, _acceleration = 0;
    bool _stucked = false;
    bool _back = false;
    std::optional<::Game::Sound::SoundStopper> _soundStopper;
    Handle<SawLauncherWeaponAddition> _launcher;
};

}  // namespace Game::Weapons
