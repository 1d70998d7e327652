#pragma once

#include <deque>

#include "frame/animation/AnimationPointCatcher.h"
#include "frame/messages/Messengers.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Installer.h"
#include "records/Damage.h"
#include "units/contracts/UnitContracts.h"
#include "units/contracts/UnitEvents.h"
#include "weapons/model/UnitWeaponModel.h"

namespace Game::Weapons {
class IProjectile;
}

namespace Game::Battle::Weapons {

/// A view has bound its model; the view and the additions on its object take their own subscriptions to it.
struct SuitableWeaponSelectedEvent : IWeaponViewEvent {
    SuitableWeaponSelectedEvent() = default;
    explicit SuitableWeaponSelectedEvent(IUnitWeaponModel* weapon) : Weapon(weapon) {}
    IUnitWeaponModel* Weapon = nullptr;
};

/// An animation point of the unit, passed on while the view's weapon is current.
struct ActiveWeaponAnimationPointEvent : IWeaponViewEvent {
    ActiveWeaponAnimationPointEvent() = default;
    explicit ActiveWeaponAnimationPointEvent(AnimationPoint point) : Point(point) {}
    AnimationPoint Point = AnimationPoint::None;
};

struct ProjectileLaunchedEvent : IWeaponViewEvent {
    ProjectileLaunchedEvent() = default;
    explicit ProjectileLaunchedEvent(::Game::Weapons::IProjectile* projectile) : Projectile(projectile) {}
    ::Game::Weapons::IProjectile* Projectile = nullptr;
};

/// Where a shot struck; `Target` is none when what it struck takes no damage.
struct ProjectileHitEvent : IWeaponViewEvent {
    ProjectileHitEvent() = default;
    ProjectileHitEvent(Vec3 position, ::Platform::Collider* collider, IDamageable* target)
        : Position(position), Collider(collider), Target(target) {}
    Vec3 Position{0};
    ::Platform::Collider* Collider = nullptr;
    IDamageable* Target = nullptr;
};

/// How a view plays its weapon, set on its template.
struct WeaponVisualSettings {
    bool _ignoreAnimationCallback = false;
    bool IgnoreAnimationCallback() const { return _ignoreAnimationCallback; }

    FIELDS(WeaponVisualSettings, (), _ignoreAnimationCallback);
};

}  // namespace Game::Battle::Weapons

namespace Game::Installers {

/// Gives a weapon view's object its bus and its settings.
class WeaponViewInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override;

    FIELDS(WeaponViewInstaller, (Installer), _weaponVisualSettings);

private:
    ::Game::Battle::Weapons::WeaponVisualSettings _weaponVisualSettings;
};

}  // namespace Game::Installers

namespace Game::Weapons {

/// The visible side of a unit's weapon. It binds to the first model of its unit's life whose type fits its mask,
/// keeps the numbers its shots need, shows itself while that weapon is active and passes the unit's animation points
/// to its own bus while a fitting weapon is current. Weapon changes reach it one frame late.
class WeaponView : public Component {
public:
    void Construct(const Property<Handle<IUnitWeaponModel>>& weaponGetter, UnitMessenger& unitMessenger,
                   ::Game::Battle::Weapons::WeaponViewMessenger& weaponViewMessenger);

    /// None until the first binding and again after the owner died.
    IUnitWeaponModel* WeaponModel() const { return _weaponModel.Get(); }
    ::Game::Weapons::WeaponType Mask() const { return _weaponType; }

    float ProjectileSpeed = 0;
    ::Game::Weapons::DamageInfo DamageInfo;
    float ShotAngle = 0;
    int BulletCount = 0;
    Handle<IDamageable> Target;
    float MaxAttackRange = 0;
    float AttackAngleCos = 1;

    FIELDS(WeaponView, (Component), _weaponType);

protected:
    UnitMessenger& Bus() const { return *_unitMessenger; }
    ::Game::Battle::Weapons::WeaponViewMessenger& ViewBus() const { return *_weaponViewMessenger; }

private:
    void OnWeaponChangedBase(IUnitWeaponModel* weaponModel);
    void OnOwnerIsDeadBase();
    void OnAnimationPointEvent(const UnitAnimationPointEvent& event);

    ::Game::Weapons::WeaponType _weaponType = ::Game::Weapons::WeaponType::Any;
    Handle<IUnitWeaponModel> _weaponModel;
    const Property<Handle<IUnitWeaponModel>>* _weaponGetter = nullptr;
    Subscriptions _delayed;
    Subscriptions _mainSubscription;
    Subscriptions _weaponSubscriptions;
    UnitMessenger* _unitMessenger = nullptr;
    ::Game::Battle::Weapons::WeaponViewMessenger* _weaponViewMessenger = nullptr;
};

}  // namespace Game::Weapons
