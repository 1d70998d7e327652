#pragma once

#include <array>
#include <vector>

#include "frame/pools/ComponentPool.h"
#include "frame/pools/PoolReady.h"
#include "frame/sound/AudioFxInfo.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/Physics.h"
#include "records/Damage.h"
#include "units/contracts/UnitContracts.h"

namespace Game::Sound {
class SfxManager;
}
namespace Platform {
class ParticleSystem;
}

namespace Game::Battle::Weapons {

/// A blow on an area: after `delay` it hurts every damageable of those layers within the radius, once each, as the
/// attacker's hit when it has one (a weapon's blast is its owner's; a mine's or a power-up's is nobody's).
class ISplash : public virtual ::Skaltools::Pools::IPoolReady {
public:
    virtual void Strike(Vec3 center, float radius, ::Game::Weapons::DamageInfo damageInfo, LayerMask layerMask,
                        float delay, Handle<IBattleUnit> attacker) = 0;
};

/// A circle on the ground where something will land. A timeout of about 0 leaves it to its user to take away.
class IHitMarker : public virtual ::Skaltools::Pools::IPoolReady {
public:
    virtual void Init(Vec3 center, float radius, float selfTimeout) = 0;
};

/// Hurts every damageable of those layers within the sphere once, however many of its colliders lie inside, from the
/// centre and as the attacker's hit, if any.
void DamageAround(Physics& physics, Vec3 center, float radius, LayerMask layers, ::Game::Weapons::DamageInfo damage,
                  IBattleUnit* attacker = nullptr);

/// One pool per template, for whoever strikes an area or marks where something lands.
using SplashPoolCollection = ::Skaltools::Pools::AddressPoolCollection<ISplash>;
using HitMarkerPoolCollection = ::Skaltools::Pools::AddressPoolCollection<IHitMarker>;

/// The blast of a splash weapon or a landmine: a flash, a bang and damage all round, then it lingers and goes back.
class SimpleSplashStrike final : public ::Skaltools::Pools::PoolReadyComponent, public ISplash {
public:
    static constexpr float StayTime = 3;
    static constexpr float DamageCircleShowUpTime = 0.2f;
    static constexpr int MaxColsOnSplashToCheck = 40;

    void OnDespawned() override;

    void Construct(::Game::Sound::SfxManager* sfxManager, Physics& physics, RandomSource& random);
    void Strike(Vec3 center, float radius, ::Game::Weapons::DamageInfo damageInfo, LayerMask layerMask, float delay,
                Handle<IBattleUnit> attacker) override;

    FIELDS(SimpleSplashStrike, (PoolReadyComponent), _warningCircle, _explosionSounds);

private:
    void Reset();
    void Hit();
    void DamagePass();
    Object* WarningCircle() const;

    std::string _warningCircle;
    ::Game::Common::ToolsExtensions::AudioFxInfo _explosionSounds;
    ::Game::Sound::SfxManager* _sfxManager = nullptr;
    Physics* _physics = nullptr;
    RandomSource* _random = nullptr;
    ParticleSystem* _fx = nullptr;
    Vec3 _center{0};
    float _radius = 0;
    ::Game::Weapons::DamageInfo _damageInfo;
    Handle<IBattleUnit> _attacker;
    LayerMask _layerMask;
    Subscription _sequence;
    Vec3 _savedFxScale{1};
    std::array<Collider*, MaxColsOnSplashToCheck> _hitResults{};
    std::vector<Handle<IDamageable>> _attackedTargets;
};

/// The meteor power-up's blow: a rock falls from the sky onto a warning circle and bursts there.
class MeteorStrike final : public ::Skaltools::Pools::PoolReadyComponent, public ISplash {
public:
    static constexpr float MeteorMoveTime = 1;
    static constexpr float StayTime = 3;

    void OnDespawned() override { Reset(); }

    void Construct(Physics& physics);
    /// Lands no sooner than a second after the call.
    void Strike(Vec3 center, float radius, ::Game::Weapons::DamageInfo damageInfo, LayerMask layerMask, float delay,
                Handle<IBattleUnit> attacker) override;

    FIELDS(MeteorStrike, (PoolReadyComponent), _movingPart, _warningCircle);

private:
    void Reset();
    void Hit();
    Object* Child(const std::string& name) const;

    std::string _movingPart;
    std::string _warningCircle;
    Physics* _physics = nullptr;
    ParticleSystem* _fx = nullptr;
    Vec3 _center{0};
    float _radius = 0;
    ::Game::Weapons::DamageInfo _damageInfo;
    Handle<IBattleUnit> _attacker;
    LayerMask _layerMask;
    float _delay = 0;
    Subscription _sequence;
};

/// A landmine's blast circle, with a ring that grows to fill it as the countdown runs out. Its user takes it away.
class LandMineTimeoutHitMarker final : public ::Skaltools::Pools::PoolReadyComponent, public IHitMarker {
public:
    void OnSpawned() override {}
    void OnDespawned() override;

    void Init(Vec3 center, float radius, float selfTimeout) override;

    FIELDS(LandMineTimeoutHitMarker, (PoolReadyComponent), _timerCircle);

private:
    std::string _timerCircle;
    Subscription _timerSequence;
};

/// Marks where a thrown shot or a boss's blow will land: a circle twice the radius across.
class SplashStrikeHitMarker final : public ::Skaltools::Pools::PoolReadyComponent, public IHitMarker {
public:
    void OnSpawned() override {}
    void OnDespawned() override;

    void Init(Vec3 center, float radius, float selfTimeout) override;

    FIELDS(SplashStrikeHitMarker, (PoolReadyComponent));

private:
    Subscription _lifeTimer;
};

}  // namespace Game::Battle::Weapons
