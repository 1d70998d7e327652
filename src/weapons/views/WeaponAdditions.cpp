/*
 * Two components that listen on a weapon view's own bus and react to its shots: one keeps count of
 * launched shots until they are caught, the other may stun what was struck. Both subscribe in
 * Construct, and the stunning one does nothing until the view has bound a model and announced it,
 * since chance and duration come from that model.
 */
#include "weapons/views/WeaponAdditions.h"

#include "units/effects/UnitEffects.h"
#include "weapons/projectiles/SawBladeProjectile.h"

namespace Game::Weapons {

void SawLauncherWeaponAddition::Construct(::Game::Battle::Weapons::WeaponViewMessenger& weaponViewMessenger,
                                          UnitMessenger& unitMessenger) {
    _unitMessenger = &unitMessenger;
    Own(weaponViewMessenger.Subscribe<::Game::Battle::Weapons::ProjectileLaunchedEvent>(
        this, &SawLauncherWeaponAddition::OnProjectileLaunched));
}

void SawLauncherWeaponAddition::OnProjectileLaunched(const ::Game::Battle::Weapons::ProjectileLaunchedEvent& event) {
    if (auto* blade = dynamic_cast<SawBladeProjectile*>(event.Projectile)) blade->SetLauncherToReturn(this);
    ++_launchedBladesCount;
}

void SawLauncherWeaponAddition::CatchSawBlade() {
    // The old count is compared, then lowered: with two blades out, the first catch sees 2 and
    // stays silent, the second sees 1, leaves 0 and signals the unit.
    if (_launchedBladesCount-- == 1) _unitMessenger->RaiseEvent(UnitWeaponSignal());
}

void StoneWeaponAddition::Construct(::Game::Battle::Weapons::WeaponViewMessenger& weaponViewMessenger,
                                    RandomSource& random) {
    _random = &random;
    Own(weaponViewMessenger.Subscribe<::Game::Battle::Weapons::ProjectileHitEvent>(
        this, &StoneWeaponAddition::OnProjectileHit));
    Own(weaponViewMessenger.Subscribe<::Game::Battle::Weapons::SuitableWeaponSelectedEvent>(
        [this](const ::Game::Battle::Weapons::SuitableWeaponSelectedEvent& event) { _weapon = event.Weapon; }));
}

void StoneWeaponAddition::OnProjectileHit(const ::Game::Battle::Weapons::ProjectileHitEvent& event) {
    auto* target = dynamic_cast<IEffectTarget*>(event.Target);
    IUnitWeaponModel* weapon = _weapon.Get();
    // Either may be none: a struck wall has no target, a target that takes no effects fails the
    // cast, and the weapon handle is empty before the first binding.
    if (!target || !weapon) return;
    const IWeaponParametersRead& parameters = weapon->Parameters();
    if (_random->Value() <= parameters.StunChance()) {
        target->AddEffect(std::make_unique<StunEffect>("stun", parameters.StunDuration(), 0.0f));
    }
}

}  // namespace Game::Weapons
