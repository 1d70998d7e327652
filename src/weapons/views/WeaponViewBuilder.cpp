/*
 * Turns a unit's current weapon into a view object in its weapon slot. A table from weapon id to
 * template address is rebuilt when the configuration reports that it is no longer loading; on a
 * weapon change the builder looks the address up, has the template loaded and spawns it
 * afterwards. An unknown address, a failed load or a missing slot is logged and nothing is
 * spawned.
 */
#include "weapons/views/WeaponViewBuilder.h"

#include "meta/config/GameConfigService.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace Game::Weapons {

WeaponViewDataStorage::WeaponViewDataStorage(const Services::GameConfigService& gameConfigService) {
    // The service is captured by reference, so it must outlive this subscription.
    _loading = gameConfigService.IsLoading().Subscribe([this, &gameConfigService](bool loading) {
        if (!loading) Rebuild(gameConfigService);
    });
}

void WeaponViewDataStorage::Rebuild(const Services::GameConfigService& gameConfigService) {
    _weaponViewAddresses.clear();
    // The first record of an id wins, as everywhere else.
    for (const auto& weapon : gameConfigService.Config().WeaponConfigs) {
        _weaponViewAddresses.emplace(weapon.Id, weapon.VisualAddress);
    }
}

std::string WeaponViewDataStorage::GetViewAddress(const std::string& weaponId) const {
    const auto found = _weaponViewAddresses.find(weaponId);
    return found == _weaponViewAddresses.end() ? std::string() : found->second;
}

UnitWeaponViewBuilder::UnitWeaponViewBuilder(UnitEquipment& unitEquipment, WeaponViewDataStorage& weaponViewDataStorage,
                                             IUnitWeaponViewData& unitWeaponViewData, World& world)
    : _weaponViewDataStorage(weaponViewDataStorage), _unitWeaponViewData(unitWeaponViewData), _world(world) {
    _currentWeapon = unitEquipment.CurrentWeapon().Subscribe(
        [this](const Handle<IUnitWeaponModel>& weapon) { ShowWeapon(weapon.Get()); });
}

void UnitWeaponViewBuilder::ShowWeapon(IUnitWeaponModel* weapon) {
    if (!weapon) return;
    const std::string address = _weaponViewDataStorage.GetViewAddress(weapon->Id());
    // The load callback may run after the weapon has gone, so it takes copies of the id and the
    // address, not the pointer.
    const std::string weaponId = weapon->Id();
    if (address.empty()) {
        Log::Error("Cannot create view for weapon '{}' by address {}", weaponId, address);
        return;
    }
    _creations += _world.LoadTemplate(address, [this, weaponId, address](bool loaded) {
        // Asked for only now, so the view goes into the slot the unit has when the load ends.
        Object* slot = _unitWeaponViewData.WeaponSlot();
        if (!loaded || !slot) {
            Log::Error("Cannot create view for weapon '{}' by address {}", weaponId, address);
            return;
        }
        // Spawned in the slot, the view is injected from the unit's scope and composes its own.
        Object& view = _world.Spawn(address, {.Parent = slot});
        // No offset and the identity rotation (w = 1) put the view exactly on its slot.
        view.SetLocalPosition({});
        view.SetLocalRotation(Quat{1, 0, 0, 0});
    });
}

}  // namespace Game::Weapons
