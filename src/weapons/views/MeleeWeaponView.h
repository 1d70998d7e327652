#pragma once

#include "frame/sound/AudioFxInfo.h"
#include "units/movers/IUnitMover.h"
#include "weapons/views/WeaponView.h"

namespace Game::Sound {
class SfxManager;
}

namespace Game::Weapons {

/// The view of a weapon that strikes instead of shooting: claws, fists, a blade. Each shot of its weapon starts the
/// unit's melee animation; at the animation's `MeleeAttack` point the target takes the weapon's damage if it is still
/// within reach and in front of the unit.
class MeleeWeaponView final : public WeaponView {
public:
    void Construct(UnitMessenger& unitMessenger, ::Game::Battle::Weapons::WeaponViewMessenger& weaponViewMessenger,
                   SfxManager& sfxManager, ::Game::Enemies::IUnitMover& mover,
                   const Property<Handle<IBattleUnit>>& ownerGetter, RandomSource& random);

    FIELDS(MeleeWeaponView, (WeaponView), _attackSounds);

private:
    void OnSuitableWeaponSelected(const ::Game::Battle::Weapons::SuitableWeaponSelectedEvent& evnt);
    void StartAttack();
    void OnAnimationPointEvent(const ::Game::Battle::Weapons::ActiveWeaponAnimationPointEvent& evnt);
    void Strike();

    AudioFxInfo _attackSounds;
    UnitMessenger* _unitMessenger = nullptr;
    SfxManager* _sfxManager = nullptr;
    ::Game::Enemies::IUnitMover* _mover = nullptr;
    RandomSource* _random = nullptr;
    Handle<IBattleUnit> _owner;
    float _maxSqrAttackRange = 0;
    Subscriptions _weaponSubscriptions;
};

}  // namespace Game::Weapons
