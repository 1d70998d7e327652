#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "records/EnemySettings.h"
#include "units/effects/UnitEffects.h"
#include "weapons/model/UnitWeaponModel.h"

namespace Game::Services {
class DebugValuesService;
class GameConfigService;
}  // namespace Game::Services

namespace Game::Weapons {

/// The weapons of one unit, at most one per weapon type, in the order their types were first stored.
using WeaponModels = OrderedMap<::Game::Weapons::WeaponType, std::unique_ptr<UnitWeaponModel>>;

/// Changes the numbers of all of a unit's weapons at once. A weapon built later starts from its record.
class WeaponModificatorHandler final : public IDamageMultiplier {
public:
    explicit WeaponModificatorHandler(WeaponModels& weaponModels) : _weaponModels(weaponModels) {}

    void SetDamageMultiplier(float value) override;
    void ResetDamageMultiplier() override;
    /// A developer's switch: every weapon reaches only as far as its minimum range.
    void LimitMaxRangeToMin(bool isLimited);

private:
    WeaponModels& _weaponModels;
};

/// Makes a unit's weapon models, with the rest of what they need from the unit's scope.
class WeaponModelFactory {
public:
    explicit WeaponModelFactory(Scope& unitScope) : _unitScope(unitScope) {}
    std::unique_ptr<UnitWeaponModel> Create(const Config::WeaponConfig& weaponSettings);

private:
    Scope& _unitScope;
};

/// Which weapons a unit starts with. Without ids, the weapons come from an enemy's settings at each spawn.
struct UnitWeaponsSetup {
    std::vector<std::string> WeaponIds;
    bool UseDebugOverrides = false;
};

/// A unit's weapon set: builds it from weapon ids, publishes the current weapon, switches, reloads, and drops every
/// weapon at the unit's death.
class UnitEquipment {
public:
    UnitEquipment(Services::GameConfigService& gameConfig, WeaponModelFactory& weaponModelFactory,
                  Property<Handle<IUnitWeaponModel>>& readOnlyWeaponSetter,
                  Property<Handle<UnitWeaponModel>>& weaponSetter, UnitMessenger& unitMessenger, World& world,
                  Services::DebugValuesService* debugValuesService, const UnitWeaponsSetup& setup,
                  const Property<std::shared_ptr<const Settings::EnemySettings>>* enemySettingsGetter);
    UnitEquipment(const UnitEquipment&) = delete;
    ~UnitEquipment();

    const Property<Handle<IUnitWeaponModel>>& CurrentWeapon() const { return _readOnlyWeaponSetter; }
    ::Game::Weapons::WeaponModificatorHandler& WeaponModificatorHandler() { return _weaponModificatorHandler; }

    /// Makes the weapon stored under exactly that type current; none, and an error in the log, when there is none.
    IUnitWeaponModel* ChooseWeapon(::Game::Weapons::WeaponType weaponType);
    void SetWeapon(UnitWeaponModel* weapon);
    /// Drops every weapon; the current one becomes none.
    void Despawn();
    void ForceReloadWeapons();

private:
    void Build(const std::vector<std::string>& weaponIds);
    void Retire(std::unique_ptr<UnitWeaponModel> model);

    WeaponModelFactory& _weaponModelFactory;
    WeaponModels _weaponModels;
    Property<Handle<IUnitWeaponModel>>& _readOnlyWeaponSetter;
    Property<Handle<UnitWeaponModel>>& _weaponSetter;
    const Property<std::shared_ptr<const Settings::EnemySettings>>* _enemySettingsGetter;
    Services::GameConfigService& _gameConfig;
    World& _world;
    ::Game::Weapons::WeaponModificatorHandler _weaponModificatorHandler{_weaponModels};
    Subscriptions _subscriptions;
};

/// Composes a unit's weapons inside its scope. The unit's owner property must hold the unit before the first weapon
/// is built, as a weapon is active only while its owner lives.
class UnitWeaponsInstaller {
public:
    static void Install(Scope& unitScope, UnitWeaponsSetup setup);
};

}  // namespace Game::Weapons
