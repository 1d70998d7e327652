#pragma once

#include <string>

#include "frame/reactive/ReactiveValues.h"
#include "records/WeaponConfig.h"

namespace Game::Weapons {

/// One weapon's numbers as everyone outside its model sees them. Times are seconds, angles degrees.
class IWeaponParametersRead {
public:
    virtual ~IWeaponParametersRead() = default;
    virtual const Property<int>& Damage() const = 0;
    virtual const Property<::Game::Weapons::DamageType>& DamageType() const = 0;
    virtual const Property<float>& ProjectileSpeed() const = 0;
    virtual const Property<float>& MaxAttackRange() const = 0;
    virtual const Property<float>& MinAttackRange() const = 0;
    /// The full width of the attack cone.
    virtual float AttackAngle() const = 0;
    /// A single bullet's random spread, the width of a fan of bullets, or of a flame.
    virtual const Property<float>& DispersionAngle() const = 0;
    virtual const Property<int>& BulletCount() const = 0;
    /// A flame's hits a second.
    virtual const Property<float>& DotFrequency() const = 0;
    /// Shots left in the clip.
    virtual const Property<int>& Ammo() const = 0;
    /// 0 or less: no bursts.
    virtual const Property<int>& BurstSize() const = 0;
    /// 0 or less: endless ammunition.
    virtual const Property<int>& ClipSize() const = 0;
    /// From 0 at a reload's start to 1; tells only of changes.
    virtual const Property<float>& ReloadingProgress() const = 0;
    virtual float AttackAreaAppearanceTime() const = 0;
    virtual const Property<float>& ShotDelay() const = 0;
    virtual const Property<float>& ClipDelay() const = 0;
    virtual const Property<float>& BurstDelay() const = 0;
    /// A pause in shooting this long starts the burst afresh.
    virtual float BurstLimitRestoreTime() const = 0;
    virtual float BulletRadius() const = 0;
    virtual float StunDuration() const = 0;
    virtual float StunChance() const = 0;
    /// About 0: no area strike at a hit.
    virtual float SplashRadius() const = 0;
    virtual float TargetNormalDispersionRadius() const = 0;
    /// About 0: worked out for each shot.
    virtual float BarrelAngle() const = 0;
    virtual bool IsBallistic() const = 0;
    /// A worked-out ballistic angle takes the low arc.
    virtual bool FlatTrajectory() const = 0;
    virtual const std::string& ProjectileId() const = 0;
};

class WeaponParameters;

/// Changes a weapon's damage and reach from what it was configured with, never from an earlier change.
class WeaponParametersModificator {
public:
    explicit WeaponParametersModificator(WeaponParameters& weaponParameters);

    /// The configured damage times the multiplier, truncated.
    void SetDamageMultiplier(float damageMultiplier);
    void ResetDamageMultiplier();
    void SetMaxRangeToMin();
    void ResetMaxRange();

private:
    int _defaultDamage;
    float _defaultMaxRange;
    WeaponParameters& _weaponParameters;
};

/// One weapon's numbers, made from its record and owned by its model.
class WeaponParameters final : public IWeaponParametersRead {
public:
    explicit WeaponParameters(const Config::WeaponConfig& config);
    WeaponParameters(const WeaponParameters&) = delete;

    const Property<int>& Damage() const override { return _damage; }
    const Property<::Game::Weapons::DamageType>& DamageType() const override { return _damageType; }
    const Property<float>& ProjectileSpeed() const override { return _projectileSpeed; }
    const Property<float>& MaxAttackRange() const override { return _maxAttackRange; }
    const Property<float>& MinAttackRange() const override { return _minAttackRange; }
    float AttackAngle() const override { return _attackAngle; }
    const Property<float>& DispersionAngle() const override { return _dispersionAngle; }
    const Property<int>& BulletCount() const override { return _bulletCount; }
    const Property<float>& DotFrequency() const override { return _dotFrequency; }
    const Property<int>& Ammo() const override { return _ammo; }
    const Property<int>& BurstSize() const override { return _burstSize; }
    const Property<int>& ClipSize() const override { return _clipSize; }
    const Property<float>& ReloadingProgress() const override { return _reloadingProgress; }
    float AttackAreaAppearanceTime() const override { return _attackAreaAppearanceTime; }
    const Property<float>& ShotDelay() const override { return _shotDelay; }
    const Property<float>& ClipDelay() const override { return _clipDelay; }
    const Property<float>& BurstDelay() const override { return _burstDelay; }
    float BurstLimitRestoreTime() const override { return _burstLimitRestoreTime; }
    float BulletRadius() const override { return _bulletRadius; }
    float StunDuration() const override { return _stunDuration; }
    float StunChance() const override { return _stunChance; }
    float SplashRadius() const override { return _splashRadius; }
    float TargetNormalDispersionRadius() const override { return _targetNormalDispersionRadius; }
    float BarrelAngle() const override { return _barrelAngle; }
    bool IsBallistic() const override { return _isBallistic; }
    bool FlatTrajectory() const override { return _flatTrajectory; }
    const std::string& ProjectileId() const override { return _projectileId; }

    IntReactiveValue& Damage() { return _damage; }
    FloatReactiveValue& MaxAttackRange() { return _maxAttackRange; }
    IntReactiveValue& Ammo() { return _ammo; }
    Property<float>& ReloadingProgress() { return _reloadingProgress; }
    WeaponParametersModificator& ParametersModificator() { return _parametersModificator; }

private:
    IntReactiveValue _damage;
    Property<::Game::Weapons::DamageType> _damageType;
    FloatReactiveValue _projectileSpeed;
    FloatReactiveValue _maxAttackRange;
    FloatReactiveValue _minAttackRange;
    float _attackAngle;
    FloatReactiveValue _dispersionAngle;
    IntReactiveValue _bulletCount;
    FloatReactiveValue _dotFrequency;
    IntReactiveValue _ammo;
    IntReactiveValue _burstSize;
    IntReactiveValue _clipSize;
    Property<float> _reloadingProgress;
    FloatReactiveValue _shotDelay;
    FloatReactiveValue _clipDelay;
    FloatReactiveValue _burstDelay;
    float _bulletRadius;
    float _attackAreaAppearanceTime;
    float _stunDuration;
    float _stunChance;
    float _splashRadius;
    float _targetNormalDispersionRadius;
    float _barrelAngle;
    bool _isBallistic;
    bool _flatTrajectory;
    std::string _projectileId;
    float _burstLimitRestoreTime;
    WeaponParametersModificator _parametersModificator;
};

}  // namespace Game::Weapons
