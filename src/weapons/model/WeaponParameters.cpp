/*
 * Copies a weapon's record into live numbers and lets two of them, damage and maximum range, be
 * changed and put back. The parameters build the modificator last, and it notes both starting
 * values then. Later changes write to the live values and leave those notes alone.
 */
#include "weapons/model/WeaponParameters.h"

namespace Game::Weapons {

// Ammo starts at ClipSize, so the clip begins full. The modificator must stay declared after
// damage and range, because its constructor reads them through the reference.
WeaponParameters::WeaponParameters(const Config::WeaponConfig& config)
    : _damage(config.Damage),
      _damageType(config.DamageType),
      _projectileSpeed(config.ProjectileFlightSpeed),
      _maxAttackRange(config.MaxAttackRange),
      _minAttackRange(config.MinAttackRange),
      _attackAngle(config.AttackAngle),
      _dispersionAngle(config.ShotAngleDispersion),
      _bulletCount(config.BulletCount),
      _dotFrequency(config.DotFrequency),
      _ammo(config.ClipSize),
      _burstSize(config.BurstSize),
      _clipSize(config.ClipSize),
      _reloadingProgress(0),
      _shotDelay(config.AttackDelay),
      _clipDelay(config.ClipDelay),
      _burstDelay(config.BurstDelay),
      _bulletRadius(config.BulletSize),
      _attackAreaAppearanceTime(config.AttackAreaAppearanceTime),
      _stunDuration(config.StunDuration),
      _stunChance(config.StunChance),
      _splashRadius(config.SplashRadius),
      _targetNormalDispersionRadius(config.TargetNormalDispersionRadius),
      _barrelAngle(config.BarrelAngle),
      _isBallistic(config.IsBallistic),
      _flatTrajectory(config.FlatTrajectory),
      _projectileId(config.ProjectileId),
      _burstLimitRestoreTime(config.BurstLimitRestoreTime),
      _parametersModificator(*this) {}

WeaponParametersModificator::WeaponParametersModificator(WeaponParameters& weaponParameters)
    : _defaultDamage(weaponParameters.Damage().Value()),
      _defaultMaxRange(weaponParameters.MaxAttackRange().Value()),
      _weaponParameters(weaponParameters) {}

// A second multiplier replaces the first: with 15 configured, 2 and then 1.5 give 30 and then 22,
// not 45.
void WeaponParametersModificator::SetDamageMultiplier(float damageMultiplier) {
    _weaponParameters.Damage().Set(static_cast<int>(static_cast<float>(_defaultDamage) * damageMultiplier));
}

void WeaponParametersModificator::ResetDamageMultiplier() {
    _weaponParameters.Damage().Set(_defaultDamage);
}

// Takes the minimum range as it stands at the call and does not follow it afterwards.
void WeaponParametersModificator::SetMaxRangeToMin() {
    _weaponParameters.MaxAttackRange().Set(_weaponParameters.MinAttackRange().Value());
}

void WeaponParametersModificator::ResetMaxRange() {
    _weaponParameters.MaxAttackRange().Set(_defaultMaxRange);
}

}  // namespace Game::Weapons
