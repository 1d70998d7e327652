#pragma once

#include <string>

#include "frame/states/StateMachine.h"
#include "platform/container/Participants.h"
#include "platform/core/RandomSource.h"
#include "units/contracts/UnitContracts.h"
#include "weapons/states/FireStates.h"

namespace Platform {
class Scope;
}

namespace Game::Weapons {

/// One of a unit's weapons as its views, its unit's controls and the AI see it. Damage never comes from the model:
/// it tells when a shot happens, and the views deal it.
class IUnitWeaponModel : public virtual Tracked {
public:
    virtual ~IUnitWeaponModel() = default;
    /// Short and new for every model.
    virtual const std::string& Uid() const = 0;
    /// The weapon record's.
    virtual const std::string& Id() const = 0;
    virtual ::Game::Weapons::WeaponType WeaponType() const = 0;
    /// True while it is the unit's current weapon and the unit is alive; only then does its fire cycle advance.
    virtual const Property<bool>& Active() const = 0;
    /// The target of the last attack; empty once it has died.
    virtual const Property<Handle<IDamageable>>& Target() const = 0;
    /// One shot kind a shot, told inside the `Attack` that fires it.
    virtual const Stream<ShotKind>& AttackObservable() const = 0;
    virtual const Property<bool>& BurstAwaiting() const = 0;
    virtual const Property<bool>& ReloadingInProgress() const = 0;
    virtual const IWeaponParametersRead& Parameters() const = 0;
    /// Called again and again for as long as the weapon should fire at the target.
    virtual void Attack(IDamageable* damageable) = 0;
    /// A reload of 0.1 s; refused while one runs.
    virtual void ForcedReload() = 0;
};

/// A logical weapon: its numbers, its target and its fire cycle. It joins its unit's tick list while it is active.
class UnitWeaponModel final : public IUnitWeaponModel, private Ticker {
public:
    static constexpr float FAST_RELOADING_TIME = 0.1f;

    UnitWeaponModel(const Config::WeaponConfig& weaponSettings,
                    const Property<Handle<IUnitWeaponModel>>& weaponSwitcher,
                    const Property<Handle<IBattleUnit>>& ownerGetter, Scope& tickableManager,
                    UnitMessenger& unitMessenger, const GameClock& clock, IdSource& ids);
    UnitWeaponModel(const UnitWeaponModel&) = delete;
    ~UnitWeaponModel() override;

    const std::string& Uid() const override { return _uid; }
    const std::string& Id() const override { return _id; }
    ::Game::Weapons::WeaponType WeaponType() const override { return _weaponType; }
    const Property<bool>& Active() const override { return _active; }
    const Property<Handle<IDamageable>>& Target() const override { return _target; }
    const Stream<ShotKind>& AttackObservable() const override { return _attackSubject; }
    const Property<bool>& BurstAwaiting() const override { return _burstAwaiting; }
    const Property<bool>& ReloadingInProgress() const override { return _reloadingInProgress; }
    const IWeaponParametersRead& Parameters() const override { return _weaponParameters; }
    void Attack(IDamageable* damageable) override;
    void ForcedReload() override;

    WeaponParameters& EditParameters() { return _weaponParameters; }
    WeaponParametersModificator& ParametersModificator() { return _weaponParameters.ParametersModificator(); }

    /// Stops it for good: it leaves the tick list, stops following its unit and its target, and fires no more. Its
    /// memory may still be in use by whoever ended it.
    void Dispose();
    bool IsDisposed() const { return _disposed; }

private:
    void Tick() override;
    void UpdateActive();

    std::string _uid;
    std::string _id;
    ::Game::Weapons::WeaponType _weaponType;
    const Property<Handle<IUnitWeaponModel>>& _weaponSwitcher;
    Handle<IBattleUnit> _owner;
    Scope& _tickableManager;
    Stream<ShotKind> _attackSubject;
    Property<bool> _burstAwaiting{false};
    Property<Handle<IDamageable>> _target;
    Property<bool> _reloadingInProgress{false};
    Property<bool> _active{false};
    WeaponParameters _weaponParameters;
    FloatReactiveValue _fastReloadingTime{FAST_RELOADING_TIME};
    StateMachine<States::UnitWeaponModelState> _stateMachine;
    Subscription _targetAliveSubscription;
    Subscription _ownerAlive;
    Subscription _ticking;
    Subscriptions _subscriptions;
    bool _disposed = false;
};

}  // namespace Game::Weapons
