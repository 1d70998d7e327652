#pragma once

#include "frame/messages/Messengers.h"
#include "platform/scene/Component.h"
#include "weapons/views/WeaponView.h"

namespace Game::Weapons {

/// Counts the saw blades of its view in flight and tells the unit when the last one is back.
class SawLauncherWeaponAddition final : public Component {
public:
    void Construct(::Game::Battle::Weapons::WeaponViewMessenger& weaponViewMessenger, UnitMessenger& unitMessenger);
    /// A blade has gone back to its pool.
    void CatchSawBlade();
    int LaunchedBladesCount() const { return _launchedBladesCount; }

    FIELDS(SawLauncherWeaponAddition, (Component));

private:
    void OnProjectileLaunched(const ::Game::Battle::Weapons::ProjectileLaunchedEvent& event);

    UnitMessenger* _unitMessenger = nullptr;
    int _launchedBladesCount = 0;
};

/// Stuns, by the weapon's chance, what its view's shots strike.
class StoneWeaponAddition final : public Component {
public:
    void Construct(::Game::Battle::Weapons::WeaponViewMessenger& weaponViewMessenger, RandomSource& random);

    FIELDS(StoneWeaponAddition, (Component));

private:
    void OnProjectileHit(const ::Game::Battle::Weapons::ProjectileHitEvent& event);

    Handle<IUnitWeaponModel> _weapon;
    RandomSource* _random = nullptr;
};

}  // namespace Game::Weapons
