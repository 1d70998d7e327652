#pragma once

#include <map>

#include "platform/scene/Object.h"
#include "weapons/model/UnitEquipment.h"

namespace Game::Services {
class GameConfigService;
}

namespace Game::Weapons {

/// Where a unit holds the view of its current weapon.
class IUnitWeaponViewData : public virtual Tracked {
public:
    virtual Object* WeaponSlot() const = 0;
};

/// The view template of each weapon record, kept in step with the configuration.
class WeaponViewDataStorage {
public:
    explicit WeaponViewDataStorage(const ::Game::Services::GameConfigService& gameConfigService);

    /// Empty for an id without one.
    std::string GetViewAddress(const std::string& weaponId) const;

private:
    void Rebuild(const ::Game::Services::GameConfigService& gameConfigService);

    std::map<std::string, std::string, std::less<>> _weaponViewAddresses;
    Subscription _loading;
};

/// Puts the view of the hero's current weapon into its weapon slot, each time the weapon changes. Views it made before
/// stay: each hides itself while its weapon is put away.
class UnitWeaponViewBuilder {
public:
    UnitWeaponViewBuilder(UnitEquipment& unitEquipment, WeaponViewDataStorage& weaponViewDataStorage,
                          IUnitWeaponViewData& unitWeaponViewData, World& world);

private:
    void ShowWeapon(IUnitWeaponModel* weapon);

    WeaponViewDataStorage& _weaponViewDataStorage;
    IUnitWeaponViewData& _unitWeaponViewData;
    World& _world;
    Subscription _currentWeapon;
    Subscriptions _creations;
};

}  // namespace Game::Weapons
