/*
 * Binds a weapon view to a model of its unit and mirrors the model's numbers into plain fields. A
 * change of weapon waits one frame, is tested against the view's type mask and then hides or shows
 * the view; the first fit also subscribes to the model and announces it on the view's bus. One set
 * of subscriptions lasts until the next weapon change, the other from binding until the owner's
 * death.
 */
#include "weapons/views/WeaponView.h"

#include <numbers>

#include "platform/scene/Object.h"

namespace Game::Installers {

void WeaponViewInstaller::InstallBindings(Scope& scope) {
    scope.Add<::Game::Battle::Weapons::WeaponViewMessenger>();
    scope.Keep<::Game::Battle::Weapons::WeaponVisualSettings>(_weaponVisualSettings);
}

}  // namespace Game::Installers

namespace Game::Weapons {

void WeaponView::Construct(const Property<Handle<IUnitWeaponModel>>& weaponGetter, UnitMessenger& unitMessenger,
                           ::Game::Battle::Weapons::WeaponViewMessenger& weaponViewMessenger) {
    _weaponGetter = &weaponGetter;
    _unitMessenger = &unitMessenger;
    _weaponViewMessenger = &weaponViewMessenger;
    // Each change reaches the view in the next frame, in order.
    Own(weaponGetter.Subscribe([this](const Handle<IUnitWeaponModel>& weapon) {
        _delayed += AfterFrames(1, [this, weapon] { OnWeaponChangedBase(weapon.Get()); });
    }));
    Own(unitMessenger.Subscribe<UnitIsDeadEvent>(this, &WeaponView::OnOwnerIsDeadBase));
}

void WeaponView::OnWeaponChangedBase(IUnitWeaponModel* weaponModel) {
    // Dropped before the check, so that an unfitting weapon stops the animation points and two
    // fitting ones in a row do not pass each point on twice.
    _weaponSubscriptions.Clear();
    // A model that ended meanwhile has gone by now: its handle is empty.
    const bool fits = weaponModel && (static_cast<int>(_weaponType) & static_cast<int>(weaponModel->WeaponType())) ==
                                         static_cast<int>(weaponModel->WeaponType());
    // The mask must hold every bit of the model's type: a mask of 6 takes types 2, 4 and 6, but
    // not 1 or 3.
    if (!fits) {
        GetObject().SetActive(false);
        return;
    }
    _weaponSubscriptions +=
        _unitMessenger->Subscribe<UnitAnimationPointEvent>(this, &WeaponView::OnAnimationPointEvent);
    GetObject().SetActive(true);
    // A view that is already bound keeps its model; going on would add a second set of handlers.
    if (_weaponModel) return;

    _weaponModel = weaponModel;
    const IWeaponParametersRead& parameters = weaponModel->Parameters();
    _mainSubscription += weaponModel->Active().Subscribe([this](bool active) { GetObject().SetActive(active); });
    _mainSubscription += parameters.ProjectileSpeed().Subscribe([this](float speed) { ProjectileSpeed = speed; });
    _mainSubscription += parameters.MaxAttackRange().Subscribe([this](float range) { MaxAttackRange = range; });
    _mainSubscription += parameters.Damage().Subscribe([this](int damage) { DamageInfo.Damage = damage; });
    _mainSubscription +=
        parameters.DamageType().Subscribe([this](::Game::Weapons::DamageType type) { DamageInfo.Type = type; });
    _mainSubscription += parameters.DispersionAngle().Subscribe([this](float angle) { ShotAngle = angle; });
    _mainSubscription += parameters.BulletCount().Subscribe([this](int count) { BulletCount = count; });
    _mainSubscription +=
        weaponModel->Target().Subscribe([this](const Handle<IDamageable>& target) { Target = target; });
    // Read once at binding, unlike the values above. Half the angle is taken to either side of the
    // aim: 90 degrees gives the cosine of 45, about 0.707.
    AttackAngleCos = std::cos(parameters.AttackAngle() * std::numbers::pi_v<float> / 180 * 0.5f);
    // Raised last, so that listeners find the view already bound.
    _weaponViewMessenger->RaiseEvent(::Game::Battle::Weapons::SuitableWeaponSelectedEvent(weaponModel));
}

void WeaponView::OnOwnerIsDeadBase() {
    _mainSubscription.Clear();
    _weaponSubscriptions.Clear();
    // With no model held, the next fitting weapon goes through the whole binding again.
    _weaponModel = nullptr;
}

void WeaponView::OnAnimationPointEvent(const UnitAnimationPointEvent& event) {
    _weaponViewMessenger->RaiseEvent(::Game::Battle::Weapons::ActiveWeaponAnimationPointEvent(event.Point));
}

}  // namespace Game::Weapons
