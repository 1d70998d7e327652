/*
 * Owns one unit's weapon models from building to disposal. Build looks up ids in the game config,
 * makes models through the unit's scope, stores them by type and publishes the first through two
 * properties, one typed by the interface and one by the class. Messages drive the rest:
 * initialization builds from enemy settings, death retires every model, and a revival or reload
 * request reloads them. The modificator handler works on the same map by reference.
 */
#include "weapons/model/UnitEquipment.h"

#include "meta/config/DebugValuesService.h"
#include "meta/config/GameConfigService.h"
#include "platform/container/Scope.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace Game::Weapons {

void WeaponModificatorHandler::SetDamageMultiplier(float value) {
    for (auto& [type, model] : _weaponModels) model->ParametersModificator().SetDamageMultiplier(value);
}

void WeaponModificatorHandler::ResetDamageMultiplier() {
    for (auto& [type, model] : _weaponModels) model->ParametersModificator().ResetDamageMultiplier();
}

void WeaponModificatorHandler::LimitMaxRangeToMin(bool isLimited) {
    for (auto& [type, model] : _weaponModels) {
        if (isLimited) {
            model->ParametersModificator().SetMaxRangeToMin();
        } else {
            model->ParametersModificator().ResetMaxRange();
        }
    }
}

std::unique_ptr<UnitWeaponModel> WeaponModelFactory::Create(const Config::WeaponConfig& weaponSettings) {
    return _unitScope.Create<UnitWeaponModel>(weaponSettings);
}

UnitEquipment::UnitEquipment(Services::GameConfigService& gameConfig, WeaponModelFactory& weaponModelFactory,
                             Property<Handle<IUnitWeaponModel>>& readOnlyWeaponSetter,
                             Property<Handle<UnitWeaponModel>>& weaponSetter, UnitMessenger& unitMessenger,
                             World& world, Services::DebugValuesService* debugValuesService,
                             const UnitWeaponsSetup& setup,
                             const Property<std::shared_ptr<const Settings::EnemySettings>>* enemySettingsGetter)
    : _weaponModelFactory(weaponModelFactory),
      _readOnlyWeaponSetter(readOnlyWeaponSetter),
      _weaponSetter(weaponSetter),
      _enemySettingsGetter(enemySettingsGetter),
      _gameConfig(gameConfig),
      _world(world) {
    // Ids given in the setup are built at once. Enemy settings are read only when the unit is
    // initialized, so their property may still be empty here, and a unit initialized again gets
    // the weapons of the settings it has then.
    if (!setup.WeaponIds.empty()) Build(setup.WeaponIds);
    _subscriptions += unitMessenger.Subscribe<UnitInitializedEvent>([this] {
        if (_enemySettingsGetter && _enemySettingsGetter->Value()) Build(_enemySettingsGetter->Value()->WeaponIds());
    });
    _subscriptions += unitMessenger.Subscribe<UnitIsDeadEvent>(this, &UnitEquipment::Despawn);
    _subscriptions += unitMessenger.Subscribe<WeaponForceReloadRequestEvent>(this, &UnitEquipment::ForceReloadWeapons);
    _subscriptions += unitMessenger.Subscribe<OwnerRevivedEvent>(this, &UnitEquipment::ForceReloadWeapons);
    // The service may be null, and a unit follows the switch only if its setup asks for it.
    if (debugValuesService && setup.UseDebugOverrides) {
        _subscriptions += debugValuesService->UseLowerShootRange().Subscribe(
            [this](bool limited) { _weaponModificatorHandler.LimitMaxRangeToMin(limited); });
    }
}

// Members go in reverse order of declaration, so the subscriptions end first and no message can
// reach the models while they are being destroyed.
UnitEquipment::~UnitEquipment() = default;

void UnitEquipment::Build(const std::vector<std::string>& weaponIds) {
    const std::vector<Config::WeaponConfig>& records = _gameConfig.Config().WeaponConfigs;
    for (const std::string& id : weaponIds) {
        // The first record of an id wins over any later one.
        const auto record =
            std::ranges::find_if(records, [&](const Config::WeaponConfig& weapon) { return weapon.Id == id; });
        if (record == records.end()) {
            const Settings::EnemySettings* settings =
                _enemySettingsGetter ? _enemySettingsGetter->Value().get() : nullptr;
            if (settings && !settings->EnemyConfigId().empty()) {
                Log::Error("Cannot find weapon '{}' for unit {}", id, settings->EnemyConfigId());
            } else {
                Log::Error("Cannot find weapon '{}'", id);
            }
            continue;
        }
        // The lookup creates an empty slot for a new type. If two ids share a type, the first
        // model is built and then retired, and the second takes over its slot, so the later id
        // wins.
        std::unique_ptr<UnitWeaponModel>& stored = _weaponModels[record->WeaponType];
        if (stored) Retire(std::move(stored));
        stored = _weaponModelFactory.Create(*record);
    }
    // With none found, the unit stays without a weapon.
    if (!_weaponModels.empty()) SetWeapon(_weaponModels.begin()->second.get());
}

// When the type is missing, the current weapon stays as it was.
IUnitWeaponModel* UnitEquipment::ChooseWeapon(::Game::Weapons::WeaponType weaponType) {
    std::unique_ptr<UnitWeaponModel>* stored = _weaponModels.Find(weaponType);
    if (!stored) {
        Log::Error("Unit has no weapon with type: {}", EnumName(weaponType));
        return nullptr;
    }
    SetWeapon(stored->get());
    return stored->get();
}

void UnitEquipment::SetWeapon(UnitWeaponModel* weapon) {
    // The properties change one after the other: a listener called by the first still reads the
    // previous weapon from the second.
    _readOnlyWeaponSetter.Set(Handle<IUnitWeaponModel>(weapon));
    _weaponSetter.Set(Handle<UnitWeaponModel>(weapon));
}

void UnitEquipment::Despawn() {
    // The models are moved to a local map before any is disposed, so whatever reacts to a disposal
    // finds the unit's set already empty and cannot disturb the loop. The clear is needed because
    // a moved-from container need not be empty.
    WeaponModels dropped = std::move(_weaponModels);
    _weaponModels.clear();
    for (auto& [type, model] : dropped) Retire(std::move(model));
    SetWeapon(nullptr);
}

void UnitEquipment::ForceReloadWeapons() {
    for (auto& [type, model] : _weaponModels) model->ForcedReload();
}

void UnitEquipment::Retire(std::unique_ptr<UnitWeaponModel> model) {
    // Disposal takes effect at once: the weapon stops ticking and following its owner, though the
    // object itself lives on until the world releases it.
    model->Dispose();
    // Whatever ended the weapon may still be running inside it.
    _world.ReleaseLater(std::shared_ptr<const UnitWeaponModel>(std::move(model)));
}

void UnitWeaponsInstaller::Install(Scope& unitScope, UnitWeaponsSetup setup) {
    // These two properties hold the current weapon. The equipment takes them by reference and
    // writes to them, so they live in the scope rather than in the equipment.
    unitScope.Keep<Property<Handle<IUnitWeaponModel>>>();
    unitScope.Keep<Property<Handle<UnitWeaponModel>>>();
    // The equipment does its work through messages, so it has to exist and be subscribed before
    // the unit's initialization is announced, even if nothing has asked for it.
    unitScope.Add<UnitEquipment>(std::move(setup)).Eager();
    unitScope.Add<WeaponModelFactory>();
}

}  // namespace Game::Weapons
